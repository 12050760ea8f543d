// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/keymap.h"
#include "core/checking/keyentry.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

using namespace calventa;

namespace {

TEST(KeyMap, QtKeysToTheCodesOfTheKeyTable)
{
    // Each case gives the key, modifiers and text a QKeyEvent would carry, and the code expected,
    // where 0 means the key yields no code. The table shows that the code follows the key rather
    // than the text: the top-row 1 gives 49 with or without Shift, and ';' and ':' both give 186.
    // The keypad modifier chooses between top-row and keypad codes, 55 for 7 against 101 for
    // keypad 5, and a period gives 110 on the keypad but 0 elsewhere.
    const struct
    {
        const char *what;
        // Usually a Qt::Key value; letters with no Qt::Key name are given as their raw code point,
        // such as 0x0100.
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        // For letters outside the key table the expected code is what KeyEntry::directKey gives
        // for one byte; a diaeresis key with empty text still maps, so the key alone can decide.
        int code;
    } cases[] = {
        {"letter", Qt::Key_A, Qt::NoModifier, "a", 65},
        {"letter with Shift held", Qt::Key_M, Qt::ShiftModifier, "M", 77},
        {"top-row digit", Qt::Key_7, Qt::NoModifier, "7", 55},
        {"top-row 1", Qt::Key_1, Qt::NoModifier, "1", 49},
        {"top-row 1 with Shift held", Qt::Key_Exclam, Qt::ShiftModifier, "!", 49},
        {"keypad digit", Qt::Key_5, Qt::KeypadModifier, "5", 101},
        {"keypad point", Qt::Key_Period, Qt::KeypadModifier, ".", 110},
        {"keypad 5 with NumLock off", Qt::Key_Clear, Qt::KeypadModifier, "", 12},
        {"the ';' key", Qt::Key_Semicolon, Qt::NoModifier, ";", 186},
        {"the ';' key with Shift held", Qt::Key_Colon, Qt::ShiftModifier, ":", 186},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier, "", 16},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", 8},
        {"Return", Qt::Key_Return, Qt::NoModifier, "\r", 13},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        {"Space", Qt::Key_Space, Qt::NoModifier, " ", 32},
        {"left", Qt::Key_Left, Qt::NoModifier, "", 37},
        {"right", Qt::Key_Right, Qt::NoModifier, "", 39},
        {"F1", Qt::Key_F1, Qt::NoModifier, "", 112},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, "\x7f", 46},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, "\x1b", 27},
        {"Ctrl", Qt::Key_Control, Qt::ControlModifier, "", 17},
        {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier, "", 20},
        {"Home", Qt::Key_Home, Qt::NoModifier, "", 36},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, "", 34},
        {"a punctuation key types nothing", Qt::Key_Period, Qt::NoModifier, ".", 0},
        {"a letter the course does not know", 0xdf, Qt::NoModifier, QString(QChar(0xdf)), 0},
        {"a long vowel from the layout", 0x0100, Qt::NoModifier, QString(QChar(0x0101)), KeyEntry::directKey('\xe4')},
        {"a capital long vowel", 0x014c, Qt::ShiftModifier, QString(QChar(0x014c)), KeyEntry::directKey('\xd6')},
        {"a diaeresis letter", Qt::Key_Udiaeresis, Qt::NoModifier, QString(QChar(0xfc)), KeyEntry::directKey('\xfc')},
        {"a diaeresis key without text", Qt::Key_Odiaeresis, Qt::NoModifier, "", KeyEntry::directKey('\xf6')},
        {"long y", 0x0232, Qt::NoModifier, QString(QChar(0x0233)), KeyEntry::directKey('\xff')},
    };
    for (const auto &c : cases) {
        // Both overloads are checked, the one on raw values and the one on a QKeyEvent built from
        // the same values, so the two must agree for every case.
        EXPECT_EQ(KeyMap::virtualKey(c.key, c.modifiers, c.text), c.code) << c.what;
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(KeyMap::virtualKey(event), c.code) << c.what;
    }
}

}  // namespace
