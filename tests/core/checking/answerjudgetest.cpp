// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/answerjudge.h"
#include "../flow/enginedriver.h"
#include "core/checking/gapline.h"
#include "core/checking/questionrows.h"
#include "core/content/notes.h"

#include <gtest/gtest.h>

#include <functional>

using namespace calventa;

namespace {

using Log = std::vector<std::string>;

struct Signs
{
    bool one, two, tick;
    friend bool operator==(const Signs &a, const Signs &b)
    {
        return a.one == b.one && a.two == b.two && a.tick == b.tick;
    }
};

Signs signs(const EngineDriver &d) { return {d.screen().firstMark, d.screen().secondMark, d.screen().tick}; }

TEST(AnswerJudge, RightAtTheFirstTry)
{
    EngineDriver d;
    d.open(1, 1);
    d.answer("marcus");
    EXPECT_EQ(d.effects.take(), (Log{"play Right"}));
    EXPECT_EQ(signs(d), (Signs{false, false, true}));
    EXPECT_EQ(d.row(2), "M\xe4rcus et |_ sunt.");
    // Nothing of the answer is left typed in the next gap.
    d.type("i");
    EXPECT_EQ(d.row(2), "M\xe4rcus et i|_ sunt.");
}

TEST(AnswerJudge, WrongWrongRight)
{
    EngineDriver d;
    d.open(1, 1);
    d.type("gaius");
    EXPECT_EQ(d.row(2), "gaius|_ et _ sunt.");
    d.engine.keyDown(EngineDriver::Enter);
    EXPECT_EQ(d.row(2), "|_ et _ sunt.");  // shown again without the typed text
    EXPECT_EQ(signs(d), (Signs{true, false, false}));
    d.answer("titus");
    EXPECT_EQ(signs(d), (Signs{true, true, false}));
    d.answer("marcus");
    EXPECT_EQ(signs(d), (Signs{false, false, true}));
    EXPECT_EQ(d.effects.take(), (Log{"play Wrong", "play Wrong", "play Right"}));
    // The right answer started the count again: a wrong one on the next gap is a first.
    d.answer("claudia");
    EXPECT_EQ(signs(d), (Signs{true, false, false}));
    EXPECT_EQ(d.row(2), "M\xe4rcus et |_ sunt.");
}

TEST(AnswerJudge, TheThirdWrongTryRevealsTheExpectedAnswer)
{
    EngineDriver d;
    d.open(1, 1);
    d.answer("marcus");
    for (const char *wrong : {"a", "b", "c"})
        d.answer(wrong);
    EXPECT_EQ(d.effects.take(), (Log{"play Right", "play Wrong", "play Wrong", "play Wrong", "play Pagina"}));
    EXPECT_EQ(signs(d), (Signs{false, false, false}));
    // The revealed part stands like an accepted one, and the line is finished.
    EXPECT_EQ(d.row(2), "M\xe4rcus et I\xfclia sunt.");
    EXPECT_EQ(d.colour(2), Colours::green);
    EXPECT_TRUE(d.engine.pageWaits());
    // The reveal started the count again: a wrong answer on the next page is a first.
    d.engine.keyDown(EngineDriver::Enter);
    d.answer("malus");
    EXPECT_EQ(signs(d), (Signs{true, false, false}));
    EXPECT_EQ(d.row(1), "Puer |_ est.");
}

TEST(AnswerJudge, ANotesReplacementCountsAsRight)
{
    EngineDriver d;
    d.open(1, 7);
    d.answer("romanvs");
    EXPECT_EQ(d.effects.take(), (Log{"play Right", "play Pagina"}));
    EXPECT_EQ(d.row(1), "Civis R\xf6m\xe4nus est.");
    // The key line itself is not a note.
    d.open(1, 7);
    d.type("romanvs");
    d.engine.keyDown(KeyEntry::directKey('|'));
    EXPECT_EQ(d.row(1), "Civis romanvs||_ est.");
    d.engine.keyDown(EngineDriver::Enter);
    EXPECT_EQ(d.effects.take(), (Log{"play Wrong"}));
}

TEST(AnswerJudge, EnterWithNothingTypedDoesNothing)
{
    EngineDriver d;
    d.open(1, 1);
    d.type("a");
    d.engine.keyDown(EngineDriver::Backspace);
    d.engine.keyDown(EngineDriver::Enter);
    d.engine.keyDown(32);
    EXPECT_TRUE(d.effects.take().empty());
    EXPECT_EQ(signs(d), (Signs{false, false, false}));
    EXPECT_EQ(d.row(2), "|_ et _ sunt.");
}

TEST(AnswerJudge, ALongFinishedLineKeepsBothRowsGreen)
{
    EngineDriver d;
    d.open(1, 8);
    d.answer("sententia");
    EXPECT_EQ(d.colour(1), Colours::green);
    EXPECT_EQ(d.colour(2), Colours::green);
    EXPECT_EQ(d.row(1) + d.row(2),
              "Haec sententia longa est et plus quam septuaginta litteras habet, itaque sententia in duos "
              "versus scribitur. ");
    EXPECT_EQ(d.row(3), "Brevis |_.");
    EXPECT_EQ(d.colour(3), Colours::black);
}

// Wrong tries belong to their line: a line left unanswered takes its tries
// and "!" signs with it, and the next line gets three tries of its own.
TEST(AnswerJudge, ANewLineStartsWithNoWrongTriesAndNoSigns)
{
    const struct
    {
        const char *what;
        std::function<void(Engine &)> leave;
        std::string asked;  // the row of the next line's open gap
    } cases[] = {
        {">>", [](Engine &e) { e.skipLine(); }, "Linea 2: |_ est."},
        {"an exercise button", [](Engine &e) { e.chooseExercise(1); }, "|_ et _ sunt."},
        {"a chapter item", [](Engine &e) { e.chooseChapter(2); }, "Secundum |_."},
        {"CAP +", [](Engine &e) { e.nextChapter(); }, "Secundum |_."},
    };
    for (const auto &c : cases) {
        EngineDriver d;
        d.open(1, 2);
        d.answer("x");
        d.answer("y");
        ASSERT_EQ(signs(d), (Signs{true, true, false})) << c.what;
        c.leave(d.engine);
        EXPECT_EQ(signs(d), (Signs{false, false, false})) << c.what;
        const std::string expected = d.engine.expectedAnswer();
        d.answer("x");
        EXPECT_EQ(signs(d), (Signs{true, false, false})) << c.what;
        d.answer("x");
        EXPECT_EQ(signs(d), (Signs{true, true, false})) << c.what;
        EXPECT_EQ(d.row(d.engine.cursorRow()), c.asked) << c.what;  // not revealed yet
        EXPECT_EQ(d.engine.expectedAnswer(), expected) << c.what;
    }
    // A refused ">>" stays on the line, with its tries.
    EngineDriver d;
    d.open(1, 11);
    d.answer("a");
    d.engine.skipLine();
    EXPECT_EQ(signs(d), (Signs{true, false, false}));
    d.answer("b");
    d.answer("c");
    EXPECT_EQ(d.row(1), "Ultimum x.");
}

// What the engine is told after each key: it goes on to the next line only
// when the judge says the line has no gap left.
TEST(AnswerJudge, VerdictsKeyByKey)
{
    using Verdict = AnswerJudge::Verdict;
    ScreenModel screen;
    QuestionRows rows(screen);
    GapLine line(rows);
    Notes notes;
    RecordingEffects effects;
    AnswerJudge judge(line, screen, notes, effects);
    EXPECT_EQ(judge.keyDown('A'), Verdict::None);  // nothing is asked
    EXPECT_EQ(screen.row(1).text, "");

    Exercise exercise;
    exercise.answers[1] = "a";
    exercise.answers[2] = "b";
    rows.nextRow();
    line.ask("# et #.", exercise);
    const struct
    {
        int key;
        Verdict verdict;
        std::string row;
    } steps[] = {
        {EngineDriver::Enter, Verdict::None, "|_ et _."},  // nothing typed
        {'X', Verdict::None, "x|_ et _."},
        {EngineDriver::Enter, Verdict::Wrong, "|_ et _."},
        {'A', Verdict::None, "a|_ et _."},
        {EngineDriver::Enter, Verdict::NextGap, "a et |_."},
        {'X', Verdict::None, "a et x|_."},
        {EngineDriver::Enter, Verdict::Wrong, "a et |_."},
        {'X', Verdict::None, "a et x|_."},
        {EngineDriver::Enter, Verdict::Wrong, "a et |_."},
        {'X', Verdict::None, "a et x|_."},
        {EngineDriver::Enter, Verdict::LineAnswered, "a et b"},  // revealed on the third
    };
    int step = 0;
    for (const auto &s : steps) {
        EXPECT_EQ(judge.keyDown(s.key), s.verdict) << "step " << step;
        EXPECT_EQ(screen.row(1).text, s.row) << "step " << step;
        ++step;
    }
}

}  // namespace
