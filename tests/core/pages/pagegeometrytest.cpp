// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pages/pagegeometry.h"
#include "core/pages/pagetable.h"

#include <gtest/gtest.h>

#include <set>

using namespace calventa;

namespace {

// The outer frame adds 25 to the width and 40 to the height, and the height stops at 700: 600x659
// gives 699, 600x660 and 600x1000 both give 700. The corner is always at 60,20.
TEST(PageGeometry, OuterSizeFollowsTheBitmapUpTo700High)
{
    const struct
    {
        int width, height;
        int outerWidth, outerHeight;
    } cases[] = {
        {600, 500, 625, 540},  {600, 659, 625, 699},   {600, 660, 625, 700},
        {600, 1000, 625, 700}, {1500, 200, 1525, 240}, {1, 1, 26, 41},
    };
    for (const auto &c : cases) {
        const PageGeometry g = PageGeometry::forBitmap(c.width, c.height);
        EXPECT_EQ(g.x, 60);
        EXPECT_EQ(g.y, 20);
        EXPECT_EQ(g.width, c.outerWidth) << c.width << "x" << c.height;
        EXPECT_EQ(g.height, c.outerHeight) << c.width << "x" << c.height;
    }
}

// within fits the frame into a screen area: 950 wide gives 975, which would end at 1035 on a 1024
// screen, so x moves to 1024 - 975 = 49. A frame wider or taller than the area takes the area's
// edge and size, and an area of zero size leaves the frame unchanged.
TEST(PageGeometry, NeverLargerThanTheScreen)
{
    const struct
    {
        const char *what;
        int bitmapWidth, bitmapHeight;
        int areaLeft, areaTop, areaWidth, areaHeight;
        int x, y, width, height;
    } cases[] = {
        {"fits: stays at its place", 600, 500, 0, 0, 1024, 768, 60, 20, 625, 540},
        {"too wide for 1024: as wide as the screen", 1200, 500, 0, 0, 1024, 768, 0, 20, 1024, 540},
        {"a little too wide: moved left only as far as it must", 950, 500, 0, 0, 1024, 768, 49, 20, 975, 540},
        {"too tall for a 600 screen", 600, 1000, 0, 0, 1024, 600, 60, 0, 625, 600},
        {"both, on a screen area below a panel", 1200, 1000, 0, 32, 1024, 568, 0, 32, 1024, 568},
        {"a second screen to the right", 600, 500, 1280, 0, 1024, 768, 1280, 20, 625, 540},
        {"no screen known: as it is", 1200, 1000, 0, 0, 0, 0, 60, 20, 1225, 700},
    };
    for (const auto &c : cases) {
        const PageGeometry g = PageGeometry::forBitmap(c.bitmapWidth, c.bitmapHeight)
                                   .within(c.areaLeft, c.areaTop, c.areaWidth, c.areaHeight);
        EXPECT_EQ(g.x, c.x) << c.what;
        EXPECT_EQ(g.y, c.y) << c.what;
        EXPECT_EQ(g.width, c.width) << c.what;
        EXPECT_EQ(g.height, c.height) << c.what;
    }
}

// The table must hold 42 distinct pages, each under INDEX or GRAMMATICA, with the rows of one
// submenu contiguous.
TEST(PageTable, FortyTwoPagesWithSubmenusTogether)
{
    const auto &entries = PageTable::entries();
    ASSERT_EQ(entries.size(), 42u);
    EXPECT_EQ(entries.front().page, "index1");
    EXPECT_EQ(entries.back().page, "gr28");
    std::set<std::string> pages;
    std::set<std::string> closedSubmenus;
    std::string open;
    for (const PageEntry &e : entries) {
        EXPECT_TRUE(pages.insert(e.page).second) << e.page;
        EXPECT_TRUE(e.menu == "INDEX" || e.menu == "GRAMMATICA") << e.page;
        // A change of submenu closes the one before; seeing a closed submenu again means its rows
        // were split. An empty submenu is never closed, so rows without one may appear anywhere.
        if (e.submenu != open) {
            if (!open.empty())
                closedSubmenus.insert(open);
            // A submenu's rows stand together, so it appears in its menu once.
            EXPECT_EQ(closedSubmenus.count(e.submenu), 0u) << e.submenu;
            open = e.submenu;
        }
    }
}

}  // namespace
