#include "core/flow/questioncycle.h"

#include "core/checking/answerjudge.h"
#include "core/checking/questionrows.h"
#include "core/content/colour.h"
#include "core/content/exercise.h"
#include "core/ports/effects.h"

namespace calventa {

namespace {

bool isPageBreak(const std::string &line) { return line == "*"; }

} // namespace

QuestionCycle::QuestionCycle(Exercise &exercise, QuestionRows &rows, AnswerJudge &judge, Effects &effects)
    : m_exercise(exercise), m_rows(rows), m_judge(judge), m_effects(effects)
{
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

void QuestionCycle::askQuestion()
{
    answerPending = false;
    if (!loaded()) {
        // No exercise file: the page stays empty until the learner chooses another.
        m_rows.clearLine();
        return;
    }
    if (m_exercise.type == readThrough) {
        answerPending = true;
        showNextReadLine();
        return;
    }
    if (firstQuestion) {
        firstQuestion = false;
        m_rows.partIndex = 1;
        presentQuestion();
        return;
    }
    const size_t g = static_cast<size_t>(m_rows.gapIndex);
    if (g <= QuestionRows::maxGroups && m_rows.partIndex <= m_rows.gapParts[g]) {
        if (m_rows.partIndex > 1)
            ++m_rows.gapCursor;
        m_rows.showNextPart();
        return;
    }
    if (m_rows.gapIndex < m_rows.gapCount) {
        ++m_rows.gapIndex;
        m_rows.partIndex = 1;
        ++m_rows.gapCursor;
        m_rows.showNextPart();
        return;
    }
    if (!pageDone && m_rows.asking())
        m_judge.finishLine();
    pageDone = false;
    ++m_exercise.linePos;
    if (m_exercise.linePos > m_exercise.endLine) {
        m_rows.clearLine();
        if (nextExercise)
            nextExercise();
        return;
    }
    if (isPageBreak(line(m_exercise.linePos))) {
        m_rows.clearLine();
        pageDone = true;
        m_effects.playCue(Player::Page);
        return;
    }
    presentQuestion();
}

void QuestionCycle::presentQuestion()
{
    if (nextQuestionLine()) {
        m_rows.setQuestion(m_exercise);
        m_rows.showNextPart();
        return;
    }
    m_rows.clearLine();
    // Text lines without a question before a page break or the end marker: the
    // page waits there as after an answered line.
    if (isPageBreak(line(m_exercise.linePos)) && m_exercise.linePos <= m_exercise.endLine) {
        pageDone = true;
        m_effects.playCue(Player::Page);
    }
}

bool QuestionCycle::nextQuestionLine()
{
    for (;;) {
        const int pos = m_exercise.linePos;
        const std::string &l = line(pos);
        if (pos < 1 || pos >= m_exercise.endLine || isPageBreak(l))
            return false;
        m_rows.currentLineLength = static_cast<int>(l.size());
        if (l.find('#') != std::string::npos) {
            ++m_rows.currentRow;
            m_rows.textBefore.clear();
            m_rows.textAfter.clear();
            m_rows.currentLine = l;
            return true;
        }
        if (m_rows.currentRow > QuestionRows::rowCount)
            m_rows.clearRows();
        if (m_rows.currentRow < QuestionRows::rowCount)
            ++m_rows.currentRow;
        m_rows.setRowColour(m_rows.currentRow, Colours::grey);
        // A long text line keeps the rows it was wrapped into.
        const int used = m_rows.print(l);
        for (int i = 1; i < used; ++i) {
            ++m_rows.currentRow;
            m_rows.setRowColour(m_rows.currentRow, Colours::grey);
        }
        ++m_exercise.linePos;
    }
}

void QuestionCycle::showNextReadLine()
{
    for (;;) {
        if (!loaded() || m_exercise.linePos > m_exercise.endLine) {
            // An exercise that had nothing to show waits rather than running on
            // into the next one.
            if (firstQuestion || !loaded()) {
                answerPending = false;
                m_rows.clearLine();
                return;
            }
            if (nextExercise)
                nextExercise();
            return;
        }
        const std::string &l = line(m_exercise.linePos);
        if (isPageBreak(l)) {
            ++m_exercise.linePos;
            m_rows.clearRows();
            m_effects.playCue(Player::Page);
            continue;
        }
        firstQuestion = false;
        ++m_rows.currentRow;
        const int used = m_rows.print(l);
        m_rows.currentRow += used - 1;
        return;
    }
}

void QuestionCycle::showModelAnswer()
{
    ++m_rows.currentRow;
    if (m_rows.currentRow > QuestionRows::rowCount) {
        m_rows.clearRows();
        m_rows.currentRow = 1;
    }
    const int pos = m_exercise.answerPos;
    static const std::string none;
    const std::string &answer =
        pos >= 1 && pos <= Exercise::maxEntries ? m_exercise.answers[static_cast<size_t>(pos)] : none;
    m_rows.setRowColour(m_rows.currentRow, Colours::green);
    const int used = m_rows.print(answer);
    for (int i = 1; i < used; ++i) {
        ++m_rows.currentRow;
        m_rows.setRowColour(m_rows.currentRow, Colours::green);
    }
    ++m_exercise.linePos;
    ++m_exercise.answerPos;
    answerShown = true;
}

void QuestionCycle::skipLine()
{
    // The button gives up the keyboard focus; the window's buttons never take it.
    if (m_exercise.type == readThrough) {
        ++m_exercise.linePos;
        ++m_exercise.answerPos;
        showNextReadLine();
        return;
    }
    if (m_exercise.linePos + 1 >= m_exercise.endLine) {
        m_effects.playCue(Player::Wrong);
        return;
    }
    ++m_exercise.linePos;
    if (pageDone) {
        // The page was finished and waited for a key: ">>" turns it.
        pageDone = false;
        m_rows.clearRows();
    }
    if (isPageBreak(line(m_exercise.linePos))) {
        m_rows.clearRows();
        ++m_exercise.linePos;
        m_effects.playCue(Player::Page);
    }
    presentQuestion();
}

bool QuestionCycle::waitingKey()
{
    if (answerPending) {
        showModelAnswer();
        answerPending = false;
        return true;
    }
    if (answerShown) {
        answerShown = false;
        answerPending = true;
        askQuestion();
        return true;
    }
    if (pageDone) {
        m_rows.clearRows();
        askQuestion();
        return true;
    }
    return false;
}

} // namespace calventa
