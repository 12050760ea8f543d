// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/colour.h"

#include <string>
#include <vector>

namespace calventa {

class Effects;
struct TableLayout;

// The open table of one table window: what its labels and cells show, the
// window's `solutions`, and what leaving a cell or pressing Enter in it does.
class TableModel
{
public:
    struct Cell
    {
        std::string text;  // Latin-1 course text
        Colour colour = Colours::white;
    };

    enum class Verdict { NotJudged, Accepted, Rejected };

    explicit TableModel(const TableLayout &layout);

    const TableLayout &layout() const { return m_layout; }

    // Every opening: resets every cell, then reads the table file. Lines are
    // taken whole; lines the file lacks count as empty.
    void load(const std::string &path);
    void load(const std::vector<std::string> &lines);

    std::string headline;
    std::vector<std::string> stems;  // one per stem label
    std::vector<std::string> solutions;  // entries 1..n; [0] is unused

    int cellCount() const;
    const Cell &cell(int n) const;
    void setCellText(int n, const std::string &text);

    // Leaving a cell. An empty cell is not judged; a rejected cell takes the
    // focus back.
    Verdict leaveCell(int n, Effects &effects);
    struct EnterResult
    {
        Verdict verdict;
        int focus;  // the cell that gets the focus
    };
    // Enter in a cell: judges it, then the focus moves to the next cell in cell
    // order (cell 1 after the last) unless the cell was rejected.
    EnterResult pressEnter(int n, Effects &effects);
    int nextCell(int n) const;

private:
    void reset();
    Cell &at(int n);

    const TableLayout &m_layout;
    std::vector<Cell> m_cells;
};

}  // namespace calventa
