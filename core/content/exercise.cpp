// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/exercise.h"

#include "core/content/coursepaths.h"
#include "core/content/latintext.h"
#include "core/content/linereader.h"
#include "core/content/solutionfile.h"

#include <algorithm>
#include <climits>

namespace calventa {

// " -12abc" reads as -12 with isNumber true; "x5" and a lone "+" read as 0 with isNumber false.
int Exercise::typeNumber(const std::string &line, bool *isNumber)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    if (isNumber)
        *isNumber = i < line.size() && line[i] >= '0' && line[i] <= '9';
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        // Checked after each digit, so value never grows past INT_MAX * 10 + 9 and can't overflow
        // long long.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;  // saturated: any such type is the gap mode
    }
    return static_cast<int>(negative ? -value : value);
}

void Exercise::clearLines()
{
    for (std::string &line : storedLines)
        line.clear();
}

void Exercise::clearSolutions()
{
    for (std::string &entry : answers)
        entry.clear();
    for (std::string &entry : alternatives)
        entry.clear();
}

void Exercise::loadExercise(const CoursePaths &paths, int chapter, int exercise)
{
    // Reset before the file is looked up, so a missing file leaves no headline flag and no stored
    // lines in range, while the other fields keep their values.
    headlineGiven = false;
    endLine = 1;
    const std::string path = paths.find(CoursePaths::exerciseFile(chapter, exercise));
    if (path.empty())
        return;
    const std::vector<std::string> lines = LineReader::readLines(path);
    // The first line is the type line; an empty file gives type 0.
    type = lines.empty() ? 0 : typeNumber(lines.front());
    for (size_t n = 1; n < lines.size(); ++n) {
        const std::string line = LatinText::trimmed(lines[n]);
        if (line.empty())
            continue;
        if (line.front() == '@') {
            headline = line.substr(1);
            headlineGiven = true;
            continue;
        }
        // Lines beyond the list's room are dropped; headline lines after them still count.
        if (endLine < maxLines)
            storedLines[static_cast<size_t>(endLine++)] = line;
    }
    // endLine ends one past the last stored line and takes the end marker: three stored lines fill
    // 1 to 3 and put "*" at 4. With the list full, endLine is 40, the array's last index.
    storedLines[static_cast<size_t>(endLine)] = "*";
    linePos = 1;
}

void Exercise::loadSolutions(const CoursePaths &paths, int chapter, int exercise)
{
    // Entries the current file does not have are empty, never left from an earlier exercise.
    clearSolutions();
    const std::string path = paths.find(CoursePaths::solutionFile(chapter, exercise));
    if (path.empty())
        return;
    const std::vector<SolutionEntry> entries = SolutionFile::entries(LineReader::readLines(path));
    // SolutionFile's entries are 0-based; they go to indices 1 to kept.
    const size_t kept = std::min(entries.size(), static_cast<size_t>(maxEntries));
    for (size_t i = 1; i <= kept; ++i) {
        answers[i] = entries[i - 1].answer;
        alternatives[i] = entries[i - 1].alternative;
    }
    // Reset only when a solution file was found.
    answerPos = 1;
}

}  // namespace calventa
