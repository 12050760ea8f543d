#pragma once

namespace calventa {

class Effects;
class Notes;
class QuestionRows;
struct ScreenModel;

// The verdict on a submitted answer: cues, signs, wrong tries, the reveal after
// the third, and the finished line in green.
class AnswerJudge
{
public:
    AnswerJudge(QuestionRows &rows, ScreenModel &screen, const Notes &notes, Effects &effects);

    int wrongTries = 0;

    // Judges typed; true when the question cycle is to go on (a right answer
    // or a reveal), false when the same part is asked again or nothing was typed.
    bool judgeAnswer();
    void revealAnswer();
    void finishLine();

private:
    QuestionRows &m_rows;
    ScreenModel &m_screen;
    const Notes &m_notes;
    Effects &m_effects;
};

} // namespace calventa
