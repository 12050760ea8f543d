// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace calventa {

// One entry of a solution file: the answer a gap expects, the second answer a
// two-answer entry also accepts, and the 1-based line the entry starts on.
struct SolutionEntry
{
    std::string answer;
    std::string alternative;
    bool twoAnswers = false;
    int line = 0;

    bool operator==(const SolutionEntry &other) const
    {
        return answer == other.answer && alternative == other.alternative && twoAnswers == other.twoAnswers &&
               line == other.line;
    }
};

// The entries of a solution file, one a line: a line that is exactly the marker
// 0xA3 makes one entry of the two lines after it. Answers are trimmed; the
// marker is not, so with a blank beside it it is an answer.
class SolutionFile
{
public:
    static constexpr char twoAnswerMarker = '\xA3';

    // Every entry of the lines, in order. A marker on one of the last two lines
    // reads the lines past the end as empty answers.
    static std::vector<SolutionEntry> entries(const std::vector<std::string> &lines);
};

}  // namespace calventa
