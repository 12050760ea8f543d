// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/exercise.h"
#include "core/content/courseerror.h"
#include "core/content/coursepaths.h"
#include "tempcourse.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

using namespace calventa;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

// Pairs the answer and alternative of entries 1 to count; both arrays are read from index 1, so
// index 0 never takes part in a comparison.
Entries entries(const Exercise &e, int count)
{
    Entries out;
    for (int i = 1; i <= count; ++i)
        out.emplace_back(e.answers[static_cast<size_t>(i)], e.alternatives[static_cast<size_t>(i)]);
    return out;
}

// Copies the stored lines from 1 up to but not including endLine, so the end marker kept at
// endLine is left out.
std::vector<std::string> storedLines(const Exercise &e)
{
    std::vector<std::string> out;
    for (int i = 1; i < e.endLine; ++i)
        out.push_back(e.storedLines[static_cast<size_t>(i)]);
    return out;
}

TEST(Exercise, TypeLine)
{
    // As the rows show, typeNumber skips leading blanks, takes an optional sign only if a digit
    // follows at once, reads digits up to the first non-digit and clamps overflow to INT_MAX;
    // "12abc" gives 12, while "- 2" gives 0 and no number.
    const struct
    {
        std::string line;
        int type;
        bool isNumber;
    } cases[] = {
        {"2", 2, true},
        {" 2", 2, true},
        {"2 ", 2, true},
        {"\t 2", 2, true},
        {"12abc", 12, true},
        {"1 2", 1, true},
        {"2.5", 2, true},
        {"abc", 0, false},
        {"", 0, false},
        {"x2", 0, false},
        {"-3", -3, true},
        {"+2", 2, true},
        {"0002", 2, true},
        {"0", 0, true},
        {"+", 0, false},
        {"- 2", 0, false},
        {"99999999999", INT_MAX, true},
    };
    for (const auto &c : cases) {
        // The flag starts opposite to the expected value, so a match proves typeNumber wrote it
        // rather than left it alone.
        bool isNumber = !c.isNumber;
        EXPECT_EQ(Exercise::typeNumber(c.line, &isNumber), c.type) << '"' << c.line << '"';
        EXPECT_EQ(isNumber, c.isNumber) << '"' << c.line << '"';
    }
}

TEST(Exercise, LinesAreTrimmedAndClassified)
{
    TempCourse course("exercise-classify");
    // Line one is the type. Lines that are empty after trimming are dropped, "@" lines set the
    // headline, and a lone CR or a lone LF also ends a line. Bytes below the blank are trimmed,
    // but 0xA0 is not.
    course.write("exdata/cap1ex1.txt", " 2 \r\n"
                                       "@First\r\n"
                                       "\r\n"
                                       "   \t \r\n"
                                       "  Puell# in villa est. \t\r\n"
                                       "\x01text line\x1f\r\n"
                                       "  *  \r\n"
                                       "*not a break\r\n"
                                       "@ Second\r\n"
                                       "\xA0non-breaking blanks stay\xA0\r\n"
                                       "R\xF6ma\n"
                                       "last\rline without end");
    Exercise e;
    // A stale position, so the check below shows that loading resets it to 1.
    e.linePos = 7;
    e.loadExercise(CoursePaths(course.dir()), 1, 1);
    EXPECT_EQ(e.type, 2);
    // Trimmed as a whole first, so the blank after "@" stays; the last headline wins.
    EXPECT_EQ(e.headline, " Second");
    EXPECT_TRUE(e.headlineGiven);
    EXPECT_EQ(storedLines(e),
              (std::vector<std::string>{"Puell# in villa est.", "text line", "*", "*not a break",
                                        "\xA0non-breaking blanks stay\xA0", "R\xF6ma", "last", "line without end"}));
    // The eight kept lines fill slots 1 to 8, so endLine is 9, and that slot holds the "*" end
    // marker.
    EXPECT_EQ(e.endLine, 9);
    EXPECT_EQ(e.storedLines[9], "*");
    EXPECT_EQ(e.linePos, 1);
}

