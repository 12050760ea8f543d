// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/colour.h"

#include <string>
#include <vector>

namespace calventa {

struct TableRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A fixed text of the grid: number and gender headers, row captions (Latin-1).
struct TableCaption
{
    int left = 0;
    int top = 0;
    std::string text;
};

// The fixed grid of one table window and the layout of the table files it reads.
// A table file holds: line 1 the table type, line 2 the headline, then the stem
// lines, then the solution lines, one per solution entry.
struct TableLayout
{
    std::string objectName;  // the window's, "FormTab1"
    // Outer size, frame included; for a fixed dialog border the client area.
    int width = 0;
    int height = 0;
    bool clientSize = false;

    std::string headlineName;
    TableRect headline;
    bool headlineWraps = false;

    std::vector<TableCaption> captions;
    std::vector<std::string> stemNames;
    std::vector<TableRect> stems;
    std::vector<std::string> cellNames;  // in cell order, cell 1 first
    std::vector<TableRect> cells;
    TableRect exitButton;

    bool sharedStem = false;  // one stem line shown by every stem label
    int solutionCount = 0;  // the window's `solutions` entries
    std::vector<int> twoAnswerCells;
    // Cells that need no input: painted when their solution entry is empty.
    std::vector<int> preMarkedCells;
    Colour preMarkColour = Colours::white;

    int cellCount() const { return static_cast<int>(cells.size()); }
    int stemLineCount() const { return sharedStem ? 1 : static_cast<int>(stems.size()); }
    int firstStemLine() const { return 3; }
    int firstSolutionLine() const { return firstStemLine() + stemLineCount(); }
    int lineCount() const { return firstSolutionLine() + solutionCount - 1; }

    bool isTwoAnswer(int cell) const;
    bool isPreMarked(int cell) const;
    // The first solution entry of a cell; a two-answer cell also takes the next one.
    int firstEntry(int cell) const;

    // The six kinds of table window.
    static const TableLayout &genders();  // three genders in each number, one stem for all cells
    static const TableLayout &sharedGender();  // masculine and feminine share a column; two answers in cells 5 and 10
    static const TableLayout &noun();  // one noun, singular and plural
    static const TableLayout &degrees();  // the degrees of an adjective
    static const TableLayout &persons();  // the persons of one verb form
    static const TableLayout &personPairs();  // two boxes per person, the first person singular with the second only

    // The layout a table type opens (types 2 and 5 share one), or null.
    static const TableLayout *forType(int tableType);
};

}  // namespace calventa
