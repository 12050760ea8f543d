// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../content/tempcourse.h"
#include "core/content/courseerror.h"
#include "enginedriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace calventa;

namespace {

using Log = std::vector<std::string>;

TEST(Navigation, StartLoadsTheFirstExerciseUnderTheWelcomeSound)
{
    EngineDriver d;
    d.engine.start();
    // take returns the effects recorded since it was last called and clears them, so each
    // comparison sees only the calls made by the step just before it.
    EXPECT_EQ(d.effects.take(), (Log{"open Right right.MP3", "open Wrong wrong.MP3", "open Pagina pagina.wav",
                                     "open Vox welcome.wav", "play Vox"}));
    EXPECT_EQ(d.screen().headline, "Prima pars");
    EXPECT_EQ(d.screen().subheader, "Exercitium 1");
    EXPECT_EQ(d.screen().enabledExerciseButtons, 11);
    // The welcome sound stood for the first exercise's voice; the next change of exercise has its own.
    d.engine.chooseExercise(2);
    EXPECT_EQ(d.effects.take(), (Log{"open Vox exc2.wav", "play Vox"}));
}

TEST(Navigation, VoicesAnnounceTheChapterOrTheExercise)
{
    EngineDriver d;
    d.open(1, 1);
    // Exercise 1 is announced by its chapter's voice rather than an exercise voice, and an
    // exercise whose voice file is absent from the walk course plays nothing.
    const struct
    {
        int exercise;
        Log voice;
    } cases[] = {
        {1, {"open Vox cap1.wav", "play Vox"}},
        {2, {"open Vox exc2.wav", "play Vox"}},
        {3, {}},  // no exc3.wav: silence
        {11, {"open Vox exc11.wav", "play Vox"}},
    };
    for (const auto &c : cases) {
        d.engine.chooseExercise(c.exercise);
        Log voice;
        // Only effects that name the Vox player are kept, so any other effects of the change do
        // not affect the comparison.
        for (const std::string &e : d.effects.take()) {
            if (e.find("Vox") != std::string::npos)
                voice.push_back(e);
        }
        EXPECT_EQ(voice, c.voice) << "exercise " << c.exercise;
        EXPECT_EQ(d.screen().subheader, "Exercitium " + std::to_string(c.exercise));
    }
}

TEST(Navigation, ChapterChoicesSetTheButtonsAndStartAtExerciseOne)
{
    EngineDriver d;
    d.open(1, 3);
    const struct
    {
        int chapter, buttons;
    } cases[] = {{12, 20}, {35, 3}, {1, 11}, {2, 13}};
    for (const auto &c : cases) {
        d.engine.chooseChapter(c.chapter);
        EXPECT_EQ(d.engine.chapter(), c.chapter);
        EXPECT_EQ(d.engine.exercise(), 1);
        EXPECT_EQ(d.engine.exerciseCount(), c.buttons);
        EXPECT_EQ(d.screen().enabledExerciseButtons, c.buttons);
        EXPECT_EQ(d.screen().subheader, "Exercitium 1");
    }
    // Chapter 2's headline comes from the headline line of its first exercise.
    EXPECT_EQ(d.screen().headline, "Caput secundum");
    // A button beyond the chapter's count can't be clicked.
    d.engine.chooseExercise(14);
    EXPECT_EQ(d.engine.exercise(), 1);
}

TEST(Navigation, CapButtonsStopAtTheirLimits)
{
    EngineDriver d;
    d.open(35, 1);
    // nextChapter on the last chapter, 35, does nothing; it does not wrap, unlike leaving the last
    // exercise of chapter 35.
    d.engine.nextChapter();
    EXPECT_EQ(d.engine.chapter(), 35);
    d.engine.previousChapter();
    EXPECT_EQ(d.engine.chapter(), 34);
    EXPECT_EQ(d.engine.exerciseCount(), 11);

    d.open(1, 1);
    // A key typed into the first gap is state that a reload would wipe, so an unchanged screen
    // shows that previousChapter did nothing at chapter 1.
    d.engine.keyDown('X');
    const std::vector<std::string> before = d.rows();
    d.engine.previousChapter();
    EXPECT_EQ(d.engine.chapter(), 1);
    EXPECT_TRUE(d.effects.take().empty());  // no reload, no sound
    EXPECT_EQ(d.rows(), before);
    // What was typed is still there, and the next key adds to it.
    d.engine.keyDown('Y');
    EXPECT_EQ(d.row(d.engine.cursorRow()), "xy|_ et _ sunt.");
    d.engine.nextChapter();
    EXPECT_EQ(d.engine.chapter(), 2);
    EXPECT_EQ(d.effects.take(), (Log{"open Vox cap2.wav", "play Vox"}));
}

TEST(Navigation, TheLastExerciseOfAChapterLeadsToTheNextChapter)
{
    const struct
    {
        int chapter, exercise;
        int nextChapter, buttons;
        std::string voice;
        std::string firstRow;
    } cases[] = {
        {1, 11, 2, 13, "open Vox cap2.wav", "Secundum |_."},
        {35, 3, 1, 11, "open Vox cap1.wav", "Lege et scribe."},
    };
    for (const auto &c : cases) {
        EngineDriver d;
        d.open(c.chapter, c.exercise);
        d.answer(c.chapter == 1 ? "x" : "z");
        EXPECT_TRUE(d.engine.pageWaits());  // the end marker waits for a key
        // The effects of the answer are dropped here, so the comparison below holds only the new
        // chapter's voice.
        d.effects.take();
        d.engine.keyDown(' ');
        EXPECT_EQ(d.engine.chapter(), c.nextChapter);
        EXPECT_EQ(d.engine.exercise(), 1);
        EXPECT_EQ(d.screen().enabledExerciseButtons, c.buttons);
        EXPECT_EQ(d.effects.take(), (Log{c.voice, "play Vox"}));
        EXPECT_EQ(d.row(1), c.firstRow);
    }
}

// This is the text row 1 shows for an exercise whose file is absent.
std::string missing(int exercise)
{
    return "Exercise " + std::to_string(exercise) + " of this chapter is not in the course.";
}

TEST(Navigation, ACourseWithoutExerciseFilesSaysSoExerciseByExercise)
{
    // TempCourse makes an empty exdata folder, so the start succeeds but every exercise is
    // missing.
    const TempCourse course("no-exercises");
    EngineDriver d(course.dir());
    d.engine.start();
    EXPECT_EQ(d.effects.take(), (Log{"open Right right.MP3", "open Wrong wrong.MP3", "open Pagina pagina.wav",
                                     "open Vox welcome.wav", "play Vox"}));
    EXPECT_EQ(d.engine.exercise(), 1);
    EXPECT_EQ(d.screen().subheader, "Exercitium 1");
    EXPECT_EQ(d.screen().headline, "");
    // Every key and ">>" goes on by one exercise, through every chapter and
    // back to the first: nothing runs on by itself.
    int step = 0;
    for (int chapter = 1; chapter <= Navigation::chapterCount; ++chapter) {
        for (int exercise = 1; exercise <= Navigation::exercisesIn(chapter); ++exercise) {
            ASSERT_EQ(d.engine.chapter(), chapter);
            ASSERT_EQ(d.engine.exercise(), exercise);
            EXPECT_EQ(d.row(1), missing(exercise));
            EXPECT_EQ(d.screen().subheader, "Exercitium " + std::to_string(exercise));
            if (++step % 3 == 0)
                d.engine.skipLine();
            else
                d.engine.keyDown(step % 3 == 1 ? 13 : int('A'));
        }
    }
    // After the last exercise of the last chapter, the walk is back at chapter 1, exercise 1, and
    // no effects were recorded on the way.
    EXPECT_EQ(d.engine.chapter(), 1);
    EXPECT_EQ(d.engine.exercise(), 1);
    EXPECT_TRUE(d.effects.take().empty());
}

TEST(Navigation, AMissingExerciseAfterAReadThroughOneGoesOnLikeAnyOther)
{
    // A missing file leaves the exercise type as the read-through exercise before it set it.
    const TempCourse course("readthrough-then-missing");
    // Exercise 1 is type 2, a read-through; exercise 2 has no file, so readThrough stays true
    // while the missing message is shown.
    course.write("exdata/cap1ex1.txt", "2\r\n@Lectio\r\nUbi est Roma?\r\n*\r\n");
    EngineDriver d(course.dir());
    d.engine.start();
    EXPECT_EQ(d.row(1), "Ubi est Roma?");
    d.engine.chooseExercise(2);
    ASSERT_TRUE(d.engine.readThrough());
    EXPECT_EQ(d.row(1), missing(2));
    d.engine.keyDown(13);
    EXPECT_EQ(d.engine.exercise(), 3);
    d.engine.skipLine();
    EXPECT_EQ(d.engine.exercise(), 4);
    // Only the message row has text; the other nine rows are cleared.
    EXPECT_EQ(d.rows(), (std::vector<std::string>{missing(4), "", "", "", "", "", "", "", "", ""}));
}

// The course directory must hold an exdata folder; without one the start-up
// says where it looked and how to start in a course, and does nothing else.
TEST(Navigation, StartedOutsideACourseSaysSoAndStartsNothing)
{
    const struct
    {
        const char *what;
        std::vector<std::string> folders, files;
    } cases[] = {
        {"an empty folder", {}, {}},
        {"a folder of other things", {"exmedia", "Documents"}, {"right.MP3"}},
        {"a file named exdata", {}, {"exdata"}},
    };
    for (const auto &c : cases) {
        // One fixed folder under the temporary directory is emptied before each case and removed
        // after it.
        const std::filesystem::path dir = std::filesystem::temp_directory_path() / "calventa-not-a-course";
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        for (const std::string &folder : c.folders)
            std::filesystem::create_directories(dir / folder);
        // Each file holds one short line; a file named exdata is not a folder, so it does not make
        // the directory a course.
        for (const std::string &file : c.files)
            std::ofstream(dir / file) << "1\r\n";
        EngineDriver d(dir.string());
        try {
            d.engine.start();
            ADD_FAILURE() << c.what << ": started";
        } catch (const CourseError &e) {
            // The message names the exact folder that was tried.
            EXPECT_EQ(std::string(e.what()),
                      dir.string() +
                          " is not a course directory: it has no exdata folder. Start Calventa in a course directory, "
                          "such as a copy of the course's disc, or start calventa-sample for the sample course.")
                << c.what;
        }
        // start throws before any sound or screen change, so nothing is opened, the headline and
        // subheader stay empty, and no exercise button is enabled.
        EXPECT_TRUE(d.effects.take().empty()) << c.what;
        EXPECT_EQ(d.screen().headline, "") << c.what;
        EXPECT_EQ(d.screen().subheader, "") << c.what;
        EXPECT_EQ(d.rows(), std::vector<std::string>(10)) << c.what;
        EXPECT_EQ(d.screen().enabledExerciseButtons, 0) << c.what;
        std::filesystem::remove_all(dir);
    }
    // The folder is found without regard to case.
    EngineDriver d(CALVENTA_TEST_DATA "/mixedcase");
    EXPECT_NO_THROW(d.engine.start());
    EXPECT_EQ(d.screen().subheader, "Exercitium 1");
}

// A course file that cannot be read where the next exercise should come from:
// the old exercise is gone from the screen before the error is reported.
TEST(Navigation, AnExerciseFileThatCannotBeReadLeavesNoExerciseOnTheScreen)
{
    const struct
    {
        const char *what;
        const char *folder;  // stands where the exercise file should be
        // change points to the Engine member that leaves the exercise; nullptr means the case goes
        // to exercise 2 with chooseExercise instead.
        void (Engine::*change)();
    } cases[] = {
        {"the next exercise", "exdata/cap1ex2.txt", nullptr},
        {"the next chapter", "exdata/cap2ex1.txt", &Engine::nextChapter},
    };
    for (const auto &c : cases) {
        const TempCourse course("unreadable-exercise");
        course.write("exdata/cap1ex1.txt", "1\r\n@Prima\r\nPuer # est.\r\nPuella # est.\r\n");
        course.write("exdata/sol1ex1.txt", "bonus\r\nbona\r\n");
        course.write("exmarg/marg1m1.rtf", "{\\rtf1 Nota.}");
        // makeUnreadable puts a folder where the next exercise file should be, so the file is
        // found but reading it fails.
        course.makeUnreadable(c.folder);
        EngineDriver d(course.dir());
        d.open(1, 1);
        // The first exercise shows a margin note, so its clearing can be seen below.
        ASSERT_FALSE(d.screen().margin.isEmpty());
        // A wrong answer and half-typed letters leave state on the screen that the failed change
        // must clear.
        d.answer("x");
        d.type("bo");
        EXPECT_THROW(c.change ? (d.engine.*c.change)() : d.engine.chooseExercise(2), CourseError) << c.what;
        EXPECT_EQ(d.rows(), std::vector<std::string>(10)) << c.what;
        EXPECT_EQ(d.screen().subheader, "") << c.what;
        EXPECT_FALSE(d.screen().firstMark) << c.what;
        EXPECT_TRUE(d.screen().margin.isEmpty()) << c.what;
        // Rows count from 1, so a cursor row of 0 is no row.
        EXPECT_EQ(d.engine.cursorRow(), 0) << c.what;
        // Keys find nothing to answer; the first exercise can be chosen again.
        for (int key : {int('A'), 13, 32})
            EXPECT_NO_THROW(d.engine.keyDown(key)) << c.what;
        EXPECT_EQ(d.rows(), std::vector<std::string>(10)) << c.what;
        // In the chapter case chapter 1 is chosen first; then, in both cases, exercise 1 comes
        // back with a fresh gap row that shows none of the earlier typing.
        if (c.change)
            d.engine.chooseChapter(1);
        d.engine.chooseExercise(1);
        EXPECT_EQ(d.row(1), "Puer |_ est.") << c.what;
    }
}

// A table list with a word for a number: the chapter change is finished, and
// then the list's error is reported.
TEST(Navigation, ABadTableListOnAChapterChangeIsReportedAfterTheChange)
{
    const struct
    {
        const char *what;
        // The three routes to chapter 2 are the chapter menu, nextChapter, and going on from
        // exercise 11, chapter 1's last.
        std::function<void(EngineDriver &)> change;
    } cases[] = {
        {"a chapter item", [](EngineDriver &d) { d.engine.chooseChapter(2); }},
        {"CAP +", [](EngineDriver &d) { d.engine.nextChapter(); }},
        {"the end of the chapter before",
         [](EngineDriver &d) {
             d.engine.chooseExercise(11);
             // Enter on the last exercise of chapter 1 carries on to chapter 2.
             d.engine.keyDown(13);
         }},
    };
    for (const auto &c : cases) {
        EngineDriver d(CALVENTA_TEST_DATA "/pagecourse");
        d.open(1, 1);
        try {
            c.change(d);
            ADD_FAILURE() << c.what << ": no error";
        } catch (const CourseError &e) {
            EXPECT_STREQ(e.what(), "Invalid numeric input") << c.what;
        }
        // Whichever route is taken, the change is complete before the error: chapter 2, exercise 1
        // of 13, its headline and subheader, and tabEnabled set.
        EXPECT_EQ(d.engine.chapter(), 2) << c.what;
        EXPECT_EQ(d.engine.exercise(), 1) << c.what;
        EXPECT_EQ(d.engine.exerciseCount(), 13) << c.what;
        EXPECT_EQ(d.screen().enabledExerciseButtons, 13) << c.what;
        EXPECT_EQ(d.screen().headline, "Caput alterum") << c.what;
        EXPECT_EQ(d.screen().subheader, "Exercitium 1") << c.what;
        EXPECT_TRUE(d.screen().tabEnabled) << c.what;
        EXPECT_EQ(d.rows(2), (std::vector<std::string>{"Alterum |_.", ""})) << c.what;
        // Answering the first gap still works and turns the row green, so the error left the
        // engine usable.
        d.answer("alterum");
        EXPECT_EQ(d.row(1), "Alterum alterum.") << c.what;
        EXPECT_EQ(d.colour(1), Colours::green) << c.what;
    }
}

}  // namespace
