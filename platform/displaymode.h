// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace calventa {

// The display's size, and a temporary switch of its mode: only the running
// session sees it, nothing is stored as the user's setting, and the program
// sets the size found at start again on every way out. Where the windows do
// not go to an X server (Wayland, offscreen) it does nothing.
class DisplayMode
{
public:
    // The size the course's windows were laid out for.
    static constexpr int courseWidth = 1024;
    static constexpr int courseHeight = 768;

    // Reads the primary screen's size; false when there is no X display.
    static bool screenSize(int &width, int &height);
    // Switches the primary screen to a mode of that size when it has one; a
    // switch the server refuses is ignored. Asking for the size found at the
    // first screenSize() brings back the exact mode found then.
    static void switchTo(int width, int height);
};

}  // namespace calventa
