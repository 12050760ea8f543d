#pragma once

#include <functional>
#include <string>

namespace calventa {

class Effects;
class AnswerJudge;
class Exercise;
class QuestionRows;

// The walk through the lines of an exercise: in gap mode question lines asked
// gap by gap, text lines shown grey, pages that wait for a key; in read-through
// mode (type 2) each line and, on a key, its model answer.
class QuestionCycle
{
public:
    static constexpr int readThrough = 2;

    QuestionCycle(Exercise &exercise, QuestionRows &rows, AnswerJudge &judge, Effects &effects);

    bool firstQuestion = false;  // the next askQuestion builds the exercise's first question
    bool pageDone = false;       // the page is finished; a key clears it and goes on
    bool answerPending = false;  // read-through: a key shows the model answer
    bool answerShown = false;    // read-through: a key shows the next line

    // The advance to the next exercise, run when an exercise has no lines left.
    std::function<void()> nextExercise;

    void askQuestion();
    // Moves to the next question line, showing the text lines it passes; false
    // when it stopped at a page break, the end marker or the end of the list.
    bool nextQuestionLine();
    void showNextReadLine();
    void showModelAnswer();
    // ">>": leaves the current line unanswered and asks the next one.
    void skipLine();
    // A key press while the cycle waits; true when the key was taken for that.
    bool waitingKey();

private:
    bool loaded() const;
    const std::string &line(int pos) const;
    // Shows the next question line with its first gap, or waits at a page end.
    void presentQuestion();

    Exercise &m_exercise;
    QuestionRows &m_rows;
    AnswerJudge &m_judge;
    Effects &m_effects;
};

} // namespace calventa
