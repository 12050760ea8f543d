// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tables/tablelist.h"
#include "content/tempcourse.h"
#include "core/content/courseerror.h"
#include "core/content/coursepaths.h"
#include "core/ports/screenmodel.h"
#include "recordingeffects.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

using Numbers = std::vector<int>;

// Returns the listed table numbers without slot 0: `numbers` is read from index 1, so with count 2
// and numbers {?, 3, 7, ...} the result is {3, 7}.
Numbers listed(const TableList &list)
{
    return Numbers(list.numbers.begin() + 1, list.numbers.begin() + 1 + list.count);
}

// Each case rewrites chapter 3's list file and loads it into a fresh list. Every case expects TAB
// enabled, including the empty file, because the file exists.
TEST(TableList, ReadingTheListFile)
{
    // The cases pin the reading rules. An empty last line, or one of blanks, still yields a table
    // 0, while empty lines between numbers yield nothing. Text after a leading number is dropped.
    // The 0x1A byte ends the reading, so table 6 is never seen. Reading stops after ten numbers,
    // so a bad eleventh line raises no error.
    const struct
    {
        const char *what;
        std::string bytes;
        Numbers numbers;
    } cases[] = {
        {"two lines", "3\r\n7\r\n", {3, 7}},
        {"no line end after the last number", "3\r\n7", {3, 7}},
        {"bare line ends", "3\n7\n", {3, 7}},
        {"an empty last line adds table 0", "3\r\n7\r\n\r\n", {3, 7, 0}},
        {"a last line of blanks adds table 0", "3\r\n7\r\n  \t", {3, 7, 0}},
        {"an empty line between numbers adds nothing", "3\r\n\r\n\r\n7\r\n", {3, 7}},
        {"text after the number is ignored", "4 tables\r\n  12\tx y\r\n", {4, 12}},
        {"signs", "+5\r\n-2\r\n", {5, -2}},
        {"the end-of-file byte",
         "5\r\n\x1A"
         "6\r\n",
         {5}},
        {"empty file", "", {}},
        {"at most ten numbers", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"a bad eleventh line is not read", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\nx\n", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    };
    TempCourse course("tablelist");
    const CoursePaths paths(course.dir());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        course.write("exdata/cap3app.txt", c.bytes);
        TableList list;
        // Preset to 4 so a shorter result proves that load sets the count itself rather than
        // keeping an older one.
        list.count = 4;
        ScreenModel screen;
        list.load(paths, 3, screen);
        EXPECT_TRUE(screen.tabEnabled);
        EXPECT_EQ(listed(list), c.numbers);
    }
}

// The same list object is loaded three times, so each check also shows that a failed or missing
// load resets `count` to 0 from the previous result.
TEST(TableList, NoListFileDisablesTab)
{
    TempCourse course("tablelist-none");
    course.write("exdata/CAP2APP.TXT", "4\r\n");
    const CoursePaths paths(course.dir());
    TableList list;
    ScreenModel screen;
    // The file was written as CAP2APP.TXT, yet chapter 2 finds it.
    list.load(paths, 2, screen);  // found without regard to case
    EXPECT_TRUE(screen.tabEnabled);
    EXPECT_EQ(listed(list), Numbers{4});
    list.load(paths, 1, screen);
    EXPECT_FALSE(screen.tabEnabled);
    EXPECT_EQ(list.count, 0);

    // A list file that is there but cannot be read is an error; TAB is enabled.
    course.makeUnreadable("exdata/cap5app.txt");
    // An unreadable file throws CourseError but still leaves TAB enabled, unlike a missing one.
    EXPECT_THROW(list.load(paths, 5, screen), CourseError);
    EXPECT_TRUE(screen.tabEnabled);
    EXPECT_EQ(list.count, 0);
}

// The bad token sits on the third line. The numbers read before it are kept, with 8 taken from "
// 8 nine", and the 5 after it is never reached.
TEST(TableList, ABadNumberStopsTheReading)
{
    TempCourse course("tablelist-bad");
    const CoursePaths paths(course.dir());
    // The tokens cover a leading letter, a trailing glued letter, a decimal point, a lone sign, a
    // hex prefix, a value past int range and a byte above ASCII.
    for (const std::string bad : {"x3", "3x", "3.5", "-", "0x10", "99999999999", "\xF6"}) {
        SCOPED_TRACE(bad);
        course.write("exdata/cap1app.txt", "3\r\n  8 nine\r\n" + bad + "\r\n5\r\n");
        TableList list;
        ScreenModel screen;
        try {
            list.load(paths, 1, screen);
            // Reached only if load returned without throwing.
            ADD_FAILURE() << "no error";
        } catch (const CourseError &e) {
            EXPECT_STREQ(e.what(), "Invalid numeric input");
        }
        EXPECT_TRUE(screen.tabEnabled);
        EXPECT_EQ(listed(list), (Numbers{3, 8}));
    }
}

// The table files give their type on their first line. tab8 has a type that no layout knows, tab0
// is empty, and TAB3 starts with an empty line before its type 3.
TEST(TableList, ShowAllWalksTheList)
{
    TempCourse course("tablelist-walk");
    course.write("exdata/tab5.txt", "5\r\nheadline\r\n");
    course.write("exdata/tab8.txt", "8\r\n");
    course.write("exdata/tab0.txt", "");
    course.write("exdata/TAB3.txt", "\r\n  3 noun\r\n");
    course.write("exdata/tab4.txt", "4\r\n");
    const CoursePaths paths(course.dir());
    // Expected paths keep the on-disk case, as in "TAB3.txt".
    const std::string dir = course.dir() + "/exdata/";

    const struct
    {
        const char *what;
        std::string list;
        std::vector<std::pair<int, std::string>> shown;
        // After the walk, `currentPath` is the last path tried. For a missing table that is the
        // missing file, such as tab9.txt.
        std::string lastPath;
    } cases[] = {
        {"an unknown type is skipped",
         "8\r\n5\r\n3\r\n",
         {{5, dir + "tab5.txt"}, {3, dir + "TAB3.txt"}},
         dir + "TAB3.txt"},
        {"a missing table ends the walk", "5\r\n9\r\n4\r\n", {{5, dir + "tab5.txt"}}, dir + "tab9.txt"},
        {"an empty table file is type 0", "0\r\n4\r\n", {{4, dir + "tab4.txt"}}, dir + "tab4.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        course.write("exdata/cap1app.txt", c.list);
        TableList list;
        ScreenModel screen;
        list.load(paths, 1, screen);
        RecordingEffects effects;
        list.showAll(paths, effects);
        EXPECT_EQ(effects.tables, c.shown);
        EXPECT_EQ(list.currentPath, c.lastPath);
    }

    // tab6's first line is not a number. The walk shows tab4, then throws at tab6, so exactly one
    // table was recorded before the error.
    course.write("exdata/tab6.txt", "six\r\n");
    course.write("exdata/cap1app.txt", "4\r\n6\r\n5\r\n");
    TableList list;
    ScreenModel screen;
    list.load(paths, 1, screen);
    RecordingEffects effects;
    EXPECT_THROW(list.showAll(paths, effects), CourseError);
    EXPECT_EQ(effects.tables.size(), 1u);
}

}  // namespace
