// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/questionrows.h"

#include <algorithm>

namespace calventa {

QuestionRows::QuestionRows(ScreenModel &screen) : m_screen(screen) {}

// Past row 10 the screen wraps: from row 10 the count reaches 11, every row is cleared and row 1
// follows. Resetting m_printedRow keeps the next print from counting as a reprint.
void QuestionRows::nextRow()
{
    ++m_currentRow;
    m_printedRow = 0;
    if (m_currentRow > rowCount) {
        clearRows();
        m_currentRow = 1;
    }
}

void QuestionRows::clearRows()
{
    for (ScreenModel::Row &row : m_screen.rows)
        row = {};
    m_currentRow = 0;
    m_printedRow = 0;
}

int QuestionRows::print(const std::string &text)
{
    if (m_currentRow <= 0)
        m_currentRow = 1;
    int used = 1;
    // Texts shorter than wrapLength take one row; longer ones are wrapped, and only the pieces
    // that land on row 10 or above are written.
    if (text.size() < wrapLength) {
        m_screen.row(m_currentRow).text = text;
    } else {
        const std::array<std::string, wrapRows> pieces = wrap(text);
        for (int i = 0; i < wrapRows && m_currentRow + i <= rowCount; ++i) {
            m_screen.row(m_currentRow + i).text = pieces[static_cast<size_t>(i)];
            if (!pieces[static_cast<size_t>(i)].empty())
                used = i + 1;
        }
        // Clipped to the rows left: on row 9 with three pieces, used is min(3, 10 + 1 - 9) = 2.
        used = std::min(used, rowCount + 1 - m_currentRow);
    }
    // A reprint on the same row empties what the earlier print took beyond this one: three rows
    // before and one row now clears the two rows below.
    if (m_printedRow == m_currentRow) {
        for (int row = m_currentRow + used; row < m_currentRow + m_printedRows && row <= rowCount; ++row)
            m_screen.row(row) = {};
    }
    m_printedRow = m_currentRow;
    m_printedRows = used;
    return used;
}

// A three-row text printed on row 4 leaves the current row at 6, so the next line goes below the
// whole text.
void QuestionRows::printLine(const std::string &text) { m_currentRow += print(text) - 1; }

void QuestionRows::printLine(const std::string &text, Colour colour)
{
    setRowColour(m_currentRow, colour);
    const int used = print(text);
    for (int i = 1; i < used; ++i) {
        ++m_currentRow;
        setRowColour(m_currentRow, colour);
    }
}

std::array<std::string, QuestionRows::wrapRows> QuestionRows::wrap(const std::string &text)
{
    std::array<std::string, wrapRows> pieces;
    // The added blank ends the last word like any other, so find always succeeds; words that do
    // not fit into the three pieces are dropped.
    const std::string spaced = text + ' ';
    size_t piece = 0;
    size_t start = 0;
    while (start < spaced.size() && piece < pieces.size()) {
        const size_t end = spaced.find(' ', start) + 1;
        const size_t length = end - start;
        if (pieces[piece].size() + length > pieceLength)
            ++piece;
        if (piece < pieces.size())
            pieces[piece].append(spaced, start, length);
        start = end;
    }
    return pieces;
}

int QuestionRows::rowsFor(const std::string &text)
{
    if (text.size() < wrapLength)
        return 1;
    const std::array<std::string, wrapRows> pieces = wrap(text);
    int rows = 1;
    for (int i = 0; i < wrapRows; ++i) {
        if (!pieces[static_cast<size_t>(i)].empty())
            rows = i + 1;
    }
    return rows;
}

void QuestionRows::setRowColour(int row, Colour colour)
{
    if (row >= 1 && row <= rowCount)
        m_screen.row(row).colour = colour;
}

}  // namespace calventa
