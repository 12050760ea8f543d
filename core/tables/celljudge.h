// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ports/effects.h"

#include <optional>
#include <string>

namespace calventa {

// The judgement of one table cell: the typed text against one solution.
class CellJudge
{
public:
    struct Judgement
    {
        bool accepted = false;
        std::optional<Player> cue;  // at most one cue per judgement
    };

    // The typed text is lowered (A-Z only) and trimmed; the solution is taken as
    // it stands. A plain vowel passes for its small long vowel.
    static Judgement judge(const std::string &solution, const std::string &typed);

    // Judges and plays the judgement's cue.
    static bool judgeWithCue(const std::string &solution, const std::string &typed, Effects &effects);
};

}  // namespace calventa
