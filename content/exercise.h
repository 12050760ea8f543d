#pragma once

#include <array>
#include <string>

class CoursePaths;
struct ScreenModel;

// The exercise and solution files of the current exercise. Lists are 1-based as
// in the course format: questionlines[1] is the first stored line.
class Exercise
{
public:
    static constexpr int maxLines = 40;     // 39 stored lines and the end marker
    static constexpr int maxEntries = 100;

    std::array<std::string, maxLines + 1> questionlines;
    int questionend = 1;
    int questionpos = 1;
    std::array<std::string, maxEntries + 1> solutionlines;
    std::array<std::string, maxEntries + 1> solutionalternates;
    int solutionpos = 1;
    int exercisetype = 0;
    std::string headline;

    // Empties all stored lines.
    void clearLines();
    // Empties every solution entry and its alternate.
    void clearSolutions();

    // The exercise type of a type line: leading blanks, then the digits up to the
    // first other character; a line that does not begin with a number reads as 0.
    static int typeNumber(const std::string &line);

    // Both read the whole file; one that exists but can't be read throws CourseError.
    // Lines beyond the 39th stored line and entries beyond the 100th are ignored.
    void loadexc(const CoursePaths &paths, int chapter, int pensum, ScreenModel &screen);
    void loadsol(const CoursePaths &paths, int chapter, int pensum);
};
