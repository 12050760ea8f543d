#include "core/checking/questionrows.h"

#include "core/content/exercise.h"
#include "core/ports/screenmodel.h"

#include <algorithm>

namespace calventa {

namespace {

const std::string &entry(const std::array<std::string, Exercise::maxEntries + 1> &list, int pos)
{
    static const std::string none;
    return pos >= 1 && pos <= Exercise::maxEntries ? list[static_cast<size_t>(pos)] : none;
}

} // namespace

QuestionRows::QuestionRows(ScreenModel &screen) : m_screen(screen) {}

void QuestionRows::clearRows()
{
    for (ScreenModel::Row &row : m_screen.rows)
        row = {};
    currentRow = 0;
}

int QuestionRows::print(const std::string &text)
{
    if (currentRow <= 0)
        currentRow = 1;
    if (currentRow > rowCount) {
        clearRows();
        currentRow = 1;
    }
    if (text.size() < wrapLength) {
        m_screen.row(currentRow).text = text;
        return 1;
    }
    const std::array<std::string, 3> pieces = wrap(text);
    int used = 1;
    for (int i = 0; i < 3 && currentRow + i <= rowCount; ++i) {
        m_screen.row(currentRow + i).text = pieces[static_cast<size_t>(i)];
        if (!pieces[static_cast<size_t>(i)].empty())
            used = i + 1;
    }
    return std::min(used, rowCount + 1 - currentRow);
}

std::array<std::string, 3> QuestionRows::wrap(const std::string &text)
{
    std::array<std::string, 3> pieces;
    const std::string spaced = text + ' ';
    size_t piece = 0;
    size_t start = 0;
    while (start < spaced.size() && piece < pieces.size()) {
        const size_t end = spaced.find(' ', start) + 1;
        const size_t length = end - start;
        if (pieces[piece].size() + length > pieceLength)
            ++piece;
        if (piece < pieces.size())
            pieces[piece].append(spaced, start, length);
        start = end;
    }
    return pieces;
}

void QuestionRows::enableExerciseButtons(int exerciseCount)
{
    // Disabling and enabling the buttons again took the keyboard focus off them;
    // the window's buttons never take it.
    m_screen.enabledExerciseButtons = std::clamp(exerciseCount, 0, 20);
}

void QuestionRows::clearLine()
{
    currentLine.clear();
    currentLineLength = 0;
    gapCount = 0;
    gapIndex = 1;
    gapParts.fill(0);
    gapPositions.fill(0);
    for (auto &group : gapAnswers)
        group.fill({});
    for (auto &group : gapAlternatives)
        group.fill({});
    for (auto &group : partUsed)
        group.fill(false);
    gapCursor = 1;
    partIndex = 1;
    textBefore.clear();
    textAfter.clear();
    typed.clear();
    shownLine.clear();
    savedLine.clear();
}

void QuestionRows::setQuestion(Exercise &exercise)
{
    const std::string raw = currentLine;
    const std::string before = textBefore;
    const std::string after = textAfter;
    clearLine();
    textBefore = before;
    textAfter = after;

    int placeholders = 0;
    std::string out;
    for (char ch : raw) {
        if (ch != '#' && ch != '%') {
            out += ch;
            continue;
        }
        const std::string &solution = entry(exercise.answers, exercise.answerPos);
        const std::string &alternative = entry(exercise.alternatives, exercise.answerPos);
        ++exercise.answerPos;
        if (placeholders == maxPlaceholders) {
            // Beyond the placeholders a line can hold, the answer stands in the line as text.
            out += withoutPlaceholders(solution);
            continue;
        }
        // A "%" with no group open before it opens one, like "#".
        if (ch == '#' || gapCount == 0) {
            ++gapCount;
            gapParts[static_cast<size_t>(gapCount)] = 0;
        }
        const size_t g = static_cast<size_t>(gapCount);
        const size_t part = static_cast<size_t>(++gapParts[g]);
        gapAnswers[g][part] = solution;
        gapAlternatives[g][part] = alternative;
        out += '_';
        gapPositions[static_cast<size_t>(++placeholders)] = static_cast<int>(out.size());
    }
    currentLine = out;
    currentLineLength = static_cast<int>(out.size());
    partIndex = 1;
    gapIndex = 1;
    gapCursor = 1;
}

void QuestionRows::showNextPart()
{
    typed.clear();
    textAfter.clear();
    if (gapCursor < 1 || gapCursor > maxPlaceholders || gapPositions[static_cast<size_t>(gapCursor)] == 0)
        return;
    const size_t a = gapCursor > 1 ? static_cast<size_t>(gapPositions[static_cast<size_t>(gapCursor - 1)]) : 0;
    const size_t b = static_cast<size_t>(gapPositions[static_cast<size_t>(gapCursor)]);
    for (size_t p = a + 1; p < b; ++p) {
        if (currentLine[p - 1] != '_')
            textBefore += currentLine[p - 1];
    }
    textAfter = currentLine.substr(b);
    shownLine = textBefore + cursor + textAfter;
    savedLine = shownLine;
    print(shownLine);
}

void QuestionRows::reshow()
{
    shownLine = textBefore + typed + cursor + textAfter;
    print(shownLine);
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

} // namespace calventa
