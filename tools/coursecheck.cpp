// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/coursecheck.h"

#include "core/checking/answerrule.h"
#include "core/checking/gapline.h"
#include "core/content/courseerror.h"
#include "core/content/coursepaths.h"
#include "core/content/exercise.h"
#include "core/content/latintext.h"
#include "core/content/linereader.h"
#include "core/content/notes.h"
#include "core/content/rtfreader.h"
#include "core/content/solutionfile.h"
#include "core/content/textdecoder.h"
#include "core/flow/navigation.h"
#include "core/flow/questioncycle.h"
#include "core/pages/bitmapfile.h"
#include "core/pages/pagegeometry.h"
#include "core/pages/pagetable.h"
#include "core/tables/tablelayout.h"
#include "core/tables/tablelist.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace calventa {

namespace fs = std::filesystem;

namespace {

// Limits of the program's lists.
const int maxStoredLines = Exercise::maxLines - 1;  // the end marker takes the last place
// Each limit below caps how many items the program keeps, so the checks report the first item past
// it rather than a count alone.
const int maxSolutionEntries = Exercise::maxEntries;
const int maxGapsPerLine = GapLine::maxPlaceholders;
const int maxNotes = Notes::maxPairs;
const int maxTablesPerChapter = TableList::maxTables;

// Trims with the program's own text helper, so a finding about blanks agrees with what the program
// itself compares.
std::string trimmed(const std::string &text) { return LatinText::trimmed(text); }

// Enter, Space and the right arrow submit, so an answer is typed as one word of
// letters, digits and long vowels.
bool typeableInAnswer(char c)
{
    // A blank, a hyphen or any punctuation fails this test. Callers apply it with std::all_of, so
    // an empty answer passes here and is judged separately.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           LatinText::isLongVowel(static_cast<unsigned char>(c));
}

bool isReadThrough(const std::vector<std::string> &exerciseLines)
{
    // An empty file is never read-through; only the type number on the first line decides, and
    // every other line is ignored.
    return !exerciseLines.empty() && Exercise::typeNumber(exerciseLines[0]) == QuestionCycle::readThrough;
}

// A content name of the program ("\exdata\cap1ex1.txt") as findings name it:
// relative to the course directory, with '/' between folders.
std::string relativeName(const std::string &contentName)
{
    // Leading backslashes are dropped, and std::min keeps substr in range: a name made only of
    // backslashes has no non-backslash position, so it becomes the empty string.
    std::string name = contentName.substr(std::min(contentName.find_first_not_of('\\'), contentName.size()));
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

// Table types: lines of the file and the first solution line, as the table
// windows read them.
struct TableShape
{
    // The number of lines the table file must have; 0 marks a type the layout table does not know.
    int lines;
    // A 1-based line number: checkTable reads this line as lines[firstSolution - 1].
    int firstSolution;
};

// tableLineCount and checkTable both rely on {0, 0} for an unknown type, so a zero line count is
// the sign that the type is unknown.
TableShape tableLayout(int type)
{
    const TableLayout *layout = TableLayout::forType(type);
    if (!layout)
        return {0, 0};
    return {layout->lineCount(), layout->firstSolutionLine()};
}

// The 1-based line of a byte offset: CR LF, a lone LF and a lone CR end lines.
int lineAt(const std::string &bytes, size_t pos)
{
    int line = 1;
    // The loop also stops at the end of bytes, so a pos past the end gives the last line plus one
    // for each trailing line end.
    for (size_t i = 0; i < pos && i < bytes.size(); ++i) {
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n')))
            ++line;
    }
    return line;
}

// Said of a file saved as UTF-8, with what of it the course's bytes can't hold.
std::string utf8Finding(const std::string &text, const TextDecoder::Result &decoding)
{
    // The base message always holds. The clause about unreadable characters is added only when the
    // decoder counted some.
    std::string message = "saved as UTF-8: the program reads it as UTF-8, long vowels and all";
    // Picks the singular or plural noun. Example: counted(1, ...) gives "1 character outside
    // Latin-1" and counted(3, ...) gives "3 characters outside Latin-1".
    const auto counted = [](std::size_t count, const std::string &one, const std::string &many) {
        return std::to_string(count) + " " + (count == 1 ? one : many);
    };
    std::string unreadable;
    if (decoding.outsideLatin1)
        unreadable = counted(decoding.outsideLatin1, "character outside Latin-1", "characters outside Latin-1");
    // Both kinds can occur in one file and are then joined with "and".
    if (decoding.malformed)
        unreadable +=
            (unreadable.empty() ? "" : " and ") +
            counted(decoding.malformed, "place with bytes that are not UTF-8", "places with bytes that are not UTF-8");
    // The verb agrees with the sum of both counts. Example: 2 outside Latin-1 plus 1 malformed
    // gives "... and 1 place with bytes that are not UTF-8 show as a currency sign".
    if (!unreadable.empty())
        message += ", but " + unreadable + (decoding.outsideLatin1 + decoding.malformed == 1 ? " shows" : " show") +
                   " as a currency sign (the first on line " + std::to_string(lineAt(text, decoding.firstStandIn)) +
                   ")";
    return message;
}

// A text file's bytes as the program's readers take them; a file saved as
// UTF-8 is said so once, for the whole file.
std::string programText(const std::string &name, const std::string &bytes, std::vector<CourseProblem> &problems)
{
    // Default-constructed so the decoder can fill it. The utf8 flag decides the one warning for
    // the whole file.
    TextDecoder::Result decoding;
    std::string text = LineReader::decoded(bytes, &decoding);
    if (decoding.utf8)
        problems.push_back({name, 0, utf8Finding(text, decoding), true});
    return text;
}

// Assembles size bytes from offset as a little-endian integer, starting with the highest byte.
// Example: bytes 0x10 0x02 with size 2 give 0x0210, which is 528. It expects size bytes to exist
// from offset on.
uint32_t littleEndian(const std::string &bytes, size_t offset, int size)
{
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

}  // namespace

// Formats a finding as "file:line: error: message". The ":line" part is left out when line is 0,
// which marks a finding about the whole file.
std::string CourseProblem::toString() const
{
    std::string text = file;
    if (line > 0)
        text += ":" + std::to_string(line);
    return text + (warning ? ": warning: " : ": error: ") + message;
}

// The directory is kept as given; resolve joins it with relative names using '/'.
CourseCheck::CourseCheck(std::string courseDirectory) : m_directory(std::move(courseDirectory)) {}

// These static helpers give the check the program's own line splitting, table layouts and exercise
// counts, so the tool and the program agree.
std::vector<std::string> CourseCheck::splitLines(const std::string &bytes) { return LineReader::split(bytes); }

int CourseCheck::tableLineCount(int type) { return tableLayout(type).lines; }

int CourseCheck::exerciseCount(int chapter) { return Navigation::exercisesIn(chapter); }

// Built on the first call and reused afterwards. PageTable can list a page under several menu
// entries, and only its first appearance is kept.
const std::vector<std::string> &CourseCheck::pageNames()
{
    // Each page once, in menu order.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> pages;
        for (const PageEntry &entry : PageTable::entries()) {
            // A linear search per entry; the order of first appearance gives the menu order.
            if (std::find(pages.begin(), pages.end(), entry.page) == pages.end())
                pages.push_back(entry.page);
        }
        return pages;
    }();
    return names;
}

// The list holds the font, the four cue sounds, one voice per chapter and one per exercise number
// from 2 to maxExercises. checkMedia tells the font apart by this exact name and tells sounds
// apart by a case-sensitive suffix.
std::vector<std::string> CourseCheck::mediaFiles()
{
    std::vector<std::string> files = {"exmedia/Latin2b.TTF"};
    for (const char *cue : {"right.MP3", "wrong.MP3", "pagina.wav", "welcome.wav"})
        files.push_back(relativeName(CoursePaths::soundFile(cue)));
    // The voices, named as the program names them: the chapter's for its first
    // exercise, the exercise number's for the others.
    Navigation voice;
    // Each pass names the voice of a chapter's first exercise.
    for (voice.chapter = 1; voice.chapter <= Navigation::chapterCount; ++voice.chapter)
        files.push_back(relativeName(voice.voiceName()));
    // voice.chapter is left past the last chapter here; these names depend on the exercise number.
    for (voice.exercise = 2; voice.exercise <= Navigation::maxExercises; ++voice.exercise)
        files.push_back(relativeName(voice.voiceName()));
    return files;
}

// Checks one exercise and its solution file and returns the findings for both. Findings about the
// solution carry solutionName. When summary is non-null, its counts grow by this exercise's gaps,
// page breaks and entries.
std::vector<CourseProblem> CourseCheck::checkExercise(const std::string &name, const std::string &exercise,
                                                      const std::string &solutionName, const std::string &solution,
                                                      bool solutionExists, bool chapterOpener, CourseSummary *summary)
{
    std::vector<CourseProblem> problems;
    // Every finding made through these two lambdas is filed under the exercise's name; the warning
    // flag is the only difference between them.
    auto problem = [&](int line, const std::string &message) { problems.push_back({name, line, message}); };
    auto warning = [&](int line, const std::string &message) { problems.push_back({name, line, message, true}); };

    // The exercise is decoded before it is split, so a UTF-8 exercise gets its one warning here.
    const std::vector<std::string> lines = splitLines(programText(name, exercise, problems));
    // Without a solution file the given bytes pass through undecoded, and no UTF-8 warning is made
    // for a file that does not exist.
    const std::string solutionText = solutionExists ? programText(solutionName, solution, problems) : solution;
    bool typeIsNumber = false;
    // An empty file leaves typeIsNumber false and so falls into gap mode with a warning.
    if (!lines.empty())
        Exercise::typeNumber(lines[0], &typeIsNumber);
    if (!typeIsNumber)
        warning(1, "the first line is not a number: the exercise runs in gap mode");
    const bool readThrough = isReadThrough(lines);

    if (chapterOpener && (lines.size() < 2 || lines[1].empty() || lines[1][0] != '@'))
        problem(2, "the chapter's headline is taken from line 2, which must begin with \"@\"");

    // The lines the loader stores: trimmed, neither empty nor a headline.
    struct Stored
    {
        std::string text;
        int line;
    };
    std::vector<Stored> stored;
    // Starts at index 1 because the first line holds the type. The i + 1 turns the index into a
    // 1-based line number.
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string text = trimmed(lines[i]);
        // Trimming comes first, so an indented "@" still counts as a headline and a line of blanks
        // counts as empty.
        if (!text.empty() && text[0] != '@')
            stored.push_back({text, int(i) + 1});
    }
    // stored[maxStoredLines] is the first line the loader drops. The resize keeps the later checks
    // to the lines that are shown.
    if (int(stored.size()) > maxStoredLines) {
        problem(stored[maxStoredLines].line, std::to_string(stored.size()) + " lines; an exercise holds at most " +
                                                 std::to_string(maxStoredLines) +
                                                 ": this line and the ones after it are never shown");
        stored.resize(maxStoredLines);
    }
    // Only the first stored line matters here: headlines and blank lines before it are not stored,
    // so they can't keep the page from being empty.
    if (!stored.empty() && stored.front().text == "*")
        problem(stored.front().line, "the first line is a page break: the exercise opens on an empty page");

