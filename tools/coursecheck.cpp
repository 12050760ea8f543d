#include "coursecheck.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Limits of the program's lists.
const int maxStoredLines = 39;      // the end marker takes the 40th place
const int maxSolutionEntries = 100;
const int maxGapsPerLine = 10;      // "#" and "%" together
const int maxNotes = 50;
const int maxTablesPerChapter = 10;
const int pageWindowHeight = 700;

const char twoAnswerMarker = '\xA3';

std::string trimmed(const std::string &text)
{
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 0x20)
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 0x20)
        --end;
    return text.substr(begin, end - begin);
}

char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool isAsciiLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The long vowels: small ä ë ï ö ü ÿ and capital Ä Ë Ï Ö Ü, by their plain vowel.
const std::string plainVowels = "aeiouy";
const std::string smallLong = "\xE4\xEB\xEF\xF6\xFC\xFF";
const std::string capitalLong = "\xC4\xCB\xCF\xD6\xDC";

bool isLongVowel(char c)
{
    return smallLong.find(c) != std::string::npos || capitalLong.find(c) != std::string::npos;
}

// A line's number as the program reads it: blanks first, then digits up to the
// first other byte; no digit at all is "not a number".
bool leadingNumber(const std::string &line, int *value)
{
    size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
        ++i;
    size_t digits = i;
    long number = 0;
    while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9' && number < 100000)
        number = number * 10 + (line[digits++] - '0');
    *value = int(number);
    return digits > i;
}

// Table types: lines of the file and the first solution line.
struct TableLayout
{
    int lines;
    int firstSolution;
};

TableLayout tableLayout(int type)
{
    switch (type) {
    case 1: return {33, 4};
    case 2: case 5: return {44, 23};
    case 3: return {22, 13};
    case 4: return {12, 4};
    case 6: return {14, 9};
    case 7: return {19, 9};
    default: return {0, 0};
    }
}

std::string chapterExercise(const char *prefix, int chapter, int exercise)
{
    return std::string("exdata/") + prefix + std::to_string(chapter) + "ex" + std::to_string(exercise) + ".txt";
}

uint32_t littleEndian(const std::string &bytes, size_t offset, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

} // namespace

std::string CourseProblem::toString() const
{
    std::string text = file;
    if (line > 0)
        text += ":" + std::to_string(line);
    return text + ": " + message;
}

CourseCheck::CourseCheck(std::string courseDirectory) : m_directory(std::move(courseDirectory)) {}

std::vector<std::string> CourseCheck::splitLines(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::string current;
    bool open = false;  // bytes since the last line end
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\x1A')
            break;
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        current += c;
        open = true;
    }
    if (open)
        lines.push_back(current);
    return lines;
}

std::vector<SolutionEntry> CourseCheck::solutionEntries(const std::vector<std::string> &lines)
{
    std::vector<SolutionEntry> entries;
    for (size_t i = 0; i < lines.size(); ++i) {
        SolutionEntry entry;
        entry.line = int(i) + 1;
        if (lines[i] == std::string(1, twoAnswerMarker)) {
            entry.twoAnswers = true;
            entry.first = i + 1 < lines.size() ? trimmed(lines[i + 1]) : std::string();
            entry.second = i + 2 < lines.size() ? trimmed(lines[i + 2]) : std::string();
            i += 2;
        } else {
            entry.first = trimmed(lines[i]);
        }
        entries.push_back(entry);
    }
    return entries;
}

bool CourseCheck::answerAccepts(const std::string &typed, const std::string &expected)
{
    if (typed.size() != expected.size())
        return false;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char t = asciiLower(typed[i]);
        const char s = asciiLower(expected[i]);
        if (t == s)
            continue;
        const size_t small = smallLong.find(s);
        const size_t capital = capitalLong.find(s);
        if (small != std::string::npos) {
            // a plain vowel, or the capital partner (there is none for ÿ)
            if (t == plainVowels[small] || (small < capitalLong.size() && t == capitalLong[small]))
                continue;
        } else if (capital != std::string::npos) {
            if (t == plainVowels[capital] || t == smallLong[capital])
                continue;
        }
        return false;
    }
    return true;
}

int CourseCheck::tableLineCount(int type)
{
    return tableLayout(type).lines;
}

int CourseCheck::exerciseCount(int chapter)
{
    static const int counts[36] = {0,  11, 13, 10, 11, 11, 12, 11, 15, 11, 11, 13, 20,
                                   13, 11, 10, 12, 12, 16, 12, 11, 14, 10, 13, 10, 11,
                                   11, 12, 12, 11, 13, 12, 13, 14, 11, 3};
    return (chapter >= 1 && chapter <= 35) ? counts[chapter] : 0;
}

