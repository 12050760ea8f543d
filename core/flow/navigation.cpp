// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/flow/navigation.h"

#include "core/content/coursepaths.h"

namespace calventa {

// Index 0 is a placeholder so that a chapter number indexes its own count directly; entries 1 to
// 35 hold each chapter's exercise count.
const std::array<int, Navigation::chapterCount + 1> Navigation::exercisesPerChapter = {
    0,  11, 13, 10, 11, 11, 12, 11, 15, 11, 11, 13, 20, 13, 11, 10, 12, 12,
    16, 12, 11, 14, 10, 13, 10, 11, 11, 12, 12, 11, 13, 12, 13, 14, 11, 3};

int Navigation::exercisesIn(int chapter)
{
    // A chapter outside 1 to 35 counts 0 exercises, so stepExercise always leaves it.
    return chapter >= 1 && chapter <= chapterCount ? exercisesPerChapter[static_cast<size_t>(chapter)] : 0;
}

std::string Navigation::voiceName() const
{
    if (exercise == 1)
        return CoursePaths::soundFile("cap" + std::to_string(chapter) + ".wav");
    return CoursePaths::soundFile("exc" + std::to_string(exercise) + ".wav");
}

bool Navigation::stepExercise()
{
    ++exercise;
    if (exercise <= exercisesIn(chapter))
        return false;
    // Wraps to the first chapter: 35 % 35 + 1 = 1, while chapter 12 gives 13. The exercise number
    // is not reset here; Engine::enterChapter sets it to 1.
    chapter = chapter % chapterCount + 1;
    return true;
}

}  // namespace calventa
