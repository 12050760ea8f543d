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
    m_answerShown = false;
}

void QuestionCycle::beginExercise()
{
    m_rows.clearRows();
    m_pageDone = false;
    m_firstQuestion = true;
}

void QuestionCycle::stopWaiting()
{
    m_answerPending = false;
    m_answerShown = false;
    m_pageDone = false;
}

// A loaded exercise ends with the end marker; a missing file leaves no lines at all.
bool QuestionCycle::loaded() const
{
    const int end = m_exercise.endLine;
    return end >= 1 && end <= Exercise::maxLines && isPageBreak(m_exercise.storedLines[static_cast<size_t>(end)]);
}

const std::string &QuestionCycle::line(int pos) const
{
    static const std::string none;
    return pos >= 1 && pos <= Exercise::maxLines ? m_exercise.storedLines[static_cast<size_t>(pos)] : none;
}

QuestionCycle::Progress QuestionCycle::askQuestion()
{
    m_answerPending = false;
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
        if (l.find('#') != std::string::npos) {
            m_rows.nextRow();
            return true;
        }
        // A text line on the last row takes that row's place.
        if (m_rows.currentRow() < QuestionRows::rowCount)
            m_rows.nextRow();
        m_rows.printLine(l, Colours::grey);
        ++m_exercise.linePos;
    }
}

QuestionCycle::Progress QuestionCycle::showNextReadLine()
{
    for (;;) {
        if (!loaded() || m_exercise.linePos > m_exercise.endLine) {
            // An exercise that had nothing to show waits rather than running on
            // into the next one.
            if (m_firstQuestion || !loaded()) {
                m_answerPending = false;
                m_line.clear();
                return Progress::NothingToAsk;
            }
            return Progress::ExerciseDone;
        }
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

QuestionCycle::Progress QuestionCycle::skipLine()
{
    // The button gives up the keyboard focus; the window's buttons never take it.
    if (m_exercise.type == readThrough) {
        ++m_exercise.linePos;
        ++m_exercise.answerPos;
        return showNextReadLine();
    }
    if (m_exercise.linePos + 1 >= m_exercise.endLine) {
        m_effects.playCue(Player::Wrong);
        return standing();
    }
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
    if (m_pageDone)
        return Progress::PageWaits;
    return m_line.asking() || m_answerPending || m_answerShown ? Progress::Asking : Progress::NothingToAsk;
}

}  // namespace calventa
