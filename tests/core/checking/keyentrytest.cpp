// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/keyentry.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calventa;

namespace {

// Key codes as keyDown receives them; One is the top-row 1 and Oem1 the ';' key, both working as
// prefix keys.
enum : int { Bksp = 8, Enter = 13, Shift = 16, Space = 32, Left = 37, Right = 39, One = 49, Oem1 = 186 };

// Each case feeds its keys to a fresh KeyEntry, which edits answer. Letters arrive lowercase, and
// Shift capitalises only the next letter. 1 or ';' before a vowel types its marked form. Backspace
// and Left remove the last character. A consonant after the prefix, or a key with no character,
// types nothing and uses up a pending Shift or prefix. Backspace leaves the prefix armed.
TEST(KeyEntry, KeySequencesToAnswerText)
{
    const struct
    {
        const char *what;
        std::vector<int> keys;
        std::string answer;
    } cases[] = {
        {"letters are small", {'R', 'O', 'M', 'A'}, "roma"},
        {"Shift gives one capital", {Shift, 'M', 'N'}, "Mn"},
        {"Shift is one-shot even when held", {Shift, 'A', 'B'}, "Ab"},
        {"prefix 1 then A", {One, 'A'}, "\xe4"},
        {"the ';' key is a prefix too", {Oem1, 'O'}, "\xf6"},
        {"Shift, 1, A", {Shift, One, 'A'}, "\xc4"},
        {"1, Shift, A", {One, Shift, 'A'}, "\xc4"},
        {"Shift, 1, Y: no capital long y", {Shift, One, 'Y'}, "\xff"},
        {"all six vowels", {One, 'A', One, 'E', One, 'I', One, 'O', One, 'U', One, 'Y'}, "\xe4\xeb\xef\xf6\xfc\xff"},
        {"prefix then a consonant types nothing", {One, 'B', 'A'}, "a"},
        {"prefix then consonant uses Shift up", {Shift, One, 'B', 'A'}, "a"},
        {"Backspace keeps the prefix armed", {'X', One, Bksp, 'A'}, "\xe4"},
        {"left arrow removes", {'A', 'B', Left}, "a"},
        {"Backspace with nothing typed", {Bksp, Bksp}, ""},
        {"top-row digits but 1", {'0', '2', '9'}, "029"},
        {"keypad digits type digits", {96, 97, 105}, "019"},
        {"keypad operators type theirs", {106, 109, 110}, "*-."},
        {"function, control and navigation keys type nothing",
         {112, 123, 17, 18, 20, 27, 33, 34, 35, 36, 38, 40, 45, 46, 9, 91, 0},
         ""},
        {"a key that types nothing still uses Shift up", {Shift, 17, 'A'}, "a"},
        {"a direct long vowel", {KeyEntry::directKey('\xf6')}, "\xf6"},
        {"a direct capital long vowel", {KeyEntry::directKey('\xdc')}, "\xdc"},
        {"Shift before a direct long vowel",
         {Shift, KeyEntry::directKey('\xe4'), 'B'},
         "\xc4"
         "b"},
        {"a direct long vowel after the prefix", {One, KeyEntry::directKey('\xeb')}, "\xeb"},
    };
    for (const auto &c : cases) {
        KeyEntry keys;
        std::string answer;
        for (int key : c.keys)
            keys.keyDown(key, answer);
        EXPECT_EQ(answer, c.answer) << c.what;
    }
}

// Enter, Space and Right ask for a submit, while Shift and the prefix keys change no text.
// Backspace and keys with no character ask for a reshow. Backspace takes ab to a, and the function
// key 112 clears the prefix and Shift left pending by the keys before it.
TEST(KeyEntry, WhatEachKeyAsksFor)
{
    KeyEntry keys;
    std::string answer = "ab";
    for (int key : {Enter, Space, Right})
        EXPECT_EQ(keys.keyDown(key, answer), KeyEntry::Outcome::Submit) << key;
    for (int key : {Shift, One, Oem1})
        EXPECT_EQ(keys.keyDown(key, answer), KeyEntry::Outcome::Nothing) << key;
    EXPECT_EQ(keys.keyDown(Bksp, answer), KeyEntry::Outcome::Reshow);
    EXPECT_EQ(keys.keyDown(112, answer), KeyEntry::Outcome::Reshow);
    EXPECT_EQ(answer, "a");
    EXPECT_FALSE(keys.longVowelPending);
    EXPECT_FALSE(keys.capitalPending);
}

}  // namespace
