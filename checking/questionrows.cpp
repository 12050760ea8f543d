/*
 * Keeps the ten question rows of the screen model and the gap state of the line being asked.
 * formatquestion turns a raw line's '#' and '%' markers into '_' placeholders and fills the
 * solution tables from the exercise. nextpartial then prints the text up to the current gap with
 * the cursor, and reshow reprints it with what has been typed. lprint writes on displayrow, wraps
 * long text into up to three rows, and clears the screen once displayrow passes the last row.
 */
#include "checking/questionrows.h"

#include "content/exercise.h"
#include "flow/screenmodel.h"

#include <algorithm>

namespace {

// Reads a 1-based solution list and gives the static empty string for a position outside
// 1..maxEntries, so the returned reference stays valid.
const std::string &entry(const std::array<std::string, Exercise::maxEntries + 1> &list, int pos)
{
    static const std::string none;
    return pos >= 1 && pos <= Exercise::maxEntries ? list[static_cast<size_t>(pos)] : none;
}

} // namespace

QuestionRows::QuestionRows(ScreenModel &screen) : m_screen(screen) {}

void QuestionRows::cls()
{
    for (ScreenModel::Row &row : m_screen.rows)
        row = {};
    displayrow = 0;
}

int QuestionRows::lprint(const std::string &text)
{
    if (displayrow <= 0)
        displayrow = 1;
    // Past the tenth row the screen is cleared and writing starts again at the top.
    if (displayrow > rowCount) {
        cls();
        displayrow = 1;
    }
    if (text.size() < wrapLength) {
        m_screen.row(displayrow).text = text;
        return 1;
    }
    const std::array<std::string, 3> pieces = wrap(text);
    int used = 1;
    // Rows past the tenth are dropped and the count is capped at the rows left. For example, at
    // row 9 a text wrapped into three pieces writes two rows and returns 2.
    for (int i = 0; i < 3 && displayrow + i <= rowCount; ++i) {
        m_screen.row(displayrow + i).text = pieces[static_cast<size_t>(i)];
        if (!pieces[static_cast<size_t>(i)].empty())
            used = i + 1;
    }
    return std::min(used, rowCount + 1 - displayrow);
}

std::array<std::string, 3> QuestionRows::wrap(const std::string &text)
{
    std::array<std::string, 3> pieces;
    // The added blank ends the last word, so find always succeeds and every word keeps its
    // trailing blank.
    const std::string spaced = text + ' ';
    size_t piece = 0;
    size_t start = 0;
    while (start < spaced.size() && piece < pieces.size()) {
        const size_t end = spaced.find(' ', start) + 1;
        const size_t length = end - start;
        // A word that would take the row past pieceLength starts the next row. Example: 70
        // characters plus a 7-character word makes 77 > 75. An overflow on the third row drops the
        // rest.
        if (pieces[piece].size() + length > pieceLength)
            ++piece;
        if (piece < pieces.size())
            pieces[piece].append(spaced, start, length);
        start = end;
    }
    return pieces;
}

void QuestionRows::resetradiobuttons(int pensumcount)
{
    // Disabling and enabling the buttons again took the keyboard focus off them;
    // the window's buttons never take it.
    m_screen.enabledPensumButtons = std::clamp(pensumcount, 0, 20);
}

void QuestionRows::clearline()
{
    curline.clear();
    curlinelength = 0;
    gapcount = 0;
    gapindex = 1;
    gapparts.fill(0);
    gappositions.fill(0);
    for (auto &group : gapsolutions)
        group.fill({});
    for (auto &group : gapalternatives)
        group.fill({});
    for (auto &group : partused)
        group.fill(false);
    gapcursor = 1;
    partindex = 1;
    beforetext.clear();
    aftertext.clear();
    answertext.clear();
    displayline.clear();
    savedline.clear();
}

void QuestionRows::formatquestion(Exercise &exercise)
{
    // These are copied first because clearline empties them, and only the two texts are put back.
    const std::string raw = curline;
    const std::string before = beforetext;
    const std::string after = aftertext;
    clearline();
    beforetext = before;
    aftertext = after;

    int placeholders = 0;
    std::string out;
    for (char ch : raw) {
        if (ch != '#' && ch != '%') {
            out += ch;
            continue;
        }
        const std::string &solution = entry(exercise.solutionlines, exercise.solutionpos);
        const std::string &alternative = entry(exercise.solutionalternates, exercise.solutionpos);
        // The position moves on for every marker, even those past maxPlaceholders, so entries stay
        // in step with markers.
        ++exercise.solutionpos;
        if (placeholders == maxPlaceholders) {
            // Beyond the placeholders a line can hold, the answer stands in the line as text.
            out += withoutPlaceholders(solution);
            continue;
        }
        // A "%" with no group open before it opens one, like "#".
        if (ch == '#' || gapcount == 0) {
            ++gapcount;
            gapparts[static_cast<size_t>(gapcount)] = 0;
        }
        const size_t g = static_cast<size_t>(gapcount);
        // Example: "#%#" gives group 1 with parts 1 and 2, and group 2 with part 1.
        const size_t part = static_cast<size_t>(++gapparts[g]);
        gapsolutions[g][part] = solution;
        gapalternatives[g][part] = alternative;
        out += '_';
        gappositions[static_cast<size_t>(++placeholders)] = static_cast<int>(out.size());
    }
    curline = out;
    curlinelength = static_cast<int>(out.size());
    partindex = 1;
    gapindex = 1;
    gapcursor = 1;
}

void QuestionRows::nextpartial()
{
    answertext.clear();
    aftertext.clear();
    if (gapcursor < 1 || gapcursor > maxPlaceholders || gappositions[static_cast<size_t>(gapcursor)] == 0)
        return;
    // a and b are the 1-based positions of the previous and current '_' (a is 0 for the first
    // gap). The characters strictly between them, with any '_' dropped, are appended to
    // beforetext.
    const size_t a = gapcursor > 1 ? static_cast<size_t>(gappositions[static_cast<size_t>(gapcursor - 1)]) : 0;
    const size_t b = static_cast<size_t>(gappositions[static_cast<size_t>(gapcursor)]);
    for (size_t p = a + 1; p < b; ++p) {
        if (curline[p - 1] != '_')
            beforetext += curline[p - 1];
    }
    aftertext = curline.substr(b);
    displayline = beforetext + cursor + aftertext;
    savedline = displayline;
    lprint(displayline);
}

void QuestionRows::reshow()
{
    displayline = beforetext + answertext + cursor + aftertext;
    lprint(displayline);
}

void QuestionRows::setRowColour(int row, Colour colour)
{
    if (row >= 1 && row <= rowCount)
        m_screen.row(row).colour = colour;
}

std::string QuestionRows::withoutPlaceholders(const std::string &text)
{
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), '_'), out.end());
    return out;
}
