#include "core/checking/questionrows.h"
#include "core/content/exercise.h"
#include "core/ports/screenmodel.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calventa;

namespace {

using Rows = std::vector<std::string>;

// n words "abcd " with the last blank left off.
std::string words(int n)
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "abcd ";
    text.pop_back();
    return text;
}

TEST(QuestionRows, LprintWrapsLongTextsIntoThreeRows)
{
    const std::string row15 = words(15) + " ";  // 75 characters: a full row
    const std::string wide(80, 'w');
    const std::string sixtyNine = words(14);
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
        {"a word over 75 first: its row empty, the word below", 3, wide + " tail", {"above", "", wide + " ", "tail "}, 3},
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
        const int first = c.currentRow == 0 ? 1 : c.currentRow;
        if (first > 1)
            screen.row(first - 1).text = "above";
        rows.currentRow = c.currentRow;
        EXPECT_EQ(rows.print(c.text), c.used) << c.what;
        Rows shown;
        for (int r = first > 1 ? first - 1 : 1; r <= std::min(first + 2, 10); ++r)
            shown.push_back(screen.row(r).text);
        EXPECT_EQ(shown, c.rows) << c.what;
        EXPECT_EQ(rows.currentRow, first) << c.what;
    }
}

TEST(QuestionRows, LprintBeyondTheTenthRowClearsTheArea)
{
    ScreenModel screen;
    QuestionRows rows(screen);
    for (auto &r : screen.rows)
        r = {"old", Colours::green};
    rows.currentRow = 11;
    rows.print("novus");
    EXPECT_EQ(rows.currentRow, 1);
    EXPECT_EQ(screen.row(1).text, "novus");
    EXPECT_EQ(screen.row(1).colour, Colours::black);
    EXPECT_EQ(screen.row(2).text, "");
}

struct Asked
{
    ScreenModel screen;
    QuestionRows rows{screen};
    Exercise exercise;

    Asked(const std::string &line, const std::vector<std::string> &solutions)
    {
        for (size_t i = 0; i < solutions.size(); ++i)
            exercise.answers[i + 1] = solutions[i];
        exercise.answerPos = 1;
        rows.currentRow = 1;
        rows.currentLine = line;
        rows.setQuestion(exercise);
        rows.showNextPart();
    }
};

TEST(QuestionRows, PlaceholdersAndTheCursor)
{
    Asked puer("Puer # est.", {"bonus"});
    EXPECT_EQ(puer.screen.row(1).text, "Puer |_ est.");
    EXPECT_EQ(puer.rows.savedLine, "Puer |_ est.");
    EXPECT_EQ(puer.exercise.answerPos, 2);

    Asked two("# et # sunt.", {"A", "B"});
    EXPECT_EQ(two.screen.row(1).text, "|_ et _ sunt.");
    EXPECT_EQ(two.rows.gapCount, 2);
    two.rows.textBefore += "A";  // as an accepted answer leaves it
    ++two.rows.gapCursor;
    two.rows.showNextPart();
    EXPECT_EQ(two.screen.row(1).text, "A et |_ sunt.");

    Asked group("Dic: #, %.", {"unus", "duo"});
    EXPECT_EQ(group.rows.gapCount, 1);
    EXPECT_EQ(group.rows.gapParts[1], 2);
    EXPECT_EQ(group.rows.gapAnswers[1][2], "duo");
    EXPECT_EQ(group.rows.gapPositions[2], 9);

    group.rows.typed = "du";
    group.rows.reshow();
    EXPECT_EQ(group.screen.row(1).text, "Dic: du|_, _.");
}

TEST(QuestionRows, LinesOutsideTheMarkerLimitsStayWithinTheLists)
{
    // Eleven groups: ten gaps, and the eleventh answer written into the line.
    std::vector<std::string> answers;
    for (int n = 1; n <= 11; ++n)
        answers.push_back("a" + std::to_string(n));
    Asked eleven("# # # # # # # # # # #", answers);
    EXPECT_EQ(eleven.rows.gapCount, 10);
    EXPECT_EQ(eleven.rows.currentLine, "_ _ _ _ _ _ _ _ _ _ a11");
    EXPECT_EQ(eleven.exercise.answerPos, 12);

    // Eleven parts in one group.
    Asked parts("#%%%%%%%%%%.", answers);
    EXPECT_EQ(parts.rows.gapCount, 1);
    EXPECT_EQ(parts.rows.gapParts[1], 10);
    EXPECT_EQ(parts.rows.currentLine, "__________a11.");

    // A "%" before any "#" opens a group of its own.
    Asked percent("% et # et %.", {"x", "y", "z"});
    EXPECT_EQ(percent.rows.gapCount, 2);
    EXPECT_EQ(percent.rows.gapParts[1], 1);
    EXPECT_EQ(percent.rows.gapParts[2], 2);
    EXPECT_EQ(percent.screen.row(1).text, "|_ et _ et _.");

    // Solution entries past the hundredth read as empty.
    Exercise exercise;
    exercise.answerPos = 100;
    exercise.answers[100] = "centum";
    ScreenModel screen;
    QuestionRows rows(screen);
    rows.currentLine = "# #";
    rows.setQuestion(exercise);
    EXPECT_EQ(rows.gapAnswers[1][1], "centum");
    EXPECT_EQ(rows.gapAnswers[2][1], "");
    EXPECT_EQ(exercise.answerPos, 102);
}

} // namespace