TEST(Exercise, ATypeLineAloneStoresOnlyTheEndMarker)
{
    TempCourse course("exercise-typeonly");
    // Each of these files yields no text lines: a type line with or without a line end, an empty
    // file, and a file of blank lines only. The last two have no number, so the preset type 5
    // becomes 0.
    for (const std::string bytes : {"1\r\n", "1", "", "\r\n\r\n  \r\n"}) {
        course.write("exdata/cap1ex1.txt", bytes);
        Exercise e;
        e.type = 5;
        e.loadExercise(CoursePaths(course.dir()), 1, 1);
        EXPECT_EQ(e.endLine, 1);
        EXPECT_EQ(e.storedLines[1], "*");
        EXPECT_EQ(e.type, bytes.substr(0, 1) == "1" ? 1 : 0);
        EXPECT_FALSE(e.headlineGiven);  // no headline line: the label keeps its text
    }
}

TEST(Exercise, LinesBeyondTheListAreIgnored)
{
    TempCourse course("exercise-long");
    std::string bytes = "1\r\n";
    for (int n = 1; n <= 45; ++n)
        bytes += "line " + std::to_string(n) + "\r\n";
    // Written after the cap, yet it still sets the headline: only storage of text lines stops at
    // the cap.
    bytes += "@Late headline\r\n";
    course.write("exdata/cap1ex1.txt", bytes);
    Exercise e;
    e.loadExercise(CoursePaths(course.dir()), 1, 1);
    EXPECT_EQ(e.endLine, Exercise::maxLines);
    EXPECT_EQ(e.storedLines[39], "line 39");
    EXPECT_EQ(e.storedLines[40], "*");
    EXPECT_EQ(e.headline, "Late headline");
}

TEST(Exercise, MissingExerciseFileKeepsTypeAndHeadline)
{
    TempCourse course("exercise-missing");
    Exercise e;
    // Stale values from an earlier exercise, so the load of a missing file can show which ones it
    // keeps.
    e.type = 2;
    e.headline = "Earlier";
    e.headlineGiven = true;
    e.endLine = 12;
    e.loadExercise(CoursePaths(course.dir()), 1, 1);
    // A missing file is not an error: storage shrinks to one empty slot, type and headline
    // survive, and headlineGiven is cleared.
    EXPECT_EQ(e.endLine, 1);
    EXPECT_EQ(e.storedLines[1], "");
    EXPECT_EQ(e.type, 2);
    EXPECT_EQ(e.headline, "Earlier");
    EXPECT_FALSE(e.headlineGiven);
}

TEST(Exercise, SolutionEntries)
{
    const struct
    {
        std::string bytes;
        Entries entries;
    } cases[] = {
        {"a\r\n\xA3\r\n b \r\n\tc\r\nd", {{"a", ""}, {"b", "c"}, {"d", ""}, {"", ""}}},
        // An empty line is an entry with an empty answer.
        {"a\r\n\r\n  \r\nb\r\n", {{"a", ""}, {"", ""}, {"", ""}, {"b", ""}}},
        // The marker is tested untrimmed: with a blank beside it, it is an answer.
        {"\xA3 \r\n \xA3\r\nx", {{"\xA3", ""}, {"\xA3", ""}, {"x", ""}, {"", ""}}},
        // Two markers in a row: the second is the first answer of the entry.
        {"\xA3\r\n\xA3\r\nb\r\nc", {{"\xA3", "b"}, {"c", ""}, {"", ""}, {"", ""}}},
        // A marker on the last line or the last but one reads empty lines past the end.
        {"a\r\n\xA3", {{"a", ""}, {"", ""}, {"", ""}, {"", ""}}},
        {"a\r\n\xA3\r\nb\r\n", {{"a", ""}, {"b", ""}, {"", ""}, {"", ""}}},
        {"a\r\n\xA3\r\nb\x1A\r\nc", {{"a", ""}, {"b", ""}, {"", ""}, {"", ""}}},
    };
    TempCourse course("exercise-solutions");
    for (const auto &c : cases) {
        course.write("exdata/sol1ex1.txt", c.bytes);
        Exercise e;
        // A stale position, so the check below shows that loading resets it to 1.
        e.answerPos = 9;
        e.loadSolutions(CoursePaths(course.dir()), 1, 1);
        EXPECT_EQ(entries(e, 4), c.entries) << c.bytes;
        EXPECT_EQ(e.answerPos, 1);
    }
}

