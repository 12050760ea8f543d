#pragma once

#include <string>

namespace calventa {

class QuestionRows;

// The judge of an answer for the open parts of the current gap group.
class AnswerRule
{
public:
    // True when an open part of the group accepts the answer: expected answers
    // are tried before alternatives, parts in any order. The part is then used
    // and its stored text, as stored, is appended to the line.
    static bool acceptAnswer(QuestionRows &rows, const std::string &answer);
    // Same length and every typed character accepted for the stored one.
    static bool matches(const std::string &stored, const std::string &answer);
};

} // namespace calventa
