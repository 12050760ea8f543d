#pragma once

#include <string>

// Typing into a gap: the key table of virtual-key codes, the long-vowel prefix
// and the one-shot capital. Both flags are one-shot: the physical Shift state
// is never consulted, and releasing Shift does not clear shiftflag.
class KeyEntry
{
public:
    enum class Outcome { Nothing, Reshow, Submit };

    // Codes from directKey(c) up carry a long vowel that the keyboard layout
    // typed as such; codes below are virtual-key codes.
    static constexpr int directKeyBase = 0x100;
    static int directKey(char longVowel) { return directKeyBase + static_cast<unsigned char>(longVowel); }

    bool longvowelflag = false;
    bool shiftflag = false;

    Outcome FormKeyDown(int key, std::string &answertext);

    // The character a key types, upper case for letters, or 0 for a key that
    // types nothing (function, control, navigation and editing keys).
    static char characterForKey(int key);
};
