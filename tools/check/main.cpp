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

int main(int argc, char *argv[])
{
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: calventa-check COURSEDIR\n"
                             "Checks the exercises, solutions, notes, margin notes, tables, pages, sounds\n"
                             "and font of a course directory; exit status 1 when it has errors.\n");
        return 2;
    }
    std::string directory = argv[1];
    while (directory.size() > 1 && directory.back() == '/')
        directory.pop_back();
    CourseCheck check(directory);

#ifdef CALVENTA_MEDIA_PROBES
    // The checker opens no window.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt's own notes about the session would mix with the findings.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    MediaProbes probes;
    probes.attach(check);
#endif

    std::vector<CourseProblem> problems = check.run();
    std::stable_sort(problems.begin(), problems.end(), [](const CourseProblem &a, const CourseProblem &b) {
        return a.file != b.file ? a.file < b.file : a.line < b.line;
    });
    int errors = 0;
    for (const CourseProblem &p : problems) {
        std::printf("%s\n", p.toString().c_str());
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
    return errors ? 1 : 0;
}
