// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tables/tablelist.h"

#include "core/content/courseerror.h"
#include "core/content/coursepaths.h"
#include "core/content/linereader.h"
#include "core/ports/effects.h"
#include "core/ports/screenmodel.h"
#include "core/tables/tablelayout.h"

#include <climits>

namespace calventa {

namespace {

// Byte 0x1A, the DOS end-of-file mark, ends the text even when more bytes follow it.
constexpr char endOfFile = '\x1A';

bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool atEnd(const std::string &bytes, size_t pos) { return pos >= bytes.size() || bytes[pos] == endOfFile; }

// Moves pos past the next line end (CR LF, LF or a lone CR), or to the end.
void skipLine(const std::string &bytes, size_t &pos)
{
    while (!atEnd(bytes, pos) && bytes[pos] != '\r' && bytes[pos] != '\n')
        ++pos;
    if (atEnd(bytes, pos))
        return;
    if (bytes[pos] == '\r' && pos + 1 < bytes.size() && bytes[pos + 1] == '\n')
        ++pos;
    ++pos;
}

}  // namespace

// Given "  12 x", the function returns 12 and leaves pos on the blank after "12". A lone "+"
// throws. The text "-2147483648" is accepted, because the loop allows INT_MAX + 1 while digits are
// being added. The text "2147483648" passes the loop but fails the final range check.
int TableList::readNumber(const std::string &bytes, size_t &pos)
{
    while (!atEnd(bytes, pos) && isSeparator(bytes[pos]))
        ++pos;
    const size_t begin = pos;
    while (!atEnd(bytes, pos) && !isSeparator(bytes[pos]))
        ++pos;
    const std::string word = bytes.substr(begin, pos - begin);
    if (word.empty())
        return 0;
    size_t i = (word[0] == '+' || word[0] == '-') ? 1 : 0;
    if (i == word.size())
        throw CourseError("Invalid numeric input");
    long long value = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            throw CourseError("Invalid numeric input");
        value = value * 10 + (word[i] - '0');
        // Stopping here keeps value far from the long long limit, however many digits follow.
        if (value > static_cast<long long>(INT_MAX) + 1)
            throw CourseError("Invalid numeric input");
    }
    if (word[0] == '-')
        value = -value;
    if (value > INT_MAX || value < INT_MIN)
        throw CourseError("Invalid numeric input");
    return static_cast<int>(value);
}

void TableList::load(const CoursePaths &paths, int chapter, ScreenModel &screen)
{
    // State is cleared before the existence check. A chapter without a list therefore ends with
    // count 0 and TAB disabled.
    count = 0;
    numbers.fill(0);
    screen.tabEnabled = false;
    const std::string name = CoursePaths::tableListFile(chapter);
    if (!paths.exists(name))
        return;
    screen.tabEnabled = true;
    const std::string bytes = LineReader::readFile(paths.path(name));
    size_t pos = 0;
    // The list holds ten numbers; later lines are not read.
    while (!atEnd(bytes, pos) && count < maxTables) {
        const int number = readNumber(bytes, pos);
        // The pre-increment puts the first number at position 1, leaving [0] unused. If readNumber
        // throws, count and the earlier numbers remain, and TAB stays enabled.
        numbers[static_cast<size_t>(++count)] = number;
        skipLine(bytes, pos);
    }
}

void TableList::showAll(const CoursePaths &paths, Effects &effects)
{
    // The count is read once: a table shown may not change the walk.
    const int total = count;
    for (int i = 1; i <= total; ++i) {
        // currentPath is set before the existence check, so after a missing file it holds that
        // file's path.
        const std::string name = CoursePaths::tableFile(numbers[static_cast<size_t>(i)]);
        currentPath = paths.path(name);
        if (!paths.exists(name))
            return;
        const std::string bytes = LineReader::readFile(currentPath);
        size_t pos = 0;
        // Only the type is read here; the table window reads the whole file itself. A type with no
        // layout is skipped, and the walk goes on.
        const int tableType = readNumber(bytes, pos);
        if (TableLayout::forType(tableType))
            effects.showTable(tableType, currentPath);
    }
}

}  // namespace calventa
