// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// calventa-check on copies of the built sample course, each with one fault an
// author could make: the tool names the file and line, says what the program
// will do, and ends with status 1 for an error and 0 for a mere warning.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct Result
{
    int status = -1;
    std::string output;
};

// Runs the built checker on one course directory and returns its exit code and all of its printed
// text. The 2>&1 joins stderr to stdout, so usage text and findings arrive in one string. Both
// paths are wrapped in single quotes so that blanks in a path do not split the command.
Result runCheck(const fs::path &course)
{
    Result result;
    const std::string command = std::string("'") + CALVENTA_CHECK + "' '" + course.string() + "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    std::array<char, 4096> buffer;
    size_t n;
    // Reads 4 KB at a time until fread returns 0 at the end of the stream, so output of any length
    // is collected whole.
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    // When the tool ends by a signal instead of by exit, the status stays -1, and no expected
    // status of 0 or 1 can match it.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// A fresh copy of the sample course to damage.
class Course
{
public:
    // The directory is named after the process id, so every Course in one process uses the same
    // path. Each Course must therefore be destroyed before the next is made, as the loop in
    // NamesTheFileAndLineOfEveryFault does.
    Course() : m_root(fs::temp_directory_path() / ("calventa-check-" + std::to_string(::getpid())))
    {
        // Clears anything left at this path first; fs::copy without an overwrite option fails on
        // files that already exist.
        fs::remove_all(m_root);
        fs::copy(CALVENTA_COURSE_DIR, m_root, fs::copy_options::recursive);
    }
    ~Course() { fs::remove_all(m_root); }

    const fs::path &root() const { return m_root; }
    // An absent file gives an empty string, because the stream fails to open and the iterator
    // range is empty; exerciseOfType relies on this when it probes file names that may not exist.
    std::string read(const std::string &name) const
    {
        std::ifstream in(m_root / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void write(const std::string &name, const std::string &bytes) const
    {
        // Binary mode keeps the course's CR LF line ends byte for byte, and trunc replaces the old
        // content.
        std::ofstream(m_root / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Rewrites the whole file as its old bytes followed by the new ones.
    void append(const std::string &name, const std::string &bytes) const { write(name, read(name) + bytes); }
    void remove(const std::string &name) const { fs::remove(m_root / name); }
    // The first exercise of chapter 1 to 35 whose type line is the given one.
    std::string exerciseOfType(char type) const
    {
        // Probes chapters 1 to 35 with exercises 1 to 20 each. Names that do not exist read as
        // empty and fail the size test, and an empty name comes back when no file matches.
        for (int chapter = 1; chapter <= 35; ++chapter)
            for (int n = 1; n <= 20; ++n) {
                const std::string name = "exdata/cap" + std::to_string(chapter) + "ex" + std::to_string(n) + ".txt";
                const std::string bytes = read(name);
                // The type must be the whole first line: "2\r" matches, but " 2\r" or "12\r" do
                // not.
                if (bytes.size() > 1 && bytes[0] == type && bytes[1] == '\r')
                    return name;
            }
        return {};
    }

private:
    fs::path m_root;
};

// Takes everything after "cap": "exdata/cap1ex1.txt" has "cap" at 7, so the suffix from 10 is
// "1ex1.txt", and the result is "exdata/sol1ex1.txt".
std::string solutionOf(const std::string &exercise) { return "exdata/sol" + exercise.substr(exercise.find("cap") + 3); }

std::string repeat(int count, const std::string &line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

// The untouched sample sets the baseline: status 0, no findings, and 42 pages in the summary line
// that main prints after the directory name.
TEST(CheckTool, TheSampleCourseIsClean)
{
    const Result result = runCheck(CALVENTA_COURSE_DIR);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_NE(result.output.find(": 0 errors, 0 warnings; "), std::string::npos) << result.output;
    EXPECT_NE(result.output.find(", 42 pages"), std::string::npos) << result.output;
}

TEST(CheckTool, NamesTheFileAndLineOfEveryFault)
{
    struct Fault
    {
        const char *what;
        std::function<void(const Course &)> make;
        std::string finding;  // the start of the expected line, or a part of it after "..."
        int status;
    };
    // Every gap-exercise fault is planted in chapter 1's first exercise and its solution file, so
    // one pair of names builds most of the expected findings.
    const std::string gap = "exdata/cap1ex1.txt";
    const std::string gapSolution = solutionOf(gap);
    const Fault faults[] = {
        {"one entry short", [&](const Course &c) { c.append(gap, "Ultima # est.\r\n"); },
         gap + ":...the solution entries run out here", 1},
        {"entries left over", [&](const Course &c) { c.append(gapSolution, "superest\r\n"); },
         gapSolution + ":...entries are left over from this line on", 1},
        {"a read-through exercise with a line more than its entries",
         [](const Course &c) { c.append(c.exerciseOfType('2'), "Quis venit?\r\n"); },
         "...lines of a read-through exercise): this line and the later ones show no model answer", 1},
        {"forty stored lines", [&](const Course &c) { c.append(gap, repeat(40, "Textus.\r\n")); },
         gap + ":...an exercise holds at most 39", 1},
        {"a hundred and one entries", [&](const Course &c) { c.append(gapSolution, repeat(101, "x\r\n")); },
         gapSolution + ":...a solution file holds at most 100", 1},
        {"eleven gaps in a line",
         [&](const Course &c) {
             c.append(gap, "# # # # # # # # # # #\r\n");
             c.append(gapSolution, repeat(11, "a\r\n"));
         },
         gap + ":...11 gaps in one line", 1},
        {"a part before its group",
         [&](const Course &c) {
             c.append(gap, "% et #\r\n");
             // The "%" part and the "#" each take an entry, so two answers keep the entry count
             // right and only the order fault is left.
             c.append(gapSolution, "a\r\nb\r\n");
         },
         gap + ":...before the first \"#\"", 1},
        {"a page break first",
         [&](const Course &c) {
             std::string bytes = c.read(gap);
             const size_t second = bytes.find("\r\n", bytes.find("\r\n") + 2) + 2;
             c.write(gap, bytes.insert(second, "*\r\n"));
         },
         gap + ":3: error: the first line is a page break", 1},
        {"a text line before a page break",
         [&](const Course &c) {
             // The closing "Ultima # est." line and its answer "a" keep gaps and entries equal, so
             // only the text line with no question before the break is reported.
             c.append(gap, "Textus solus.\r\n*\r\nUltima # est.\r\n");
             c.append(gapSolution, "a\r\n");
         },
         gap + ":...without a question after it before the page break", 1},
        {"a table list naming a missing table", [](const Course &c) { c.append("exdata/cap1app.txt", "999\r\n"); },
         "exdata/cap1app.txt: error: exdata/tab999.txt is missing", 1},
        {"a table list with a word", [](const Course &c) { c.append("exdata/cap1app.txt", "tres\r\n"); },
         "exdata/cap1app.txt:...\"tres\" is not a table number: the program says \"Invalid numeric input\"", 1},
        {"a table a line short",
         [](const Course &c) {
             std::string bytes = c.read("exdata/cap1app.txt");
             // The table list's first line is a table number, which names the table file
             // "exdata/tab<N>.txt".
             const std::string table = "exdata/tab" + bytes.substr(0, bytes.find('\r')) + ".txt";
             bytes = c.read(table);
             // Searching back from three bytes before the end skips the final CR LF and finds the
             // end of the line before it. For "4\r\nx\r\ny\r\n" (9 bytes), rfind from 6 gives 4,
             // and the kept 6 bytes are "4\r\nx\r\n", so exactly the last line is dropped.
             c.write(table, bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2));
         },
         "...lines; a table of type", 1},
        {"a table of an unknown type",
         [](const Course &c) {
             std::string bytes = c.read("exdata/cap1app.txt");
             const std::string table = "exdata/tab" + bytes.substr(0, bytes.find('\r')) + ".txt";
             bytes = c.read(table);
             // Swaps only the type line for "8" and keeps every byte from its CR on.
             c.write(table, "8" + bytes.substr(bytes.find('\r')));
         },
         "...:1: error: table type 8 is unknown", 1},
        {"notes with a key and no replacement", [](const Course &c) { c.append("exdata/notae.txt", "clavis|\r\n"); },
         "exdata/notae.txt:...no replacement line", 1},
        {"fifty-one notes", [](const Course &c) { c.append("exdata/notae.txt", repeat(51, "clavis|\r\nclavis\r\n")); },
         "exdata/notae.txt:...the program holds at most 50", 1},
        {"a margin note that is not rich text",
         [](const Course &c) { c.write("exmarg/marg1m1.rtf", "Nota bene.\r\n"); },
         "exmarg/marg1m1.rtf: error: not rich text", 1},
        {"a margin note with a stray brace",
         [](const Course &c) { c.write("exmarg/marg1m1.rtf", "{\\rtf1\\ansi Nota}\r\n bene.}\r\n"); },
         "exmarg/marg1m1.rtf:2: error: a \"}\" closes more groups", 1},
        {"a missing page", [](const Course &c) { c.remove("expages/gr5.bmp"); }, "expages/gr5.bmp: error: missing", 1},
        {"a page cut short",
         [](const Course &c) { c.write("expages/gr6.bmp", c.read("expages/gr6.bmp").substr(0, 4000)); },
         "expages/gr6.bmp: error: the picture data is cut short", 1},
        {"a page that is no picture", [](const Course &c) { c.write("expages/gr7.bmp", "GIF89a"); },
         "expages/gr7.bmp: error: the file is not a bitmap", 1},
        {"a missing voice", [](const Course &c) { c.remove("exmedia/exc3.wav"); }, "exmedia/exc3.wav: error: missing",
         1},
        {"a cue that is no MP3", [](const Course &c) { c.write("exmedia/wrong.MP3", "<html>"); },
         "exmedia/wrong.MP3: error: not an MP3 file", 1},
        {"a voice with a WAV header and nothing to decode",
         [](const Course &c) { c.write("exmedia/cap2.wav", std::string("RIFF\x24\0\0\0WAVEjunk", 16)); },
         "exmedia/cap2.wav: error: can't be decoded", 1},
        {"a missing course font", [](const Course &c) { c.remove("exmedia/Latin2b.TTF"); },
         "exmedia/Latin2b.TTF: error: missing", 1},
        {"a name that matches only without regard to case",
         [](const Course &c) { fs::rename(c.root() / "exdata/cap2ex3.txt", c.root() / "exdata/CAP2EX3.TXT"); },
         "exdata/CAP2EX3.TXT: warning: matches \"exdata/cap2ex3.txt\" only without regard to case", 0},
    };
    // Each fault gets a fresh copy, so no fault sees another's damage; SCOPED_TRACE labels any
    // failure with the fault's description.
    for (const Fault &fault : faults) {
        SCOPED_TRACE(fault.what);
        Course course;
        fault.make(course);
        const Result result = runCheck(course.root());
        EXPECT_EQ(result.status, fault.status) << result.output;
        // Every finding is one line "file[:line]: error|warning: what: what the program does".
        bool found = false;
        size_t start = 0;
        // Splits the output at each LF. A last line without an LF is taken whole, because end -
        // start with npos makes substr run to the end.
        while (start < result.output.size()) {
            const size_t end = result.output.find('\n', start);
            const std::string line = result.output.substr(start, end - start);
            start = end == std::string::npos ? result.output.size() : end + 1;
            // A finding with "..." has two halves: the part before the dots must begin the line,
            // and the part after must appear anywhere in it. When the finding starts with "...",
            // the first half is empty and any line holding the rest matches. Without dots, the
            // line must begin with the whole finding.
            const size_t dots = fault.finding.find("...");
            if (dots == std::string::npos) {
                found = found || line.compare(0, fault.finding.size(), fault.finding) == 0;
            } else {
                found = found || (line.compare(0, dots, fault.finding, 0, dots) == 0 &&
                                  line.find(fault.finding.substr(dots + 3)) != std::string::npos);
            }
        }
        EXPECT_TRUE(found) << "expected " << fault.finding << " in\n" << result.output;
        // For the one warning-only fault, the summary must count no errors and exactly one
        // warning.
        if (fault.status == 0) {
            EXPECT_NE(result.output.find(": 0 errors, 1 warning;"), std::string::npos) << result.output;
        }
    }
}

}  // namespace
