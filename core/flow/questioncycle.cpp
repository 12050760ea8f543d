// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/flow/questioncycle.h"

#include "core/checking/gapline.h"
#include "core/checking/questionrows.h"
#include "core/content/colour.h"
#include "core/content/exercise.h"
#include "core/ports/effects.h"

namespace calventa {

namespace {

bool isPageBreak(const std::string &line) { return line == "*"; }

// A line with a "#" asks; any other line, even one with a "%", is text.
bool isQuestion(const std::string &line) { return line.find('#') != std::string::npos; }

}  // namespace

QuestionCycle::QuestionCycle(Exercise &exercise, QuestionRows &rows, GapLine &line, Effects &effects)
    : m_exercise(exercise), m_rows(rows), m_line(line), m_effects(effects)
{
}

void QuestionCycle::leaveExercise()
{
    m_exercise.clearLines();
    m_exercise.linePos = 1;
    m_exercise.answerPos = 1;
    m_line.clear();
    m_rows.clearRows();
    stopWaiting();
    m_begun = false;
}

void QuestionCycle::beginExercise(int number)
{
    m_number = number;
    m_rows.clearRows();
    m_pageDone = false;
    m_firstQuestion = true;
    m_begun = true;
}

void QuestionCycle::stopWaiting()
{
    m_answerPending = false;
    m_answerShown = false;
    m_pageDone = false;
    m_nothingToAsk = false;
}

// A loaded exercise ends with the end marker; a missing file leaves no lines at all.
bool QuestionCycle::loaded() const
{
    const int end = m_exercise.endLine;
    return end >= 1 && end <= Exercise::maxLines && isPageBreak(m_exercise.storedLines[static_cast<size_t>(end)]);
}

// Page breaks alone show nothing.
bool QuestionCycle::hasLinesToShow() const
{
    for (int pos = 1; pos < m_exercise.endLine; ++pos) {
        if (!isPageBreak(line(pos)))
            return true;
    }
    return false;
}

const std::string &QuestionCycle::line(int pos) const
{
    static const std::string none;
    return pos >= 1 && pos <= Exercise::maxLines ? m_exercise.storedLines[static_cast<size_t>(pos)] : none;
}

QuestionCycle::Progress QuestionCycle::askQuestion()
{
    m_answerPending = false;
    if (m_firstQuestion && (!loaded() || !hasLinesToShow())) {
        m_firstQuestion = false;
        if (!loaded())
            return showNothingToAsk("Exercise " + std::to_string(m_number) + " of this chapter is not in the course.");
        return showNothingToAsk("This exercise has no lines.");
    }
    if (!loaded()) {
        m_line.clear();
        return Progress::NothingToAsk;
    }
    if (m_exercise.type == readThrough) {
        m_answerPending = true;
        return showNextReadLine();
    }
    if (m_firstQuestion) {
        m_firstQuestion = false;
        return presentQuestion();
    }
    if (!m_pageDone && m_line.asking())
        m_line.finish();
    m_pageDone = false;
    ++m_exercise.linePos;
    if (m_exercise.linePos > m_exercise.endLine) {
        m_line.clear();
        return Progress::ExerciseDone;
    }
    if (isPageBreak(line(m_exercise.linePos))) {
        m_line.clear();
        m_pageDone = true;
        m_effects.playCue(Player::Page);
        return Progress::PageWaits;
    }
    return presentQuestion();
}

QuestionCycle::Progress QuestionCycle::presentQuestion()
{
    if (nextQuestionLine()) {
        m_line.ask(line(m_exercise.linePos), m_exercise);
        return Progress::Asking;
    }
    m_line.clear();
    // Text lines without a question before a page break or the end marker: the
    // page waits there as after an answered line.
    if (isPageBreak(line(m_exercise.linePos)) && m_exercise.linePos <= m_exercise.endLine) {
        m_pageDone = true;
        m_effects.playCue(Player::Page);
        return Progress::PageWaits;
    }
    return Progress::NothingToAsk;
}

bool QuestionCycle::nextQuestionLine()
{
    for (;;) {
        const int pos = m_exercise.linePos;
        const std::string &l = line(pos);
        if (pos < 1 || pos >= m_exercise.endLine || isPageBreak(l))
            return false;
        makeRoomFor(pos);
        m_rows.nextRow();
        if (isQuestion(l))
            return true;
        m_rows.printLine(l, Colours::grey);
        ++m_exercise.linePos;
    }
}

// A text line never stands alone at the foot of a page: when the question after
// it would not follow it there, both open the next page. Only a run of text
// lines too long for any page is split, and a line never runs off the last row.
void QuestionCycle::makeRoomFor(int pos)
{
    int together = 0;
    bool question = false;
    for (int p = pos; !question && p < m_exercise.endLine && !isPageBreak(line(p)); ++p) {
        together += rowsOf(p);
        question = isQuestion(line(p));
    }
    const int free = m_rows.freeRows();
    if (rowsOf(pos) > free || (question && together > free && together <= QuestionRows::rowCount))
        m_rows.clearRows();
}

int QuestionCycle::rowsOf(int pos) const
{
    const std::string &l = line(pos);
    return isQuestion(l) ? GapLine::rowsNeeded(l, m_exercise) : QuestionRows::rowsFor(l);
}

QuestionCycle::Progress QuestionCycle::showNothingToAsk(const std::string &reason)
{
    m_line.clear();
    m_rows.clearRows();
    m_rows.nextRow();
    m_rows.printLine(reason, Colours::grey);
    m_nothingToAsk = true;
    return Progress::PageWaits;
}

QuestionCycle::Progress QuestionCycle::showNextReadLine()
{
    for (;;) {
        if (!loaded()) {
            m_answerPending = false;
            m_line.clear();
            return Progress::NothingToAsk;
        }
        if (m_exercise.linePos > m_exercise.endLine)
            return Progress::ExerciseDone;
        const std::string &l = line(m_exercise.linePos);
        if (isPageBreak(l)) {
            ++m_exercise.linePos;
            m_rows.clearRows();
            m_effects.playCue(Player::Page);
            continue;
        }
        m_firstQuestion = false;
        m_rows.nextRow();
        m_rows.printLine(l);
        return Progress::Asking;
    }
}

void QuestionCycle::showModelAnswer()
{
    m_rows.nextRow();
    const int pos = m_exercise.answerPos;
    static const std::string none;
    const std::string &answer =
        pos >= 1 && pos <= Exercise::maxEntries ? m_exercise.answers[static_cast<size_t>(pos)] : none;
    m_rows.printLine(answer, Colours::green);
    ++m_exercise.linePos;
    ++m_exercise.answerPos;
    m_answerShown = true;
}

bool QuestionCycle::skipGoesOn() const
{
    if (!m_begun)
        return false;
    return m_nothingToAsk || m_exercise.type == readThrough || m_exercise.linePos + 1 < m_exercise.endLine;
}

QuestionCycle::Progress QuestionCycle::skipLine()
{
    // The button gives up the keyboard focus; the window's buttons never take it.
    if (!m_begun)
        return standing();
    if (m_nothingToAsk) {
        stopWaiting();
        return Progress::ExerciseDone;
    }
    if (m_exercise.type == readThrough) {
        // A line whose model answer is not shown yet is passed over with it;
        // after the model answer the next line is simply due.
        if (m_answerPending) {
            ++m_exercise.linePos;
            ++m_exercise.answerPos;
        }
        m_answerShown = false;
        m_answerPending = true;
        return showNextReadLine();
    }
    if (!skipGoesOn()) {
        m_effects.playCue(Player::Wrong);
        return standing();
    }
    m_line.leaveUnanswered();
    ++m_exercise.linePos;
    if (m_pageDone) {
        // The page was finished and waited for a key: ">>" turns it.
        m_pageDone = false;
        m_rows.clearRows();
    }
    if (isPageBreak(line(m_exercise.linePos))) {
        m_rows.clearRows();
        ++m_exercise.linePos;
        m_effects.playCue(Player::Page);
    }
    return presentQuestion();
}

QuestionCycle::Progress QuestionCycle::goOn()
{
    if (m_nothingToAsk) {
        stopWaiting();
        return Progress::ExerciseDone;
    }
    if (m_answerPending) {
        showModelAnswer();
        m_answerPending = false;
        return Progress::Asking;
    }
    if (m_answerShown) {
        m_answerShown = false;
        m_answerPending = true;
        return askQuestion();
    }
    if (m_pageDone) {
        m_rows.clearRows();
        return askQuestion();
    }
    return standing();
}

QuestionCycle::Progress QuestionCycle::standing() const
{
    if (pageWaits())
        return Progress::PageWaits;
    return m_line.asking() || m_answerPending || m_answerShown ? Progress::Asking : Progress::NothingToAsk;
}

}  // namespace calventa
