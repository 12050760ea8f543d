// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/textdecoder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace calventa {

// Lines of a course text file: a line ends at CR LF, a lone LF or a lone CR;
// a byte 0x1A ends the file. split passes the bytes unchanged and lines have
// no length limit.
//
// Every course file is read through readFile, which turns a text file saved as
// UTF-8 into the course's Latin-1 bytes (see TextDecoder) before any reader
// sees it. Rich text is left as it is: it names its own code page.
class LineReader
{
public:
    static std::vector<std::string> split(const std::string &bytes);

    // The file as bytes, at most maxBytes of them, decoded as decoded() does;
    // throws CourseError when it can't be opened or read, or is not a regular
    // file (a directory, a FIFO, a device).
    static std::string readFile(const std::string &path, std::size_t maxBytes = std::string::npos,
                                TextDecoder::Result *decoding = nullptr);
    static std::vector<std::string> readLines(const std::string &path);

    // A file's bytes as the readers take them: text saved as UTF-8 decoded,
    // anything else (Latin-1, rich text) as it stands. Never longer than bytes.
    static std::string decoded(std::string bytes, TextDecoder::Result *decoding = nullptr);
};

}  // namespace calventa
