// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/gapline.h"
#include "core/checking/questionrows.h"
#include "core/content/exercise.h"
#include "core/ports/screenmodel.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace calventa;

namespace {

// Key code for Enter as typeKey receives it; typeKey returns true for it, asking for the typed
// text to be judged.
enum : int { Enter = 13 };

// A question line asked on row 1, with its solution entries from the first on.
struct Asked
{
    ScreenModel screen;
    // Members are built in declaration order, so rows and line can bind to the screen and rows
    // declared above them.
    QuestionRows rows{screen};
    GapLine line{rows};
    Exercise exercise;

    // Answers and alternatives fill the exercise's entries from firstEntry on, and answerPos
    // starts there. The line is asked on row 1, which nextRow reaches from row 0. ask moves
    // answerPos past the entries the line uses, e.g. from 1 to 2 for one gap.
    Asked(const std::string &question, const std::vector<std::string> &answers,
          const std::vector<std::string> &alternatives = {}, int firstEntry = 1)
    {
        for (size_t i = 0; i < answers.size(); ++i)
            exercise.answers[static_cast<size_t>(firstEntry) + i] = answers[i];
        for (size_t i = 0; i < alternatives.size(); ++i)
            exercise.alternatives[static_cast<size_t>(firstEntry) + i] = alternatives[i];
        exercise.answerPos = firstEntry;
        rows.nextRow();
        line.ask(question, exercise);
    }

    // The text of row 1, where every Asked line starts.
    const std::string &shown() const { return screen.row(1).text; }

