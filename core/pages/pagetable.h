// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace calventa {

// The reference pages of the "INDEX" and "GRAMMATICA" menus, in menu order.
// Rows with the same submenu stand together; the submenu sits in its menu at
// the place of its first row.
struct PageEntry
{
    std::string menu;  // "INDEX" or "GRAMMATICA"
    std::string submenu;  // empty: the item stands in the menu itself
    std::string caption;
    std::string page;  // file name under \expages\ without ".bmp"
};

class PageTable
{
public:
    static const std::vector<PageEntry> &entries();
};

}  // namespace calventa
