// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/coursepaths.h"
#include "core/content/exercise.h"
#include "core/content/notes.h"
#include "core/content/rtfreader.h"
#include "core/flow/navigation.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace calventa;

namespace {

// Every content file of the bundled course loads, when the course has been built.
TEST(SampleCourse, EveryExerciseLoads)
{
    // CALVENTA_BUILT_COURSE is a path given when the test is built, and the course need not have
    // been built there, so without its exdata folder the test skips rather than fails.
    const std::string dir = CALVENTA_BUILT_COURSE;
    if (!std::filesystem::is_directory(dir + "/exdata"))
        GTEST_SKIP() << "no built course at " << dir << " (build the 'course' target)";
    const CoursePaths paths(dir);
    Notes notes;
    ASSERT_NO_THROW(notes.load(paths));
    EXPECT_GT(notes.count, 0);

    int exercises = 0;
    // Chapters run from 1 to 35, and exercisesPerChapter is indexed by the chapter number itself,
    // so chapter 12 reads element 12.
    for (int chapter = 1; chapter <= 35; ++chapter) {
        for (int number = 1; number <= Navigation::exercisesPerChapter[static_cast<size_t>(chapter)]; ++number) {
            // An exercise without its file is passed over and not counted, but one that is present
            // must also have a solution file.
            if (!paths.exists(CoursePaths::exerciseFile(chapter, number)))
                continue;
            SCOPED_TRACE("chapter " + std::to_string(chapter) + " exercise " + std::to_string(number));
            ++exercises;
            Exercise exercise;
            ASSERT_NO_THROW(exercise.loadExercise(paths, chapter, number));
            ASSERT_NO_THROW(exercise.loadSolutions(paths, chapter, number));
            EXPECT_GT(exercise.endLine, 1);
            EXPECT_FALSE(exercise.headline.empty());
            EXPECT_TRUE(paths.exists(CoursePaths::solutionFile(chapter, number)));
            // find gives an empty path when the margin note is absent, so only notes that exist
            // are parsed, and each of those must hold some text.
            const std::string margin = paths.find(CoursePaths::marginFile(chapter, number));
            if (!margin.empty()) {
                RichText note;
                ASSERT_NO_THROW(note = RtfReader::readFile(margin));
                EXPECT_FALSE(note.plainText().empty());
            }
        }
    }
    EXPECT_GT(exercises, 0);
}

}  // namespace
