// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tables/tablemodel.h"
#include "core/content/courseerror.h"
#include "core/tables/tablelayout.h"
#include "recordingeffects.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

using Verdict = TableModel::Verdict;
using Lines = std::vector<std::string>;

// Path of the fixture for one table type, for example type 3 gives ".../tables/exdata/tab3.txt".
std::string fixture(int table) { return CALVENTA_TEST_DATA "/tables/exdata/tab" + std::to_string(table) + ".txt"; }

// Builds a model on the layout for the type and loads its fixture. `forType` is dereferenced
// unchecked, so only types 1 to 7 may be passed.
TableModel opened(int tableType)
{
    TableModel model(*TableLayout::forType(tableType));
    model.load(fixture(tableType));
    return model;
}

// In every row, lines = stemLines + solutions + 2, the two being the type line and the headline.
// For example, type 3 gives 10 + 10 + 2 = 22 and type 1 gives 1 + 30 + 2 = 33. Types 1 and 4 read
// all their stems from a single stem line.
TEST(TableModel, LayoutsMatchTheirFiles)
{
    const struct
    {
        int type, cells, stems, stemLines, solutions, lines;
    } layouts[] = {
        {1, 30, 30, 1, 30, 33},  {2, 20, 20, 20, 22, 44}, {3, 10, 10, 10, 10, 22}, {4, 9, 9, 1, 9, 12},
        {5, 20, 20, 20, 22, 44}, {6, 6, 6, 6, 6, 14},     {7, 11, 6, 6, 11, 19},
    };
    for (const auto &l : layouts) {
        const TableLayout *layout = TableLayout::forType(l.type);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->cellCount(), l.cells) << l.type;
        EXPECT_EQ(layout->stems.size(), size_t(l.stems)) << l.type;
        EXPECT_EQ(layout->stemLineCount(), l.stemLines) << l.type;
        EXPECT_EQ(layout->solutionCount, l.solutions) << l.type;
        EXPECT_EQ(layout->lineCount(), l.lines) << l.type;
        EXPECT_EQ(layout->cellNames.size(), size_t(l.cells)) << l.type;
        EXPECT_EQ(layout->stemNames.size(), size_t(l.stems)) << l.type;
    }
    // Types 2 and 5 share one layout object, not two equal ones.
    EXPECT_EQ(TableLayout::forType(2), TableLayout::forType(5));
    // Any type outside 1 to 7 has no layout.
    for (int type : {0, -1, 8, 100})
        EXPECT_EQ(TableLayout::forType(type), nullptr);

    // Cells 5 and 10 of the second window take two entries each.
    const TableLayout &tab2 = *TableLayout::forType(2);
    // The first solution entry of each cell, indexed by cell with slot 0 unused. Cell 5 starts at
    // 5 and takes 5 and 6, so cell 6 starts at 7. Cell 10 starts at 11 and takes 11 and 12, so
    // cell 11 starts at 13. This ends at 22 entries for 20 cells, matching type 2's solutionCount.
    const int firstEntries[21] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22};
    for (int cell = 1; cell <= 20; ++cell)
        EXPECT_EQ(tab2.firstEntry(cell), firstEntries[cell]) << cell;
}

// Solutions are indexed from 1. Type 1's single stem line is copied into all 30 stems.
TEST(TableModel, LoadingATableFile)
{
    const TableModel tab1 = opened(1);
    EXPECT_EQ(tab1.headline, "bonus, bona, bonum  (good)");
    EXPECT_EQ(tab1.stems, Lines(30, "bon"));
    EXPECT_EQ(tab1.solutions[1], "us");
    EXPECT_EQ(tab1.solutions[30], "\xEFs");

    const TableModel tab2 = opened(2);
    EXPECT_EQ(tab2.stems[0], "ing\xEBns");
    EXPECT_EQ(tab2.stems[19], "ingent");
    EXPECT_EQ(tab2.solutions[5], "\xEF");
    EXPECT_EQ(tab2.solutions[6], "e");
    EXPECT_EQ(tab2.solutions[22], "ibus");
    // Empty entries 1, 7 and 8 pre-mark cells 1, 6 and 7; cell 2 has a solution.
    for (int cell = 1; cell <= 20; ++cell) {
        // Entry 7 belongs to cell 6 and entry 8 to cell 7, from the firstEntry table above.
        const bool dark = cell == 1 || cell == 6 || cell == 7;
        EXPECT_EQ(tab2.cell(cell).colour, dark ? Colours::green : Colours::white) << cell;
    }

    const TableModel tab7 = opened(7);
    EXPECT_EQ(tab7.stems, (Lines{"laud\xE4tus", "laud", "laud", "laud", "laud", "laud"}));
    EXPECT_EQ(tab7.cell(1).colour, Colours::white);  // cell 1 has a solution here
}

