// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/textdecoder.h"

#include "core/content/latintext.h"

#include <algorithm>

namespace calventa {

namespace {

constexpr char endOfFile = '\x1A';
const std::string byteOrderMark = "\xEF\xBB\xBF";

struct Sequence
{
    char32_t code;
    std::size_t length;  // of the character, or of the ill-formed part (at least 1)
    bool valid;
};

// The UTF-8 sequence at pos. Overlong forms, surrogates and code points past
// U+10FFFF are ill-formed; an ill-formed part ends before the first byte that
// can't continue it, so that byte is read afresh.
Sequence sequenceAt(const std::string &bytes, std::size_t pos, std::size_t end)
{
    const unsigned char lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < 0x80)
        return {lead, 1, true};
    std::size_t length = 0;
    char32_t code = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {0, 1, false};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (pos + i >= end)
            return {0, i, false};
        const unsigned char c = static_cast<unsigned char>(bytes[pos + i]);
        if (c < low || c > high)
            return {0, i, false};
        low = 0x80;
        high = 0xBF;
        code = (code << 6) | (c & 0x3F);
    }
    return {code, length, true};
}

// Every sequence well formed and one at least beyond ASCII: ASCII alone reads
// the same either way.
bool isUtf8BeyondAscii(const std::string &bytes, std::size_t begin, std::size_t end)
{
    bool beyondAscii = false;
    for (std::size_t pos = begin; pos < end;) {
        const Sequence s = sequenceAt(bytes, pos, end);
        if (!s.valid)
            return false;
        beyondAscii = beyondAscii || s.length > 1;
        pos += s.length;
    }
    return beyondAscii;
}

// A plain vowel followed by a combining macron or diaeresis is the long vowel,
// as the precomposed letter would be; Y is ÿ, as for the prefix key.
char longVowelOf(char vowel)
{
    const bool capital = vowel >= 'A' && vowel <= 'Z';
    return LatinText::longVowelForKey(LatinText::asciiUpper(vowel), capital);
}

}  // namespace

TextDecoder::Result TextDecoder::decode(std::string &bytes)
{
    Result result;
    const std::size_t end = std::min(bytes.find(endOfFile), bytes.size());
    result.byteOrderMark = end >= byteOrderMark.size() && bytes.compare(0, byteOrderMark.size(), byteOrderMark) == 0;
    const std::size_t begin = result.byteOrderMark ? byteOrderMark.size() : 0;
    if (!result.byteOrderMark && !isUtf8BeyondAscii(bytes, begin, end))
        return result;
    result.utf8 = true;

    // Every character takes at least one byte and gives at most one, so the
    // text is written over itself behind the reading.
    std::size_t out = 0;
    for (std::size_t pos = begin; pos < end;) {
        const Sequence s = sequenceAt(bytes, pos, end);
        pos += s.length;
        char byte = 0;
        bool unreadable = false;
        if (!s.valid) {
            ++result.malformed;
            unreadable = true;
        } else if ((s.code == 0x0304 || s.code == 0x0308) && out > 0 && longVowelOf(bytes[out - 1])) {
            bytes[out - 1] = longVowelOf(bytes[out - 1]);
            continue;
        } else if (const char longVowel = LatinText::fromUnicodeLongVowel(s.code)) {
            byte = longVowel;
        } else if (s.code <= 0xFF) {
            byte = static_cast<char>(s.code);
        } else {
            ++result.outsideLatin1;
            unreadable = true;
        }
        if (unreadable) {
            byte = standIn;
            if (result.firstStandIn == std::string::npos)
                result.firstStandIn = out;
        }
        bytes[out++] = byte;
    }
    bytes.erase(out, end - out);
    return result;
}

}  // namespace calventa
