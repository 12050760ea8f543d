// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/gapline.h"

#include "core/checking/answerrule.h"
#include "core/checking/questionrows.h"
#include "core/content/exercise.h"

#include <algorithm>

namespace calventa {

namespace {

// Reads a 1-based entry list and returns the static empty string for a position outside
// 1..maxEntries, so markers past the last entry get empty answers.
const std::string &entry(const std::array<std::string, Exercise::maxEntries + 1> &list, int pos)
{
    static const std::string none;
    return pos >= 1 && pos <= Exercise::maxEntries ? list[static_cast<size_t>(pos)] : none;
}

std::string withoutPlaceholders(const std::string &text)
{
    std::string out = text;
    out.erase(std::remove(out.begin(), out.end(), '_'), out.end());
    return out;
}

}  // namespace

GapLine::GapLine(QuestionRows &rows) : m_rows(rows) {}

void GapLine::ask(const std::string &line, Exercise &exercise)
{
    // Clearing first resets the groups, the gap ends and the cursor texts, so nothing from the
    // previous line survives.
    clear();
    int placeholders = 0;
    std::string out;
    for (char ch : line) {
        if (ch != '#' && ch != '%') {
            out += ch;
            continue;
        }
        const std::string &solution = entry(exercise.answers, exercise.answerPos);
        const std::string &alternative = entry(exercise.alternatives, exercise.answerPos);
        // answerPos advances for every marker, even past maxPlaceholders, which keeps entries in
        // step with markers.
        ++exercise.answerPos;
        if (placeholders == maxPlaceholders) {
            // Beyond the gaps a line can hold, the answer stands in the line as text.
            out += withoutPlaceholders(solution);
            continue;
        }
        // A "%" with no group open before it opens one, like "#".
        if (ch == '#' || m_groupCount == 0) {
            ++m_groupCount;
            m_groups[static_cast<size_t>(m_groupCount)].partCount = 0;
        }
        Group &group = m_groups[static_cast<size_t>(m_groupCount)];
        // Example: "#%#" makes group 1 with parts 1 and 2, and group 2 with part 1.
        Part &part = group.parts[static_cast<size_t>(++group.partCount)];
        part.answer = solution;
        part.alternative = alternative;
        out += '_';
        // The value is out.size() just after the '_', which is its 1-based position in the line.
        m_placeholderEnds[static_cast<size_t>(++placeholders)] = static_cast<int>(out.size());
    }
    m_line = out;
    // clear left m_placeholder, m_group and m_part at 1, so the first gap is shown.
    showNextPart();
}

int GapLine::rowsNeeded(const std::string &line, const Exercise &exercise)
{
    std::string asked;
    std::string answered;
    // A copy of answerPos is counted on, so the exercise is left unchanged.
    int answerPos = exercise.answerPos;
    int placeholders = 0;
    for (char ch : line) {
        if (ch != '#' && ch != '%') {
            asked += ch;
            answered += ch;
            continue;
        }
        const std::string &solution = entry(exercise.answers, answerPos++);
        answered += solution;
        if (placeholders == maxPlaceholders) {
            asked += withoutPlaceholders(solution);
            continue;
        }
        // Only the first gap shows the cursor, as when the line is first asked; the others stay
        // '_'.
        asked += placeholders++ == 0 ? cursor : "_";
    }
    // finish shows the answered line without any '_'.
    return std::max(QuestionRows::rowsFor(asked), QuestionRows::rowsFor(withoutPlaceholders(answered)));
}

void GapLine::leaveUnanswered()
{
    // Only a line still being asked is printed, with its gaps as '_'.
    if (asking())
        m_rows.printLine(m_line);
    clear();
}

void GapLine::clear()
{
    m_line.clear();
    m_groups.fill({});
    m_groupCount = 0;
    m_group = 1;
    m_part = 1;
    m_placeholderEnds.fill(0);
    m_placeholder = 1;
    m_textBefore.clear();
    m_textAfter.clear();
    m_typed.clear();
    m_asked.clear();
}

bool GapLine::typeKey(int key)
{
    switch (m_keys.keyDown(key, m_typed)) {
    case KeyEntry::Outcome::Submit: return true;
    case KeyEntry::Outcome::Reshow: reshow(); break;
    case KeyEntry::Outcome::Nothing: break;
    }
    return false;
}

std::string GapLine::takeTyped()
{
    std::string typed;
    typed.swap(m_typed);
    return typed;
}

void GapLine::askAgain() { m_rows.print(m_asked); }

bool GapLine::acceptAnswer(const std::string &answer)
{
    Group *group = currentGroup();
    if (!group || answer.empty())
        return false;
    // The outer loop takes the expected answer of every part before any alternative, so an
    // expected answer of any open part wins over an alternative.
    for (const std::string Part::*candidate : {&Part::answer, &Part::alternative}) {
        for (int k = 1; k <= group->partCount; ++k) {
            Part &part = group->parts[static_cast<size_t>(k)];
            if (part.used || !AnswerRule::matches(part.*candidate, answer))
                continue;
            part.used = true;
            m_textBefore += part.*candidate;
            // m_part counts the parts done, plus one; showNextGap compares it with partCount.
            ++m_part;
            return true;
        }
    }
    return false;
}

void GapLine::revealAnswer()
{
    std::string revealed;
    if (Group *group = currentGroup()) {
        for (int k = 1; k <= group->partCount; ++k) {
            Part &part = group->parts[static_cast<size_t>(k)];
            if (!part.used) {
                part.used = true;
                revealed = part.answer;
                break;
            }
        }
    }
    m_textBefore += revealed;
    m_rows.print(withoutPlaceholders(m_textBefore));
    ++m_part;
}

std::string GapLine::expectedAnswer() const
{
    if (const Group *group = currentGroup()) {
        for (int k = 1; k <= group->partCount; ++k) {
            const Part &part = group->parts[static_cast<size_t>(k)];
            if (!part.used)
                return part.answer;
        }
    }
    return {};
}

bool GapLine::showNextGap()
{
    const Group *group = currentGroup();
    if (group && m_part <= group->partCount) {
        if (m_part > 1)
            ++m_placeholder;
        showNextPart();
        return true;
    }
    // Example: with groups of two parts and one part, the first answer makes m_part 2 and gap 2 is
    // shown. After the second it is 3, so group 2 starts at gap 3.
    if (m_group < m_groupCount) {
        ++m_group;
        m_part = 1;
        ++m_placeholder;
        showNextPart();
        return true;
    }
    return false;
}

void GapLine::finish()
{
    if (m_rows.currentRow() < 1)
        return;
    m_rows.printLine(withoutPlaceholders(m_textBefore + m_textAfter), Colours::green);
}

void GapLine::showNextPart()
{
    m_typed.clear();
    m_textAfter.clear();
    // A 0 means the gap does not exist, so nothing is printed and only the typed and after texts
    // are emptied.
    const size_t to = static_cast<size_t>(placeholderEnd(m_placeholder));
    if (to == 0)
        return;
    // For the first gap placeholderEnd(0) is 0, so the copy starts at the start of the line.
    const size_t from = static_cast<size_t>(placeholderEnd(m_placeholder - 1));
    // The text between the last gap and this one; the '_' of a filled gap is left out.
    for (size_t p = from + 1; p < to; ++p) {
        if (m_line[p - 1] != '_')
            m_textBefore += m_line[p - 1];
    }
    // Everything after this '_' follows the cursor, with later gaps still shown as '_'.
    m_textAfter = m_line.substr(to);
    // m_asked is kept so that askAgain can wipe a wrong answer by printing it again.
    m_asked = m_textBefore + cursor + m_textAfter;
    m_rows.print(m_asked);
}

void GapLine::reshow() { m_rows.print(m_textBefore + m_typed + cursor + m_textAfter); }

int GapLine::placeholderEnd(int n) const
{
    // Positions outside 1..maxPlaceholders read as 0, which showNextPart treats as no gap.
    return n >= 1 && n <= maxPlaceholders ? m_placeholderEnds[static_cast<size_t>(n)] : 0;
}

GapLine::Group *GapLine::currentGroup()
{
    return m_group >= 1 && m_group <= maxGroups ? &m_groups[static_cast<size_t>(m_group)] : nullptr;
}

const GapLine::Group *GapLine::currentGroup() const
{
    return m_group >= 1 && m_group <= maxGroups ? &m_groups[static_cast<size_t>(m_group)] : nullptr;
}

}  // namespace calventa
