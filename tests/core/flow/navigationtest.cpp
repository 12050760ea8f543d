// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "../content/tempcourse.h"
#include "enginedriver.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace calventa;

namespace {

using Log = std::vector<std::string>;

TEST(Navigation, StartLoadsTheFirstExerciseUnderTheWelcomeSound)
{
    EngineDriver d;
    d.engine.start();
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
    d.engine.nextChapter();
    EXPECT_EQ(d.engine.chapter(), 35);
    d.engine.previousChapter();
    EXPECT_EQ(d.engine.chapter(), 34);
    EXPECT_EQ(d.engine.exerciseCount(), 11);

    d.open(1, 1);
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
        d.effects.take();
        d.engine.keyDown(' ');
        EXPECT_EQ(d.engine.chapter(), c.nextChapter);
        EXPECT_EQ(d.engine.exercise(), 1);
        EXPECT_EQ(d.screen().enabledExerciseButtons, c.buttons);
        EXPECT_EQ(d.effects.take(), (Log{c.voice, "play Vox"}));
        EXPECT_EQ(d.row(1), c.firstRow);
    }
}

TEST(Navigation, ACourseWithoutFilesShowsEmptyPagesAndWaits)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "calventa-empty-course";
    std::filesystem::create_directories(dir);
    EngineDriver d(dir.string());
    d.engine.start();
    EXPECT_EQ(d.effects.take(), (Log{"open Right right.MP3", "open Wrong wrong.MP3", "open Pagina pagina.wav",
                                     "open Vox welcome.wav", "play Vox"}));
    EXPECT_EQ(d.engine.exercise(), 1);
    EXPECT_EQ(d.screen().subheader, "Exercitium 1");
    EXPECT_EQ(d.screen().headline, "Headline");  // kept as it was
    EXPECT_EQ(d.rows(), std::vector<std::string>(10));
    // Keys, ">>" and every exercise of every chapter: nothing runs on by itself.
    for (int key : {13, int('A'), 32, 16, 49, int('E'), 13})
        d.engine.keyDown(key);
    d.engine.skipLine();
    EXPECT_EQ(d.effects.take(), (Log{"play Wrong"}));
    for (int chapter = 1; chapter <= 35; ++chapter) {
        d.engine.chooseChapter(chapter);
        for (int exercise = 1; exercise <= Navigation::exercisesIn(chapter); ++exercise) {
            d.engine.chooseExercise(exercise);
            d.engine.keyDown(13);
            EXPECT_EQ(d.engine.chapter(), chapter);
            EXPECT_EQ(d.engine.exercise(), exercise);
        }
    }
    EXPECT_EQ(d.rows(), std::vector<std::string>(10));
    EXPECT_TRUE(d.effects.take().empty());
}

TEST(Navigation, AMissingExerciseAfterAReadThroughOneWaitsToo)
{
    // A missing file leaves the exercise type as the read-through exercise before it set it.
    const TempCourse course("readthrough-then-missing");
    course.write("exdata/cap1ex1.txt", "2\r\n@Lectio\r\nUbi est Roma?\r\n*\r\n");
    EngineDriver d(course.dir());
    d.engine.start();
    EXPECT_EQ(d.row(1), "Ubi est Roma?");
    d.engine.chooseExercise(2);
    ASSERT_TRUE(d.engine.readThrough());
    d.engine.keyDown(13);
    d.engine.skipLine();
    EXPECT_EQ(d.engine.exercise(), 2);
    EXPECT_EQ(d.rows(), std::vector<std::string>(10));
}

}  // namespace