// Type 3 loaded from only three lines. The headline and stem keep their blanks, and every line not
// given reads as empty.
TEST(TableModel, LinesAreTakenWholeAndMissingOnesAreEmpty)
{
    TableModel tab3(*TableLayout::forType(3));
    Lines lines = {"3", "  servus \t", " serv"};
    tab3.load(lines);
    EXPECT_EQ(tab3.headline, "  servus \t");
    EXPECT_EQ(tab3.stems[0], " serv");
    EXPECT_EQ(tab3.stems[9], "");
    // Eleven slots: the 10 solutions plus the unused slot 0.
    EXPECT_EQ(tab3.solutions, Lines(11, ""));

    // A file of two lines: every pre-marked cell opens in its green.
    for (int type : {2, 3, 7}) {
        const TableLayout &layout = *TableLayout::forType(type);
        TableModel model(layout);
        // With only two lines every entry is empty, so each cell's colour depends only on whether
        // the layout pre-marks it.
        model.load(Lines{std::to_string(type), "headline"});
        for (int cell = 1; cell <= model.cellCount(); ++cell)
            EXPECT_EQ(model.cell(cell).colour, layout.isPreMarked(cell) ? layout.preMarkColour : Colours::white)
                << type << " cell " << cell;
    }

    // Lines beyond the window's are ignored.
    TableModel tab6(*TableLayout::forType(6));
    // 20 lines for a 14-line window. The solution vector still holds 6 entries plus slot 0.
    Lines many(20, "x");
    tab6.load(many);
    EXPECT_EQ(tab6.solutions.size(), 7u);
}

// Judging leaves cell 1 red and cell 3 bright green. Reloading the same file must clear both texts
// and restore the opening colours, where type 3's pre-marked cells 1 and 2 open bright green.
TEST(TableModel, EveryOpeningResetsTheCells)
{
    RecordingEffects effects;
    TableModel tab3 = opened(3);
    tab3.setCellText(1, "x");
    tab3.leaveCell(1, effects);
    tab3.setCellText(3, "i");
    tab3.leaveCell(3, effects);
    ASSERT_EQ(tab3.cell(1).colour, Colours::red);
    ASSERT_EQ(tab3.cell(3).colour, Colours::brightGreen);

    tab3.load(fixture(3));
    for (int cell = 1; cell <= 10; ++cell) {
        EXPECT_EQ(tab3.cell(cell).text, "") << cell;
        EXPECT_EQ(tab3.cell(cell).colour, cell <= 2 ? Colours::brightGreen : Colours::white) << cell;
    }
}

TEST(TableModel, AFileThatCannotBeReadThrows)
{
    TableModel tab4(*TableLayout::forType(4));
    // The path names a directory, which cannot be read as a table file.
    EXPECT_THROW(tab4.load(std::string(CALVENTA_TEST_DATA "/tables/exdata")), CourseError);
}

