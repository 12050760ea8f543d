#pragma once

#include <functional>
#include <string>

class Effects;
class Evaluation;
class Exercise;
class QuestionRows;

// The walk through the lines of an exercise: in gap mode question lines asked
// gap by gap, text lines shown grey, pages that wait for a key; in read-through
// mode (type 2) each line and, on a key, its model answer.
class QuestionCycle
{
public:
    static constexpr int readThrough = 2;

    QuestionCycle(Exercise &exercise, QuestionRows &rows, Evaluation &evaluation, Effects &effects);

    bool firstquestion = false;  // the next askquestion builds the exercise's first question
    bool pagedone = false;       // the page is finished; a key clears it and goes on
    bool answerpending = false;  // read-through: a key shows the model answer
    bool answershown = false;    // read-through: a key shows the next line

    // The advance to the next exercise, run when an exercise has no lines left.
    std::function<void()> nextpensum;

    void askquestion();
    // Moves to the next question line, showing the text lines it passes; false
    // when it stopped at a page break, the end marker or the end of the list.
    bool newquestion();
    void pensumC();
    void AnswerpensumC();
    // ">>": leaves the current line unanswered and asks the next one.
    void Button1Click();
    // A key press while the cycle waits; true when the key was taken for that.
    bool waitingKey();

private:
    bool loaded() const;
    const std::string &line(int pos) const;
    // Shows the next question line with its first gap, or waits at a page end.
    void presentquestion();

    Exercise &m_exercise;
    QuestionRows &m_rows;
    Evaluation &m_evaluation;
    Effects &m_effects;
};
