// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/solutionfile.h"
#include "core/flow/navigation.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace calventa {

// One thing wrong in a course: the file (relative to the course directory,
// with '/' between folders), the 1-based line or 0 for the whole file, and
// what is wrong and what the program will do with it. A warning is something
// the program copes with that an author most likely did not mean.
struct CourseProblem
{
    std::string file;
    int line = 0;
    std::string message;
    bool warning = false;

    std::string toString() const;
};

// What a course holds, as counted by the check.
struct CourseSummary
{
    int gapExercises = 0;
    int readThroughExercises = 0;
    int gaps = 0;  // "#" and "%" markers of the gap exercises
    int groupParts = 0;  // of those, the "%" markers
    int twoAnswerEntries = 0;  // solution entries with a second accepted answer
    int pageBreaks = 0;
    int marginNotes = 0;
    int notes = 0;  // pairs in the notes file
    int tableLists = 0;
    std::map<int, int> tablesByType;  // table type -> listed table files of that type
    int pages = 0;
    int tallPages = 0;  // pages taller than the page window can grow: they scroll
    int pages24Bit = 0;
    std::array<int, Navigation::chapterCount + 1> exercisesPerChapter{};  // index = chapter
};

// Checks a course directory against the formats the program reads: exercise
// and solution files, notes, margin notes, table lists and table files,
// reference pages, sounds and the font. A course that passes shows every
// exercise, table and page the way its author wrote it.
//
// The parts work on bytes, so an author's tool or a test can check one file
// without a course around it. They take a file's bytes as they stand and read
// them as the program does: a text file saved as UTF-8 is decoded, and said so
// once, on line 0.
class CourseCheck
{
public:
    explicit CourseCheck(std::string courseDirectory);

    std::vector<CourseProblem> run();
    const CourseSummary &summary() const { return m_summary; }

    // Decoders a front end may lend for what the core only checks by its
    // header: each takes a real path and returns what is wrong, or nothing.
    using Probe = std::function<std::string(const std::string &path)>;
    void setImageProbe(Probe probe) { m_imageProbe = std::move(probe); }
    void setSoundProbe(Probe probe) { m_soundProbe = std::move(probe); }
    void setFontProbe(Probe probe) { m_fontProbe = std::move(probe); }

    // The notes (typed text, without the key's last character) that turn an
    // answer the program rejects into one it accepts for some gap, each once.
    std::vector<std::string> notesInUse();

    // One exercise: its file's bytes and its solution file's bytes; a missing
    // solution file is an empty string with solutionExists false.
    static std::vector<CourseProblem> checkExercise(const std::string &name, const std::string &exercise,
                                                    const std::string &solutionName, const std::string &solution,
                                                    bool solutionExists, bool chapterOpener,
                                                    CourseSummary *summary = nullptr);
    // One table file, as listed by a chapter.
    static std::vector<CourseProblem> checkTable(const std::string &name, const std::string &bytes,
                                                 int *type = nullptr);
    // A chapter's table list: its table numbers, or problems.
    static std::vector<int> readTableList(const std::string &name, const std::string &bytes,
                                          std::vector<CourseProblem> *problems);
    static std::vector<CourseProblem> checkNotes(const std::string &name, const std::string &bytes,
                                                 int *pairs = nullptr);

    // Lines as the program splits them: CR LF, a lone LF or a lone CR ends a
    // line; 0x1A ends the file. The bytes are taken as they stand.
    static std::vector<std::string> splitLines(const std::string &bytes);

    static int tableLineCount(int type);  // 0 for a type that opens no window
    static int exerciseCount(int chapter);
    static const std::vector<std::string> &pageNames();
    static std::vector<std::string> mediaFiles();

private:
    std::string resolve(const std::string &relative) const;
    bool exists(const std::string &relative) const;
    std::string read(const std::string &relative) const;

    void checkExercises(std::vector<CourseProblem> &problems);
    void checkTables(std::vector<CourseProblem> &problems);
    void checkMargins(std::vector<CourseProblem> &problems);
    void checkPages(std::vector<CourseProblem> &problems);
    void checkMedia(std::vector<CourseProblem> &problems);

    std::string m_directory;
    CourseSummary m_summary;
    Probe m_imageProbe;
    Probe m_soundProbe;
    Probe m_fontProbe;
    // Names found only without regard to case, each reported once.
    mutable std::set<std::string> m_caseOnly;
    mutable std::vector<CourseProblem> m_caseProblems;
    std::vector<SolutionEntry> m_gapEntries;  // every entry the gap exercises give the program
};

}  // namespace calventa
