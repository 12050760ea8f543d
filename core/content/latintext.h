// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace calventa {

// Latin text is 8-bit Latin-1 in which the diaeresis letters stand for the
// long vowels: ä ë ï ö ü ÿ Ä Ë Ï Ö Ü are ā ē ī ō ū ȳ Ā Ē Ī Ō Ū. Case rules act
// on the ASCII letters only.
class LatinText
{
public:
    static bool isLongVowel(unsigned char c);
    // The plain vowel a long vowel is written for ('a' for ä and Ä), or 0.
    static char baseVowel(unsigned char c);

    static char asciiLower(char c);
    static char asciiUpper(char c);
    static std::string asciiLower(const std::string &text);
    static std::string asciiUpper(const std::string &text);

    // Removes bytes up to 0x20 (blanks, tabs, control characters) from both ends.
    static std::string trimmed(const std::string &text);

    // The long vowel typed by the prefix key followed by a vowel key (A E I O U Y),
    // capital when asked, ÿ for Y in either case; 0 for any other key.
    static char longVowelForKey(int key, bool capital);

    // Answer analysis: is the typed character accepted for the expected one?
    static bool acceptsInAnswer(char typed, char expected);
    // Table cells: the typed text is already lowered; only a plain vowel for its
    // small long vowel (not y for ÿ) is forgiven.
    static bool acceptsInCell(char typed, char expected);

    // The text as Unicode (UTF-8), Latin-1 byte for byte.
    static std::string toUtf8(const std::string &text);
    // The text as Unicode (UTF-8) with the long vowels as macron letters, for
    // faces that do not draw the course's codes.
    static std::string toUtf8Macrons(const std::string &text);
    // A long vowel given as a Unicode code point (ā or the Latin-1 diaeresis
    // letters) as the course's byte, or 0.
    static char fromUnicodeLongVowel(char32_t c);
};

}  // namespace calventa
