/*
 * Checks a typed answer against the open parts of the current gap group. matches compares
 * equal-length strings character by character through LatinText::acceptsInAnswer; analyseA claims
 * the first unused part that matches and appends its stored text to beforetext.
 */
#include "checking/answeranalysis.h"

#include "checking/questionrows.h"
#include "content/latintext.h"

bool AnswerAnalysis::matches(const std::string &stored, const std::string &answer)
{
    if (stored.size() != answer.size())
        return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!LatinText::acceptsInAnswer(answer[i], stored[i]))
            return false;
    }
    return true;
}

bool AnswerAnalysis::analyseA(QuestionRows &rows, const std::string &answer)
{
    const int g = rows.gapindex;
    if (g < 1 || g > QuestionRows::maxGroups || answer.empty())
        return false;
    const size_t group = static_cast<size_t>(g);
    // Solutions are searched before alternatives, and parts past gapparts hold empty strings,
    // which a non-empty answer never matches by length.
    for (const auto *candidates : {&rows.gapsolutions[group], &rows.gapalternatives[group]}) {
        for (size_t k = 1; k <= QuestionRows::maxParts; ++k) {
            if (rows.partused[group][k] || !matches((*candidates)[k], answer))
                continue;
            rows.partused[group][k] = true;
            rows.beforetext += (*candidates)[k];
            return true;
        }
    }
    return false;
}
