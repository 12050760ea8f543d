// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A table file for one layout (CALVENTA_TABLE_TYPE): loaded as the table window
// loads it, then every cell filled and judged on leaving it and on Enter. The
// input is the table file, then optionally a NUL byte and the cell texts, one a
// line; without them the table's own solution lines are typed, so some cells match.
#include "core/content/linereader.h"
#include "core/ports/silenteffects.h"
#include "core/tables/tablelayout.h"
#include "core/tables/tablemodel.h"

using namespace calventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const size_t nul = bytes.find('\0');
    const std::vector<std::string> lines = LineReader::split(bytes.substr(0, nul));
    const TableLayout &layout = *TableLayout::forType(CALVENTA_TABLE_TYPE);
    std::vector<std::string> typed;
    if (nul != std::string::npos)
        typed = LineReader::split(bytes.substr(nul + 1));
    else if (lines.size() >= static_cast<size_t>(layout.firstSolutionLine()))
        typed.assign(lines.begin() + layout.firstSolutionLine() - 1, lines.end());

    TableModel model(layout);
    model.load(lines);
    SilentEffects effects;
    for (int n = 1; n <= model.cellCount(); ++n) {
        model.setCellText(n, typed.empty() ? std::string() : typed[static_cast<size_t>(n - 1) % typed.size()]);
        if (n % 2)
            (void)model.leaveCell(n, effects);
        else
            (void)model.pressEnter(n, effects);
    }
    return 0;
}
