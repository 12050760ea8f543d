#pragma once

class QKeyEvent;

// Turns a Qt key event into the virtual-key code the engine's key table knows
// (letters 65-90, digits 48-57, Shift 16, Backspace 8, Enter 13, Space 32, left
// 37, right 39, the ';' key 186), or 0 for a key that types nothing.
class KeyMap
{
public:
    static int virtualKey(const QKeyEvent &event);
};
