// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/solutionfile.h"

#include "core/content/latintext.h"

namespace calventa {

std::vector<SolutionEntry> SolutionFile::entries(const std::vector<std::string> &lines)
{
    std::vector<SolutionEntry> entries;
    size_t n = 0;
    auto next = [&lines, &n] { return n < lines.size() ? LatinText::trimmed(lines[n++]) : std::string(); };
    while (n < lines.size()) {
        SolutionEntry entry;
        // The entry's line is where it starts: for a two-answer entry, that is the marker's own
        // line.
        entry.line = static_cast<int>(n) + 1;
        // The marker is compared untrimmed, so it must be alone on its line; with any blank beside
        // it, it is read as an ordinary answer.
        if (lines[n] == std::string(1, twoAnswerMarker)) {
            ++n;
            entry.twoAnswers = true;
            entry.answer = next();
            entry.alternative = next();
        } else {
            entry.answer = next();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace calventa
