#pragma once

#include "flow/effects.h"

#include <optional>
#include <string>

// The judgement of one table cell: the typed text against one solution.
class TableEvaluation
{
public:
    struct Judgement
    {
        bool accepted = false;
        std::optional<Media> cue;  // at most one cue per judgement
    };

    // The typed text is lowered (A-Z only) and trimmed; the solution is taken as
    // it stands. A plain vowel passes for its small long vowel.
    static Judgement judge(const std::string &solution, const std::string &typed);

    // Judges and plays the judgement's cue.
    static bool tableevaluation(const std::string &solution, const std::string &typed, Effects &effects);
};
