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
    EXPECT_EQ(d.engine.screen.headline, "Prima pars");
    EXPECT_EQ(d.engine.screen.subheader, "Exercitium 1");
    EXPECT_EQ(d.engine.screen.enabledExerciseButtons, 11);
    EXPECT_FALSE(d.engine.navigation.welcomePlaying);
    // The next change of exercise has its voice.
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
        EXPECT_EQ(d.engine.screen.subheader, "Exercitium " + std::to_string(c.exercise));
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
        EXPECT_EQ(d.engine.navigation.chapter, c.chapter);
        EXPECT_EQ(d.engine.navigation.exercise, 1);
        EXPECT_EQ(d.engine.navigation.exerciseCount, c.buttons);
        EXPECT_EQ(d.engine.screen.enabledExerciseButtons, c.buttons);
        EXPECT_EQ(d.engine.screen.subheader, "Exercitium 1");
    }
    // Chapter 2's headline comes from the headline line of its first exercise.
    EXPECT_EQ(d.engine.screen.headline, "Caput secundum");
    // A button beyond the chapter's count can't be clicked.
    d.engine.chooseExercise(14);
    EXPECT_EQ(d.engine.navigation.exercise, 1);
}

TEST(Navigation, CapButtonsStopAtTheirLimits)
{
    EngineDriver d;
    d.open(35, 1);
    d.engine.nextChapter();
    EXPECT_EQ(d.engine.navigation.chapter, 35);
    d.engine.previousChapter();
    EXPECT_EQ(d.engine.navigation.chapter, 34);
    EXPECT_EQ(d.engine.navigation.exerciseCount, 11);

    d.open(1, 1);
    d.engine.keyDown('X');
    const std::vector<std::string> before = d.rows();
    d.engine.previousChapter();
    EXPECT_EQ(d.engine.navigation.chapter, 1);
    EXPECT_TRUE(d.effects.take().empty());  // no reload, no sound
    EXPECT_EQ(d.rows(), before);
    EXPECT_EQ(d.engine.rows.typed, "x");
    d.engine.nextChapter();
    EXPECT_EQ(d.engine.navigation.chapter, 2);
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
        EXPECT_TRUE(d.engine.cycle.pageDone);  // the end marker waits for a key
        d.effects.take();
        d.engine.keyDown(' ');
        EXPECT_EQ(d.engine.navigation.chapter, c.nextChapter);
        EXPECT_EQ(d.engine.navigation.exercise, 1);
        EXPECT_EQ(d.engine.screen.enabledExerciseButtons, c.buttons);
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
    EXPECT_EQ(d.engine.navigation.exercise, 1);
    EXPECT_EQ(d.engine.screen.subheader, "Exercitium 1");
    EXPECT_EQ(d.engine.screen.headline, "Headline");  // kept as it was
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
            EXPECT_EQ(d.engine.navigation.chapter, chapter);
            EXPECT_EQ(d.engine.navigation.exercise, exercise);
        }
    }
    EXPECT_EQ(d.rows(), std::vector<std::string>(10));
    EXPECT_TRUE(d.effects.take().empty());
    // A read-through type left from an earlier exercise does not run on either.
    d.engine.exercise.type = 2;
    d.engine.chooseExercise(2);
    d.engine.keyDown(13);
    d.engine.skipLine();
    EXPECT_EQ(d.engine.navigation.exercise, 2);
}

} // namespace
