/*
 * Judges the answer typed into the open gap and shows the outcome. myevaluation tries the typed
 * text, then any notes replacement for it, through AnswerAnalysis::analyseA. A right answer plays
 * the right cue, resets the wrong-try count and advances partindex. Wrong answers reprint the
 * saved line and raise the first, then the second sign, and the third wrong try reveals the answer
 * through showanswer. finishquestion prints the whole answered line and colours every row it takes
 * green.
 */
#include "checking/evaluation.h"

#include "checking/answeranalysis.h"
#include "checking/questionrows.h"
#include "content/notes.h"
#include "flow/effects.h"
#include "flow/screenmodel.h"

Evaluation::Evaluation(QuestionRows &rows, ScreenModel &screen, const Notes &notes, Effects &effects)
    : m_rows(rows), m_screen(screen), m_notes(notes), m_effects(effects)
{
}

bool Evaluation::myevaluation()
{
    if (m_rows.answertext.empty())
        return false;
    bool ok = AnswerAnalysis::analyseA(m_rows, m_rows.answertext);
    if (!ok) {
        // A notes key that matches the typed text gives a stored answer to try in its place; an
        // empty result is not tried.
        const std::string replacement = m_notes.notaelookup(m_rows.answertext);
        if (!replacement.empty())
            ok = AnswerAnalysis::analyseA(m_rows, replacement);
    }
    m_rows.answertext.clear();
    if (ok) {
        m_effects.playCue(Media::MediaRight);
        wrongcount = 0;
        m_screen.eval3Visible = true;
        m_screen.eval1Visible = false;
        m_screen.eval2Visible = false;
        ++m_rows.partindex;
        return true;
    }
    m_effects.playCue(Media::MediaWrong);
    ++wrongcount;
    // savedline is the line as it was asked, so reprinting it wipes the wrong text from the row.
    m_rows.lprint(m_rows.savedline);
    if (wrongcount == 1) {
        m_screen.eval1Visible = true;
        m_screen.eval3Visible = false;
        return false;
    }
    if (wrongcount == 2) {
        m_screen.eval2Visible = true;
        m_screen.eval3Visible = false;
        return false;
    }
    // On the third wrong try the answer is filled in and the count restarts; returning true lets
    // the cycle go on.
    showanswer();
    wrongcount = 0;
    m_screen.eval1Visible = false;
    m_screen.eval2Visible = false;
    return true;
}

void Evaluation::showanswer()
{
    const int g = m_rows.gapindex;
    std::string revealed;
    if (g >= 1 && g <= QuestionRows::maxGroups) {
        const size_t group = static_cast<size_t>(g);
        for (size_t k = 1; k <= static_cast<size_t>(m_rows.gapparts[group]); ++k) {
            if (!m_rows.partused[group][k]) {
                m_rows.partused[group][k] = true;
                revealed = m_rows.gapsolutions[group][k];
                break;
            }
        }
    }
    const std::string full = m_rows.beforetext + revealed;
    m_rows.lprint(QuestionRows::withoutPlaceholders(full));
    m_rows.beforetext = full;
    ++m_rows.partindex;
}

void Evaluation::finishquestion()
{
    const std::string full = QuestionRows::withoutPlaceholders(m_rows.beforetext + m_rows.aftertext);
    if (m_rows.displayrow < 1)
        return;
    m_rows.setRowColour(m_rows.displayrow, Colours::green);
    const int used = m_rows.lprint(full);
    // The rows the wrapped line took are part of it, and the next line goes below them.
    for (int i = 1; i < used; ++i) {
        ++m_rows.displayrow;
        m_rows.setRowColour(m_rows.displayrow, Colours::green);
    }
}
