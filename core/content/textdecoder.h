// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace calventa {

// Course text files are Latin-1, but an author's editor may save one as UTF-8.
// Such a file is told apart by a UTF-8 byte-order mark at its start, or by
// being valid UTF-8 with characters beyond ASCII: a Latin-1 file that writes a
// long vowel is never valid UTF-8 in practice, since its long vowels are lead
// bytes that want continuation bytes after them, or no lead bytes at all.
class TextDecoder
{
public:
    // Shown for a character the course's bytes can't hold, and after a
    // byte-order mark for bytes that are not UTF-8: the currency sign, which no
    // Latin text uses and no answer can be typed with.
    static constexpr char standIn = '\xA4';

    struct Result
    {
        bool utf8 = false;  // read as UTF-8; otherwise the bytes are Latin-1 as they stand
        bool byteOrderMark = false;
        std::size_t outsideLatin1 = 0;  // characters shown as standIn
        std::size_t malformed = 0;  // after a byte-order mark: ill-formed sequences shown as standIn
        std::size_t firstStandIn = std::string::npos;  // the first stand-in's offset in the text
    };

    // Turns a UTF-8 file's text into the course's bytes in place: the macron
    // letters (and a vowel followed by a combining macron or diaeresis) into
    // the long vowels, other Latin-1 characters into their bytes, the
    // byte-order mark dropped. The text never grows. The file's text ends at
    // its first 0x1A, as for the line reader; what follows is kept as it is.
    static Result decode(std::string &bytes);
};

}  // namespace calventa
