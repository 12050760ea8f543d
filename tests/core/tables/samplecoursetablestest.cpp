// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/coursepaths.h"
#include "core/content/latintext.h"
#include "core/content/linereader.h"
#include "core/ports/screenmodel.h"
#include "core/tables/tablelayout.h"
#include "core/tables/tablelist.h"
#include "core/tables/tablemodel.h"
#include "recordingeffects.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace calventa;

namespace {

// Every listed table of the bundled course opens in its window with exactly
// the lines that window reads, and every solution can be typed.
TEST(SampleCourse, EveryListedTableFitsItsWindow)
{
    const std::string dir = CALVENTA_BUILT_COURSE;
    if (!std::filesystem::is_directory(dir + "/exdata"))
        GTEST_SKIP() << "no built course at " << dir << " (build the 'course' target)";
    const CoursePaths paths(dir);
    int tables = 0;
    for (int chapter = 1; chapter <= 35; ++chapter) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        TableList list;
        ScreenModel screen;
        ASSERT_NO_THROW(list.load(paths, chapter, screen));
        if (!screen.tabEnabled)
            continue;
        EXPECT_GT(list.count, 0);
        RecordingEffects effects;
        ASSERT_NO_THROW(list.showAll(paths, effects));
        EXPECT_EQ(static_cast<int>(effects.tables.size()), list.count) << "a listed table is missing";
        for (const auto &[type, path] : effects.tables) {
            SCOPED_TRACE(path);
            ++tables;
            const TableLayout &layout = *TableLayout::forType(type);
            EXPECT_EQ(static_cast<int>(LineReader::readLines(path).size()), layout.lineCount());
            TableModel model(layout);
            ASSERT_NO_THROW(model.load(path));
            EXPECT_FALSE(model.headline.empty());
            for (int entry = 1; entry <= layout.solutionCount; ++entry) {
                const std::string &solution = model.solutions[static_cast<size_t>(entry)];
                // Typed text is lowered and trimmed, so these could never be matched.
                EXPECT_EQ(solution, LatinText::trimmed(LatinText::asciiLower(solution))) << "entry " << entry;
            }
        }
    }
    EXPECT_GT(tables, 0);
}

}  // namespace
