// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A course whose text files an author saved as UTF-8, read by each of the
// program's readers and worked by the engine.

#include "core/content/coursepaths.h"
#include "core/content/exercise.h"
#include "core/content/notes.h"
#include "core/content/rtfreader.h"
#include "core/flow/engine.h"
#include "core/ports/effects.h"
#include "core/ports/screenmodel.h"
#include "core/tables/tablelayout.h"
#include "core/tables/tablelist.h"
#include "core/tables/tablemodel.h"
#include "tempcourse.h"

#include <gtest/gtest.h>

#include <vector>

using namespace calventa;

namespace {

const std::string bom = "\xEF\xBB\xBF";

// Remembers the tables the walk shows and reads each as its window would.
class TableWindows : public Effects
{
public:
    std::vector<int> types;
    std::vector<TableModel> tables;

    void openCue(Player, const std::string &) override {}
    void playCue(Player) override {}
    void showTable(int tableType, const std::string &path) override
    {
        types.push_back(tableType);
        tables.emplace_back(*TableLayout::forType(tableType));
        tables.back().load(path);
    }
    void showPage(const std::string &) override {}
};

// Chapter 1: a read-through exercise with a byte-order mark, a gap exercise
// without one, notes, and a table list of one type 4 table, all in UTF-8.
void writeUtf8Course(const TempCourse &course)
{
    course.write("exdata/cap1ex1.txt", bom + "2\r\n@Lēctiō prīma\r\nUbi est Rōma?\r\nQuis es?\r\n");
    course.write("exdata/sol1ex1.txt", "In Ītaliā.\r\nSum Mārcus.\r\n");
    course.write("exdata/cap1ex2.txt", "1\r\nĀnxur # et # sunt.\r\n");
    // The two-answer marker is the pound sign, which UTF-8 writes in two bytes.
    course.write("exdata/sol1ex2.txt", "£\r\nurbs\r\noppidum\r\nȲ\r\n");
    course.write("exdata/notae.txt", bom + "roma|\r\nrōma\r\n");
    course.write("exdata/cap1app.txt", bom + "7\r\n");
    course.write("exdata/tab7.txt", bom + "4\r\nlongus, longior, longissimus\r\nlong\r\nus\r\nior\r\nissimus\r\n"
                                          "a\r\nior\r\nissima\r\num\r\nius\r\nissimūm\r\n");
}

TEST(Utf8Course, EveryTextReaderTakesTheLongVowelsAsTheCourseBytes)
{
    TempCourse course("utf8-readers");
    writeUtf8Course(course);
    const CoursePaths paths(course.dir());

    Exercise exercise;
    exercise.loadExercise(paths, 1, 1);
    EXPECT_EQ(exercise.type, 2);
    EXPECT_EQ(exercise.headline, "L\xEB"
                                 "cti\xF6 pr\xEFma");
    EXPECT_EQ(exercise.storedLines[1], "Ubi est R\xF6ma?");
    exercise.loadSolutions(paths, 1, 1);
    EXPECT_EQ(exercise.answers[1], "In \xCFtali\xE4.");
    EXPECT_EQ(exercise.answers[2], "Sum M\xE4rcus.");

    exercise.loadExercise(paths, 1, 2);
    EXPECT_EQ(exercise.type, 1);
    EXPECT_EQ(exercise.storedLines[1], "\xC4nxur # et # sunt.");
    exercise.loadSolutions(paths, 1, 2);
    EXPECT_EQ(exercise.answers[1], "urbs");
    EXPECT_EQ(exercise.alternatives[1], "oppidum");
    EXPECT_EQ(exercise.answers[2], "\xFF");

    Notes notes;
    notes.load(paths);
    ASSERT_EQ(notes.count, 1);
    EXPECT_EQ(notes.lookup("roma"), "r\xF6ma");

    ScreenModel screen;
    TableList list;
    list.load(paths, 1, screen);
    ASSERT_EQ(list.count, 1);
    EXPECT_EQ(list.numbers[1], 7);
    TableWindows windows;
    list.showAll(paths, windows);
    ASSERT_EQ(windows.types, std::vector<int>{4});
    EXPECT_EQ(windows.tables[0].headline, "longus, longior, longissimus");
    EXPECT_EQ(windows.tables[0].solutions[9], "issim\xFCm");
}

TEST(Utf8Course, MarginNotesInRichTextKeepTheirBytesAndPlainOnesAreDecoded)
{
    TempCourse course("utf8-margins");
    // Rich text says itself how its bytes are meant (\ansicpg, \'hh), so its
    // raw bytes are the rich-text reader's to judge.
    const std::string richText = "{\\rtf1\\ansi Rōma}";
    course.write("exmarg/marg1m1.rtf", richText);
    EXPECT_EQ(RtfReader::readFile(course.dir() + "/exmarg/marg1m1.rtf").plainText(),
              RtfReader::read(richText).plainText());
    course.write("exmarg/marg1m2.rtf", bom + "Rōma\r\nĪtalia");
    EXPECT_EQ(RtfReader::readFile(course.dir() + "/exmarg/marg1m2.rtf").plainText(),
              RtfReader::read("R\xF6ma\r\n\xCFtalia").plainText());
}

TEST(Utf8Course, AReadThroughExerciseWithAByteOrderMarkIsAskedAsReadThrough)
{
    TempCourse course("utf8-engine");
    writeUtf8Course(course);
    TableWindows effects;
    Engine engine(CoursePaths(course.dir()), effects);
    engine.start();
    EXPECT_TRUE(engine.readThrough());
    EXPECT_FALSE(engine.asking());
    EXPECT_EQ(engine.screen().headline, "L\xEB"
                                        "cti\xF6 pr\xEFma");
    EXPECT_EQ(engine.screen().row(1).text, "Ubi est R\xF6ma?");
    EXPECT_EQ(engine.screen().row(2).text, "");
    // Any key shows the model answer.
    engine.keyDown('A');
    EXPECT_EQ(engine.screen().row(2).text, "In \xCFtali\xE4.");
    EXPECT_EQ(engine.screen().row(2).colour, Colours::green);
    engine.keyDown('A');
    EXPECT_EQ(engine.screen().row(3).text, "Quis es?");
    EXPECT_TRUE(engine.screen().tabEnabled);
    engine.showTables();
    EXPECT_EQ(effects.types, std::vector<int>{4});
}

}  // namespace