// Each row gives the typed text, the verdict, the text left in the cell, its colour and the cues
// played. An accepted answer is replaced by the solution, so "i" shows as the long vowel. Empty
// text is never judged and keeps the cell's colour. Blanks count as empty input: they are accepted
// in a pre-marked cell and rejected where a solution is due. The "length mismatch" and "xy" rows
// show a rejection that plays no cue.
TEST(TableModel, LeavingACell)
{
    const std::vector<Player> none;
    const std::vector<Player> right = {Player::Right};
    const std::vector<Player> wrong = {Player::Wrong};
    const struct
    {
        const char *what;
        int type;
        int cell;
        std::string typed;
        Verdict verdict;
        std::string shown;
        Colour colour;
        std::vector<Player> cues;
    } cases[] = {
        {"plain vowel for long", 3, 3, "i", Verdict::Accepted, "\xEF", Colours::brightGreen, right},
        {"exact", 3, 4, "\xF6", Verdict::Accepted, "\xF6", Colours::brightGreen, none},
        {"capital and blanks", 3, 7, " \xD6s ", Verdict::Rejected, " \xD6s ", Colours::red, wrong},
        {"lowered and trimmed", 3, 8, " ORUM ", Verdict::Accepted, "\xF6rum", Colours::brightGreen, right},
        {"same length, wrong", 3, 8, "arum", Verdict::Rejected, "arum", Colours::red, wrong},
        {"length mismatch", 3, 8, "orm", Verdict::Rejected, "orm", Colours::red, none},
        {"empty is not judged", 3, 1, "", Verdict::NotJudged, "", Colours::brightGreen, none},
        {"empty keeps white", 3, 5, "", Verdict::NotJudged, "", Colours::white, none},
        {"blanks for no input", 3, 1, "   ", Verdict::Accepted, "", Colours::brightGreen, none},
        {"blanks for a solution", 3, 3, "  ", Verdict::Rejected, "  ", Colours::red, none},
        {"text in a pre-marked cell", 3, 2, "um", Verdict::Rejected, "um", Colours::red, none},
        {"blanks turn dark green bright", 2, 1, " ", Verdict::Accepted, "", Colours::brightGreen, none},
        {"first of two answers", 2, 5, "i", Verdict::Accepted, "\xEF", Colours::brightGreen, right},
        {"second of two answers", 2, 5, "e", Verdict::Accepted, "\xEF", Colours::brightGreen, none},
        {"second answer, capital", 2, 10, "E", Verdict::Accepted, "\xEF", Colours::brightGreen, none},
        {"neither answer, one cue", 2, 10, "x", Verdict::Rejected, "x", Colours::red, wrong},
        {"neither answer, silent", 2, 5, "xy", Verdict::Rejected, "xy", Colours::red, none},
        {"two boxes of the fourth window", 4, 8, "IUS", Verdict::Accepted, "ius", Colours::brightGreen, none},
        {"long vowel forgiven", 6, 4, "amus", Verdict::Accepted, "\xE4mus", Colours::brightGreen, right},
        {"seventh window, first box", 7, 6, "ati", Verdict::Accepted, "\xE4t\xEF", Colours::brightGreen, right},
    };
    // Each case opens a fresh model, so no row sees cells judged by another.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TableModel model = opened(c.type);
        RecordingEffects effects;
        model.setCellText(c.cell, c.typed);
        EXPECT_EQ(model.leaveCell(c.cell, effects), c.verdict);
        EXPECT_EQ(model.cell(c.cell).text, c.shown);
        EXPECT_EQ(model.cell(c.cell).colour, c.colour);
        EXPECT_EQ(effects.cues, c.cues);
    }
}

// One model and one effects object run through the whole test, so the single Right cue checked
// below covers both the Enter on cell 2 and the second leave.
TEST(TableModel, EnterMovesOnUnlessTheCellIsWrong)
{
    RecordingEffects effects;
    TableModel tab6 = opened(6);

    tab6.setCellText(2, "as");
    EXPECT_EQ(tab6.pressEnter(2, effects).focus, 3);
    EXPECT_EQ(tab6.cell(2).text, "\xE4s");
    // Moving on leaves the right cell, which is judged again without a cue.
    EXPECT_EQ(tab6.leaveCell(2, effects), Verdict::Accepted);
    EXPECT_EQ(effects.cues, std::vector<Player>{Player::Right});

    tab6.setCellText(3, "it");
    // A rejected cell keeps the focus on itself.
    EXPECT_EQ(tab6.pressEnter(3, effects).focus, 3);
    EXPECT_EQ(tab6.cell(3).colour, Colours::red);

    const TableModel::EnterResult empty = tab6.pressEnter(4, effects);  // not judged, still moves on
    EXPECT_EQ(empty.verdict, Verdict::NotJudged);
    EXPECT_EQ(empty.focus, 5);
    EXPECT_EQ(tab6.cell(4).colour, Colours::white);

    tab6.setCellText(6, "ant");
    // Enter on the last cell wraps to cell 1. It does so again when the cell was already accepted.
    EXPECT_EQ(tab6.pressEnter(6, effects).focus, 1);  // from the last cell to cell 1
    EXPECT_EQ(tab6.pressEnter(6, effects).focus, 1);

    TableModel tab1 = opened(1);
    EXPECT_EQ(tab1.pressEnter(30, effects).focus, 1);
    EXPECT_EQ(tab1.nextCell(29), 30);
}

}  // namespace
