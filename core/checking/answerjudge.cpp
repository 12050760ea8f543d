#include "core/checking/answerjudge.h"

#include "core/checking/answerrule.h"
#include "core/checking/questionrows.h"
#include "core/content/notes.h"
#include "core/ports/effects.h"
#include "core/ports/screenmodel.h"

namespace calventa {

AnswerJudge::AnswerJudge(QuestionRows &rows, ScreenModel &screen, const Notes &notes, Effects &effects)
    : m_rows(rows), m_screen(screen), m_notes(notes), m_effects(effects)
{
}

bool AnswerJudge::judgeAnswer()
{
    if (m_rows.typed.empty())
        return false;
    bool ok = AnswerRule::acceptAnswer(m_rows, m_rows.typed);
    if (!ok) {
        const std::string replacement = m_notes.lookup(m_rows.typed);
        if (!replacement.empty())
            ok = AnswerRule::acceptAnswer(m_rows, replacement);
    }
    m_rows.typed.clear();
    if (ok) {
        m_effects.playCue(Player::Right);
        wrongTries = 0;
        m_screen.tick = true;
        m_screen.firstMark = false;
        m_screen.secondMark = false;
        ++m_rows.partIndex;
        return true;
    }
    m_effects.playCue(Player::Wrong);
    ++wrongTries;
    m_rows.print(m_rows.savedLine);
    if (wrongTries == 1) {
        m_screen.firstMark = true;
        m_screen.tick = false;
        return false;
    }
    if (wrongTries == 2) {
        m_screen.secondMark = true;
        m_screen.tick = false;
        return false;
    }
    revealAnswer();
    wrongTries = 0;
    m_screen.firstMark = false;
    m_screen.secondMark = false;
    return true;
}

void AnswerJudge::revealAnswer()
{
    const int g = m_rows.gapIndex;
    std::string revealed;
    if (g >= 1 && g <= QuestionRows::maxGroups) {
        const size_t group = static_cast<size_t>(g);
        for (size_t k = 1; k <= static_cast<size_t>(m_rows.gapParts[group]); ++k) {
            if (!m_rows.partUsed[group][k]) {
                m_rows.partUsed[group][k] = true;
                revealed = m_rows.gapAnswers[group][k];
                break;
            }
        }
    }
    const std::string full = m_rows.textBefore + revealed;
    m_rows.print(QuestionRows::withoutPlaceholders(full));
    m_rows.textBefore = full;
    ++m_rows.partIndex;
}

void AnswerJudge::finishLine()
{
    const std::string full = QuestionRows::withoutPlaceholders(m_rows.textBefore + m_rows.textAfter);
    if (m_rows.currentRow < 1)
        return;
    m_rows.setRowColour(m_rows.currentRow, Colours::green);
    const int used = m_rows.print(full);
    // The rows the wrapped line took are part of it, and the next line goes below them.
    for (int i = 1; i < used; ++i) {
        ++m_rows.currentRow;
        m_rows.setRowColour(m_rows.currentRow, Colours::green);
    }
}

} // namespace calventa
