#include "core/checking/answerrule.h"
#include "core/checking/questionrows.h"
#include "core/ports/screenmodel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calventa;

namespace {

TEST(AnswerRule, TypedAgainstExpected)
{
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
        EXPECT_EQ(AnswerRule::matches(c.expected, c.typed), c.right) << c.expected << " / " << c.typed;
}

struct Group
{
    ScreenModel screen;
    QuestionRows rows{screen};

    Group(const std::vector<std::string> &expected, const std::vector<std::string> &alternatives = {})
    {
        rows.gapCount = 1;
        rows.gapIndex = 1;
        rows.gapParts[1] = static_cast<int>(expected.size());
        for (size_t k = 0; k < expected.size(); ++k)
            rows.gapAnswers[1][k + 1] = expected[k];
        for (size_t k = 0; k < alternatives.size(); ++k)
            rows.gapAlternatives[1][k + 1] = alternatives[k];
    }
};

TEST(AnswerRule, PartsOfAGroupInAnyOrderEachOnce)
{
    Group g({"unus", "duo"});
    EXPECT_TRUE(AnswerRule::acceptAnswer(g.rows, "duo"));
    EXPECT_TRUE(g.rows.partUsed[1][2]);
    EXPECT_EQ(g.rows.textBefore, "duo");
    EXPECT_FALSE(AnswerRule::acceptAnswer(g.rows, "duo"));
    EXPECT_TRUE(AnswerRule::acceptAnswer(g.rows, "UNUS"));
    EXPECT_EQ(g.rows.textBefore, "duounus");  // the stored text, not as typed
}

TEST(AnswerRule, ExpectedAnswersBeforeAlternatives)
{
    Group alone({"vir"}, {"homo"});
    EXPECT_TRUE(AnswerRule::acceptAnswer(alone.rows, "homo"));
    EXPECT_EQ(alone.rows.textBefore, "homo");
    EXPECT_FALSE(AnswerRule::acceptAnswer(alone.rows, "vir"));  // the part is used up

    Group two({"vir", "homo"}, {"homo", ""});
    EXPECT_TRUE(AnswerRule::acceptAnswer(two.rows, "homo"));
    EXPECT_TRUE(two.rows.partUsed[1][2]);
    EXPECT_FALSE(two.rows.partUsed[1][1]);

    // Empty entries never match.
    Group empty({"", "a"});
    EXPECT_FALSE(AnswerRule::acceptAnswer(empty.rows, ""));
    EXPECT_TRUE(AnswerRule::acceptAnswer(empty.rows, "a"));
}

} // namespace
