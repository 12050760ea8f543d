#pragma once

// The display's size, and a temporary switch of its mode that is undone at
// every way out. Does nothing where there is no X server.
class DisplayMode
{
public:
    // Reads the primary screen's size; false when there is no X display.
    static bool screenSize(int &width, int &height);
    static void SetScreenResolution(int width, int height);
};
