/*
 * Walks an exercise's lines by questionpos, from 1 up to questionend, which holds the end marker
 * "*". In gap mode, askquestion is the single step: it moves to the next part of a gap group, then
 * the next group, then the next line, stopping at page breaks and calling nextpensum past the end.
 * In read-through mode, pensumC shows a line and AnswerpensumC shows its model answer. The flags
 * answerpending, answershown and pagedone record what the next key should do, and waitingKey uses
 * them up. The state is shared with Exercise, whose positions are stepped here, and with
 * QuestionRows, whose rows and gap indexes are stepped here.
 */
#include "flow/questioncycle.h"

#include "checking/evaluation.h"
#include "checking/questionrows.h"
#include "content/colour.h"
#include "content/exercise.h"
#include "flow/effects.h"

namespace {

bool isPageBreak(const std::string &line) { return line == "*"; }

} // namespace

QuestionCycle::QuestionCycle(Exercise &exercise, QuestionRows &rows, Evaluation &evaluation, Effects &effects)
    : m_exercise(exercise), m_rows(rows), m_evaluation(evaluation), m_effects(effects)
{
}

// A loaded exercise ends with the end marker; a missing file leaves no lines at all.
bool QuestionCycle::loaded() const
{
    const int end = m_exercise.questionend;
    return end >= 1 && end <= Exercise::maxLines && isPageBreak(m_exercise.questionlines[static_cast<size_t>(end)]);
}

const std::string &QuestionCycle::line(int pos) const
{
    // An out-of-range position reads as an empty line, so callers need no bounds check.
    static const std::string none;
    return pos >= 1 && pos <= Exercise::maxLines ? m_exercise.questionlines[static_cast<size_t>(pos)] : none;
}

void QuestionCycle::askquestion()
{
    // Only the read-through branch sets the flag again, so a gap-mode step always clears it.
    answerpending = false;
    if (!loaded()) {
        // No exercise file: the page stays empty until the learner chooses another.
        m_rows.clearline();
        return;
    }
    if (m_exercise.exercisetype == readThrough) {
        answerpending = true;
        pensumC();
        return;
    }
    if (firstquestion) {
        firstquestion = false;
        m_rows.partindex = 1;
        presentquestion();
        return;
    }
    const size_t g = static_cast<size_t>(m_rows.gapindex);
    // Parts of the current group come first; gapcursor moves on for each part after the first one.
    if (g <= QuestionRows::maxGroups && m_rows.partindex <= m_rows.gapparts[g]) {
        if (m_rows.partindex > 1)
            ++m_rows.gapcursor;
        m_rows.nextpartial();
        return;
    }
    // Then comes the next gap group of the same line, starting again at its first part.
    if (m_rows.gapindex < m_rows.gapcount) {
        ++m_rows.gapindex;
        m_rows.partindex = 1;
        ++m_rows.gapcursor;
        m_rows.nextpartial();
        return;
    }
    // With every gap done, the line is evaluated, but not when a page break has already ended it.
    if (!pagedone && m_rows.asking())
        m_evaluation.finishquestion();
    pagedone = false;
    ++m_exercise.questionpos;
    // Past the end marker the exercise is over; with no nextpensum set, the page simply stays
    // empty.
    if (m_exercise.questionpos > m_exercise.questionend) {
        m_rows.clearline();
        if (nextpensum)
            nextpensum();
        return;
    }
    if (isPageBreak(line(m_exercise.questionpos))) {
        m_rows.clearline();
        // The next key clears the page and calls askquestion again (see waitingKey).
        pagedone = true;
        m_effects.playCue(Media::MediaPagina);
        return;
    }
    presentquestion();
}

void QuestionCycle::presentquestion()
{
    if (newquestion()) {
        m_rows.formatquestion(m_exercise);
        m_rows.nextpartial();
        return;
    }
    m_rows.clearline();
    // Text lines without a question before a page break or the end marker: the
    // page waits there as after an answered line.
    if (isPageBreak(line(m_exercise.questionpos)) && m_exercise.questionpos <= m_exercise.questionend) {
        pagedone = true;
        m_effects.playCue(Media::MediaPagina);
    }
}

