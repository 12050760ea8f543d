#include "core/content/exercise.h"

#include "core/content/coursepaths.h"
#include "core/content/latintext.h"
#include "core/content/linereader.h"

#include <climits>

namespace calventa {

namespace {

const char twoAnswerMarker[] = "\xA3";

} // namespace

int Exercise::typeNumber(const std::string &line)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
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
    headlineGiven = false;
    endLine = 1;
    const std::string path = paths.find(CoursePaths::exerciseFile(chapter, exercise));
    if (path.empty())
        return;
    const std::vector<std::string> lines = LineReader::readLines(path);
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
    const std::vector<std::string> lines = LineReader::readLines(path);
    // A read past the end of the file, after a marker on one of the last lines, gives an empty line.
    size_t n = 0;
    auto next = [&lines, &n] { return n < lines.size() ? LatinText::trimmed(lines[n++]) : std::string(); };
    for (size_t i = 1; i <= maxEntries && n < lines.size(); ++i) {
        if (lines[n] == twoAnswerMarker) {
            ++n;
            answers[i] = next();
            alternatives[i] = next();
        } else {
            answers[i] = next();
        }
    }
    answerPos = 1;
}

} // namespace calventa
