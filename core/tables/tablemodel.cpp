// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tables/tablemodel.h"

#include "core/content/linereader.h"
#include "core/ports/effects.h"
#include "core/tables/celljudge.h"
#include "core/tables/tablelayout.h"

#include <stdexcept>

namespace calventa {

// m_layout is a reference, so the layout must outlive the model. The static layouts from
// TableLayout do.
TableModel::TableModel(const TableLayout &layout) : m_layout(layout) { reset(); }

void TableModel::reset() { m_cells.assign(static_cast<size_t>(m_layout.cellCount()), Cell{}); }

void TableModel::load(const std::string &path)
{
    reset();
    load(LineReader::readLines(path));
}

void TableModel::load(const std::vector<std::string> &lines)
{
    reset();
    // Lines are numbered from 1, and a number past the end gives an empty string. Every caller
    // passes n of 1 or more.
    const auto line = [&lines](int n) {
        return n <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n - 1)] : std::string();
    };
    // Line 1, the table type, was used to choose the window.
    headline = line(2);
    stems.clear();
    for (size_t i = 0; i < m_layout.stems.size(); ++i)
        stems.push_back(line(m_layout.firstStemLine() + (m_layout.sharedStem ? 0 : static_cast<int>(i))));
    // The vector gets one extra slot so that entry numbers index it directly from 1.
    solutions.assign(static_cast<size_t>(m_layout.solutionCount) + 1, std::string());
    for (int entry = 1; entry <= m_layout.solutionCount; ++entry)
        solutions[static_cast<size_t>(entry)] = line(m_layout.firstSolutionLine() + entry - 1);
    for (int n : m_layout.preMarkedCells) {
        if (solutions[static_cast<size_t>(m_layout.firstEntry(n))].empty())
            at(n).colour = m_layout.preMarkColour;
    }
}

int TableModel::cellCount() const { return static_cast<int>(m_cells.size()); }

const TableModel::Cell &TableModel::cell(int n) const
{
    if (n < 1 || n > cellCount())
        throw std::out_of_range("no table cell " + std::to_string(n));
    return m_cells[static_cast<size_t>(n - 1)];
}

// The const_cast is valid because m_cells itself is not const, and it reuses the range check in
// cell().
TableModel::Cell &TableModel::at(int n) { return const_cast<Cell &>(cell(n)); }

void TableModel::setCellText(int n, const std::string &text) { at(n).text = text; }

TableModel::Verdict TableModel::leaveCell(int n, Effects &effects)
{
    Cell &c = at(n);
    if (c.text.empty())
        return Verdict::NotJudged;
    const int entry = m_layout.firstEntry(n);
    const std::string &first = solutions[static_cast<size_t>(entry)];
    CellJudge::Judgement j = CellJudge::judge(first, c.text);
    // Three cases decide the cue. If the second answer accepts, its Right cue is used. If the
    // first comparison was silent because of a length mismatch, the second comparison's cue is
    // used. If the first gave Wrong and the second was silent, Wrong is kept.
    if (!j.accepted && m_layout.isTwoAnswer(n)) {
        // One cue for the cell: the accepting answer's, or the wrong cue when
        // either comparison sounded it.
        const CellJudge::Judgement second = CellJudge::judge(solutions[static_cast<size_t>(entry + 1)], c.text);
        if (second.accepted || !j.cue)
            j = second;
    }
    if (j.cue)
        effects.playCue(*j.cue);
    if (j.accepted) {
        // A two-answer cell always shows its first answer.
        c.text = first;
        c.colour = Colours::brightGreen;
        return Verdict::Accepted;
    }
    c.colour = Colours::red;
    return Verdict::Rejected;
}

TableModel::EnterResult TableModel::pressEnter(int n, Effects &effects)
{
    const Verdict verdict = leaveCell(n, effects);
    // A rejected cell keeps the focus.
    return {verdict, verdict == Verdict::Rejected ? n : nextCell(n)};
}

// After the last cell, the focus wraps around to cell 1.
int TableModel::nextCell(int n) const { return n < cellCount() ? n + 1 : 1; }

}  // namespace calventa
