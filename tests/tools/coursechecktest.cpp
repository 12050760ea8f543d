// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/coursecheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace calventa;

namespace {

// Joins the findings one per line; it serves both as a failure message and, in the UTF-8 tests, as
// the exact text that is compared.
std::string problemsText(const std::vector<CourseProblem> &problems)
{
    std::string text;
    for (const CourseProblem &p : problems)
        text += p.toString() + "\n";
    return text;
}

// Gives the first line, then "x" lines up to count lines in all, each ending in CR LF: lines(3,
// "4") is "4\r\nx\r\nx\r\n". Any count of 1 or less gives just the first line.
std::string lines(int count, const std::string &first)
{
    std::string text = first + "\r\n";
    for (int i = 2; i <= count; ++i)
        text += "x\r\n";
    return text;
}

struct ExerciseCase
{
    const char *what;
    std::string exercise;
    std::string solution;
    const char *problem;  // a part of the expected problem, or "" for none
};

TEST(CourseCheckExercise, FindsWhatTheWalkTripsOver)
{
    // A gap exercise with 40 gap lines after the type line and the headline, one more stored line
    // than an exercise may hold.
    const std::string forty = [] {
        std::string text = "1\r\n@H\r\n";
        for (int i = 0; i < 40; ++i)
            text += "# x\r\n";
        return text;
    }();
    // The fortieth line is never stored, so its gap takes no entry.
    const std::string fortyAnswers = [] {
        std::string text;
        for (int i = 0; i < 39; ++i)
            text += "a\r\n";
        return text;
    }();
    // Each exercise runs as chapter 1's first, which must have a "@" headline. A leading blank
    // before the type number is allowed, as in " 2" and " -2". The 0xA3 marker line takes its two
    // following lines into a single entry, so "\xA3, x, z" plus "y" fills two gaps. In "parts
    // without a group", the "%" line has no "#", and that line alone draws the one problem.
    const ExerciseCase cases[] = {
        {"a group's parts take one entry each", "1\r\n@H\r\nA # b % c.\r\n", "x\r\ny\r\n", ""},
        {"a two-answer entry counts once", "1\r\n@H\r\n# and #.\r\n", "\xA3\r\nx\r\nz\r\ny\r\n", ""},
        {"one entry short", "1\r\n@H\r\n# and #.\r\n", "x\r\n", "1 entries for 2 gaps"},
        {"an empty line is an entry", "1\r\n@H\r\n# and # or #.\r\n", "x\r\n\r\ny\r\n", "empty answer"},
        {"read-through: every line but page breaks", "2\r\n@H\r\nOne?\r\n*\r\nTwo #?\r\n", "a\r\nb\r\n", ""},
        {"read-through: one answer too many", " 2\r\n@H\r\nOne?\r\n*\r\nTwo?\r\n", "a\r\nb\r\nc\r\n",
         "3 entries for 2 lines"},
        {"lone LF and CR end lines too", "1\n@H\r# x\n", "a", ""},
        {"a marker cut off at the end", "1\r\n@H\r\n# #\r\n", "x\r\n\xA3\r\ny\r\n", "without its two answer lines"},
        {"eleven gaps in a line", "1\r\n@H\r\n# # # # # # # # # # #\r\n", lines(11, "a"), "11 gaps in one line"},
        {"a part before its group", "1\r\n@H\r\n% and #\r\n", "a\r\nb\r\n", "before the first \"#\""},
        {"parts without a group", "1\r\n@H\r\nOnly % here.\r\n# x\r\n", "a\r\n", "shown as text"},
        {"a text line left before a page break", "1\r\n@H\r\n# x\r\nText.\r\n*\r\n# y\r\n", "a\r\nb\r\n",
         "before the page break"},
        {"a text line left at the end", "1\r\n@H\r\n# x\r\nText.\r\n", "a\r\n", "before the end"},
        {"a page break first", "1\r\n@H\r\n*\r\n# x\r\n", "a\r\n", "first line is a page break"},
        {"forty stored lines", forty, fortyAnswers, "40 lines"},
        {"no headline in a chapter's first exercise", "1\r\nNo headline #\r\n", "a\r\n", "headline"},
        {"an answer with a blank", "1\r\n@H\r\n# x\r\n", "two words\r\n", "can't be typed"},
        {"an empty answer", "1\r\n@H\r\n# x\r\n", "\r\n", "empty answer"},
        {"the placeholder as text", "1\r\n@H\r\n# x_y\r\n", "a\r\n", "placeholder"},
        {"a type line that is no number", "I\r\n@H\r\n# x\r\n", "a\r\n", "not a number"},
        {"a sign without digits", "+\r\n@H\r\n# x\r\n", "a\r\n", "not a number"},
        {"a signed type is read-through", "+2\r\n@H\r\nOne?\r\n", "a\r\n", ""},
        {"a negative type is a gap exercise", " -2\r\n@H\r\n# x\r\n", "a\r\n", ""},
    };
    for (const ExerciseCase &c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<CourseProblem> problems =
            CourseCheck::checkExercise("cap1ex1.txt", c.exercise, "sol1ex1.txt", c.solution, true, true);
        // An empty problem string means no problem at all is expected. Otherwise there must be
        // exactly one, and its message must contain the text.
        if (*c.problem == '\0') {
            EXPECT_TRUE(problems.empty()) << problemsText(problems);
        } else {
            ASSERT_EQ(problems.size(), 1u) << problemsText(problems);
            EXPECT_NE(problems[0].message.find(c.problem), std::string::npos) << problemsText(problems);
        }
    }
}

TEST(CourseCheckExercise, GapsWithoutASolutionFile)
{
    // With an empty solution and both trailing flags false, the gap exercise yields exactly one
    // problem, and that problem is filed against the solution file, not the exercise.
    const auto problems = CourseCheck::checkExercise("cap1ex2.txt", "1\r\n# x\r\n", "sol1ex2.txt", "", false, false);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "sol1ex2.txt");
}

