// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/questionrows.h"
#include "core/ports/screenmodel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calventa;

namespace {

using Rows = std::vector<std::string>;

// n words "abcd " with the last blank left off.
std::string words(int n)
{
    // Each word with its blank is five characters, so words(n) is 5n-1 long, e.g. words(14) is 69.
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "abcd ";
    text.pop_back();
    return text;
}

// print wraps at blanks into rows of at most 75 characters. It uses at most three rows from the
// current one, never past row 10, and returns the rows used. Each wrapped row ends in a blank. A
// text of 70 or more characters also empties the rows below it up to the third.
TEST(QuestionRows, PrintWrapsLongTextsIntoThreeRows)
{
    const std::string row15 = words(15) + " ";  // 75 characters: a full row
    const std::string wide(80, 'w');
    const std::string sixtyNine = words(14);
    // 13 words make 64 characters; a blank and abcde bring it to 70.
    const std::string seventy = words(13) + " abcde";
    const struct
    {
        const char *what;
        int currentRow;
        std::string text;
        Rows rows;  // from the row above currentRow (when there is one) down two rows
        int used;
    } cases[] = {
        {"69 characters: one row, the rows below untouched", 3, sixtyNine, {"above", sixtyNine, "old", "old"}, 1},
        {"70 characters: its row, and the next two emptied", 3, seventy, {"above", seventy + " ", "", ""}, 1},
        {"two full rows of 75", 3, words(30), {"above", row15, row15, ""}, 2},
        {"a word over 75 first: its row empty, the word below",
         3,
         wide + " tail",
         {"above", "", wide + " ", "tail "},
         3},
        {"words beyond the third row are not shown", 3, words(50), {"above", row15, row15, row15}, 3},
        {"row 9: two pieces only", 9, words(45), {"above", row15, row15}, 2},
        {"row 10: the first piece only", 10, words(45), {"above", row15}, 1},
        {"row 0 writes on row 1", 0, "x", {"x", "old", "old"}, 1},
    };
    for (const auto &c : cases) {
        ScreenModel screen;
        QuestionRows rows(screen);
        for (auto &r : screen.rows)
            r.text = "old";
        // Row 0 is the start before any nextRow; print treats it as row 1.
        const int first = c.currentRow == 0 ? 1 : c.currentRow;
        if (first > 1)
            screen.row(first - 1).text = "above";
        for (int r = 0; r < c.currentRow; ++r)
            rows.nextRow();
        EXPECT_EQ(rows.print(c.text), c.used) << c.what;
        Rows shown;
        // The compared rows run from the row above the first, when there is one, down to two rows
        // below, cut at row 10.
        for (int r = first > 1 ? first - 1 : 1; r <= std::min(first + 2, 10); ++r)
            shown.push_back(screen.row(r).text);
        EXPECT_EQ(shown, c.rows) << c.what;
        // print leaves currentRow on the row it began on, however many rows it used.
        EXPECT_EQ(rows.currentRow(), first) << c.what;
    }
}

TEST(QuestionRows, BelowTheTenthRowTheRowsAreClearedAndRowOneIsNext)
{
    ScreenModel screen;
    QuestionRows rows(screen);
    for (auto &r : screen.rows)
        r = {"old", Colours::green};
    for (int r = 1; r <= QuestionRows::rowCount; ++r)
        rows.nextRow();
    EXPECT_EQ(rows.currentRow(), 10);
    EXPECT_EQ(screen.row(10).text, "old");
    // Past row 10 the next row is 1. By the time print writes there, every row has been blanked
    // and set back to black.
    rows.nextRow();
    EXPECT_EQ(rows.currentRow(), 1);
    rows.print("novus");
    EXPECT_EQ(screen.row(1).text, "novus");
    EXPECT_EQ(screen.row(1).colour, Colours::black);
    EXPECT_EQ(screen.row(2).text, "");
    EXPECT_EQ(screen.row(10).colour, Colours::black);
}

// printLine prints as print does and colours each row it takes when given a colour. It moves
// currentRow to the last of those rows; on row 10 only one row is taken.
TEST(QuestionRows, PrintLineColoursTheRowsItTakesAndStaysOnTheLast)
{
    const struct
    {
        const char *what;
        int currentRow;
        std::string text;
        int lastRow;
    } cases[] = {
        {"a short text", 3, "brevis", 3},
        {"a text wrapped into two rows", 3, words(30), 4},
        {"a text wrapped into three rows", 3, words(50), 5},
        {"on row 10 the rows below do not exist", 10, words(30), 10},
    };
    for (const auto &c : cases) {
        // Without a colour the rows keep theirs.
        for (const bool coloured : {true, false}) {
            ScreenModel screen;
            QuestionRows rows(screen);
            for (int r = 0; r < c.currentRow; ++r)
                rows.nextRow();
            if (coloured)
                rows.printLine(c.text, Colours::green);
            else
                rows.printLine(c.text);
            EXPECT_EQ(rows.currentRow(), c.lastRow) << c.what;
            for (int r = 1; r <= QuestionRows::rowCount; ++r) {
                // Only the rows from the starting row to the last one taken may be green; all
                // others keep the default black.
                const bool green = coloured && r >= c.currentRow && r <= c.lastRow;
                EXPECT_EQ(screen.row(r).colour, green ? Colours::green : Colours::black) << c.what << ", row " << r;
            }
        }
    }
}

// rowsFor counts rows without printing: at least 1, even for empty text, and at most 3. freeRows
// is ten less the current row, e.g. 10 before any row and 2 at row 8. It is 1 after a two-row
// printLine from row 8 moves to row 9.
TEST(QuestionRows, RowsATextTakes)
{
    const struct
    {
        const char *what;
        std::string text;
        int rows;
    } cases[] = {
        {"nothing", "", 1},
        {"69 characters", words(14), 1},
        {"74 characters, wrapped into one row", words(15), 1},
        {"two full rows", words(30), 2},
        {"more than three rows take three", words(50), 3},
        {"a word over 75 first", std::string(80, 'w') + " tail", 3},
    };
    for (const auto &c : cases)
        EXPECT_EQ(QuestionRows::rowsFor(c.text), c.rows) << c.what;

    ScreenModel screen;
    QuestionRows rows(screen);
    EXPECT_EQ(rows.freeRows(), 10);
    for (int r = 0; r < 8; ++r)
        rows.nextRow();
    EXPECT_EQ(rows.freeRows(), 2);
    rows.printLine(words(30));
    EXPECT_EQ(rows.freeRows(), 1);
}

// The same line printed again on its row, now shorter, takes the rows of its
// longer self away; a print on a new row leaves the rows above alone.
TEST(QuestionRows, AShorterReprintClearsTheRowsItLeft)
{
    const struct
    {
        const char *what;
        std::string before, after;
        Rows rows;  // rows 3 .. 6
    } cases[] = {
        {"two rows, then one", words(30), "brevis", {"brevis", "", "", "below"}},
        {"three rows, then two", words(50), words(30), {words(15) + " ", words(15) + " ", "", "below"}},
        {"one row, then two", "brevis", words(30), {words(15) + " ", words(15) + " ", "", "below"}},
    };
    for (const auto &c : cases) {
        ScreenModel screen;
        QuestionRows rows(screen);
        for (int r = 0; r < 3; ++r)
            rows.nextRow();
        // The first print sets how many rows the reprint may have to clear. Row 6 is filled
        // afterwards to show it is never touched.
        rows.print(c.before);
        screen.row(6).text = "below";
        // Row 4 is made green so the check below can see that a one-row reprint sets it back to
        // black.
        rows.setRowColour(4, Colours::green);
        rows.print(c.after);
        Rows shown;
        for (int r = 3; r <= 6; ++r)
            shown.push_back(screen.row(r).text);
        EXPECT_EQ(shown, c.rows) << c.what;
        if (QuestionRows::rowsFor(c.after) == 1) {
            EXPECT_EQ(screen.row(4).colour, Colours::black) << c.what;
        }
    }
    // printLine leaves row 2 as current and nextRow moves to row 3, so the short print there does
    // not count as a reprint of the two-row line.
    ScreenModel screen;
    QuestionRows rows(screen);
    rows.nextRow();
    rows.printLine(words(30));
    rows.nextRow();
    rows.print("brevis");
    EXPECT_EQ(screen.row(1).text, words(15) + " ");
    EXPECT_EQ(screen.row(2).text, words(15) + " ");
    EXPECT_EQ(screen.row(3).text, "brevis");
}

}  // namespace