    // Reveals every gap in turn; the answers revealed.
    std::vector<std::string> revealAll()
    {
        std::vector<std::string> revealed;
        // The do-while reveals the current gap before asking whether another follows, so a line
        // with one gap still yields one answer.
        do {
            revealed.push_back(line.expectedAnswer());
            line.revealAnswer();
        } while (line.showNextGap());
        return revealed;
    }
};

// Builds prefix1 up to prefixn, e.g. numbered("a", 3) gives a1, a2, a3.
std::vector<std::string> numbered(const std::string &prefix, int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(prefix + std::to_string(i));
    return out;
}

// The open gap shows as "|_" and the other gaps as "_". showNextGap returns false once no gap is
// left, and finish writes the answers in and colours the row green.
TEST(GapLine, PlaceholdersAndTheCursor)
{
    Asked puer("Puer # est.", {"bonus"});
    EXPECT_TRUE(puer.line.asking());
    EXPECT_EQ(puer.shown(), "Puer |_ est.");
    EXPECT_EQ(puer.exercise.answerPos, 2);

    // Each "#" is a group of its own, asked after the one before.
    Asked two("# et # sunt.", {"A", "B"});
    EXPECT_EQ(two.shown(), "|_ et _ sunt.");
    ASSERT_TRUE(two.line.acceptAnswer("a"));
    EXPECT_TRUE(two.line.showNextGap());
    EXPECT_EQ(two.shown(), "A et |_ sunt.");
    ASSERT_TRUE(two.line.acceptAnswer("b"));
    EXPECT_FALSE(two.line.showNextGap());
    two.line.finish();
    EXPECT_EQ(two.shown(), "A et B sunt.");
    EXPECT_EQ(two.screen.row(1).colour, Colours::green);

    // A "%" adds a part to the group; the cursor goes to the placeholder after
    // the part answered first, whichever part that was.
    Asked group("Dic: #, %.", {"unus", "duo"});
    // expectedAnswer names the group's first open part, so after duo is accepted it still names
    // unus; it is empty once nothing is open.
    EXPECT_EQ(group.line.expectedAnswer(), "unus");
    ASSERT_TRUE(group.line.acceptAnswer("duo"));
    EXPECT_TRUE(group.line.showNextGap());
    EXPECT_EQ(group.shown(), "Dic: duo, |_.");
    EXPECT_EQ(group.line.expectedAnswer(), "unus");
    ASSERT_TRUE(group.line.acceptAnswer("unus"));
    EXPECT_FALSE(group.line.showNextGap());
    EXPECT_EQ(group.line.expectedAnswer(), "");
}

// typeKey returns false for letters, shown lowercased before the cursor, and true for Enter.
// takeTyped hands the text over once and then is empty, while the row keeps showing it until
// askAgain redraws the gap.
TEST(GapLine, TypedKeysStandBeforeTheCursorUntilJudged)
{
    Asked group("Dic: #, %.", {"unus", "duo"});
    EXPECT_FALSE(group.line.typeKey('D'));
    EXPECT_FALSE(group.line.typeKey('U'));
    EXPECT_EQ(group.shown(), "Dic: du|_, _.");
    EXPECT_TRUE(group.line.typeKey(Enter));
    EXPECT_EQ(group.line.takeTyped(), "du");
    EXPECT_EQ(group.line.takeTyped(), "");
    EXPECT_EQ(group.shown(), "Dic: du|_, _.");
    group.line.askAgain();
    EXPECT_EQ(group.shown(), "Dic: |_, _.");
    // The next part starts with nothing typed.
    group.line.typeKey('X');
    // Accepting duo drops the typed X, so the next gap starts empty.
    ASSERT_TRUE(group.line.acceptAnswer("duo"));
    group.line.showNextGap();
    group.line.typeKey('U');
    EXPECT_EQ(group.shown(), "Dic: duo, u|_.");
}

// Each case runs its tries in order, moving on a gap after each accepted one. It then checks the
// part still open and the finished text; accepted parts are written as stored, not as typed.
TEST(GapLine, AcceptingAnswers)
{
    const struct
    {
        const char *what;
        std::string question;
        std::vector<std::string> answers, alternatives;
        std::vector<std::pair<std::string, bool>> tries;  // typed, accepted
        std::string open;  // the expected answer still open afterwards
        std::string finished;  // the line as finished
    } cases[] = {
        {"parts of a group in any order, each once, as stored",
         "#, %.",
         {"\xfcnus", "duo"},
         {},
         {{"duo", true}, {"duo", false}, {"UNUS", true}},
         "",
         "duo, \xfcnus."},
        {"an alternative when the expected answer does not match",
         "#.",
         {"vir"},
         {"homo"},
         {{"homo", true}, {"vir", false}},
         "",
         "homo."},
        {"expected answers before alternatives",
         "#%.",
         {"vir", "homo"},
         {"homo", ""},
         {{"homo", true}},
         "vir",
         "homo."},
        {"empty entries never match", "#%.", {"", "a"}, {}, {{"", false}, {"a", true}}, "", "a."},
        {"only the current group's parts",
         "# et #.",
         {"a", "b"},
         {},
         {{"b", false}, {"a", true}, {"b", true}},
         "",
         "a et b."},
    };
    for (const auto &c : cases) {
        Asked asked(c.question, c.answers, c.alternatives);
        for (const auto &[typed, accepted] : c.tries) {
            EXPECT_EQ(asked.line.acceptAnswer(typed), accepted) << c.what << ": " << typed;
            if (accepted)
                asked.line.showNextGap();
        }
        EXPECT_EQ(asked.line.expectedAnswer(), c.open) << c.what;
        asked.line.finish();
        EXPECT_EQ(asked.shown(), c.finished) << c.what;
    }
}

// The reveal fills part 1, unus, though part 2 was answered first. Until showNextGap redraws the
// line, the row ends at the revealed text.
TEST(GapLine, TheRevealFillsTheFirstOpenPartAsStored)
{
    Asked group("Dic: #, %, %.", {"unus", "duo", "tres"});
    ASSERT_TRUE(group.line.acceptAnswer("duo"));
    group.line.showNextGap();
    group.line.revealAnswer();
    EXPECT_EQ(group.shown(), "Dic: duo, unus");
    EXPECT_TRUE(group.line.showNextGap());
    EXPECT_EQ(group.shown(), "Dic: duo, unus, |_.");
    EXPECT_EQ(group.line.expectedAnswer(), "tres");
    // A revealed part is used: its answer is no longer accepted.
    EXPECT_FALSE(group.line.acceptAnswer("unus"));
}

TEST(GapLine, LinesOutsideTheMarkerLimitsStayWithinTheLists)
{
    // Eleven groups: ten gaps, and the eleventh answer written into the line.
    Asked eleven("# # # # # # # # # # #", numbered("a", 11));
    EXPECT_EQ(eleven.shown(), "|_ _ _ _ _ _ _ _ _ _ a11");
    // answerPos ends at 12 because all eleven entries are taken, including the one written into
    // the line.
    EXPECT_EQ(eleven.exercise.answerPos, 12);
    EXPECT_EQ(eleven.revealAll(), numbered("a", 10));
    eleven.line.finish();
    EXPECT_EQ(eleven.shown(), "a1 a2 a3 a4 a5 a6 a7 a8 a9 a10 a11");

    // Eleven parts in one group.
    Asked parts("#%%%%%%%%%%.", numbered("p", 11));
    EXPECT_EQ(parts.shown(), "|_" + std::string(9, '_') + "p11.");
    EXPECT_EQ(parts.revealAll(), numbered("p", 10));

    // A "%" before any "#" opens a group of its own.
    Asked percent("% et # et %.", {"x", "y", "z"});
    EXPECT_EQ(percent.shown(), "|_ et _ et _.");
    // y belongs to the next group, so it is refused while the group opened by the leading % is
    // still open.
    ASSERT_FALSE(percent.line.acceptAnswer("y"));
    ASSERT_TRUE(percent.line.acceptAnswer("x"));
    EXPECT_TRUE(percent.line.showNextGap());
    EXPECT_EQ(percent.line.expectedAnswer(), "y");
    // z is the second part of the "#" group, so it is accepted out of order and the cursor goes to
    // that group's remaining placeholder.
    ASSERT_TRUE(percent.line.acceptAnswer("z"));
    EXPECT_TRUE(percent.line.showNextGap());
    EXPECT_EQ(percent.shown(), "x et z et |_.");

    // Solution entries past the hundredth read as empty.
    Asked beyond("# #", {"centum"}, {}, Exercise::maxEntries);
    EXPECT_EQ(beyond.exercise.answerPos, Exercise::maxEntries + 2);
    // The first gap reads entry maxEntries itself; the second reads the entry after it.
    EXPECT_EQ(beyond.revealAll(), (std::vector<std::string>{"centum", ""}));
}

// After clear every call reports nothing: no asking, no accepting, no next gap, an empty expected
// answer, and the typed B is gone.
TEST(GapLine, ClearedNothingIsAsked)
{
    Asked puer("Puer # est.", {"bonus"});
    puer.line.typeKey('B');
    puer.line.clear();
    EXPECT_FALSE(puer.line.asking());
    EXPECT_FALSE(puer.line.acceptAnswer("bonus"));
    EXPECT_FALSE(puer.line.showNextGap());
    EXPECT_EQ(puer.line.expectedAnswer(), "");
    EXPECT_EQ(puer.line.takeTyped(), "");
}

// leaveUnanswered blanks every gap, answered ones too, drops the cursor and the typed text, and
// leaves currentRow on the line's last row.
TEST(GapLine, ALineLeftUnansweredShowsItsGapsEmptyWithoutTheCursor)
{
    Asked two("# et # sunt.", {"A", "B"});
    ASSERT_TRUE(two.line.acceptAnswer("a"));
    two.line.showNextGap();
    two.line.typeKey('X');
    EXPECT_EQ(two.shown(), "A et x|_ sunt.");
    two.line.leaveUnanswered();
    EXPECT_EQ(two.shown(), "_ et _ sunt.");
    EXPECT_FALSE(two.line.asking());
    EXPECT_EQ(two.rows.currentRow(), 1);

    // A line of two rows: what follows goes below both.
    Asked wide(std::string(60, 'a') + " # " + std::string(20, 'b'), {"c"});
    wide.line.leaveUnanswered();
    EXPECT_EQ(wide.screen.row(1).text, std::string(60, 'a') + " _ ");
    EXPECT_EQ(wide.screen.row(2).text, std::string(20, 'b') + " ");
    EXPECT_EQ(wide.rows.currentRow(), 2);
}

// The rows a question line takes when asked, or, if more, once its gaps hold
// their expected answers; nothing is asked by measuring.
TEST(GapLine, RowsAQuestionNeeds)
{
    const std::string sixty(60, 'a');
    // Answers go into entries from 3 on and answerPos is 3, checking that rowsNeeded reads from
    // answerPos and leaves it unchanged.
    const struct
    {
        const char *what;
        std::string question;
        std::vector<std::string> answers;
        int rows;
    } cases[] = {
        {"a short line", "Puer # est.", {"bonus"}, 1},
        {"long enough as asked", sixty + " # " + std::string(20, 'b'), {"c"}, 2},
        {"long once answered", sixty + " # b", {std::string(15, 'c')}, 2},
        {"70 characters with the cursor, on one row", std::string(67, 'a') + " #", {"c"}, 1},
        {"an answer beyond ten gaps stands in the line", sixty + " ###########", numbered("x", 11), 2},
    };
    for (const auto &c : cases) {
        Exercise exercise;
        for (size_t i = 0; i < c.answers.size(); ++i)
            exercise.answers[i + 3] = c.answers[i];
        exercise.answerPos = 3;
        // e.g. 67 a's, a blank and the cursor "|_" make 70 characters, which fits one row. The 15
        // c's answer makes 60 a's, blank, answer, blank and b 78 characters, two rows.
        EXPECT_EQ(GapLine::rowsNeeded(c.question, exercise), c.rows) << c.what;
        EXPECT_EQ(exercise.answerPos, 3) << c.what;
    }
}

}  // namespace
