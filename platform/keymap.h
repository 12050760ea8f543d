// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QKeyEvent;
class QString;

namespace calventa {

// Turns a Qt key event into the code the engine's key table knows: a
// virtual-key code (letters 65-90, digits 48-57, keypad digits 96-105, Shift
// 16, Backspace 8, Enter 13, Space 32, left 37, right 39, the ';' key 186,
// and the codes of keys that type nothing), or, for a long vowel that the
// keyboard layout types as such, KeyEntry::directKey of its course byte.
// Keys the table has no code for map to 0, which types nothing.
class KeyMap
{
public:
    static int virtualKey(const QKeyEvent &event);
    static int virtualKey(int key, Qt::KeyboardModifiers modifiers, const QString &text);
};

}  // namespace calventa
