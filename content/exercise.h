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

    void loadexc(const CoursePaths &paths, int chapter, int pensum, ScreenModel &screen);
    void loadsol(const CoursePaths &paths, int chapter, int pensum);
};
