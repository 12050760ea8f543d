// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enginedriver.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

using Log = std::vector<std::string>;
using Rows = std::vector<std::string>;

// A text line, a two-gap line, a page break, a one-gap line, the end marker.
TEST(QuestionCycle, TheExampleExerciseFromFirstLineToTheNextExercise)
{
    EngineDriver d;
    d.open(1, 1);
    EXPECT_EQ(d.rows(3), (Rows{"Lege et scribe.", "|_ et _ sunt.", ""}));
    EXPECT_EQ(d.colour(1), Colours::grey);
    EXPECT_EQ(d.colour(2), Colours::black);

    d.answer("Marcus");
    EXPECT_EQ(d.row(2), "M\xe4rcus et |_ sunt.");
    d.answer("Iulia");
    EXPECT_EQ(d.row(2), "M\xe4rcus et I\xfclia sunt.");
    EXPECT_EQ(d.colour(2), Colours::green);
    EXPECT_EQ(d.effects.take(), (Log{"play Right", "play Right", "play Pagina"}));
    EXPECT_TRUE(d.engine.pageWaits());

    // The key that turns the page is not typed into the next gap.
    d.engine.keyDown('B');
    EXPECT_EQ(d.rows(3), (Rows{"Puer |_ est.", "", ""}));
    d.type("bonus");
    EXPECT_EQ(d.row(1), "Puer bonus|_ est.");
    d.engine.keyDown(EngineDriver::Enter);
    EXPECT_EQ(d.row(1), "Puer bonus est.");
    EXPECT_EQ(d.colour(1), Colours::green);
    EXPECT_EQ(d.effects.take(), (Log{"play Right", "play Pagina"}));

    d.engine.keyDown(13);
    EXPECT_EQ(d.engine.exercise(), 2);
    EXPECT_EQ(d.screen().subheader, "Exercitium 2");
    EXPECT_EQ(d.effects.take(), (Log{"open Vox exc2.wav", "play Vox"}));
    EXPECT_EQ(d.row(1), "Linea 1: |_ est.");
}

