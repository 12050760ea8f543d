#pragma once

#include <array>
#include <string>

class CoursePaths;
class Effects;
struct ScreenModel;

// The chapter's table list and the walk through its tables.
class TableList
{
public:
    static constexpr int maxTables = 10;

    int tablecount = 0;
    std::array<int, maxTables + 1> tablelist{};
    std::string tablepath;

    void checktables(const CoursePaths &paths, int chapter, ScreenModel &screen);
    void DoTable(const CoursePaths &paths, Effects &effects);
};
