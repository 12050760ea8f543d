#include "checking/evaluation.h"

#include "checking/questionrows.h"
#include "content/notes.h"
#include "flow/effects.h"
#include "flow/screenmodel.h"

Evaluation::Evaluation(QuestionRows &rows, ScreenModel &screen, const Notes &notes, Effects &effects)
    : m_rows(rows), m_screen(screen), m_notes(notes), m_effects(effects)
{
}

bool Evaluation::myevaluation() { return false; }

void Evaluation::showanswer() {}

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
