/*
 * Judges one typed table cell against a solution and turns the outcome into at most one cue;
 * tableevaluation plays that cue and returns only whether the cell was accepted.
 */
#include "tables/tableevaluation.h"

#include "content/latintext.h"

TableEvaluation::Judgement TableEvaluation::judge(const std::string &solution, const std::string &typed)
{
    const std::string text = LatinText::trimmed(LatinText::asciiLower(typed));
    // A length mismatch and an exact match are silent.
    if (text.size() != solution.size())
        return {false, std::nullopt};
    if (text == solution)
        return {true, std::nullopt};
    bool allPassed = true;
    for (size_t i = 0; i < text.size(); ++i) {
        // Every character is checked with no early exit, and a single refused character rejects
        // the whole cell with the wrong cue.
        if (!LatinText::acceptsInCell(text[i], solution[i]))
            allPassed = false;
    }
    // Only a match that is not exact but passes character by character sounds the right cue.
    return {allPassed, allPassed ? Media::MediaRight : Media::MediaWrong};
}

bool TableEvaluation::tableevaluation(const std::string &solution, const std::string &typed, Effects &effects)
{
    const Judgement j = judge(solution, typed);
    if (j.cue)
        effects.playCue(*j.cue);
    return j.accepted;
}
