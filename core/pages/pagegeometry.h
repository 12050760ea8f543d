// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace calventa {

// Where the page window stands and how large its outer frame is for a bitmap:
// the picture plus room for the frame, never taller than 700 pixels, so a tall
// page scrolls; there is no limit on the width but the screen's.
struct PageGeometry
{
    static constexpr int left = 60;
    static constexpr int top = 20;
    static constexpr int extraWidth = 25;
    static constexpr int extraHeight = 40;
    static constexpr int maxHeight = 700;

    int x = left;
    int y = top;
    int width = 0;  // outer, frame included
    int height = 0;  // outer, frame included

    static PageGeometry forBitmap(int bitmapWidth, int bitmapHeight);

    // The same window on a screen's area: never larger than the area (the
    // scroll bars show the rest of the page), moved left and up only as far as
    // it must to stay on it. An area of no size leaves the window as it is.
    PageGeometry within(int areaLeft, int areaTop, int areaWidth, int areaHeight) const;
};

}  // namespace calventa
