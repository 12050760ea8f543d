// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pages/pagegeometry.h"
#include "core/pages/pagetable.h"

#include <gtest/gtest.h>

#include <set>

using namespace calventa;

namespace {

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
