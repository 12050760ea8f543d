#pragma once

class Effects;
class Notes;
class QuestionRows;
struct ScreenModel;

// The verdict on a submitted answer: cues, signs, wrong tries, the reveal after
// the third, and the finished line in green.
class Evaluation
{
public:
    Evaluation(QuestionRows &rows, ScreenModel &screen, const Notes &notes, Effects &effects);

    int wrongcount = 0;

    // Judges answertext; true when the question cycle is to go on (a right answer
    // or a reveal), false when the same part is asked again or nothing was typed.
    bool myevaluation();
    void showanswer();
    void finishquestion();

private:
    QuestionRows &m_rows;
    ScreenModel &m_screen;
    const Notes &m_notes;
    Effects &m_effects;
};
