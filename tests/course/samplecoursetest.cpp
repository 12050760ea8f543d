// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The bundled sample course, as the build makes it, checked against the
// formats the program reads and against what a newcomer needs from it.
#include "tools/coursecheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

using namespace calventa;

namespace {

namespace fs = std::filesystem;
// Directory of the course as the build produces it, given by a compile-time definition.
const std::string courseDir = CALVENTA_COURSE_DIR;

// Reads the bytes unchanged, so CR LF survive. A file that cannot be opened yields an empty string
// instead of an error, and the searches on it then fail.
std::string readFile(const fs::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// For example, chapter 2 exercise 5 gives ".../exdata/cap2ex5.txt".
std::string exercisePath(int chapter, int exercise)
{
    return courseDir + "/exdata/cap" + std::to_string(chapter) + "ex" + std::to_string(exercise) + ".txt";
}

// The course check runs once for the whole suite. Every test reads the same `check` and
// `problems`, and `check` is deleted only after the last one.
class SampleCourse : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        check = new CourseCheck(courseDir);
        problems = check->run();
    }
    static void TearDownTestSuite() { delete check; }

    static CourseCheck *check;
    static std::vector<CourseProblem> problems;
};

CourseCheck *SampleCourse::check = nullptr;
std::vector<CourseProblem> SampleCourse::problems;

// Lists every problem in the failure message, then prints the course totals on one line so they
// appear among the test output.
TEST_F(SampleCourse, PassesTheCourseCheck)
{
    std::string text;
    for (const CourseProblem &p : problems)
        text += p.toString() + "\n";
    EXPECT_TRUE(problems.empty()) << text;

    const CourseSummary &s = check->summary();
    int exercises = 0;
    for (int n : s.exercisesPerChapter)
        exercises += n;
    std::cout << "[ course   ] " << exercises << " exercises (" << s.gapExercises << " gap, " << s.readThroughExercises
              << " read-through), " << s.gaps << " gaps (" << s.groupParts << " group parts, " << s.twoAnswerEntries
              << " two-answer entries), " << s.pageBreaks << " page breaks, " << s.marginNotes << " margin notes, "
              << s.notes << " notes, " << s.tableLists << " table lists, tables by type:";
    for (const auto &[type, count] : s.tablesByType)
        std::cout << " " << type << "x" << count;
    std::cout << ", " << s.pages << " pages (" << s.tallPages << " taller than the page window)\n";
}

// `exercisesPerChapter` is indexed by chapter number. Chapters 1 to 3 must also hold a
// read-through exercise and margin files carrying RTF font and colour tables.
TEST_F(SampleCourse, HasEveryChapterAndTheFirstThreeComplete)
{
    const CourseSummary &s = check->summary();
    for (int chapter = 1; chapter <= 35; ++chapter) {
        SCOPED_TRACE(chapter);
        EXPECT_GE(s.exercisesPerChapter[chapter], 1);
    }
    EXPECT_EQ(s.exercisesPerChapter[1], 11);
    EXPECT_EQ(s.exercisesPerChapter[2], 13);
    EXPECT_EQ(s.exercisesPerChapter[3], 10);

    for (int chapter = 1; chapter <= 3; ++chapter) {
        SCOPED_TRACE(chapter);
        bool readThrough = false;
        for (int exercise = 1; exercise <= CourseCheck::exerciseCount(chapter); ++exercise) {
            // Compares the first three bytes only, which is safe for files shorter than that. A
            // file starting "2\r\n" marks a read-through exercise.
            readThrough = readThrough || readFile(exercisePath(chapter, exercise)).compare(0, 3, "2\r\n") == 0;
            const std::string margin =
                courseDir + "/exmarg/marg" + std::to_string(chapter) + "m" + std::to_string(exercise) + ".rtf";
            // A missing margin file reads as empty, so both finds below fail for it.
            const std::string rtf = readFile(margin);
            EXPECT_NE(rtf.find("\\fonttbl"), std::string::npos) << margin;
            EXPECT_NE(rtf.find("\\colortbl"), std::string::npos) << margin;
        }
        EXPECT_TRUE(readThrough);
    }
}

// Scans the lines of chapters 1 to 3 after each first line. '#' marks a gap. Grey text is a line
// with no gap that is neither "*" nor starts with '@', in an exercise whose first line is not "2".
TEST_F(SampleCourse, ShowsEveryBehaviourOfTheExerciseFormat)
{
    const CourseSummary &s = check->summary();
    EXPECT_GT(s.groupParts, 0);
    EXPECT_GT(s.twoAnswerEntries, 0);
    EXPECT_GT(s.pageBreaks, 0);

    bool severalGaps = false;
    bool longLine = false;
    bool greyText = false;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        for (int exercise = 1; exercise <= CourseCheck::exerciseCount(chapter); ++exercise) {
            const auto lines = CourseCheck::splitLines(readFile(exercisePath(chapter, exercise)));
            for (size_t i = 1; i < lines.size(); ++i) {
                const std::string &line = lines[i];
                const auto gaps = std::count(line.begin(), line.end(), '#');
                severalGaps = severalGaps || gaps > 1;
                longLine = longLine || line.size() >= 70;
                greyText = greyText || (lines[0] != "2" && gaps == 0 && line != "*" && line[0] != '@');
            }
        }
    }
    EXPECT_TRUE(severalGaps);
    EXPECT_TRUE(longLine);
    EXPECT_TRUE(greyText);
}

TEST_F(SampleCourse, NotesTurnRealAnswersRight)
{
    const std::vector<std::string> used = check->notesInUse();
    EXPECT_GE(used.size(), 5u);
}

// `count` guards the `at` call, so a type with no tables gives 0 and a failed expectation instead
// of an exception.
TEST_F(SampleCourse, HasEveryTableTypeAndTallPages)
{
    const CourseSummary &s = check->summary();
    for (int type = 1; type <= 7; ++type)
        EXPECT_GE(s.tablesByType.count(type) ? s.tablesByType.at(type) : 0, 1) << "type " << type;
    EXPECT_EQ(s.pages, 42);
    EXPECT_EQ(s.pages24Bit, 42);
    EXPECT_GT(s.tallPages, 0);
}

// ASSERT stops at the first bad byte and names the file and offset. A lone CR fails as surely as a
// lone LF.
TEST_F(SampleCourse, TextFilesAreLatin1WithCrLf)
{
    // Above ASCII the course uses only the eleven long vowels and the
    // two-answer marker 0xA3; a line ends with CR LF and nowhere else.
    const std::string allowed = "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC\xA3";
    int files = 0;
    for (const auto &entry : fs::directory_iterator(courseDir + "/exdata")) {
        const std::string bytes = readFile(entry.path());
        ++files;
        for (size_t i = 0; i < bytes.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c >= 0x80) {
                ASSERT_NE(allowed.find(char(c)), std::string::npos) << entry.path() << " byte " << i;
            }
            if (c == '\n') {
                ASSERT_TRUE(i > 0 && bytes[i - 1] == '\r') << entry.path() << " byte " << i;
            }
            if (c == '\r') {
                ASSERT_TRUE(i + 1 < bytes.size() && bytes[i + 1] == '\n') << entry.path() << " byte " << i;
            }
        }
    }
    // Guards against an empty or wrong directory passing trivially.
    EXPECT_GT(files, 100);
}

}  // namespace
