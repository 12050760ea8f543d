#include "../flow/enginedriver.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

using Log = std::vector<std::string>;

struct Signs
{
    bool one, two, tick;
    friend bool operator==(const Signs &a, const Signs &b) { return a.one == b.one && a.two == b.two && a.tick == b.tick; }
};

Signs signs(const EngineDriver &d)
{
    return {d.engine.screen.firstMark, d.engine.screen.secondMark, d.engine.screen.tick};
}

TEST(AnswerJudge, RightAtTheFirstTry)
{
    EngineDriver d;
    d.open(1, 1);
    d.answer("marcus");
    EXPECT_EQ(d.effects.take(), (Log{"play Right"}));
    EXPECT_EQ(signs(d), (Signs{false, false, true}));
    EXPECT_EQ(d.row(2), "M\xe4rcus et |_ sunt.");
    EXPECT_EQ(d.engine.rows.typed, "");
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
    EXPECT_EQ(d.engine.judge.wrongTries, 2);
    d.answer("marcus");
    EXPECT_EQ(signs(d), (Signs{false, false, true}));
    EXPECT_EQ(d.engine.judge.wrongTries, 0);
    EXPECT_EQ(d.effects.take(), (Log{"play Wrong", "play Wrong", "play Right"}));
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
    EXPECT_EQ(d.engine.judge.wrongTries, 0);
    // The revealed part stands like an accepted one, and the line is finished.
    EXPECT_EQ(d.row(2), "M\xe4rcus et I\xfclia sunt.");
    EXPECT_EQ(d.colour(2), Colours::green);
    EXPECT_TRUE(d.engine.cycle.pageDone);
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
    d.engine.rows.typed = "romanvs|";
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

TEST(AnswerJudge, SignsStayAcrossLinesAndSkips)
{
    EngineDriver d;
    d.open(1, 2);
    d.answer("x");
    d.engine.skipLine();
    EXPECT_EQ(signs(d), (Signs{true, false, false}));
    EXPECT_EQ(d.engine.judge.wrongTries, 1);
    d.answer("x");
    EXPECT_EQ(signs(d), (Signs{true, true, false}));
}

} // namespace
