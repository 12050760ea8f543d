#include "core/checking/answerrule.h"

#include "core/checking/questionrows.h"
#include "core/content/latintext.h"

namespace calventa {

bool AnswerRule::matches(const std::string &stored, const std::string &answer)
{
    if (stored.size() != answer.size())
        return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!LatinText::acceptsInAnswer(answer[i], stored[i]))
            return false;
    }
    return true;
}

bool AnswerRule::acceptAnswer(QuestionRows &rows, const std::string &answer)
{
    const int g = rows.gapIndex;
    if (g < 1 || g > QuestionRows::maxGroups || answer.empty())
        return false;
    const size_t group = static_cast<size_t>(g);
    for (const auto *candidates : {&rows.gapAnswers[group], &rows.gapAlternatives[group]}) {
        for (size_t k = 1; k <= QuestionRows::maxParts; ++k) {
            if (rows.partUsed[group][k] || !matches((*candidates)[k], answer))
                continue;
            rows.partUsed[group][k] = true;
            rows.textBefore += (*candidates)[k];
            return true;
        }
    }
    return false;
}

} // namespace calventa
