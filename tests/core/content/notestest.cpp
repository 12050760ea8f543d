// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/notes.h"
#include "core/content/courseerror.h"
#include "core/content/coursepaths.h"
#include "tempcourse.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

Notes loaded(const std::string &bytes)
{
    TempCourse course("notes");
    course.write("exdata/notae.txt", bytes);
    Notes notes;
    notes.load(CoursePaths(course.dir()));
    return notes;
}

TEST(Notes, PairsAreTakenWhole)
{
    const Notes notes = loaded(" julia |\r\n iulia \r\n\r\n\r\njam|\r\n");
    ASSERT_EQ(notes.count, 3);
    EXPECT_EQ(notes.keys[1], " julia |");
    EXPECT_EQ(notes.answers[1], " iulia ");
    EXPECT_EQ(notes.keys[2], "");
    EXPECT_EQ(notes.answers[2], "");
    EXPECT_EQ(notes.keys[3], "jam|");
    EXPECT_EQ(notes.answers[3], "");  // an odd last line is a key without an answer
}

TEST(Notes, Lookup)
{
    const Notes notes = loaded("ejus|\r\neius\r\n"
                               "quum.\r\ncum\r\n"
                               "quum?\r\nquom\r\n"  // the same key again: the later pair wins
                               "R\xF6ma|\r\nRoma\r\n"
                               "x\r\nnever\r\n"  // one character: matches nothing
                               "\r\nnever\r\n"  // empty key: matches nothing
                               "nihil|\r\nnil\r\n"
                               "nihil|\r\n");  // ... even when the later answer is empty
    const std::pair<std::string, std::string> cases[] = {
        {"ejus", "eius"}, {"ejus|", ""},  // the whole key line does not match
        {"eju", ""},      {"Ejus", ""},  // case-sensitive
        {"quum", "quom"}, {"R\xF6ma", "Roma"},
        {"Roma", ""},  // a long vowel is its own byte
        {"nihil", ""},    {"", ""},
    };
    for (const auto &[typed, replacement] : cases)
        EXPECT_EQ(notes.lookup(typed), replacement) << typed;
}

TEST(Notes, PairsBeyondTheTableAreIgnored)
{
    std::string bytes;
    for (int n = 1; n <= 60; ++n)
        bytes += "key" + std::to_string(n) + "|\r\nanswer" + std::to_string(n) + "\r\n";
    const Notes notes = loaded(bytes + "key1|\r\nlate\r\n");
    EXPECT_EQ(notes.count, Notes::maxPairs);
    EXPECT_EQ(notes.lookup("key50"), "answer50");
    EXPECT_EQ(notes.lookup("key51"), "");
    EXPECT_EQ(notes.lookup("key1"), "answer1");
}

TEST(Notes, MissingAndUnreadableFiles)
{
    TempCourse course("notes-files");
    Notes notes;
    notes.load(CoursePaths(course.dir()));
    EXPECT_EQ(notes.count, 0);
    course.makeUnreadable("exdata/notae.txt");
    EXPECT_THROW(notes.load(CoursePaths(course.dir())), CourseError);
    EXPECT_EQ(notes.count, 0);
}

}  // namespace