    // There is one entry per gap in gap mode and one per line in read-through mode. Its size is
    // the number of solution entries wanted.
    std::vector<int> takerLines;  // per solution entry the exercise asks for, its line
    int groupParts = 0;
    int pageBreaks = 0;
    int waitingText = 0;  // a text line not yet followed by a question
    // The walk shows text lines on its way to the next question: one must follow
    // before the page ends.
    auto endOfPage = [&](const char *where) {
        if (waitingText)
            problem(waitingText, std::string("a text line without a question after it before ") + where +
                                     ": the page stops there and waits as after an answered line");
        waitingText = 0;
    };
    for (const Stored &s : stored) {
        // Page breaks are counted in both modes, but only gap mode needs a question before the
        // page ends.
        if (s.text == "*") {
            ++pageBreaks;
            if (!readThrough)
                endOfPage("the page break");
            continue;
        }
        // In read-through mode each stored line other than a break asks for one model answer.
        if (readThrough) {
            takerLines.push_back(s.line);
            continue;
        }
        // A line without "#" is text even if it holds "%". It opens a run of text when none is
        // open.
        if (s.text.find('#') == std::string::npos) {
            if (s.text.find('%') != std::string::npos)
                problem(s.line, "\"%\" in a line without \"#\": it is shown as text and asks nothing");
            if (!waitingText)
                waitingText = s.line;
            continue;
        }
        // A question line ends the run of text that leads up to it.
        waitingText = 0;
        int inLine = 0;
        bool groupOpen = false;
        // Each "#" and each "%" takes one solution entry in the order met. Example: "a # b % c %"
        // takes three entries, adds 2 to groupParts, and gives inLine 3.
        for (char c : s.text) {
            if (c == '#') {
                groupOpen = true;
                ++inLine;
                takerLines.push_back(s.line);
            } else if (c == '%') {
                // A "%" before any "#" is still counted as a gap and still takes an entry; only
                // the finding tells it apart.
                if (!groupOpen)
                    problem(s.line, "\"%\" before the first \"#\" of its line: it opens a gap of its own");
                ++inLine;
                ++groupParts;
                takerLines.push_back(s.line);
            }
        }
        if (inLine > maxGapsPerLine)
            problem(s.line, std::to_string(inLine) + " gaps in one line; a line holds at most " +
                                std::to_string(maxGapsPerLine) +
                                ": the answers of the others stand in the line as text");
        // Checked once per question line, however many underscores the line holds.
        if (s.text.find('_') != std::string::npos)
            problem(s.line, "\"_\" is the gap placeholder and can't stand as text: it is left out");
    }
    // The end of the file also ends a page, so trailing text without a question is reported.
    if (!readThrough)
        endOfPage("the end");