TEST(Exercise, SolutionEntriesNeverComeFromAnEarlierExercise)
{
    TempCourse course("exercise-stale");
    course.write("exdata/sol1ex1.txt", "a\r\n\xA3\r\nb\r\nc\r\nd\r\ne\r\n");
    course.write("exdata/sol1ex2.txt", "x\r\n");
    const CoursePaths paths(course.dir());
    Exercise e;
    e.loadSolutions(paths, 1, 1);
    ASSERT_EQ(entries(e, 4), (Entries{{"a", ""}, {"b", "c"}, {"d", ""}, {"e", ""}}));
    e.loadSolutions(paths, 1, 2);
    EXPECT_EQ(entries(e, 4), (Entries{{"x", ""}, {"", ""}, {"", ""}, {"", ""}}));
    // Reloading exercise 1 fills the entries again, so only the missing file of exercise 3 can
    // have emptied them.
    e.loadSolutions(paths, 1, 1);
    e.loadSolutions(paths, 1, 3);  // no such file
    EXPECT_EQ(entries(e, 4), (Entries{{"", ""}, {"", ""}, {"", ""}, {"", ""}}));
}

TEST(Exercise, EntriesBeyondTheListAreIgnored)
{
    TempCourse course("exercise-many");
    std::string bytes;
    for (int n = 1; n <= 260; ++n)  // 130 two-answer entries
        bytes += (n % 2 ? "\xA3\r\nfirst " : "") + std::string("answer ") + std::to_string(n) + "\r\n";
    course.write("exdata/sol1ex1.txt", bytes);
    Exercise e;
    e.loadSolutions(CoursePaths(course.dir()), 1, 1);
    EXPECT_EQ(e.answers[1], "first answer 1");
    EXPECT_EQ(e.alternatives[1], "answer 2");
    EXPECT_EQ(e.answers[100], "first answer 199");
    EXPECT_EQ(e.alternatives[100], "answer 200");
}

TEST(Exercise, UnreadableFilesRaiseTheCourseError)
{
    TempCourse course("exercise-unreadable");
    // An existing file that cannot be read throws CourseError from both loaders, while a missing
    // file loads as empty.
    course.makeUnreadable("exdata/cap1ex1.txt");
    course.makeUnreadable("exdata/sol1ex1.txt");
    const CoursePaths paths(course.dir());
    Exercise e;
    EXPECT_THROW(e.loadExercise(paths, 1, 1), CourseError);
    EXPECT_THROW(e.loadSolutions(paths, 1, 1), CourseError);
}

TEST(Exercise, FilesAreFoundWithoutRegardToCase)
{
    TempCourse course("exercise-case");
    // Upper-case and mixed-case names on disk are reached through the lookup that ignores case.
    course.write("exdata/CAP12EX3.TXT", "2\r\n@Head\r\nq#\r\n");
    course.write("exdata/Sol12Ex3.txt", "a\r\n");
    Exercise e;
    e.loadExercise(CoursePaths(course.dir()), 12, 3);
    e.loadSolutions(CoursePaths(course.dir()), 12, 3);
    EXPECT_EQ(e.type, 2);
    EXPECT_EQ(e.storedLines[1], "q#");
    EXPECT_EQ(e.answers[1], "a");
}

}  // namespace
