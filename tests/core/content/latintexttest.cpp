// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/latintext.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// One row: the typed byte, the expected byte, and whether an answer and a table cell each accept
// that typed byte for that expected one; only the first byte of each string counts.
struct CharCase
{
    const char *typed;
    const char *expected;
    bool inAnswer;
    bool inCell;
};

// Latin-1 bytes: ä ë ï ö ü ÿ = E4 EB EF F6 FC FF; Ä Ë Ï Ö Ü = C4 CB CF D6 DC.
const CharCase charCases[] = {
    {"a", "a", true, true},        {"A", "a", true, false},        {"a", "A", true, false},
    {"a", "\xE4", true, true},     {"e", "\xEB", true, true},      {"i", "\xEF", true, true},
    {"o", "\xF6", true, true},     {"u", "\xFC", true, true},      {"y", "\xFF", true, false},
    {"Y", "\xFF", true, false},    {"A", "\xE4", true, false},     {"a", "\xC4", true, false},
    {"A", "\xC4", true, false},    {"u", "\xDC", true, false},     {"\xC4", "\xE4", true, false},
    {"\xE4", "\xC4", true, false}, {"\xDC", "\xFC", true, false},  {"\xE4", "\xE4", true, true},
    {"\xE4", "a", false, false},   {"\xF6", "o", false, false},    {"\xFF", "y", false, false},
    {"e", "\xE4", false, false},   {"\xEB", "\xE4", false, false}, {"\xC4", "\xCB", false, false},
    {"b", "\xE4", false, false},   {"y", "\xFC", false, false},
};

// By the rows, answers ignore ASCII case and case between long vowels, and accept a plain vowel
// for its long form but not the reverse or another vowel. Cells accept only the same byte, or a
// lower-case plain vowel for its lower-case long form, with y left out.
TEST(LatinText, CharacterAcceptanceInAnswersAndCells)
{
    for (const CharCase &c : charCases) {
        SCOPED_TRACE(std::string("typed ") + c.typed + " expected " + c.expected);
        EXPECT_EQ(LatinText::acceptsInAnswer(c.typed[0], c.expected[0]), c.inAnswer);
        EXPECT_EQ(LatinText::acceptsInCell(c.typed[0], c.expected[0]), c.inCell);
    }
}

TEST(LatinText, CaseRulesTouchAsciiLettersOnly)
{
    // Only A to Z and a to z change case; Latin-1 letters such as the long vowels keep theirs, so
    // "\xD6VUM" lowers to "\xD6vum".
    EXPECT_EQ(LatinText::asciiLower("\xD6VUM"), "\xD6vum");
    EXPECT_EQ(LatinText::asciiLower("R\xD6MAE Z"), "r\xD6mae z");
    EXPECT_EQ(LatinText::asciiUpper("pl\xFCr\xE4lis"), "PL\xFCR\xE4LIS");
    EXPECT_EQ(LatinText::asciiLower("\xC4\xCB\xCF\xD6\xDC"), "\xC4\xCB\xCF\xD6\xDC");
}

TEST(LatinText, TrimmingRemovesBytesUpToBlank)
{
    const struct
    {
        std::string in, out;
    } cases[] = {
        {"  amo  ", "amo"}, {"\t\r amo\x01", "amo"}, {std::string("\0amo\0", 5), "amo"}, {"   ", ""},
        {"", ""},           {"a m o", "a m o"},      {"\xA0x\xA0", "\xA0x\xA0"},
    };
    // trimmed drops every byte up to and including the blank from both ends, NUL and control bytes
    // among them, but keeps inner blanks and the 0xA0 byte.
    for (const auto &c : cases)
        EXPECT_EQ(LatinText::trimmed(c.in), c.out);
}

TEST(LatinText, PrefixKeyGivesLongVowels)
{
    const struct
    {
        int key;
        bool capital;
        unsigned char out;
    } cases[] = {
        {'A', false, 0xE4}, {'E', false, 0xEB}, {'I', false, 0xEF}, {'O', false, 0xF6}, {'U', false, 0xFC},
        {'Y', false, 0xFF}, {'A', true, 0xC4},  {'E', true, 0xCB},  {'I', true, 0xCF},  {'O', true, 0xD6},
        {'U', true, 0xDC},  {'Y', true, 0xFF},  {'B', false, 0},    {'1', true, 0},
    };
    // Upper-case key codes A, E, I, O, U and Y give long-vowel bytes, and capital picks the
    // capital form except for Y, which gives the same byte either way; any other key gives 0.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(static_cast<unsigned char>(LatinText::longVowelForKey(c.key, c.capital)), c.out);
    }
}

TEST(LatinText, UnicodeForms)
{
    // toUtf8Macrons turns the course's long-vowel bytes into macron letters, while toUtf8 maps
    // each Latin-1 byte to its own code point. fromUnicodeLongVowel accepts both forms back, and a
    // plain letter gives 0.
    EXPECT_EQ(LatinText::toUtf8Macrons("R\xF6mae \xC4la"), "R\u014Dmae \u0100la");
    EXPECT_EQ(LatinText::toUtf8Macrons("\xFF"), "\u0233");
    EXPECT_EQ(LatinText::toUtf8("R\xF6mae"), "R\u00F6mae");
    EXPECT_EQ(static_cast<unsigned char>(LatinText::fromUnicodeLongVowel(0x0101)), 0xE4);
    EXPECT_EQ(static_cast<unsigned char>(LatinText::fromUnicodeLongVowel(0x00C4)), 0xC4);
    EXPECT_EQ(static_cast<unsigned char>(LatinText::fromUnicodeLongVowel(0x0233)), 0xFF);
    EXPECT_EQ(LatinText::fromUnicodeLongVowel('a'), 0);
}

}  // namespace