TEST(QuestionCycle, TheEleventhLineOfAPageStartsAgainAtRowOne)
{
    EngineDriver d;
    d.open(1, 2);
    for (char n = 'a'; n <= 'i'; ++n)
        d.answer(std::string("est") + n);
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(d.row(r), "Linea " + std::to_string(r) + ": est" + char('a' + r - 1) + " est.");
        EXPECT_EQ(d.colour(r), Colours::green);
    }
    EXPECT_EQ(d.row(10), "Linea 10: |_ est.");
    d.answer("estj");
    EXPECT_EQ(d.engine.cursorRow(), 1);
    EXPECT_EQ(d.rows(10), (Rows{"Linea 11: |_ est.", "", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(d.colour(1), Colours::black);
    EXPECT_EQ(d.colour(10), Colours::black);
}

TEST(QuestionCycle, ReadThroughShowsLinesAndAnswersAndTurnsPagesByItself)
{
    EngineDriver d;
    d.open(1, 3);
    EXPECT_EQ(d.rows(2), (Rows{"Ubi est Roma?", ""}));
    EXPECT_FALSE(d.engine.asking());
    // Any key shows the model answer.
    d.engine.keyDown('A');
    EXPECT_EQ(d.row(2), "In Itali\xe4.");
    EXPECT_EQ(d.colour(2), Colours::green);
    // A line of 70 characters or more takes the rows it is wrapped into.
    d.engine.keyDown('A');
    EXPECT_EQ(d.rows(5),
              (Rows{"Ubi est Roma?", "In Itali\xe4.",
                    "Quid est hoc? Hoc est exemplum longum quod in tres versus non cadit sed in ", "duos. ", ""}));
    EXPECT_EQ(d.colour(3), Colours::black);
    d.engine.keyDown('A');
    EXPECT_EQ(d.row(5), "Exemplum.");
    EXPECT_EQ(d.colour(5), Colours::green);
    d.effects.take();
    // The page break needs no key: the next line comes at once on row 1.
    d.engine.keyDown('A');
    EXPECT_EQ(d.effects.take(), (Log{"play Pagina"}));
    EXPECT_EQ(d.rows(3), (Rows{"Quid agis?", "", ""}));
    d.engine.keyDown('A');
    EXPECT_EQ(d.row(2), "Bene.");
    d.engine.keyDown('A');
    EXPECT_EQ(d.effects.take(), (Log{"play Pagina"}));  // no exc4.wav
    EXPECT_EQ(d.engine.exercise(), 4);
    EXPECT_EQ(d.row(1), "Dic: |_, _.");
}

TEST(QuestionCycle, GroupsOpenedByPercentAndLinesBeyondTenMarkersKeepTheSolutionsInStep)
{
    EngineDriver d;
    d.open(1, 4);
    // Two parts of one group answer in any order, each at its own placeholder.
    d.answer("duo");
    EXPECT_EQ(d.row(1), "Dic: duo, |_.");
    d.answer("duo");
    EXPECT_EQ(d.row(1), "Dic: duo, |_.");
    EXPECT_TRUE(d.screen().firstMark);
    d.answer("unus");
    EXPECT_EQ(d.row(1), "Dic: duo, unus.");
    // A "%" before any "#" opens a group of its own.
    EXPECT_EQ(d.row(2), "|_ et _.");
    d.answer("tres");
    d.answer("quattuor");
    EXPECT_EQ(d.row(2), "tres et quattuor.");
    // Twelve markers: ten gaps, and the last two answers written in.
    EXPECT_EQ(d.row(3), "|_ _ _ _ _ _ _ _ _ _ gk gl.");
    d.answer("ga");
    EXPECT_EQ(d.row(3), "ga |_ _ _ _ _ _ _ _ _ gk gl.");
    d.engine.skipLine();
    EXPECT_EQ(d.row(4), "Finis |_.");
    d.answer("ultimus");
    EXPECT_EQ(d.row(4), "Finis ultimus.");
}

TEST(QuestionCycle, TextLinesWithoutAQuestionWaitAtThePageBreakAndTheEnd)
{
    EngineDriver d;
    d.open(1, 4);
    d.engine.chooseExercise(5);
    EXPECT_EQ(d.rows(3), (Rows{"Prima linea.", "Secunda linea.", ""}));
    EXPECT_EQ(d.colour(2), Colours::grey);
    EXPECT_TRUE(d.engine.pageWaits());
    EXPECT_EQ(d.effects.take(), (Log{"play Pagina"}));  // and no exc5.wav
    d.engine.keyDown(13);
    EXPECT_EQ(d.rows(2), (Rows{"Quarta |_ linea.", ""}));
    d.answer("q");
    // A line whose only markers are "%" is a text line.
    EXPECT_EQ(d.rows(2), (Rows{"Quarta q linea.", "Sexta % linea."}));
    EXPECT_EQ(d.colour(2), Colours::grey);
    EXPECT_EQ(d.effects.take(), (Log{"play Right", "play Pagina"}));
    d.engine.keyDown(13);
    EXPECT_EQ(d.engine.exercise(), 6);
}

TEST(QuestionCycle, SkipButtonInGapMode)
{
    EngineDriver d;
    d.open(1, 1);
    // Next to a page break: the page is turned and the line after it asked on row 1.
    d.engine.skipLine();
    EXPECT_EQ(d.effects.take(), (Log{"play Pagina"}));
    EXPECT_EQ(d.rows(2), (Rows{"Puer |_ est.", ""}));
    // On the last line: refused with the wrong cue, again and again.
    d.engine.skipLine();
    d.engine.skipLine();
    EXPECT_EQ(d.effects.take(), (Log{"play Wrong", "play Wrong"}));
    EXPECT_EQ(d.row(1), "Puer |_ est.");
    d.answer("bonus");  // the solutions stayed in step
    EXPECT_EQ(d.row(1), "Puer bonus est.");

    // Past a page break that stands before the end marker: the exercise ends
    // as at the end marker, and the next key goes on to the next exercise.
    d.open(1, 6);
    d.engine.skipLine();
    EXPECT_EQ(d.rows(2), (Rows{"Unus _.", "Duo |_."}));
    EXPECT_EQ(d.colour(1), Colours::black);
    d.engine.skipLine();
    EXPECT_EQ(d.effects.take(), (Log{"play Pagina", "play Pagina"}));
    EXPECT_EQ(d.rows(1), (Rows{""}));
    EXPECT_TRUE(d.engine.pageWaits());
    d.engine.keyDown(13);
    EXPECT_EQ(d.engine.exercise(), 7);
}

TEST(QuestionCycle, SkipButtonWhileAPageWaitsTurnsIt)
{
    EngineDriver d;
    d.open(1, 1);
    d.answer("Marcus");
    d.answer("Iulia");
    ASSERT_TRUE(d.engine.pageWaits());
    d.engine.skipLine();
    EXPECT_FALSE(d.engine.pageWaits());
    EXPECT_EQ(d.rows(2), (Rows{"Puer |_ est.", ""}));
    d.answer("bonus");
    EXPECT_EQ(d.colour(1), Colours::green);
}

TEST(QuestionCycle, SkipButtonInReadThroughGoesToTheLineAfter)
{
    EngineDriver d;
    d.open(1, 3);
    d.engine.skipLine();
    EXPECT_EQ(d.row(2), "Quid est hoc? Hoc est exemplum longum quod in tres versus non cadit sed in ");
    d.engine.keyDown('A');
    EXPECT_EQ(d.row(4), "Exemplum.");
}

TEST(QuestionCycle, SkipButtonInReadThroughShowsEachLineOnce)
{
    EngineDriver d;
    d.open(1, 3);
    d.engine.keyDown('A');
    EXPECT_EQ(d.rows(2), (Rows{"Ubi est Roma?", "In Itali\xe4."}));
    // With the model answer shown, ">>" goes on to the next line as a key would.
    d.engine.skipLine();
    EXPECT_EQ(d.rows(5),
              (Rows{"Ubi est Roma?", "In Itali\xe4.",
                    "Quid est hoc? Hoc est exemplum longum quod in tres versus non cadit sed in ", "duos. ", ""}));
    d.engine.keyDown('A');
    EXPECT_EQ(d.row(5), "Exemplum.");
    EXPECT_EQ(d.colour(5), Colours::green);
    d.effects.take();
    d.engine.skipLine();
    EXPECT_EQ(d.effects.take(), (Log{"play Pagina"}));
    EXPECT_EQ(d.rows(2), (Rows{"Quid agis?", ""}));
    d.engine.keyDown('A');
    EXPECT_EQ(d.rows(3), (Rows{"Quid agis?", "Bene.", ""}));
}

TEST(QuestionCycle, ASkippedLineShowsItsGapsEmptyAndNoCursor)
{
    const std::string longLine =
        "Haec sententia longa est et plus quam septuaginta litteras habet, itaque _ in duos versus scribitur. ";
    const struct
    {
        const char *what;
        int exercise;
        std::vector<std::string> answers;  // submitted before typing "ab" and ">>"
        Rows rows;
    } cases[] = {
        {"a line with text typed", 2, {}, {"Linea 1: _ est.", "Linea 2: |_ est.", ""}},
        {"a line with a part answered", 4, {"duo"}, {"Dic: _, _.", "|_ et _.", ""}},
        {"a line of two rows", 8, {}, {longLine.substr(0, 75), longLine.substr(75), "Brevis |_."}},
    };
    for (const auto &c : cases) {
        EngineDriver d;
        d.open(1, c.exercise);
        for (const std::string &answer : c.answers)
            d.answer(answer);
        d.type("ab");
        d.engine.skipLine();
        EXPECT_EQ(d.rows(3), c.rows) << c.what;
        int cursors = 0;
        for (const std::string &row : d.rows())
            cursors += row.find(GapLine::cursor) != std::string::npos ? 1 : 0;
        EXPECT_EQ(cursors, 1) << c.what;
        EXPECT_EQ(d.colour(1), Colours::black) << c.what;
    }
}

// An exercise with nothing to ask says so on row 1 and is over: a key or ">>"
// goes on to the next exercise, one exercise a step.
TEST(QuestionCycle, EmptyAndMissingExercisesSaySoAndGoOn)
{
    const struct
    {
        const char *what;
        int exercise;
        std::string message;
    } cases[] = {
        {"a file with a headline only", 7, "This exercise has no lines."},
        {"no file", 8, "Exercise 8 of this chapter is not in the course."},
        {"a file of page breaks", 9, "This exercise has no lines."},
        {"a read-through file with a headline only", 10, "This exercise has no lines."},
    };
    for (const auto &c : cases) {
        for (const bool skip : {false, true}) {
            EngineDriver d(CALVENTA_TEST_DATA "/pagecourse");
            d.open(1, c.exercise);
            Rows rows(ScreenModel::rowCount);
            rows[0] = c.message;
            EXPECT_EQ(d.rows(), rows) << c.what;
            EXPECT_EQ(d.colour(1), Colours::grey) << c.what;
            EXPECT_FALSE(d.engine.asking()) << c.what;
            EXPECT_EQ(d.screen().subheader, "Exercitium " + std::to_string(c.exercise)) << c.what;
            if (skip)
                d.engine.skipLine();
            else
                d.engine.keyDown('A');
            EXPECT_EQ(d.engine.chapter(), 1) << c.what;
            EXPECT_EQ(d.engine.exercise(), c.exercise + 1) << c.what << (skip ? ", >>" : ", a key");
            EXPECT_TRUE(d.effects.take().empty()) << c.what;  // neither the page cue nor a refusal
        }
    }
}

}  // namespace
