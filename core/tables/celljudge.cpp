// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/tables/celljudge.h"

#include "core/content/latintext.h"

namespace calventa {

// The typed text is normalised first and then compared. For example, with solution "rosa", typed "
// ROSA " becomes "rosa": an exact match, accepted with no cue. Typed "rosae" differs in length, so
// it is rejected with no cue. Same-length text is checked position by position with acceptsInCell.
// Any failing position gives a rejection with the Wrong cue; if every position passes, it is
// accepted with the Right cue.
CellJudge::Judgement CellJudge::judge(const std::string &solution, const std::string &typed)
{
    const std::string text = LatinText::trimmed(LatinText::asciiLower(typed));
    // A length mismatch and an exact match are silent.
    if (text.size() != solution.size())
        return {false, std::nullopt};
    if (text == solution)
        return {true, std::nullopt};
    bool allPassed = true;
    for (size_t i = 0; i < text.size(); ++i) {
        if (!LatinText::acceptsInCell(text[i], solution[i]))
            allPassed = false;
    }
    return {allPassed, allPassed ? Player::Right : Player::Wrong};
}

// The cue plays before the result is returned. A caller that weighs two solutions for one cell
// calls judge directly instead, so that only one cue sounds.
bool CellJudge::judgeWithCue(const std::string &solution, const std::string &typed, Effects &effects)
{
    const Judgement j = judge(solution, typed);
    if (j.cue)
        effects.playCue(*j.cue);
    return j.accepted;
}

}  // namespace calventa
