/*
 * Maps Qt keys to numeric codes. Letters and digits pass through, since Qt's codes equal their
 * ASCII values. Eight named keys get fixed numbers, and any other key gives 0.
 */
#include "app/keymap.h"

#include <QKeyEvent>

int KeyMap::virtualKey(const QKeyEvent &event)
{
    const int key = event.key();
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9))
        return key;
    switch (key) {
    case Qt::Key_Shift: return 16;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Space: return 32;
    case Qt::Key_Left: return 37;
    case Qt::Key_Right: return 39;
    case Qt::Key_Semicolon: return 186;
    default: return 0;
    }
}
