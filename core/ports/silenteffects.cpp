// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/ports/silenteffects.h"

#include "core/tables/tablelayout.h"
#include "core/tables/tablemodel.h"

namespace calventa {

void SilentEffects::showTable(int tableType, const std::string &path)
{
    if (const TableLayout *layout = TableLayout::forType(tableType))
        TableModel(*layout).load(path);
}

}  // namespace calventa
