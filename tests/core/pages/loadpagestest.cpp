// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/flow/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace calventa;

namespace {

const std::string course = std::string(CALVENTA_TEST_DATA) + "/pages";

// Every effect but showPage is ignored, so the test sees only the paths of pages actually shown.
class RecordingEffects : public Effects
{
public:
    void openCue(Player, const std::string &) override {}
    void playCue(Player) override {}
    void showTable(int, const std::string &) override {}
    void showPage(const std::string &path) override { pages.push_back(path); }

    std::vector<std::string> pages;
};

TEST(LoadPages, FindsThePageWithoutRegardToCaseAndSkipsAMissingOne)
{
    RecordingEffects effects;
    // showPage is given a page name with no folder or extension, and the engine finds the file
    // under the course's EXPAGES folder.
    Engine engine(CoursePaths(course), effects);
    // The fixture holds EXPAGES/Index2.BMP, and no index1.
    engine.showPage("index2");
    engine.showPage("index1");
    ASSERT_EQ(effects.pages.size(), 1u);
    // Only one path arrives, spelt as the file stands on disk, so the lowercase name matched
    // regardless of case and the missing page raised no call.
    EXPECT_EQ(effects.pages[0], course + "/EXPAGES/Index2.BMP");
}

}  // namespace
