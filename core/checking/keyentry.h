// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace calventa {

// Typing into a gap: the key table of virtual-key codes, the long-vowel prefix
// and the one-shot capital. Both flags are one-shot: the physical Shift state
// is never consulted, and releasing Shift does not clear capitalPending.
class KeyEntry
{
public:
    enum class Outcome { Nothing, Reshow, Submit };

    // Codes from directKey(c) up carry a long vowel that the keyboard layout
    // typed as such; codes below are virtual-key codes.
    static constexpr int directKeyBase = 0x100;
    static int directKey(char longVowel) { return directKeyBase + static_cast<unsigned char>(longVowel); }

    bool longVowelPending = false;
    bool capitalPending = false;

    Outcome keyDown(int key, std::string &typed);

    // The character a key types, upper case for letters, or 0 for a key that
    // types nothing (function, control, navigation and editing keys).
    static char characterForKey(int key);
};

}  // namespace calventa