// Files an author saved as UTF-8: said once per file, on line 0, and otherwise
// checked as the program reads them.
TEST(CourseCheckUtf8, FilesAreCheckedAsTheProgramDecodesThem)
{
    const std::string bom = "\xEF\xBB\xBF";
    const std::string saved = ": warning: saved as UTF-8: the program reads it as UTF-8, long vowels and all";
    // A type 4 table of 12 lines whose last line carries a long vowel.
    const std::string longTable = "4\r\nlongus\r\nlong\r\nus\r\nior\r\nissimus\r\na\r\nior\r\nissima\r\n"
                                  "um\r\nius\r\nissimūm\r\n";
    struct Case
    {
        const char *what;
        std::function<std::vector<CourseProblem>()> check;
        std::string problems;
    };
    const Case cases[] = {
        {"a gap exercise whose answers have macrons",
         [&] {
             // The exercise has a mark and the solution has only macrons; each of them is warned
             // about once, and the exercise comes first.
             return CourseCheck::checkExercise("cap1ex1.txt", bom + "1\r\n@Lēctiō\r\nAulus in Ītaliā # est.\r\n",
                                               "sol1ex1.txt", "Rōmae\r\n", true, true);
         },
         "cap1ex1.txt" + saved + "\nsol1ex1.txt" + saved + "\n"},
        {"a read-through exercise behind a byte-order mark",
         [&] {
             return CourseCheck::checkExercise("cap1ex1.txt", bom + "2\r\n@Lēctiō\r\nUbi est Rōma?\r\n", "sol1ex1.txt",
                                               "In Ītaliā.\r\n", true, true);
         },
         "cap1ex1.txt" + saved + "\nsol1ex1.txt" + saved + "\n"},
        {"a two-answer marker written in UTF-8",
         [&] {
             // The marker is written as UTF-8 in the solution only, so only the solution draws the
             // warning, and the marker still works: no entry-count fault follows.
             return CourseCheck::checkExercise("cap1ex1.txt", "1\r\n@H\r\n# est.\r\n", "sol1ex1.txt",
                                               "£\r\nRōma\r\nrōma\r\n", true, true);
         },
         "sol1ex1.txt" + saved + "\n"},
        {"characters beyond Latin-1 in an answer",
         [&] {
             return CourseCheck::checkExercise("cap1ex1.txt", "1\r\n@H\r\n# est.\r\n", "sol1ex1.txt", "Rōma—\r\n", true,
                                               true);
         },
         "sol1ex1.txt" + saved +
             ", but 1 character outside Latin-1 shows as a currency sign (the first on line 1)\n"
             "sol1ex1.txt:1: error: \"R\xF6ma\xA4\" can't be typed as one answer: the gap can only be revealed\n"},
        {"a table behind a byte-order mark", [&] { return CourseCheck::checkTable("tab7.txt", bom + longTable); },
         "tab7.txt" + saved + "\n"},
        {"a table list behind a byte-order mark",
         [&] {
             std::vector<CourseProblem> problems;
             // readTableList returns the numbers it read and adds its findings to the vector
             // passed in.
             EXPECT_EQ(CourseCheck::readTableList("cap1app.txt", bom + "7\r\n3\r\n", &problems),
                       (std::vector<int>{7, 3}));
             return problems;
         },
         "cap1app.txt" + saved + "\n"},
        {"notes", [&] { return CourseCheck::checkNotes("notae.txt", "roma|\r\nrōma\r\n"); },
         "notae.txt" + saved + "\n"},
        {"a byte-order mark before bytes that are not UTF-8",
         [&] { return CourseCheck::checkNotes("notae.txt", bom + "roma|\r\nr\xF6ma\r\n"); },
         "notae.txt" + saved +
             ", but 1 place with bytes that are not UTF-8 shows as a currency sign (the first on line 2)\n"},
        {"Latin-1 is read byte for byte and said nothing of",
         [&] { return CourseCheck::checkNotes("notae.txt", "roma|\r\nr\xF6ma\r\n\xC4\xAB|\r\nx\r\n"); }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Compared as exact text, so a finding reported twice or in another order fails.
        EXPECT_EQ(problemsText(c.check()), c.problems);
    }
}

TEST(CourseCheckUtf8, AReadThroughExerciseCountsAsOne)
{
    CourseSummary summary;
    // The summary is passed in to be filled; the mark before "2" must not stop the type from being
    // read as read-through.
    CourseCheck::checkExercise("cap1ex1.txt",
                               "\xEF\xBB\xBF"
                               "2\r\n@H\r\nUbi?\r\n",
                               "sol1ex1.txt", "Ibi.\r\n", true, true, &summary);
    EXPECT_EQ(summary.readThroughExercises, 1);
    EXPECT_EQ(summary.gapExercises, 0);
}

TEST(CourseCheckUtf8, ACourseSavedAsUtf8IsSaidOnceAFileAndJudgedDecoded)
{
    namespace fs = std::filesystem;
    // A fixed path under the temp directory, cleared first so that files from an earlier run
    // cannot add findings.
    const fs::path root = fs::temp_directory_path() / "coursecheck-utf8";
    fs::remove_all(root);
    fs::create_directories(root / "exdata");
    fs::create_directories(root / "exmarg");
    const auto write = [&root](const char *name, const std::string &bytes) {
        std::ofstream(root / name, std::ios::binary) << bytes;
    };
    const std::string bom = "\xEF\xBB\xBF";
    // Line ends are CR LF throughout. The second exercise needs no headline, and the table is type
    // 6 with the 14 lines that type requires.
    write("exdata/cap1ex1.txt", bom + "2\r\n@Lēctiō prīma\r\nUbi est Rōma?\r\n");
    write("exdata/sol1ex1.txt", "In Ītaliā.\r\n");
    write("exdata/cap1ex2.txt", "1\r\nAulus in # est.\r\n");
    write("exdata/sol1ex2.txt", "Ītaliā\r\n");
    // Needed only when the answer is read with its long vowels.
    write("exdata/notae.txt", "italja|\r\nitalia\r\n");
    write("exdata/cap1app.txt", bom + "7\r\n");
    write("exdata/tab7.txt", bom + "6\r\nesse\r\n\r\nsum\r\nes\r\nest\r\nsumus\r\nestis\r\nsunt\r\n"
                                   "x\r\nx\r\nx\r\nx\r\nx\r\n");
    write("exmarg/marg1m1.rtf", bom + "{\\rtf1\\ansi Rōma}");

    CourseCheck check(root.string());
    std::string found;
    // The small course lacks nearly every file the checker looks for, so "missing" findings and
    // anything under exmedia or expages are dropped. What is left are the findings on the written
    // exdata and exmarg files.
    for (const CourseProblem &p : check.run()) {
        if (p.message.compare(0, 7, "missing") != 0 && p.file.compare(0, 2, "ex") == 0 &&
            p.file.compare(0, 7, "exmedia") != 0 && p.file.compare(0, 7, "expages") != 0)
            found += p.toString() + "\n";
    }
    const std::string saved = ": warning: saved as UTF-8: the program reads it as UTF-8, long vowels and all\n";
    // Exactly the six files holding a mark or UTF-8 bytes are named, once each and in run() order.
    // The ASCII-only cap1ex2.txt and notae.txt are not named.
    EXPECT_EQ(found, "exdata/cap1ex1.txt" + saved + "exdata/sol1ex1.txt" + saved + "exdata/sol1ex2.txt" + saved +
                         "exdata/cap1app.txt" + saved + "exdata/tab7.txt" + saved + "exmarg/marg1m1.rtf" + saved);
    EXPECT_EQ(check.summary().readThroughExercises, 1);
    EXPECT_EQ(check.summary().gapExercises, 1);
    EXPECT_EQ(check.summary().tablesByType.at(6), 1);
    EXPECT_EQ(check.notesInUse(), std::vector<std::string>{"italja"});
    fs::remove_all(root);
}

TEST(CourseCheckTables, EachTypeHasItsLineCount)
{
    // Indexed by type; slot 0 is unused.
    const int counts[] = {0, 33, 44, 22, 12, 44, 14, 19};
    for (int type = 1; type <= 7; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(CourseCheck::tableLineCount(type), counts[type]);
        // A table with exactly its type's line count is clean, and one line fewer gives exactly
        // one problem.
        EXPECT_TRUE(CourseCheck::checkTable("tab.txt", lines(counts[type], std::to_string(type))).empty());
        EXPECT_EQ(CourseCheck::checkTable("tab.txt", lines(counts[type] - 1, std::to_string(type))).size(), 1u);
    }
    EXPECT_EQ(CourseCheck::tableLineCount(8), 0);
    // Type 8 has no line count, so even ten lines give one problem, and so does the type line
    // "III", which is no number.
    EXPECT_EQ(CourseCheck::checkTable("tab.txt", lines(10, "8")).size(), 1u);
    EXPECT_EQ(CourseCheck::checkTable("tab.txt", lines(22, "III")).size(), 1u);
}

TEST(CourseCheckTables, SolutionsTheLoweredTypingCanNeverMatch)
{
    // Type 4: headline, one stem, nine solutions (lines 4-12).
    std::string table =
        "4\r\nlongus\r\nLong\r\nus\r\nior\r\nissimus\r\nA\r\nior\r\nissima\r\num\r\nius\r\nissimum \r\n";
    const auto problems = CourseCheck::checkTable("tab4.txt", table);
    ASSERT_EQ(problems.size(), 2u) << problemsText(problems);
    EXPECT_EQ(problems[0].line, 7);  // a capital
    EXPECT_EQ(problems[1].line, 12);  // a trailing blank; the capital stem is no solution
}

TEST(CourseCheckTables, ListsReadNumberByNumber)
{
    struct Case
    {
        const char *bytes;
        std::vector<int> numbers;
        bool problem;
    };
    // A blank line between numbers and a missing last line end are accepted, and words after a
    // number are ignored. A trailing empty or blank line is read as 0 and reported. A word stops
    // the reading at the numbers before it. Eleven numbers are all returned yet still draw a
    // finding.
    const Case cases[] = {
        {"3\r\n7\r\n", {3, 7}, false},
        {"3\r\n7", {3, 7}, false},
        {"3\r\n\r\n7\r\n", {3, 7}, false},
        {"4 and more words\r\n", {4}, false},
        {"3\r\n7\r\n\r\n", {3, 7, 0}, true},
        {"3\r\n7\r\n  ", {3, 7, 0}, true},
        {"3\r\nseven\r\n9\r\n", {3}, true},
        {"1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n10\r\n11\r\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bytes);
        std::vector<CourseProblem> problems;
        EXPECT_EQ(CourseCheck::readTableList("cap1app.txt", c.bytes, &problems), c.numbers);
        EXPECT_EQ(!problems.empty(), c.problem) << problemsText(problems);
    }
}

TEST(CourseCheckNotes, KeysAndPairs)
{
    int pairs = 0;
    // Every key line ends in "|" and is followed by its replacement, and pairs receives the count
    // of such pairs.
    EXPECT_TRUE(CourseCheck::checkNotes("notae.txt", "jam|\r\niam\r\nejus|\r\neius\r\n", &pairs).empty());
    EXPECT_EQ(pairs, 2);
    EXPECT_EQ(CourseCheck::checkNotes("notae.txt", "j\r\niam\r\n").size(), 1u);
    // A last key with no replacement gives one problem; pairs still reads 2 afterwards.
    EXPECT_EQ(CourseCheck::checkNotes("notae.txt", "jam|\r\niam\r\nejus|\r\n", &pairs).size(), 1u);
    EXPECT_EQ(pairs, 2);
}

TEST(CourseCheckNotes, InUseAsTheProgramLooksThemUp)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "coursecheck-notes";
    fs::remove_all(root);
    fs::create_directories(root / "exdata");
    // Two gaps, and the second answer is an empty line.
    std::ofstream(root / "exdata" / "cap1ex1.txt", std::ios::binary) << "1\r\n@Caput\r\nEst # et #.\r\n";
    std::ofstream(root / "exdata" / "sol1ex1.txt", std::ios::binary) << "R\xF6mae\r\n\r\n";
    std::string notes = "rome|\r\n\r\n"  // no replacement, though a gap expects nothing: never tried
                        "romai|\r\nRomae\r\n"  // serves, and is listed once for both its pairs
                        "romai|\r\nr\xF6mae\r\n"
                        "romea|\r\nromae\r\n"  // the last pair with a key is the one looked up,
                        "romea|\r\nrom\r\n";  // and it is wrong
    // Pairs 6 to 50 fill the list, so the "romaa" pair after them is the 51st.
    for (int i = 6; i <= 50; ++i)
        notes += "clavis|\r\nclavis\r\n";
    notes += "romaa|\r\nromae\r\n";  // the 51st pair is never read
    std::ofstream(root / "exdata" / "notae.txt", std::ios::binary) << notes;

    CourseCheck check(root.string());
    // Only "romai" is in use, and it is listed once although it keys two pairs.
    EXPECT_EQ(check.notesInUse(), std::vector<std::string>{"romai"});
    fs::remove_all(root);
}

TEST(CourseCheckCourse, FindsFilesWhateverTheirCaseAndReportsWhatIsMissing)
{
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "coursecheck-case";
    fs::remove_all(root);
    fs::create_directories(root / "EXDATA");
    std::ofstream(root / "EXDATA" / "CAP1EX1.TXT", std::ios::binary) << "1\r\n@Caput\r\nEst #.\r\n";
    std::ofstream(root / "EXDATA" / "Sol1Ex1.txt", std::ios::binary) << "b\r\nc\r\n";
    std::ofstream(root / "EXDATA" / "cap1ex12.txt", std::ios::binary) << "1\r\n@X\r\n";

    CourseCheck check(root.string());
    const std::vector<CourseProblem> problems = check.run();
    const std::string text = problemsText(problems);
    EXPECT_NE(text.find("exdata/sol1ex1.txt:2: error: 2 entries for 1 gaps"), std::string::npos) << text;
    EXPECT_NE(text.find("exdata/cap1ex12.txt: warning: never shown"), std::string::npos) << text;
    EXPECT_NE(text.find("exdata/cap2ex1.txt: error: missing"), std::string::npos) << text;
    EXPECT_NE(text.find("expages/gr19d.bmp: error: missing"), std::string::npos) << text;
    EXPECT_NE(text.find("exmedia/exc20.wav: error: missing"), std::string::npos) << text;
    // Indexed by chapter number; only cap1ex1 counts for chapter 1, and cap1ex12 is reported as
    // never shown.
    EXPECT_EQ(check.summary().exercisesPerChapter[1], 1);
    fs::remove_all(root);
}

}  // namespace
