// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace calventa {

class CoursePaths;

// The exercise and solution files of the current exercise. Lists are 1-based as
// in the course format: storedLines[1] is the first stored line.
class Exercise
{
public:
    static constexpr int maxLines = 40;  // 39 stored lines and the end marker
    static constexpr int maxEntries = 100;

    std::array<std::string, maxLines + 1> storedLines;
    int endLine = 1;
    int linePos = 1;
    std::array<std::string, maxEntries + 1> answers;
    std::array<std::string, maxEntries + 1> alternatives;
    int answerPos = 1;
    int type = 0;
    std::string headline;  // the last headline line read; kept when a file gives none
    bool headlineGiven = false;  // the last file read gave a headline line

    // Empties all stored lines.
    void clearLines();
    // Empties every solution entry and its alternate.
    void clearSolutions();

    // The exercise type of a type line: leading blanks, a sign, then the digits up
    // to the first other character; a line that does not begin with a number reads
    // as 0, and isNumber, when asked for, tells the two apart.
    static int typeNumber(const std::string &line, bool *isNumber = nullptr);

    // Both read the whole file; one that exists but can't be read throws CourseError.
    // Lines beyond the 39th stored line and entries beyond the 100th are ignored.
    void loadExercise(const CoursePaths &paths, int chapter, int exercise);
    void loadSolutions(const CoursePaths &paths, int chapter, int exercise);
};

}  // namespace calventa
