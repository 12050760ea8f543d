// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tables/celljudge.h"
#include "recordingeffects.h"

#include <gtest/gtest.h>

#include <optional>

using namespace calventa;

namespace {

constexpr auto right = Player::Right;
constexpr auto wrong = Player::Wrong;
const std::optional<Player> silent;

TEST(CellJudge, RuleTable)
{
    const struct
    {
        std::string solution;
        std::string typed;
        bool accepted;
        std::optional<Player> cue;
    } cases[] = {
        // Exact match and length mismatch are silent.
        {"amic\xE4", "amic\xE4", true, silent},
        {"amic\xE4", "amica", true, right},  // plain vowel for the long one
        {"amic\xE4", "Amica", true, right},  // lowered first
        {"amic\xE4", "AMIC\xE4", true, silent},
        {"amic\xE4", "  amic\xE4\t", true, silent},  // trimmed first
        {"amic\xE4",
         " \x01"
         "amica\r\n",
         true, right},
        {"amic\xE4", "amic", false, silent},
        {"amic\xE4", "amicae", false, silent},
        {"amic\xE4", "amic\xE4 x", false, silent},
        // Same length: all positions are looked at, one cue for the whole.
        {"amic\xE4", "bmica", false, wrong},  // first letter wrong
        {"amic\xE4", "amicx", false, wrong},  // only the last letter wrong
        {"amica", "amic\xE4", false, wrong},  // long typed for short
        {"amic\xE4", "amic\xC4", false, wrong},  // capital long vowel is not lowered
        {"\xEB\xEF\xF6\xFC", "eiou", true, right},
        {"\xFF", "y", false, wrong},  // not y for ÿ
        {"\xC4", "a", false, wrong},  // not a plain vowel for a capital long one
        // The solution is taken as it stands.
        {"Roma", "Roma", false, wrong},
        {"Roma", "roma", false, wrong},
        {"roma ", "roma ", false, silent},
        {"", "", true, silent},
        {"", "   ", true, silent},
        {"", "a", false, silent},
        {"a", "", false, silent},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE("solution \"" + c.solution + "\", typed \"" + c.typed + "\"");
        const CellJudge::Judgement j = CellJudge::judge(c.solution, c.typed);
        EXPECT_EQ(j.accepted, c.accepted);
        EXPECT_EQ(j.cue, c.cue);

        RecordingEffects effects;
        EXPECT_EQ(CellJudge::judgeWithCue(c.solution, c.typed, effects), c.accepted);
        EXPECT_EQ(effects.cues, c.cue ? std::vector<Player>{*c.cue} : std::vector<Player>{});
    }
}

}  // namespace