    // An exercise that asks nothing needs no solution file, so a missing file is reported only
    // when wanted is above zero.
    const int wanted = int(takerLines.size());
    const std::vector<std::string> solutionLines = splitLines(solutionText);
    const std::vector<SolutionEntry> entries = SolutionFile::entries(solutionLines);
    if (wanted > 0 && !solutionExists) {
        problems.push_back({solutionName, 0,
                            "missing: the exercise's " + std::to_string(wanted) +
                                (readThrough ? " lines have no model answers"
                                             : " gaps have no answers and are revealed after three tries")});
    } else if (solutionExists) {
        auto solutionProblem = [&](int line, const std::string &message) {
            problems.push_back({solutionName, line, message});
        };
        // Entries past the list's room are never read, so only kept entries can serve the gaps.
        const int kept = std::min(int(entries.size()), maxSolutionEntries);
        if (int(entries.size()) > maxSolutionEntries)
            solutionProblem(entries[maxSolutionEntries].line, std::to_string(entries.size()) +
                                                                  " entries; a solution file holds at most " +
                                                                  std::to_string(maxSolutionEntries) +
                                                                  ": this entry and the ones after it are never read");
        const std::string what = readThrough ? std::to_string(wanted) + " lines of a read-through exercise"
                                             : std::to_string(wanted) + " gaps (\"#\" and \"%\")";
        if (kept < wanted) {
            // takerLines[kept] is the line of the first gap left without an entry. Example: 5 gaps
            // and 3 entries point at the fourth gap's line.
            const int line = takerLines[size_t(kept)];
            problem(line, "the solution entries run out here (" + std::to_string(entries.size()) + " entries for " +
                              what + "): " +
                              (readThrough
                                   ? "this line and the later ones show no model answer"
                                   : "this gap and the later ones expect nothing and are revealed after three tries"));
        } else if (int(entries.size()) > wanted) {
            // entries[wanted] is the first entry that no gap asks for. This branch runs only when
            // kept is at least wanted, so that index exists.
            solutionProblem(entries[size_t(wanted)].line,
                            std::to_string(entries.size()) + " entries for " + what +
                                ": the entries are left over from this line on and never asked; an entry missing "
                                "earlier shifts every answer after it");
        }
        for (const SolutionEntry &entry : entries) {
            // A two-answer marker on its line needs the next two lines for its answers, so the
            // marker's line plus two must lie within the file.
            if (entry.twoAnswers && entry.line + 2 > int(solutionLines.size()))
                solutionProblem(entry.line,
                                "a two-answer marker without its two answer lines: the missing answers are empty");
            // The model answers of a read-through exercise are only shown, never typed, so the
            // answer checks below don't apply to them.
            if (readThrough)
                continue;
            if (entry.answer.empty())
                solutionProblem(entry.line, "an empty answer: the gap can only be revealed");
            // Both answers are tested. An empty alternative passes std::all_of, so only a
            // non-empty one can fail.
            for (const std::string *answer : {&entry.answer, &entry.alternative}) {
                if (!std::all_of(answer->begin(), answer->end(), typeableInAnswer))
                    solutionProblem(entry.line,
                                    "\"" + *answer + "\" can't be typed as one answer: the gap can only be revealed");
            }
        }
    }

