// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/colour.h"
#include "core/ports/screenmodel.h"

#include <array>
#include <string>

namespace calventa {

// The ten question rows of the screen and the row being written.
class QuestionRows
{
public:
    static constexpr int rowCount = ScreenModel::rowCount;
    static constexpr size_t wrapLength = 70;  // texts this long are wrapped
    static constexpr size_t pieceLength = 75;  // at most this much per wrapped row
    static constexpr int wrapRows = 3;  // a wrapped text takes at most this many rows

    explicit QuestionRows(ScreenModel &screen);

    // The row print writes; 0 after clearing.
    int currentRow() const { return m_currentRow; }
    // The rows below the current one, free for what comes next.
    int freeRows() const { return rowCount - m_currentRow; }
    // Moves to the row below; below the tenth the rows are cleared and row 1 is next.
    void nextRow();
    // Empties every row and sets it black.
    void clearRows();
    // Writes text on the current row (row 1 after clearing), wrapping a long text
    // onto the rows below; returns how many rows the text took. Written again
    // on the same row and shorter, the text clears the rows it no longer takes.
    int print(const std::string &text);
    // Writes text as print does and moves on to the last row it took, so that
    // what follows goes below the whole text.
    void printLine(const std::string &text);
    // The same, with every row the text takes in colour.
    void printLine(const std::string &text, Colour colour);

    // Rows beyond the tenth do not exist; colouring them does nothing.
    void setRowColour(int row, Colour colour);

    // The rows a long text is wrapped into: words end with their blank, and a
    // row takes words while it stays within pieceLength.
    static std::array<std::string, wrapRows> wrap(const std::string &text);
    // How many rows print gives the text where there is room for all of them.
    static int rowsFor(const std::string &text);

private:
    ScreenModel &m_screen;
    int m_currentRow = 0;
    // The row of the last print and the rows it took, so that a shorter
    // reprint there can clear the rest.
    int m_printedRow = 0;
    int m_printedRows = 0;
};

}  // namespace calventa