const std::vector<std::string> &CourseCheck::pageNames()
{
    static const std::vector<std::string> names = {
        "index1", "index2", "gr1", "gr2", "gr3", "gr4", "gr5", "gr5b", "gr6", "gr7", "gr8",
        "gr9", "gr10", "gr10b", "gr11", "gr12", "gr13", "gr14", "gr15", "gr16", "gr17",
        "gr18", "gr19", "gr19b", "gr19c", "gr19d", "gr20", "gr21", "gr21b", "gr22", "gr22b",
        "gr22c", "gr23", "gr23b", "gr23c", "gr23d", "gr24", "gr24b", "gr25", "gr26", "gr27",
        "gr28"};
    return names;
}

std::vector<std::string> CourseCheck::mediaFiles()
{
    std::vector<std::string> files = {"exmedia/Latin2b.TTF", "exmedia/right.MP3", "exmedia/wrong.MP3",
                                      "exmedia/pagina.wav", "exmedia/welcome.wav"};
    for (int chapter = 1; chapter <= 35; ++chapter)
        files.push_back("exmedia/cap" + std::to_string(chapter) + ".wav");
    for (int exercise = 2; exercise <= 20; ++exercise)
        files.push_back("exmedia/exc" + std::to_string(exercise) + ".wav");
    return files;
}

std::vector<CourseProblem> CourseCheck::checkExercise(const std::string &name, const std::string &exercise,
                                                      const std::string &solutionName,
                                                      const std::string &solution, bool solutionExists,
                                                      bool chapterOpener, CourseSummary *summary)
{
    std::vector<CourseProblem> problems;
    auto problem = [&](int line, const std::string &message) { problems.push_back({name, line, message}); };

    const std::vector<std::string> lines = splitLines(exercise);
    int type = 0;
    if (lines.empty() || !leadingNumber(lines[0], &type))
        problem(1, "the first line is not a number: the exercise runs in gap mode");
    const bool readThrough = type == 2;

    if (chapterOpener && (lines.size() < 2 || lines[1].empty() || lines[1][0] != '@'))
        problem(2, "the chapter's headline is taken from line 2, which must begin with \"@\"");

    struct Stored { std::string text; int line; };
    std::vector<Stored> stored;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string text = trimmed(lines[i]);
        if (!text.empty() && text[0] != '@')
            stored.push_back({text, int(i) + 1});
    }
    if (int(stored.size()) > maxStoredLines)
        problem(stored[maxStoredLines].line, std::to_string(stored.size()) + " lines; an exercise holds at most "
                                                 + std::to_string(maxStoredLines));
    if (!stored.empty() && stored.front().text == "*")
        problem(stored.front().line, "the first line is a page break");

    int markers = 0;
    int takers = 0;  // lines that take a model answer in read-through mode
    int groupParts = 0;
    int pageBreaks = 0;
    int waitingText = 0;  // a text line not yet followed by a question
    // The walk shows text lines on its way to the next question: one must follow
    // before the page ends.
    auto endOfPage = [&](const char *where) {
        if (waitingText)
            problem(waitingText, std::string("a text line without a question after it before ") + where);
        waitingText = 0;
    };
    for (const Stored &s : stored) {
        if (s.text == "*") {
            ++pageBreaks;
            if (!readThrough)
                endOfPage("the page break");
            continue;
        }
        ++takers;
        if (readThrough)
            continue;
        if (s.text.find('#') == std::string::npos) {
            if (s.text.find('%') != std::string::npos)
                problem(s.line, "\"%\" in a line without \"#\": it is shown as text and asks nothing");
            if (!waitingText)
                waitingText = s.line;
            continue;
        }
        waitingText = 0;
        int inLine = 0;
        bool groupOpen = false;
        for (char c : s.text) {
            if (c == '#') {
                groupOpen = true;
                ++inLine;
            } else if (c == '%') {
                if (!groupOpen)
                    problem(s.line, "\"%\" before the first \"#\" of its line");
                ++inLine;
                ++groupParts;
            }
        }
        if (inLine > maxGapsPerLine)
            problem(s.line, std::to_string(inLine) + " gaps in one line; a line holds at most "
                                + std::to_string(maxGapsPerLine));
        if (s.text.find('_') != std::string::npos)
            problem(s.line, "\"_\" is the gap placeholder and can't stand as text");
        markers += inLine;
    }
    if (!readThrough)
        endOfPage("the end");

    const int wanted = readThrough ? takers : markers;
    const std::vector<SolutionEntry> entries = solutionEntries(splitLines(solution));
    if (wanted > 0 && !solutionExists) {
        problems.push_back({solutionName, 0, "missing: the exercise's " + std::to_string(wanted)
                                                 + (readThrough ? " lines have no model answers" : " gaps have no answers")});
    } else if (solutionExists) {
        auto solutionProblem = [&](int line, const std::string &message) {
            problems.push_back({solutionName, line, message});
        };
        if (int(entries.size()) > maxSolutionEntries)
            solutionProblem(entries[maxSolutionEntries].line, std::to_string(entries.size())
                                + " entries; a solution file holds at most " + std::to_string(maxSolutionEntries));
        if (int(entries.size()) != wanted)
            solutionProblem(0, std::to_string(entries.size()) + " entries for "
                                   + (readThrough ? std::to_string(wanted) + " lines of a read-through exercise"
                                                  : std::to_string(wanted) + " gaps (\"#\" and \"%\")"));
        const std::vector<std::string> solutionLines = splitLines(solution);
        for (const SolutionEntry &entry : entries) {
            if (entry.twoAnswers && entry.line + 2 > int(solutionLines.size()))
                solutionProblem(entry.line, "a two-answer marker without its two answer lines");
            if (readThrough)
                continue;
            if (entry.first.empty())
                solutionProblem(entry.line, "an empty answer: the gap can only be revealed");
            for (const std::string *answer : {&entry.first, &entry.second}) {
                // Enter, Space and the right arrow submit: an answer is typed as one word.
                const bool typeable = std::all_of(answer->begin(), answer->end(), [](char c) {
                    return isAsciiLetterOrDigit(c) || isLongVowel(c);
                });
                if (!typeable)
                    solutionProblem(entry.line, "\"" + *answer + "\" can't be typed as one answer");
            }
        }
    }

    if (summary) {
        if (readThrough) {
            ++summary->readThroughExercises;
        } else {
            ++summary->gapExercises;
            summary->gaps += markers;
            summary->groupParts += groupParts;
            for (const SolutionEntry &entry : entries)
                summary->twoAnswerEntries += entry.twoAnswers ? 1 : 0;
        }
        summary->pageBreaks += pageBreaks;
    }
    return problems;
}

