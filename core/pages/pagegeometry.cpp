// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pages/pagegeometry.h"

#include <algorithm>

namespace calventa {

PageGeometry PageGeometry::forBitmap(int bitmapWidth, int bitmapHeight)
{
    PageGeometry g;
    // A 800 by 900 bitmap gives a window 825 wide and min(940, 700) = 700 high, so the rest of the
    // page scrolls.
    g.width = bitmapWidth + extraWidth;
    g.height = std::min(bitmapHeight + extraHeight, maxHeight);
    return g;
}

PageGeometry PageGeometry::within(int areaLeft, int areaTop, int areaWidth, int areaHeight) const
{
    if (areaWidth <= 0 || areaHeight <= 0)
        return *this;
    PageGeometry g = *this;
    g.width = std::min(width, areaWidth);
    g.height = std::min(height, areaHeight);
    // Because the width was first cut to the area's, the lower bound never exceeds the upper one,
    // as std::clamp requires. With an area at 0, 0 of 1024 by 768 and an 825-wide window, x may
    // run from 0 to 199, so the default 60 stays.
    g.x = std::clamp(x, areaLeft, areaLeft + areaWidth - g.width);
    g.y = std::clamp(y, areaTop, areaTop + areaHeight - g.height);
    return g;
}

}  // namespace calventa
