// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/latintext.h"

namespace calventa {

namespace {

// One long vowel of the course: its byte, the plain vowel it stands for, the byte of the other
// case and the code point of its macron letter.
struct LongVowel
{
    unsigned char code;
    char base;
    unsigned char partner;  // the other case's code; ÿ is its own partner
    char32_t macron;
};

// Small long vowels come first, then the capitals; codes are unique, so the order of lookup
// changes no result.
constexpr LongVowel longVowels[] = {
    {0xE4, 'a', 0xC4, 0x0101}, {0xEB, 'e', 0xCB, 0x0113}, {0xEF, 'i', 0xCF, 0x012B}, {0xF6, 'o', 0xD6, 0x014D},
    {0xFC, 'u', 0xDC, 0x016B}, {0xFF, 'y', 0xFF, 0x0233}, {0xC4, 'a', 0xE4, 0x0100}, {0xCB, 'e', 0xEB, 0x0112},
    {0xCF, 'i', 0xEF, 0x012A}, {0xD6, 'o', 0xF6, 0x014C}, {0xDC, 'u', 0xFC, 0x016A},
};

const LongVowel *findLongVowel(unsigned char c)
{
    for (const LongVowel &v : longVowels) {
        if (v.code == c)
            return &v;
    }
    return nullptr;
}

bool isSmallLong(unsigned char c) { return c == 0xE4 || c == 0xEB || c == 0xEF || c == 0xF6 || c == 0xFC; }

// Standard UTF-8 in one to three bytes; in this file only Latin-1 bytes and macron code points
// below 0x300 reach it. ā (0x0101) becomes 0xC4 0x81.
void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

bool LatinText::isLongVowel(unsigned char c) { return findLongVowel(c) != nullptr; }

char LatinText::baseVowel(unsigned char c)
{
    const LongVowel *v = findLongVowel(c);
    return v ? v->base : 0;
}

char LatinText::asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

char LatinText::asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string LatinText::asciiLower(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        c = asciiLower(c);
    return out;
}

std::string LatinText::asciiUpper(const std::string &text)
{
    std::string out = text;
    for (char &c : out)
        c = asciiUpper(c);
    return out;
}

std::string LatinText::trimmed(const std::string &text)
{
    size_t begin = 0;
    size_t end = text.size();
    // A text made only of such bytes comes back empty.
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return text.substr(begin, end - begin);
}

char LatinText::longVowelForKey(int key, bool capital)
{
    unsigned char small = 0;
    switch (key) {
    case 'A': small = 0xE4; break;
    case 'E': small = 0xEB; break;
    case 'I': small = 0xEF; break;
    case 'O': small = 0xF6; break;
    case 'U': small = 0xFC; break;
    case 'Y': return static_cast<char>(0xFF);
    default: return 0;
    }
    // small is always one of the five table codes, so this lookup can't fail.
    return static_cast<char>(capital ? findLongVowel(small)->partner : small);
}

bool LatinText::acceptsInAnswer(char typed, char expected)
{
    // Both sides are lowered first, so 'A' typed for 'a' is accepted, and through base also for ä.
    const unsigned char t = static_cast<unsigned char>(asciiLower(typed));
    const unsigned char s = static_cast<unsigned char>(asciiLower(expected));
    if (t == s)
        return true;
    const LongVowel *v = findLongVowel(s);
    if (!v)
        return false;
    // A plain vowel stands for its long vowel in either case: 'a' for ä or for Ä.
    if (t == static_cast<unsigned char>(v->base))
        return true;
    // Small and capital long vowel stand for each other (ÿ has no capital).
    return v->partner != v->code && t == v->partner;
}

bool LatinText::acceptsInCell(char typed, char expected)
{
    const unsigned char t = static_cast<unsigned char>(typed);
    const unsigned char s = static_cast<unsigned char>(expected);
    if (t == s)
        return true;
    // No lowering here: 'a' is accepted for ä but not for Ä, since only the five small long vowels
    // forgive their plain vowel.
    return isSmallLong(s) && typed == findLongVowel(s)->base;
}

std::string LatinText::toUtf8(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 8);
    // Each byte is taken unsigned, so bytes from 0x80 up become two-byte sequences.
    for (char c : text)
        appendUtf8(out, static_cast<unsigned char>(c));
    return out;
}

std::string LatinText::toUtf8Macrons(const std::string &text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        const LongVowel *v = findLongVowel(static_cast<unsigned char>(c));
        // Bytes that are not long vowels keep their Latin-1 code point.
        appendUtf8(out, v ? v->macron : static_cast<unsigned char>(c));
    }
    return out;
}

char LatinText::fromUnicodeLongVowel(char32_t c)
{
    for (const LongVowel &v : longVowels) {
        // Either form is accepted: ā or ä both give the course's byte for ā.
        if (c == v.macron || c == v.code)
            return static_cast<char>(v.code);
    }
    // ȳ has no capital among the course's codes; Ȳ types ÿ.
    if (c == 0x0232 || c == 0x0178)
        return static_cast<char>(0xFF);
    return 0;
}

}  // namespace calventa