    // Gap counts go only to gap exercises. twoAnswerEntries counts every parsed entry, including
    // those past the list's room.
    if (summary) {
        if (readThrough) {
            ++summary->readThroughExercises;
        } else {
            ++summary->gapExercises;
            summary->gaps += wanted;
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
    // Read as the program reads it: a number per line, the rest of the line
    // ignored, while the file has bytes left.
    std::vector<int> numbers;
    // The UTF-8 warning goes straight into the caller's list, so problems must not be null.
    std::string text = programText(name, bytes, *problems);
    // Everything from the first Ctrl-Z byte on is dropped. Without one, find gives npos and
    // std::min keeps the whole text.
    text.resize(std::min(text.find('\x1A'), text.size()));
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t start = pos;
        int number = 0;
        try {
            // readNumber moves pos past what it read. A CourseError ends the list at this line, as
            // it does in the program.
            number = TableList::readNumber(text, pos);
        } catch (const CourseError &error) {
            // Skips blanks and line ends, so the finding names the line where the bad word starts
            // and not a blank line before it.
            size_t word = start;
            while (word < text.size() &&
                   (text[word] == ' ' || text[word] == '\t' || text[word] == '\r' || text[word] == '\n'))
                ++word;
            problems->push_back({name, lineAt(text, word),
                                 "\"" + trimmed(text.substr(word, pos - word)) +
                                     "\" is not a table number: the program says \"" + error.what() +
                                     "\" and keeps the tables before it"});
            break;
        }
        // Reaching the end with a 0 and nothing but blanks since start means trailing blank lines.
        // The line after start is reported, and the 0 is kept because the program reads it too.
        if (pos >= text.size() && number == 0 && trimmed(text.substr(start)).empty()) {
            problems->push_back({name, lineAt(text, start) + 1,
                                 "blank lines at the end: the list reads a table 0 there and its walk stops"});
            numbers.push_back(0);
            break;
        }
        numbers.push_back(number);
        // The rest of the line after the number is ignored. Then one line end is skipped, with CR
        // LF counted as one.
        while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n')
            ++pos;
        if (pos < text.size())
            pos += (text[pos] == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') ? 2 : 1;
    }
    // All numbers are still returned; this finding only says the later ones are never shown.
    if (int(numbers.size()) > maxTablesPerChapter)
        problems->push_back({name, 0,
                             std::to_string(numbers.size()) + " tables; a chapter lists at most " +
                                 std::to_string(maxTablesPerChapter) + ": the later ones are never shown"});
    return numbers;
}

// The type is read from the first number in the file, cut at Ctrl-Z, as readTableList does. The
// layout of that type then sets the expected line count and the lines that hold solutions.
std::vector<CourseProblem> CourseCheck::checkTable(const std::string &name, const std::string &bytes, int *type)
{
    std::vector<CourseProblem> problems;
    const std::string text = programText(name, bytes, problems);
    const std::vector<std::string> lines = splitLines(text);
    int tableType = 0;
    try {
        size_t pos = 0;
        tableType = TableList::readNumber(text.substr(0, text.find('\x1A')), pos);
    } catch (const CourseError &error) {
        // The early return leaves *type untouched, so checkTables records type 0 for such a table.
        problems.push_back({name, 1,
                            std::string("the first line is not a table type: the program says \"") + error.what() +
                                "\" and the chapter's remaining tables are not shown"});
        return problems;
    }
    // *type is set before the layout check, so an unknown type is still reported to the caller.
    if (type)
        *type = tableType;
    const TableShape layout = tableLayout(tableType);
    if (layout.lines == 0) {
        problems.push_back(
            {name, 1,
             "table type " + std::to_string(tableType) + " is unknown: the table opens no window and is passed over"});
        return problems;
    }
    if (int(lines.size()) < layout.lines)
        problems.push_back({name, 0,
                            std::to_string(lines.size()) + " lines; a table of type " + std::to_string(tableType) +
                                " has " + std::to_string(layout.lines) +
                                ": the missing lines count as empty and their cells expect nothing"});
    else if (int(lines.size()) > layout.lines)
        problems.push_back({name, layout.lines + 1,
                            std::to_string(lines.size()) + " lines; a table of type " + std::to_string(tableType) +
                                " has " + std::to_string(layout.lines) +
                                ": this line and the ones after it are never shown"});
    // Typed text is lowered and trimmed before it is compared, the solution is not.
    for (int i = layout.firstSolution; i <= std::min(int(lines.size()), layout.lines); ++i) {
        // i is 1-based and stops at the shorter of the file and the layout, so the index stays
        // inside lines.
        const std::string &solution = lines[i - 1];
        // Typed text is lowered and trimmed before it is compared, so a solution with a capital or
        // an edge blank can never equal it.
        if (LatinText::asciiLower(solution) != solution || trimmed(solution) != solution)
            problems.push_back(
                {name, i,
                 "the solution \"" + solution +
                     "\" can never be matched (capitals or blanks at its ends): the cell is always wrong"});
    }
    return problems;
}

// The file alternates key lines and replacement lines. *pairs receives the number of keys, and a
// final key without a replacement is counted too.
std::vector<CourseProblem> CourseCheck::checkNotes(const std::string &name, const std::string &bytes, int *pairs)
{
    std::vector<CourseProblem> problems;
    const std::vector<std::string> lines = splitLines(programText(name, bytes, problems));
    // Rounds up so that a trailing key alone still counts. Example: 5 lines give 3 notes.
    const int count = int(lines.size() + 1) / 2;
    if (pairs)
        *pairs = count;
    if (count > maxNotes)
        problems.push_back({name, 2 * maxNotes + 1,
                            std::to_string(count) + " notes; the program holds at most " + std::to_string(maxNotes) +
                                ": the later ones are ignored"});
    if (lines.size() % 2 == 1)
        problems.push_back({name, int(lines.size()), "the last key has no replacement line: the program ignores it"});
    // Keys sit at even indices, so i + 1 is the key's 1-based line.
    for (size_t i = 0; i < lines.size(); i += 2) {
        // The key's last character is never compared, and no typed answer is empty.
        if (lines[i].size() < 2)
            problems.push_back({name, int(i) + 1, "a key of fewer than two characters never matches"});
    }
    return problems;
}

// Returns an empty string when the program would not find the name. A match that holds only
// without regard to case gives one warning per name per run; m_caseOnly remembers the names
// already reported.
std::string CourseCheck::resolve(const std::string &relative) const
{
    // Found the way the program finds it; a name that matches only without
    // regard to case works here but not for a tool that minds case.
    const std::string found = CoursePaths::findUnder(m_directory, relative);
    if (found.empty())
        return found;
    const std::string exact = m_directory + "/" + relative;
    std::error_code error;
    // std::set::insert reports false for a name already present, so a second lookup of the same
    // name adds no second warning.
    if (!fs::exists(exact, error) && m_caseOnly.insert(relative).second) {
        // The finding names the file as it is spelled on disk, with the directory and its '/'
        // taken off.
        const std::string actual = found.substr(m_directory.size() + 1);
        m_caseProblems.push_back(
            {actual, 0, "matches \"" + relative + "\" only without regard to case: the program finds it", true});
    }
    return found;
}

bool CourseCheck::exists(const std::string &relative) const { return !resolve(relative).empty(); }

// A name that doesn't resolve opens no file, and the stream then yields an empty string.
std::string CourseCheck::read(const std::string &relative) const
{
    std::ifstream in(resolve(relative), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Goes through every possible exercise slot of each chapter, so files the chapter never reaches
// are found as well.
void CourseCheck::checkExercises(std::vector<CourseProblem> &problems)
{
    for (int chapter = 1; chapter <= Navigation::chapterCount; ++chapter) {
        for (int exercise = 1; exercise <= Navigation::maxExercises; ++exercise) {
            const std::string name = relativeName(CoursePaths::exerciseFile(chapter, exercise));
            if (!exists(name)) {
                // Only a missing first exercise is an error; a missing later slot is passed over
                // without a finding.
                if (exercise == 1)
                    problems.push_back({name, 0, "missing: the chapter has no headline and nothing to work"});
                continue;
            }
            // Such a file lies beyond the chapter's exercise count and is never opened by the
            // program, so it gets a warning and no further checks.
            if (exercise > exerciseCount(chapter)) {
                problems.push_back({name, 0,
                                    "never shown: chapter " + std::to_string(chapter) + " has " +
                                        std::to_string(exerciseCount(chapter)) + " exercises",
                                    true});
                continue;
            }
            const std::string solutionName = relativeName(CoursePaths::solutionFile(chapter, exercise));
            const bool solutionExists = exists(solutionName);
            const std::string exerciseBytes = read(name);
            const std::string solutionBytes = solutionExists ? read(solutionName) : std::string();
            // The first exercise of a chapter carries the chapter's headline, so it is checked as
            // the opener.
            std::vector<CourseProblem> found = checkExercise(name, exerciseBytes, solutionName, solutionBytes,
                                                             solutionExists, exercise == 1, &m_summary);
            problems.insert(problems.end(), found.begin(), found.end());
            ++m_summary.exercisesPerChapter[chapter];

            // Decoded again without a result, so the UTF-8 warning already made in checkExercise
            // is not repeated. Read-through entries are never typed and stay out of m_gapEntries.
            if (isReadThrough(splitLines(LineReader::decoded(exerciseBytes))))
                continue;
            // The entries the program reads: those past its list's room never are.
            const std::vector<SolutionEntry> entries =
                SolutionFile::entries(splitLines(LineReader::decoded(solutionBytes)));
            // Only the entries within the list's room are kept; notesInUse judges typed text
            // against exactly these.
            m_gapEntries.insert(m_gapEntries.end(), entries.begin(),
                                entries.begin() + std::min(entries.size(), size_t(maxSolutionEntries)));
        }
    }
    // The notes file is optional, and its absence makes no finding.
    const std::string notes = relativeName(CoursePaths::notesFile());
    if (exists(notes)) {
        std::vector<CourseProblem> found = checkNotes(notes, read(notes), &m_summary.notes);
        problems.insert(problems.end(), found.begin(), found.end());
    }
}

void CourseCheck::checkTables(std::vector<CourseProblem> &problems)
{
    // Maps each table number to its type, so a table listed in several chapters is checked and
    // counted once.
    std::map<int, int> typeOfTable;
    for (int chapter = 1; chapter <= Navigation::chapterCount; ++chapter) {
        const std::string name = relativeName(CoursePaths::tableListFile(chapter));
        if (!exists(name))
            continue;
        ++m_summary.tableLists;
        // readTableList adds its own findings to problems directly; the numbers it returns are
        // followed in order.
        for (int number : readTableList(name, read(name), &problems)) {
            const std::string table = relativeName(CoursePaths::tableFile(number));
            // The finding is filed under the list, since the list is what names the absent table,
            // and the chapter's walk ends there.
            if (!exists(table)) {
                problems.push_back({name, 0, table + " is missing: the chapter's tables stop there"});
                break;
            }
            if (typeOfTable.count(number))
                continue;
            int type = 0;
            std::vector<CourseProblem> found = checkTable(table, read(table), &type);
            problems.insert(problems.end(), found.begin(), found.end());
            // The type is 0 when the first line could not be read as a number.
            typeOfTable[number] = type;
            ++m_summary.tablesByType[type];
        }
    }
}

void CourseCheck::checkMargins(std::vector<CourseProblem> &problems)
{
    // Resolved like any other name, so a directory whose name differs only in case is still found,
    // with a warning.
    const std::string directory = resolve("exmarg");
    if (directory.empty())
        return;
    std::error_code error;
    // With an error code, a directory that can't be opened gives an empty walk instead of an
    // exception.
    for (const fs::directory_entry &entry : fs::directory_iterator(directory, error)) {
        const std::string name = "exmarg/" + entry.path().filename().string();
        std::string bytes;
        TextDecoder::Result decoding;
        try {
            bytes = LineReader::readFile(entry.path().string(), std::string::npos, &decoding);
        } catch (const CourseError &e) {
            problems.push_back({name, 0, std::string("can't be read: the program says \"") + e.what() + "\""});
            continue;
        }
        // Only readable files are counted; files that are not rich text count too.
        ++m_summary.marginNotes;
        if (decoding.utf8)
            problems.push_back({name, 0, utf8Finding(bytes, decoding), true});
        if (!RtfReader::isRtf(bytes)) {
            problems.push_back({name, 0, "not rich text (it does not begin with \"{\\rtf\"): it shows as plain text"});
            continue;
        }
        // The reader copes with unbalanced groups, but what follows the fault
        // lands in the wrong group: lost, or in the wrong face and size.
        int depth = 0;
        // Holds the 1-based line of the first excess "}"; lineAt never returns 0, so a nonzero
        // value means a fault was found.
        int fault = 0;
        for (size_t i = 0; i < bytes.size() && !fault; ++i) {
            if (bytes[i] == '\\')
                ++i;
            else if (bytes[i] == '{')
                ++depth;
            else if (bytes[i] == '}' && --depth < 0)
                fault = lineAt(bytes, i);
        }
        if (fault)
            problems.push_back({name, fault,
                                "a \"}\" closes more groups than were opened: "
                                "the text after it is dropped"});
        else if (depth != 0)
            problems.push_back({name, 0,
                                std::to_string(depth) + " groups are never closed: "
                                                        "the note may show in the wrong face or size"});
        else if (trimmed(RtfReader::read(bytes).plainText()).empty())
            problems.push_back({name, 0, "the note holds no text: the margin stays empty", true});
    }
}

void CourseCheck::checkPages(std::vector<CourseProblem> &problems)
{
    for (const std::string &page : pageNames()) {
        const std::string name = relativeName(CoursePaths::pageFile(page));
        const std::string path = resolve(name);
        if (path.empty()) {
            problems.push_back({name, 0, "missing: its menu item shows nothing"});
            continue;
        }
        const std::string bytes = read(name);
        // The first 54 bytes are the BMP file header and info header. The full size goes along, so
        // the header can be checked against the file's length.
        std::string defect = BitmapFile::defect(bytes.substr(0, 54), bytes.size());
        // The image decoder is asked only when the header passes and a probe was attached.
        if (defect.empty() && m_imageProbe)
            defect = m_imageProbe(path);
        if (!defect.empty()) {
            problems.push_back({name, 0, defect + ": the page window shows nothing for it"});
            continue;
        }
        ++m_summary.pages;
        // The height at offset 22 is signed, and a negative height marks rows stored top-down, so
        // its magnitude is compared.
        const int32_t height = int32_t(littleEndian(bytes, 22, 4));
        if (std::abs(height) > PageGeometry::maxHeight)
            ++m_summary.tallPages;
        // Offset 28 holds the bits per pixel.
        if (littleEndian(bytes, 28, 2) == 24)
            ++m_summary.pages24Bit;
    }
}

void CourseCheck::checkMedia(std::vector<CourseProblem> &problems)
{
    for (const std::string &name : mediaFiles()) {
        const bool font = name == "exmedia/Latin2b.TTF";
        const std::string path = resolve(name);
        if (path.empty()) {
            problems.push_back({name, 0,
                                font ? "missing: Latin text shows in a system serif face"
                                     : "missing: nothing sounds where it would play"});
            continue;
        }
        // Twelve bytes cover the longest signature tested: "RIFF", a size, then "WAVE".
        const std::string head = read(name).substr(0, 12);
        // Every name in mediaFiles is longer than four characters. The comparison is
        // case-sensitive, so ".wav" and ".MP3" must match exactly.
        const std::string suffix = name.substr(name.size() - 4);
        std::string defect;
        if (suffix == ".wav") {
            // A RIFF header with the WAVE form type at offset 8; shorter files fail at once.
            if (head.size() < 12 || head.compare(0, 4, "RIFF") != 0 || head.compare(8, 4, "WAVE") != 0)
                defect = "not a WAV file";
        } else if (suffix == ".MP3") {
            // Accepted are an ID3 tag or an MPEG frame sync, which is 0xFF followed by a byte
            // whose top three bits are set.
            if (head.compare(0, 3, "ID3") != 0 && !(head.size() >= 2 && static_cast<unsigned char>(head[0]) == 0xFF &&
                                                    (static_cast<unsigned char>(head[1]) & 0xE0) == 0xE0))
                defect = "not an MP3 file";
        } else if (font && head.compare(0, 4, std::string("\0\1\0\0", 4)) != 0 && head.compare(0, 4, "true") != 0) {
            defect = "not a TrueType font";
        }
        // Both sound formats share one probe; the font has its own.
        const Probe &probe = font ? m_fontProbe : m_soundProbe;
        // A probe runs only after the signature passed, and only if it was attached.
        if (defect.empty() && probe)
            defect = probe(path);
        if (!defect.empty())
            problems.push_back({name, 0,
                                defect + (font ? ": Latin text shows in a system serif face"
                                               : ": the program shows the decoder's error where it would play")});
    }
}

// Clears the state of an earlier run, so findings and counts don't pile up. checkExercises must
// run before notesInUse can use m_gapEntries. Findings about case come last, after every check has
// resolved its names.
std::vector<CourseProblem> CourseCheck::run()
{
    m_summary = CourseSummary();
    m_gapEntries.clear();
    m_caseOnly.clear();
    m_caseProblems.clear();
    std::vector<CourseProblem> problems;
    // A path that is not a directory makes a single finding and stops the run.
    if (!fs::is_directory(m_directory)) {
        problems.push_back({m_directory, 0, "not a course directory"});
        return problems;
    }
    checkExercises(problems);
    checkTables(problems);
    checkMargins(problems);
    checkPages(problems);
    checkMedia(problems);
    problems.insert(problems.end(), m_caseProblems.begin(), m_caseProblems.end());
    return problems;
}

std::vector<std::string> CourseCheck::notesInUse()
{
    // An empty list means no run has collected entries yet. A course without any gap entries is
    // run again on each call.
    if (m_gapEntries.empty())
        run();
    Notes notes;
    try {
        // A notes file that fails to load gives no notes in use instead of an error.
        notes.load(CoursePaths(m_directory));
    } catch (const CourseError &) {
        return {};
    }
    std::vector<std::string> used;
    // Keys are stored from index 1 up to count.
    for (size_t i = 1; i <= size_t(notes.count); ++i) {
        const std::string &key = notes.keys[i];
        // The program never judges empty text.
        if (key.size() < 2)
            continue;
        // The key's last character is never compared. Example: key "abc." is matched as typed text
        // "abc".
        const std::string typed = key.substr(0, key.size() - 1);
        // A typed text shared by several keys is judged once, for the first of them.
        if (std::find(used.begin(), used.end(), typed) != used.end())
            continue;
        // Judged as the program judges it: the typed text first, then the
        // replacement the notes give for it, if any. A gap takes its entry's
        // answer or second answer; parts of a group are answered in any order,
        // so each may be the last one open.
        const std::string replacement = notes.lookup(typed);
        auto accepts = [](const SolutionEntry &entry, const std::string &text) {
            return AnswerRule::matches(entry.answer, text) || AnswerRule::matches(entry.alternative, text);
        };
        // A note counts as needed when some gap rejects the typed text but accepts its
        // replacement; if no gap does so, the note changes no result.
        const bool needed = !replacement.empty() &&
                            std::any_of(m_gapEntries.begin(), m_gapEntries.end(), [&](const SolutionEntry &entry) {
                                return !accepts(entry, typed) && accepts(entry, replacement);
                            });
        if (needed)
            used.push_back(typed);
    }
    return used;
}

}  // namespace calventa
