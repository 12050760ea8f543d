// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/keymap.h"

#include "core/checking/keyentry.h"
#include "core/content/latintext.h"

#include <QKeyEvent>

#include <utility>

namespace calventa {

namespace {

// Keys named by their virtual-key codes; punctuation other than ';' is left
// out, since its codes would type ¼ ½ ¾ and the like.
// clang-format off
const std::pair<int, int> namedKeys[] = {
    {Qt::Key_Backspace, 8},  {Qt::Key_Tab, 9},        {Qt::Key_Backtab, 9},    {Qt::Key_Clear, 12},
    {Qt::Key_Return, 13},    {Qt::Key_Enter, 13},     {Qt::Key_Shift, 16},     {Qt::Key_Control, 17},
    {Qt::Key_Alt, 18},       {Qt::Key_AltGr, 18},     {Qt::Key_Pause, 19},     {Qt::Key_CapsLock, 20},
    {Qt::Key_Escape, 27},    {Qt::Key_Space, 32},     {Qt::Key_PageUp, 33},    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},       {Qt::Key_Home, 36},      {Qt::Key_Left, 37},      {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},     {Qt::Key_Down, 40},      {Qt::Key_Print, 44},     {Qt::Key_Insert, 45},
    {Qt::Key_Delete, 46},    {Qt::Key_Meta, 91},      {Qt::Key_Menu, 93},      {Qt::Key_NumLock, 144},
    {Qt::Key_ScrollLock, 145}, {Qt::Key_Semicolon, 186}, {Qt::Key_Colon, 186},
    // The top-row digits with Shift held, as a US keyboard gives them.
    {Qt::Key_Exclam, 49},    {Qt::Key_At, 50},        {Qt::Key_NumberSign, 51}, {Qt::Key_Dollar, 52},
    {Qt::Key_Percent, 53},   {Qt::Key_AsciiCircum, 54}, {Qt::Key_Ampersand, 55}, {Qt::Key_Asterisk, 56},
    {Qt::Key_ParenLeft, 57}, {Qt::Key_ParenRight, 48},
};

const std::pair<int, int> keypadKeys[] = {
    {Qt::Key_Asterisk, 106}, {Qt::Key_Plus, 107},  {Qt::Key_Comma, 108},
    {Qt::Key_Minus, 109},    {Qt::Key_Period, 110}, {Qt::Key_Slash, 111},
};
// clang-format on

int lookup(const std::pair<int, int> *begin, const std::pair<int, int> *end, int key)
{
    for (const auto *p = begin; p != end; ++p) {
        if (p->first == key)
            return p->second;
    }
    return -1;
}

}  // namespace

int KeyMap::virtualKey(const QKeyEvent &event) { return virtualKey(event.key(), event.modifiers(), event.text()); }

int KeyMap::virtualKey(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // A long vowel from the layout (a macron letter, a compose sequence or a
    // Latin-1 diaeresis letter) types itself.
    if (text.size() == 1) {
        if (const char c = LatinText::fromUnicodeLongVowel(text.at(0).unicode()))
            return KeyEntry::directKey(c);
    }
    if (text.isEmpty() && key > 0x7F && key <= 0xFFFF) {
        if (const char c = LatinText::fromUnicodeLongVowel(QChar(key).toLower().unicode()))
            return KeyEntry::directKey(c);
    }

    if (modifiers & Qt::KeypadModifier) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9)
            return 96 + key - Qt::Key_0;
        const int code = lookup(std::begin(keypadKeys), std::end(keypadKeys), key);
        if (code >= 0)
            return code;
    }
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return 112 + key - Qt::Key_F1;
    const int code = lookup(std::begin(namedKeys), std::end(namedKeys), key);
    return code >= 0 ? code : 0;
}

}  // namespace calventa