std::vector<int> CourseCheck::readTableList(const std::string &name, const std::string &bytes,
                                            std::vector<CourseProblem> *problems)
{
    // The list is read number by number: blanks, tabs and line ends before a
    // number are skipped, the rest of its line is ignored, and reading goes on
    // while the file has bytes left.
    std::vector<int> numbers;
    const std::string text = bytes.substr(0, bytes.find('\x1A'));
    size_t pos = 0;
    int line = 1;
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (pos < text.size()) {
        const int blankLine = line;
        while (pos < text.size() && isSpace(text[pos])) {
            if (text[pos] == '\n' || (text[pos] == '\r' && (pos + 1 >= text.size() || text[pos + 1] != '\n')))
                ++line;
            ++pos;
        }
        if (pos >= text.size()) {
            problems->push_back({name, blankLine, "blank lines at the end: the list reads a table 0 there and stops"});
            numbers.push_back(0);
            break;
        }
        size_t end = pos;
        while (end < text.size() && !isSpace(text[end]))
            ++end;
        const std::string word = text.substr(pos, end - pos);
        if (!std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            problems->push_back({name, line, "\"" + word + "\" is not a table number (Invalid numeric input)"});
            break;
        }
        numbers.push_back(std::stoi(word.substr(0, 9)));
        pos = end;
        while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n')
            ++pos;
        if (pos < text.size()) {
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
            ++line;
        }
    }
    if (int(numbers.size()) > maxTablesPerChapter)
        problems->push_back({name, 0, std::to_string(numbers.size()) + " tables; a chapter lists at most "
                                          + std::to_string(maxTablesPerChapter)});
    return numbers;
}

