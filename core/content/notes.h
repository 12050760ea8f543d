// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>

namespace calventa {

class CoursePaths;

// The notes file: pairs of lines, a key and the answer that stands for it.
class Notes
{
public:
    static constexpr int maxPairs = 50;

    std::array<std::string, maxPairs + 1> keys;
    std::array<std::string, maxPairs + 1> answers;
    int count = 0;

    // Missing file: nothing changes. Lines are taken whole, two by two; pairs
    // beyond the 50th are ignored. Throws CourseError when the file can't be read.
    void load(const CoursePaths &paths);
    // The answer of the last pair whose key, less its last character, equals the
    // typed answer byte for byte; empty when none does.
    std::string lookup(const std::string &answer) const;
};

}  // namespace calventa
