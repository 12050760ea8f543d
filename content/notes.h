#pragma once

#include <array>
#include <string>

class CoursePaths;

// The notes file: pairs of lines, a key and the answer that stands for it.
class Notes
{
public:
    static constexpr int maxPairs = 50;

    std::array<std::string, maxPairs + 1> notaekeys;
    std::array<std::string, maxPairs + 1> notaeanswers;
    int notaecount = 0;

    void loadnotae(const CoursePaths &paths);
    std::string notaelookup(const std::string &answer) const;
};