bool QuestionCycle::newquestion()
{
    for (;;) {
        const int pos = m_exercise.questionpos;
        const std::string &l = line(pos);
        // It never passes questionend, so the end marker itself is never shown, and it halts at
        // any page break without stepping over it.
        if (pos < 1 || pos >= m_exercise.questionend || isPageBreak(l))
            return false;
        m_rows.curlinelength = static_cast<int>(l.size());
        // A line holding '#' has gaps: it gets a new row and becomes curline for formatquestion.
        if (l.find('#') != std::string::npos) {
            ++m_rows.displayrow;
            m_rows.beforetext.clear();
            m_rows.aftertext.clear();
            m_rows.curline = l;
            return true;
        }
        if (m_rows.displayrow > QuestionRows::rowCount)
            m_rows.cls();
        // At exactly rowCount the row does not advance, so the text is printed on the last row.
        if (m_rows.displayrow < QuestionRows::rowCount)
            ++m_rows.displayrow;
        m_rows.setRowColour(m_rows.displayrow, Colours::grey);
        // A long text line keeps the rows it was wrapped into.
        const int used = m_rows.lprint(l);
        // lprint returns the rows it used; for example, a line wrapped into 3 rows moves
        // displayrow 2 further and greys those rows too.
        for (int i = 1; i < used; ++i) {
            ++m_rows.displayrow;
            m_rows.setRowColour(m_rows.displayrow, Colours::grey);
        }
        ++m_exercise.questionpos;
    }
}

void QuestionCycle::pensumC()
{
    for (;;) {
        if (!loaded() || m_exercise.questionpos > m_exercise.questionend) {
            // An exercise that had nothing to show waits rather than running on
            // into the next one.
            if (firstquestion || !loaded()) {
                answerpending = false;
                m_rows.clearline();
                return;
            }
            if (nextpensum)
                nextpensum();
            return;
        }
        const std::string &l = line(m_exercise.questionpos);
        if (isPageBreak(l)) {
            ++m_exercise.questionpos;
            m_rows.cls();
            m_effects.playCue(Media::MediaPagina);
            continue;
        }
        // Once any line has been shown, running out of lines leads on to the next exercise.
        firstquestion = false;
        ++m_rows.displayrow;
        const int used = m_rows.lprint(l);
        // For example, a line that took 2 rows leaves displayrow on its second row.
        m_rows.displayrow += used - 1;
        return;
    }
}

void QuestionCycle::AnswerpensumC()
{
    ++m_rows.displayrow;
    // A full screen is cleared first, and the answer then starts at row 1.
    if (m_rows.displayrow > QuestionRows::rowCount) {
        m_rows.cls();
        m_rows.displayrow = 1;
    }
    const int pos = m_exercise.solutionpos;
    static const std::string none;
    const std::string &answer =
        pos >= 1 && pos <= Exercise::maxEntries ? m_exercise.solutionlines[static_cast<size_t>(pos)] : none;
    m_rows.setRowColour(m_rows.displayrow, Colours::green);
    const int used = m_rows.lprint(answer);
    for (int i = 1; i < used; ++i) {
        ++m_rows.displayrow;
        m_rows.setRowColour(m_rows.displayrow, Colours::green);
    }
    // Both positions step together, so the next pensumC shows the following line and the next
    // answer is the following entry.
    ++m_exercise.questionpos;
    ++m_exercise.solutionpos;
    // The next waiting key then calls askquestion, which in read-through mode shows the next line.
    answershown = true;
}

void QuestionCycle::Button1Click()
{
    // The button gives up the keyboard focus; the window's buttons never take it.
    if (m_exercise.exercisetype == readThrough) {
        // The current line is skipped with its answer left unshown.
        ++m_exercise.questionpos;
        ++m_exercise.solutionpos;
        pensumC();
        return;
    }
    // Skipping is refused when the next line would be the end marker or beyond; for example, with
    // questionend 10 and questionpos 9 it is refused.
    if (m_exercise.questionpos + 1 >= m_exercise.questionend) {
        m_effects.playCue(Media::MediaWrong);
        return;
    }
    ++m_exercise.questionpos;
    if (pagedone) {
        // The page was finished and waited for a key: ">>" turns it.
        pagedone = false;
        m_rows.cls();
    }
    // A page break reached by skipping is passed over at once, after a clear and the page cue.
    if (isPageBreak(line(m_exercise.questionpos))) {
        m_rows.cls();
        ++m_exercise.questionpos;
        m_effects.playCue(Media::MediaPagina);
    }
    presentquestion();
}

bool QuestionCycle::waitingKey()
{
    // Each waiting key uses up one state, checked in this order: show the answer, then the next
    // line, then turn the page.
    if (answerpending) {
        AnswerpensumC();
        answerpending = false;
        return true;
    }
    if (answershown) {
        answershown = false;
        answerpending = true;
        askquestion();
        return true;
    }
    if (pagedone) {
        m_rows.cls();
        // pagedone is still set while askquestion runs, which stops it from evaluating the line a
        // second time.
        askquestion();
        return true;
    }
    return false;
}
