// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace calventa {

class Effects;
class Exercise;
class GapLine;
class QuestionRows;

// The walk through the lines of an exercise: in gap mode question lines asked
// gap by gap, text lines shown grey, pages that wait for a key; in read-through
// mode (type 2) each line and, on a key, its model answer. Each step says where
// it left the walk; the engine goes on to the next exercise when one is done.
class QuestionCycle
{
public:
    static constexpr int readThrough = 2;

    enum class Progress {
        Asking,  // a gap is open, or a read-through line waits for its key
        PageWaits,  // the page is finished, or the exercise had nothing to ask; a key turns it
        ExerciseDone,  // no lines left
        NothingToAsk,  // no exercise is asked
    };

    QuestionCycle(Exercise &exercise, QuestionRows &rows, GapLine &line, Effects &effects);

    // Leaves the current exercise before the next is loaded: empty rows, no
    // lines, nothing asked, no wait.
    void leaveExercise();
    // The loaded exercise, with its number in the chapter, starts on empty
    // rows; askQuestion asks its first question.
    void beginExercise(int number);
    // Forgets every wait, as at start-up.
    void stopWaiting();

    // The exercise's first question, or, after a finished line or page, the
    // next one; in read-through mode the next line.
    Progress askQuestion();
    // ">>": leaves the current line unanswered and asks the next one.
    Progress skipLine();
    // False when ">>" has nowhere to go: the line asked is the exercise's last,
    // or no exercise was begun.
    bool skipGoesOn() const;
    // True while a key goes on with the walk rather than into a gap.
    bool waiting() const { return m_answerPending || m_answerShown || pageWaits(); }
    // The key a waiting cycle takes: the model answer, the next read-through
    // line, or the next page.
    Progress goOn();
    bool pageWaits() const { return m_pageDone || m_nothingToAsk; }

private:
    bool loaded() const;
    bool hasLinesToShow() const;
    const std::string &line(int pos) const;
    // Shows the next question line with its first gap, or waits at a page end.
    Progress presentQuestion();
    // Moves to the next question line, showing the text lines it passes; false
    // when it stopped at a page break, the end marker or the end of the list.
    bool nextQuestionLine();
    // Turns the page unless the line at pos, and with a text line the text
    // lines and the question after it, fit below the current row.
    void makeRoomFor(int pos);
    int rowsOf(int pos) const;
    // Says on row 1 why the exercise asks nothing; a key or ">>" then ends it.
    Progress showNothingToAsk(const std::string &reason);
    Progress showNextReadLine();
    void showModelAnswer();
    // Where the walk stands when a step changed nothing.
    Progress standing() const;

    Exercise &m_exercise;
    QuestionRows &m_rows;
    GapLine &m_line;
    Effects &m_effects;
    int m_number = 0;  // the exercise's number in its chapter
    bool m_firstQuestion = false;  // the next askQuestion asks the exercise's first question
    bool m_nothingToAsk = false;  // the exercise asked nothing; the next key or ">>" ends it
    bool m_begun = false;  // an exercise was loaded and begun; false after a load that failed
    bool m_pageDone = false;  // the page is finished; a key clears it and goes on
    bool m_answerPending = false;  // read-through: a key shows the model answer
    bool m_answerShown = false;  // read-through: a key shows the next line
};

}  // namespace calventa
