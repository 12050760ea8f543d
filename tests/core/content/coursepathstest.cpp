// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/coursepaths.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// The fixture directory sits under the data root that the build passes in as CALVENTA_TEST_DATA.
const std::string mixedCase = std::string(CALVENTA_TEST_DATA) + "/mixedcase";

TEST(CoursePaths, NamesOfTheCourseFiles)
{
    // Course names use backslash separators with a leading backslash, and numbers are written
    // without padding, so chapter 12 exercise 3 gives cap12ex3; marginFile(3, 12) shows the first
    // argument comes first in the name.
    EXPECT_EQ(CoursePaths::exerciseFile(12, 3), "\\exdata\\cap12ex3.txt");
    EXPECT_EQ(CoursePaths::solutionFile(12, 3), "\\exdata\\sol12ex3.txt");
    EXPECT_EQ(CoursePaths::marginFile(3, 12), "\\exmarg\\marg3m12.rtf");
    EXPECT_EQ(CoursePaths::notesFile(), "\\exdata\\notae.txt");
    EXPECT_EQ(CoursePaths::tableListFile(3), "\\exdata\\cap3app.txt");
    EXPECT_EQ(CoursePaths::tableFile(12), "\\exdata\\tab12.txt");
    EXPECT_EQ(CoursePaths::pageFile("gr5b"), "\\expages\\gr5b.bmp");
    EXPECT_EQ(CoursePaths::soundFile("right.MP3"), "\\exmedia\\right.MP3");
}

TEST(CoursePaths, FindsNamesWithoutRegardToCase)
{
    const CoursePaths paths(mixedCase);
    // The fixture holds EXDATA/Cap1Ex1.TXT and exmedia/RIGHT.mp3.
    EXPECT_EQ(paths.find(CoursePaths::exerciseFile(1, 1)), mixedCase + "/EXDATA/Cap1Ex1.TXT");
    EXPECT_EQ(paths.find(CoursePaths::soundFile("right.MP3")), mixedCase + "/exmedia/RIGHT.mp3");
    // A name with forward slashes and no leading separator is matched the same way.
    EXPECT_EQ(paths.find("exdata/cap1ex1.txt"), mixedCase + "/EXDATA/Cap1Ex1.TXT");
    EXPECT_TRUE(paths.find(CoursePaths::exerciseFile(1, 2)).empty());
    // A name that climbs with ".." is not found, even though it would lead back to an existing
    // file.
    EXPECT_TRUE(paths.find("\\exdata\\..\\exdata\\cap1ex1.txt").empty());
    // Unlike find, path keeps the spelling it was given and does not match it against the disk, so
    // it yields exdata even though the fixture's directory is EXDATA.
    EXPECT_EQ(paths.path(CoursePaths::notesFile()), mixedCase + "/exdata/notae.txt");
}

}  // namespace
