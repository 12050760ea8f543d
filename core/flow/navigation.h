// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace calventa {

// The chapter and exercise the learner is on.
class Navigation
{
public:
    static constexpr int chapterCount = 35;
    static constexpr int maxExercises = 20;
    static const std::array<int, chapterCount + 1> exercisesPerChapter;  // 1-based: exercises per chapter

    int chapter = 1;
    int exercise = 1;
    int exerciseCount = 11;
    bool welcomePlaying = false;

    static int exercisesIn(int chapter);
    // The voice that announces the current exercise: the chapter's for
    // exercise 1, the exercise number's (the same in every chapter) otherwise.
    std::string voiceName() const;
    // Steps to the next exercise; true when that leaves the chapter, in which
    // case chapter is the next one (after the last comes the first).
    bool stepExercise();
};

}  // namespace calventa
