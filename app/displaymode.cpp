/*
 * Reports no screen (zero size, false) and never changes the display mode.
 */
#include "app/displaymode.h"

bool DisplayMode::screenSize(int &width, int &height)
{
    width = 0;
    height = 0;
    return false;
}

void DisplayMode::SetScreenResolution(int, int) {}
