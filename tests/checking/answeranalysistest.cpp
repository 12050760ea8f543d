/*
 * Checks AnswerAnalysis on its own. matches compares a typed answer with an expected one. analyseA
 * accepts typed text against the parts of the current gap group held in QuestionRows. The Group
 * fixture fills rows for a single group, stored from index 1. The tests then check which parts
 * analyseA marks in partused and what it appends to beforetext.
 */
#include "checking/answeranalysis.h"
#include "checking/questionrows.h"
#include "flow/screenmodel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AnswerAnalysis, TypedAgainstExpected)
{
    // Typed text is accepted when it differs only in case, or gives the plain letter where the
    // expected holds an escaped one. It is rejected for an escaped letter the expected lacks, or
    // for a letter added, dropped or changed.
    const struct
    {
        std::string expected, typed;
        bool right;
    } cases[] = {
        {"R\xf6mae", "romae", true},   {"R\xf6mae", "ROMAE", true},   {"R\xf6mae", "r\xf6mae", true},
        {"R\xf6mae", "R\xd6MAE", true}, {"R\xf6mae", "romai", false}, {"R\xf6mae", "roma", false},
        {"amo", "am\xf6", false},       {"\xff", "y", true},          {"\xff", "Y", true},
        {"\xc4lba", "alba", true},      {"\xc4lba", "\xe4lba", true}, {"\xc4lba", "ALBA", true},
        {"est", "esta", false},         {"est", "es", false},         {"Pl\xfcr\xe4lis", "pluralis", true},
        {"Pl\xfcr\xe4lis", "PLURALIS", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AnswerAnalysis::matches(c.expected, c.typed), c.right) << c.expected << " / " << c.typed;
}

struct Group
{
    ScreenModel screen;
    QuestionRows rows{screen};

    Group(const std::vector<std::string> &expected, const std::vector<std::string> &alternatives = {})
    {
        // Setting gapcount and gapindex to 1 makes group 1 the only and the current group;
        // gapparts gives its number of parts.
        rows.gapcount = 1;
        rows.gapindex = 1;
        rows.gapparts[1] = static_cast<int>(expected.size());
        for (size_t k = 0; k < expected.size(); ++k)
            rows.gapsolutions[1][k + 1] = expected[k];
        for (size_t k = 0; k < alternatives.size(); ++k)
            rows.gapalternatives[1][k + 1] = alternatives[k];
    }
};

TEST(AnswerAnalysis, PartsOfAGroupInAnyOrderEachOnce)
{
    Group g({"unus", "duo"});
    EXPECT_TRUE(AnswerAnalysis::analyseA(g.rows, "duo"));
    EXPECT_TRUE(g.rows.partused[1][2]);
    EXPECT_EQ(g.rows.beforetext, "duo");
    // The same part cannot be taken twice, because partused already marks it.
    EXPECT_FALSE(AnswerAnalysis::analyseA(g.rows, "duo"));
    EXPECT_TRUE(AnswerAnalysis::analyseA(g.rows, "UNUS"));
    EXPECT_EQ(g.rows.beforetext, "duounus");  // the stored text, not as typed
}

TEST(AnswerAnalysis, ExpectedAnswersBeforeAlternatives)
{
    Group alone({"vir"}, {"homo"});
    EXPECT_TRUE(AnswerAnalysis::analyseA(alone.rows, "homo"));
    EXPECT_EQ(alone.rows.beforetext, "homo");
    EXPECT_FALSE(AnswerAnalysis::analyseA(alone.rows, "vir"));  // the part is used up

    Group two({"vir", "homo"}, {"homo", ""});
    // Typed text equal to the second expected part takes that part rather than the first part's
    // alternative, so part 2 is marked and part 1 stays open.
    EXPECT_TRUE(AnswerAnalysis::analyseA(two.rows, "homo"));
    EXPECT_TRUE(two.rows.partused[1][2]);
    EXPECT_FALSE(two.rows.partused[1][1]);

    // Empty entries never match.
    Group empty({"", "a"});
    EXPECT_FALSE(AnswerAnalysis::analyseA(empty.rows, ""));
    EXPECT_TRUE(AnswerAnalysis::analyseA(empty.rows, "a"));
}

} // namespace