std::vector<CourseProblem> CourseCheck::checkTable(const std::string &name, const std::string &bytes, int *type)
{
    std::vector<CourseProblem> problems;
    const std::vector<std::string> lines = splitLines(bytes);
    int tableType = 0;
    if (lines.empty() || !leadingNumber(lines[0], &tableType)) {
        problems.push_back({name, 1, "the first line is not a table type (Invalid numeric input)"});
        return problems;
    }
    if (type)
        *type = tableType;
    const TableLayout layout = tableLayout(tableType);
    if (layout.lines == 0) {
        problems.push_back({name, 1, "table type " + std::to_string(tableType) + " opens no window"});
        return problems;
    }
    if (int(lines.size()) != layout.lines)
        problems.push_back({name, 0, std::to_string(lines.size()) + " lines; a table of type "
                                         + std::to_string(tableType) + " has " + std::to_string(layout.lines)});
    // Typed text is lowered and trimmed before it is compared, the solution is not.
    for (int i = layout.firstSolution; i <= std::min(int(lines.size()), layout.lines); ++i) {
        const std::string &solution = lines[i - 1];
        const bool upper = std::any_of(solution.begin(), solution.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        if (upper || trimmed(solution) != solution)
            problems.push_back({name, i, "the solution \"" + solution
                                             + "\" can never be matched (capitals or blanks at its ends)"});
    }
    return problems;
}

std::vector<CourseProblem> CourseCheck::checkNotes(const std::string &name, const std::string &bytes, int *pairs)
{
    std::vector<CourseProblem> problems;
    const std::vector<std::string> lines = splitLines(bytes);
    const int count = int(lines.size() + 1) / 2;
    if (pairs)
        *pairs = count;
    if (count > maxNotes)
        problems.push_back({name, 2 * maxNotes + 1, std::to_string(count) + " notes; the program holds at most "
                                                        + std::to_string(maxNotes)});
    if (lines.size() % 2 == 1)
        problems.push_back({name, int(lines.size()), "the last key has no replacement line"});
    for (size_t i = 0; i < lines.size(); i += 2) {
        // The key's last character is never compared, and no typed answer is empty.
        if (lines[i].size() < 2)
            problems.push_back({name, int(i) + 1, "a key of fewer than two characters never matches"});
    }
    return problems;
}

std::string CourseCheck::resolve(const std::string &relative) const
{
    // Course directories come from discs made on a case-blind system.
    fs::path path(m_directory);
    std::stringstream parts(relative);
    std::string part;
    while (std::getline(parts, part, '/')) {
        fs::path exact = path / part;
        std::error_code error;
        if (fs::exists(exact, error)) {
            path = exact;
            continue;
        }
        bool found = false;
        std::string lowered = part;
        std::transform(lowered.begin(), lowered.end(), lowered.begin(), asciiLower);
        for (const fs::directory_entry &entry : fs::directory_iterator(path, error)) {
            std::string candidate = entry.path().filename().string();
            std::transform(candidate.begin(), candidate.end(), candidate.begin(), asciiLower);
            if (candidate == lowered) {
                path = entry.path();
                found = true;
                break;
            }
        }
        if (!found)
            return std::string();
    }
    return path.string();
}

bool CourseCheck::exists(const std::string &relative) const
{
    return !resolve(relative).empty();
}

std::string CourseCheck::read(const std::string &relative) const
{
    std::ifstream in(resolve(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void CourseCheck::checkExercises(std::vector<CourseProblem> &problems)
{
    for (int chapter = 1; chapter <= 35; ++chapter) {
        for (int exercise = 1; exercise <= 20; ++exercise) {
            const std::string name = chapterExercise("cap", chapter, exercise);
            if (!exists(name)) {
                if (exercise == 1)
                    problems.push_back({name, 0, "missing: the chapter has no headline and nothing to work"});
                continue;
            }
            if (exercise > exerciseCount(chapter)) {
                problems.push_back({name, 0, "never shown: chapter " + std::to_string(chapter) + " has "
                                                 + std::to_string(exerciseCount(chapter)) + " exercises"});
                continue;
            }
            const std::string solutionName = chapterExercise("sol", chapter, exercise);
            const bool solutionExists = exists(solutionName);
            const std::string exerciseBytes = read(name);
            const std::string solutionBytes = solutionExists ? read(solutionName) : std::string();
            std::vector<CourseProblem> found = checkExercise(name, exerciseBytes, solutionName, solutionBytes,
                                                             solutionExists, exercise == 1, &m_summary);
            problems.insert(problems.end(), found.begin(), found.end());
            ++m_summary.exercisesPerChapter[chapter];

            int type = 0;
            const std::vector<std::string> lines = splitLines(exerciseBytes);
            if (!lines.empty() && leadingNumber(lines[0], &type) && type == 2)
                continue;
            for (const SolutionEntry &entry : solutionEntries(splitLines(solutionBytes))) {
                m_gapAnswers.push_back(entry.first);
                if (entry.twoAnswers)
                    m_gapAnswers.push_back(entry.second);
            }
        }
    }
    if (exists("exdata/notae.txt")) {
        std::vector<CourseProblem> found = checkNotes("exdata/notae.txt", read("exdata/notae.txt"), &m_summary.notes);
        problems.insert(problems.end(), found.begin(), found.end());
    }
}

void CourseCheck::checkTables(std::vector<CourseProblem> &problems)
{
    std::map<int, int> typeOfTable;
    for (int chapter = 1; chapter <= 35; ++chapter) {
        const std::string name = "exdata/cap" + std::to_string(chapter) + "app.txt";
        if (!exists(name))
            continue;
        ++m_summary.tableLists;
        for (int number : readTableList(name, read(name), &problems)) {
            const std::string table = "exdata/tab" + std::to_string(number) + ".txt";
            if (!exists(table)) {
                problems.push_back({name, 0, table + " is missing: the chapter's tables stop there"});
                break;
            }
            if (typeOfTable.count(number))
                continue;
            int type = 0;
            std::vector<CourseProblem> found = checkTable(table, read(table), &type);
            problems.insert(problems.end(), found.begin(), found.end());
            typeOfTable[number] = type;
            ++m_summary.tablesByType[type];
        }
    }
}

void CourseCheck::checkMargins(std::vector<CourseProblem> &problems)
{
    const std::string directory = resolve("exmarg");
    if (directory.empty())
        return;
    std::error_code error;
    for (const fs::directory_entry &entry : fs::directory_iterator(directory, error)) {
        const std::string name = "exmarg/" + entry.path().filename().string();
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ++m_summary.marginNotes;
        // A margin note that is not rich text is shown as plain text, codes and all.
        int depth = 0;
        bool balanced = true;
        for (size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\\') {
                ++i;
            } else if (bytes[i] == '{') {
                ++depth;
            } else if (bytes[i] == '}' && --depth < 0) {
                balanced = false;
            }
        }
        if (bytes.compare(0, 5, "{\\rtf") != 0 || !balanced || depth != 0)
            problems.push_back({name, 0, "not well-formed rich text: it would show as plain text"});
    }
}

void CourseCheck::checkPages(std::vector<CourseProblem> &problems)
{
    for (const std::string &page : pageNames()) {
        const std::string name = "expages/" + page + ".bmp";
        if (!exists(name)) {
            problems.push_back({name, 0, "missing: its menu item shows nothing"});
            continue;
        }
        const std::string bytes = read(name);
        if (bytes.size() < 30 || bytes.compare(0, 2, "BM") != 0) {
            problems.push_back({name, 0, "not a bitmap"});
            continue;
        }
        ++m_summary.pages;
        const int32_t height = int32_t(littleEndian(bytes, 22, 4));
        if (std::abs(height) > pageWindowHeight)
            ++m_summary.tallPages;
        if (littleEndian(bytes, 28, 2) == 24)
            ++m_summary.pages24Bit;
    }
}

void CourseCheck::checkMedia(std::vector<CourseProblem> &problems)
{
    for (const std::string &name : mediaFiles()) {
        if (!exists(name)) {
            problems.push_back({name, 0, "missing"});
            continue;
        }
        const std::string head = read(name).substr(0, 12);
        const std::string suffix = name.substr(name.size() - 4);
        bool ok = true;
        if (suffix == ".wav")
            ok = head.size() == 12 && head.compare(0, 4, "RIFF") == 0 && head.compare(8, 4, "WAVE") == 0;
        else if (suffix == ".MP3")
            ok = head.compare(0, 3, "ID3") == 0
                 || (head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF
                     && (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0);
        else if (suffix == ".TTF")
            ok = head.compare(0, 4, std::string("\0\1\0\0", 4)) == 0 || head.compare(0, 4, "true") == 0;
        if (!ok)
            problems.push_back({name, 0, "not a " + suffix.substr(1) + " file"});
    }
}

std::vector<CourseProblem> CourseCheck::run()
{
    m_summary = CourseSummary();
    m_gapAnswers.clear();
    std::vector<CourseProblem> problems;
    if (!fs::is_directory(m_directory)) {
        problems.push_back({m_directory, 0, "not a course directory"});
        return problems;
    }
    checkExercises(problems);
    checkTables(problems);
    checkMargins(problems);
    checkPages(problems);
    checkMedia(problems);
    return problems;
}

std::vector<std::string> CourseCheck::notesInUse()
{
    if (m_gapAnswers.empty())
        run();
    std::vector<std::string> used;
    const std::vector<std::string> lines = splitLines(read("exdata/notae.txt"));
    for (size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i].size() < 2)
            continue;
        const std::string typed = lines[i].substr(0, lines[i].size() - 1);
        const std::string &replacement = lines[i + 1];
        const bool needed = std::any_of(m_gapAnswers.begin(), m_gapAnswers.end(), [&](const std::string &answer) {
            return !answerAccepts(typed, answer) && answerAccepts(replacement, answer);
        });
        if (needed)
            used.push_back(typed);
    }
    return used;
}
