// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/keyentry.h"

#include "core/content/latintext.h"

namespace calventa {

namespace {

enum Key {
    Backspace = 8,
    Enter = 13,
    Shift = 16,
    Space = 32,
    Left = 37,
    Right = 39,
    TopRowOne = 49,
    Numpad0 = 96,
    Numpad9 = 105,
    NumpadMultiply = 106,
    NumpadDivide = 111,
    Oem1 = 186,  // the ';' key, first of the punctuation keys
    Oem3 = 192,  // the '`' key
    Oem4 = 219,  // the '[' key, first of the bracket keys
    Oem8 = 223,
    Oem102 = 226,  // the key between the left Shift and Z
};

// The capital of a small long vowel; ÿ has none.
char capitalLongVowel(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == 0xE4 || u == 0xEB || u == 0xEF || u == 0xF6 || u == 0xFC)
        return static_cast<char>(u - 0x20);
    return c;
}

}  // namespace

char KeyEntry::characterForKey(int key)
{
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return static_cast<char>(key);
    if (key >= Numpad0 && key <= Numpad9)
        return static_cast<char>('0' + key - Numpad0);
    if (key >= NumpadMultiply && key <= NumpadDivide)
        return "*+,-./"[key - NumpadMultiply];
    // The punctuation keys of the layout type the character of their code.
    if ((key >= Oem1 && key <= Oem3) || (key >= Oem4 && key <= Oem8) || key == Oem102)
        return static_cast<char>(key);
    return 0;
}

KeyEntry::Outcome KeyEntry::keyDown(int key, std::string &typed)
{
    switch (key) {
    case Backspace:
    case Left:
        if (!typed.empty())
            typed.pop_back();
        return Outcome::Reshow;
    case Enter:
    case Space:
    case Right: return Outcome::Submit;
    case Shift: capitalPending = true; return Outcome::Nothing;
    case TopRowOne:
    case Oem1: longVowelPending = true; return Outcome::Nothing;
    default: break;
    }

    char c = 0;
    if (key >= directKeyBase && key < directKeyBase + 0x100) {
        c = static_cast<char>(key - directKeyBase);
        if (capitalPending)
            c = capitalLongVowel(c);
    } else if (longVowelPending) {
        c = LatinText::longVowelForKey(key, capitalPending);
    } else {
        c = characterForKey(key);
        c = capitalPending ? LatinText::asciiUpper(c) : LatinText::asciiLower(c);
    }
    // Any other key uses up both flags, whether or not it types anything.
    longVowelPending = false;
    capitalPending = false;
    if (c != 0)
        typed += c;
    return Outcome::Reshow;
}

}  // namespace calventa
