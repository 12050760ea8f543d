// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pages/pagegeometry.h"

#include <algorithm>

namespace calventa {

PageGeometry PageGeometry::forBitmap(int bitmapWidth, int bitmapHeight)
{
    PageGeometry g;
    g.width = bitmapWidth + extraWidth;
    g.height = std::min(bitmapHeight + extraHeight, maxHeight);
    return g;
}

}  // namespace calventa
