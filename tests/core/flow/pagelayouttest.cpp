// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enginedriver.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

using Rows = std::vector<std::string>;

const std::string pageCourse = CALVENTA_TEST_DATA "/pagecourse";

// "Versus 1: _ est." .. "Versus n: _ est.": question lines passed over with ">>".
Rows skippedVerses(int n)
{
    Rows rows;
    for (int i = 1; i <= n; ++i)
        rows.push_back("Versus " + std::to_string(i) + ": _ est.");
    return rows;
}

Rows padded(Rows rows)
{
    rows.resize(ScreenModel::rowCount);
    return rows;
}

Rows operator+(Rows a, const Rows &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Where the lines after a full page go: a text line stays with its question,
// and a line that does not fit below the last row used opens the next page.
TEST(PageLayout, LinesThatDoNotFitOpenTheNextPage)
{
    const std::string longQuestion =
        "Haec sententia longa est et plus quam septuaginta litteras habet, itaque in altero versu |_ scribitur.";
    const std::string longText =
        "Haec nota longa est et plus quam septuaginta litteras habet, itaque in duos versus scribitur.";
    const struct
    {
        const char *what;
        int exercise;
        int skips;  // question lines passed over with ">>"
        Rows rows;
        int cursorRow;
    } cases[] = {
        {"a text line that would stand alone on row 10 goes with its question", 1, 9,
         padded({"Nota bene.", "Versus 10: |_ est."}), 2},
        {"a question of two rows on row 10", 2, 9, padded({longQuestion.substr(0, 73), longQuestion.substr(73) + " "}),
         2},
        {"a text line of two rows on rows 9 and 10 goes with its question", 3, 8,
         padded({longText.substr(0, 71), longText.substr(71) + " ", "Versus 9: |_ est."}), 3},
        {"a text line and its question that fit stay on the page", 4, 8,
         skippedVerses(8) + Rows{"Nota bene.", "Versus 9: |_ est."}, 10},
    };
    for (const auto &c : cases) {
        EngineDriver d(pageCourse);
        d.open(1, c.exercise);
        for (int i = 0; i < c.skips; ++i)
            d.engine.skipLine();
        EXPECT_EQ(d.rows(), c.rows) << c.what;
        EXPECT_EQ(d.engine.cursorRow(), c.cursorRow) << c.what;
        for (int r = 1; r <= ScreenModel::rowCount; ++r) {
            const bool text = d.row(r).rfind("Nota", 0) == 0 || d.row(r).rfind("Haec nota", 0) == 0 ||
                              d.row(r) == longText.substr(71) + " ";
            EXPECT_EQ(d.colour(r), text ? Colours::grey : Colours::black) << c.what << ", row " << r;
        }
    }
}

TEST(PageLayout, TheQuestionOnANewPageIsAnsweredWhereItStands)
{
    EngineDriver d(pageCourse);
    d.open(1, 2);
    for (int i = 0; i < 9; ++i)
        d.engine.skipLine();
    d.type("senten");
    EXPECT_EQ(d.row(2), "in altero versu senten|_ scribitur. ");
    d.type("tia");
    d.engine.keyDown(EngineDriver::Enter);
    EXPECT_EQ(d.row(1) + d.row(2),
              "Haec sententia longa est et plus quam septuaginta litteras habet, itaque in altero versu sententia "
              "scribitur. ");
    EXPECT_EQ(d.colour(1), Colours::green);
    EXPECT_EQ(d.colour(2), Colours::green);
}

TEST(PageLayout, TextLinesBeforeAPageBreakMayStandAtTheFoot)
{
    EngineDriver d(pageCourse);
    d.open(1, 5);
    for (int i = 0; i < 9; ++i)
        d.engine.skipLine();
    EXPECT_EQ(d.rows(), skippedVerses(9) + Rows{"Nota bene."});
    EXPECT_EQ(d.colour(10), Colours::grey);
    EXPECT_TRUE(d.engine.pageWaits());
    d.engine.keyDown(' ');
    EXPECT_EQ(d.rows(), padded({"Versus 10: |_ est."}));
}

// A line shown again shorter than before, after typing made it wrap, leaves
// no row of its longer self behind.
TEST(PageLayout, ALineShownAgainShorterClearsTheRowsItLeft)
{
    const std::string asked = "Sententia quae paene septuaginta litteras habet: |_ est, non plus.";
    const struct
    {
        const char *what;
        std::vector<int> keys;  // after typing "abcdefghijkl"
        std::string row1;
    } cases[] = {
        {"a wrong answer submitted", {EngineDriver::Enter}, asked},
        {"typing taken back under the wrap length", std::vector<int>(9, EngineDriver::Backspace),
         "Sententia quae paene septuaginta litteras habet: abc|_ est, non plus."},
    };
    for (const auto &c : cases) {
        EngineDriver d(pageCourse);
        d.open(1, 6);
        EXPECT_EQ(d.rows(2), (Rows{asked, ""}));
        d.type("abcdefghijkl");
        ASSERT_EQ(d.row(2), "plus. ") << c.what;  // wrapped onto row 2
        for (int key : c.keys)
            d.engine.keyDown(key);
        EXPECT_EQ(d.rows(3), (Rows{c.row1, "", ""})) << c.what;
    }
    // Answered, the line takes one row again and the next question stands below it.
    EngineDriver d(pageCourse);
    d.open(1, 6);
    d.type("abcdefghijkl");
    d.engine.keyDown(EngineDriver::Enter);
    d.answer("sententia");
    EXPECT_EQ(d.rows(3),
              (Rows{"Sententia quae paene septuaginta litteras habet: sententia est, non plus. ", "Brevis |_.", ""}));
}

}  // namespace
