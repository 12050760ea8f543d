/*
 * Holds the state of one table window's cells as a TableLayout arranges them. load takes the
 * headline, stems and solutions from the course lines, cellExit judges a cell's text through
 * TableEvaluation, colours the cell and plays its cue, and cellEnter also picks the cell to go to.
 * Cells are numbered from 1, and reset sizes them to the layout's count before each load.
 */
#include "tables/tablemodel.h"

#include "content/linereader.h"
#include "flow/effects.h"
#include "tables/tableevaluation.h"
#include "tables/tablelayout.h"

#include <stdexcept>

TableModel::TableModel(const TableLayout &layout) : m_layout(layout) { reset(); }

void TableModel::reset()
{
    m_cells.assign(static_cast<size_t>(m_layout.cellCount()), Cell{});
}

void TableModel::load(const std::string &path)
{
    reset();
    load(LineReader::readLines(path));
}

void TableModel::load(const std::vector<std::string> &lines)
{
    reset();
    // Lines are counted from 1, and a line past the end reads as empty: with 3 lines, line(5)
    // gives "".
    const auto line = [&lines](int n) {
        return n <= static_cast<int>(lines.size()) ? lines[static_cast<size_t>(n - 1)] : std::string();
    };
    // Line 1, the table type, was used to choose the window.
    headline = line(2);
    stems.clear();
    for (size_t i = 0; i < m_layout.stems.size(); ++i)
        stems.push_back(line(m_layout.firstStemLine() + (m_layout.sharedStem ? 0 : static_cast<int>(i))));
    // Slot 0 stays unused, so solution entries are indexed from 1.
    cellsolutions.assign(static_cast<size_t>(m_layout.solutionCount) + 1, std::string());
    for (int entry = 1; entry <= m_layout.solutionCount; ++entry)
        cellsolutions[static_cast<size_t>(entry)] = line(m_layout.firstSolutionLine() + entry - 1);
    for (int n : m_layout.preMarkedCells) {
        // A pre-marked cell is coloured only when its solution line is empty.
        if (cellsolutions[static_cast<size_t>(m_layout.firstEntry(n))].empty())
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

// Shares cell's range check, so n outside 1..cellCount throws out_of_range.
TableModel::Cell &TableModel::at(int n) { return const_cast<Cell &>(cell(n)); }

void TableModel::setCellText(int n, const std::string &text) { at(n).text = text; }

TableModel::Verdict TableModel::cellExit(int n, Effects &effects)
{
    Cell &c = at(n);
    // An empty cell gets no colour and no cue.
    if (c.text.empty())
        return Verdict::NotJudged;
    const int entry = m_layout.firstEntry(n);
    const std::string &first = cellsolutions[static_cast<size_t>(entry)];
    TableEvaluation::Judgement j = TableEvaluation::judge(first, c.text);
    if (!j.accepted && m_layout.isTwoAnswer(n)) {
        // One cue for the cell: the accepting answer's, or the wrong cue when
        // either comparison sounded it.
        const TableEvaluation::Judgement second =
            TableEvaluation::judge(cellsolutions[static_cast<size_t>(entry + 1)], c.text);
        // The second judgement replaces the first when it accepts, or when the first was silent
        // because of a length mismatch.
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

TableModel::EnterResult TableModel::cellEnter(int n, Effects &effects)
{
    const Verdict verdict = cellExit(n, effects);
    // A rejected cell keeps the focus; otherwise the focus moves to the next cell.
    return {verdict, verdict == Verdict::Rejected ? n : nextCell(n)};
}

// Wraps from the last cell to the first: with 6 cells, nextCell(6) gives 1.
int TableModel::nextCell(int n) const { return n < cellCount() ? n + 1 : 1; }
