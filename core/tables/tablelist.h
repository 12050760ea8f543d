// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace calventa {

class CoursePaths;
class Effects;
struct ScreenModel;

// The chapter's table list and the walk through its tables.
class TableList
{
public:
    static constexpr int maxTables = 10;

    int count = 0;
    std::array<int, maxTables + 1> numbers{};  // positions 1..10
    std::string currentPath;

    // Reads the chapter's list file; TAB is enabled exactly when it exists.
    // Throws CourseError "Invalid numeric input" at a line whose first word is
    // not a number, keeping the numbers before it.
    void load(const CoursePaths &paths, int chapter, ScreenModel &screen);
    // Shows the listed tables one after another; a missing table file ends the walk.
    void showAll(const CoursePaths &paths, Effects &effects);

    // The number at pos: blanks, tabs and line ends before it are skipped, the
    // word up to the next blank, tab or line end must be a whole decimal
    // number; nothing left gives 0. pos ends after the word.
    static int readNumber(const std::string &bytes, size_t &pos);
};

}  // namespace calventa
