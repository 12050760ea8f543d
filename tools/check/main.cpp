// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// calventa-check COURSEDIR: checks a course directory the way the program reads
// it and prints one line per finding, then a summary. Exit status 0 when the
// course has no errors (warnings allowed), 1 when it has, 2 on bad usage.
#include "tools/coursecheck.h"

#ifdef CALVENTA_MEDIA_PROBES
#include "tools/check/mediaprobes.h"

#include <QGuiApplication>
#endif

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace calventa;

namespace {

// Printed to stdout for --help, and to stderr when the arguments are wrong.
const char usage[] = "Usage: calventa-check COURSEDIR\n"
                     "Check a course directory of the Calventa Latin drill program the way the program\n"
                     "reads it: the exercises, solutions, notes, margin notes, tables, pages, sounds and\n"
                     "font. Prints one line per finding, FILE:LINE: error|warning: what is wrong: what\n"
                     "the program will do with it, then a summary. Nothing in the course is changed.\n"
                     "\n"
                     "Options:\n"
                     "  -h, --help      show this help and exit\n"
                     "  -v, --version   show the version and exit\n"
                     "\n"
                     "Exit status: 0 when the course has no errors (warnings allowed), 1 when it has\n"
                     "errors, 2 on bad usage.\n";

}  // namespace

int main(int argc, char *argv[])
{
    // Empty when no argument is given, so the option tests below simply fail.
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc == 2 && (first == "--help" || first == "-h")) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && (first == "--version" || first == "-v")) {
        std::puts("calventa-check " CALVENTA_VERSION);
        return 0;
    }
    // Any other single argument that starts with '-' is an unknown option, but "-" alone is taken
    // as a directory name.
    if (argc == 2 && first.size() > 1 && first[0] == '-') {
        std::fprintf(stderr, "calventa-check: unknown option '%s'\nTry 'calventa-check --help' for more information.\n",
                     first.c_str());
        return 2;
    }
    if (argc != 2) {
        std::fputs(usage, stderr);
        return 2;
    }
    std::string directory = argv[1];
    // Drops trailing slashes, so "course/" and "course" give the same summary name; a lone "/" is
    // kept.
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    CourseCheck check(directory);

#ifdef CALVENTA_MEDIA_PROBES
    // The checker opens no window.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's own notes about the session would mix with the findings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    // QGuiApplication keeps a reference to the count, so it must outlive app. Passing 1 hides the
    // course directory from Qt's own argument parsing.
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    // The probes need the application object above, and they must be attached before run() so that
    // its checks use them.
    MediaProbes probes;
    probes.attach(check);
#endif

    std::vector<CourseProblem> problems = check.run();
    // Orders by file and then by line; the stable sort keeps findings on the same file and line in
    // the order run() made them.
    std::stable_sort(problems.begin(), problems.end(), [](const CourseProblem &a, const CourseProblem &b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    int errors = 0;
    for (const CourseProblem &p : problems) {
        std::printf("%s\n", p.toString().c_str());
        // Every finding that is not a warning counts as an error; warnings are worked out below as
        // the rest.
        errors += p.warning ? 0 : 1;
    }

    const CourseSummary &s = check.summary();
    int exercises = 0;
    for (int n : s.exercisesPerChapter)
        exercises += n;
    int tables = 0;
    for (const auto &entry : s.tablesByType)
        tables += entry.second;
    const int warnings = int(problems.size()) - errors;
    std::printf("%s: %d error%s, %d warning%s; %d exercises (%d gap, %d read-through), %d gaps, "
                "%d margin notes, %d notes, %d table lists, %d tables, %d pages\n",
                directory.c_str(), errors, errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s", exercises,
                s.gapExercises, s.readThroughExercises, s.gaps, s.marginNotes, s.notes, s.tableLists, tables, s.pages);
    // Warnings alone still give 0.
    return errors ? 1 : 0;
}
