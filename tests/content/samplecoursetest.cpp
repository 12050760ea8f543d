/*
 * Loads the built sample course end to end. First come the notes, then every chapter from 1 to 35
 * and each exercise number up to Engine::pensumtable for that chapter. For each exercise it loads
 * the exercise and solution files and any margin note, read through RtfReader. Exercise numbers
 * without a file are passed over, and the whole test is skipped when the course directory has no
 * exdata folder.
 */
#include "content/coursepaths.h"
#include "content/exercise.h"
#include "content/notes.h"
#include "content/rtfreader.h"
#include "flow/engine.h"
#include "flow/screenmodel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every content file of the bundled course loads, when the course has been built.
TEST(SampleCourse, EveryExerciseLoads)
{
    // CALVENTA_BUILT_COURSE is a path fixed at compile time, so the test only runs once the course
    // target has produced exdata there.
    const std::string dir = CALVENTA_BUILT_COURSE;
    if (!std::filesystem::is_directory(dir + "/exdata"))
        GTEST_SKIP() << "no built course at " << dir << " (build the 'course' target)";
    const CoursePaths paths(dir);
    Notes notes;
    ASSERT_NO_THROW(notes.loadnotae(paths));
    EXPECT_GT(notes.notaecount, 0);

    int exercises = 0;
    for (int chapter = 1; chapter <= 35; ++chapter) {
        for (int pensum = 1; pensum <= Engine::pensumtable[static_cast<size_t>(chapter)]; ++pensum) {
            if (!paths.exists(CoursePaths::exerciseFile(chapter, pensum)))
                continue;
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " exercise " + std::to_string(pensum));
            ++exercises;
            Exercise exercise;
            ScreenModel screen;
            ASSERT_NO_THROW(exercise.loadexc(paths, chapter, pensum, screen));
            ASSERT_NO_THROW(exercise.loadsol(paths, chapter, pensum));
            EXPECT_GT(exercise.questionend, 1);
            EXPECT_FALSE(exercise.headline.empty());
            EXPECT_TRUE(paths.exists(CoursePaths::solutionFile(chapter, pensum)));
            const std::string margin = paths.find(CoursePaths::marginFile(chapter, pensum));
            // An empty result from find is taken as no margin note for this exercise, so margin
            // notes are optional.
            if (!margin.empty()) {
                RichText note;
                ASSERT_NO_THROW(note = RtfReader::readFile(margin));
                EXPECT_FALSE(note.plainText().empty());
            }
        }
    }
    EXPECT_GT(exercises, 0);
}

} // namespace
