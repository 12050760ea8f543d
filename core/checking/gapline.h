// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/checking/keyentry.h"

#include <array>
#include <string>

namespace calventa {

class Exercise;
class QuestionRows;

// The question line being answered: its gaps, grouped as the markers group
// them, the part the cursor stands at, and what has been typed there. A "#"
// opens a group and each "%" adds a part to it; the parts of a group take
// their answers in any order. Counts are 1-based as in the course format.
class GapLine
{
public:
    static constexpr int maxGroups = 10;
    static constexpr int maxParts = 10;
    static constexpr int maxPlaceholders = 10;  // "#" and "%" together, per line
    static constexpr const char *cursor = "|_";

    explicit GapLine(QuestionRows &rows);

    // Asks a question line on the current row: each marker becomes a gap that
    // takes the exercise's next solution entry, and the first gap is shown.
    void ask(const std::string &line, Exercise &exercise);
    // Forgets the line: nothing is being asked.
    void clear();
    // ">>" leaves the line: it is shown as it was asked, its gaps empty and
    // without the cursor, and forgotten; the current row is its last row.
    void leaveUnanswered();
    // The rows a question line takes on the screen: as asked, or, when that is
    // more, with the expected answers from the exercise's next entries in its gaps.
    static int rowsNeeded(const std::string &line, const Exercise &exercise);
    bool asking() const { return m_groupCount > 0; }

    // A key typed into the open gap, which is shown again with what has been
    // typed; true for a key that submits the typed answer.
    bool typeKey(int key);
    // The typed answer, taken away for judging.
    std::string takeTyped();
    // The line as it was shown for the open part, without what was typed.
    void askAgain();

    // True when an open part of the current group accepts the answer: expected
    // answers are tried before alternatives, parts in any order. The part is
    // then used, its stored text stands in the line, and the next part is due.
    bool acceptAnswer(const std::string &answer);
    // Fills the group's first open part with its expected answer.
    void revealAnswer();
    // The expected answer the reveal would fill in; empty when no part is open.
    std::string expectedAnswer() const;
    // Moves the cursor to the group's next part, or to the next group, and
    // shows it; false when every gap of the line has been answered.
    bool showNextGap();
    // Shows the answered line in green, on as many rows as it takes.
    void finish();

private:
    struct Part
    {
        std::string answer;
        std::string alternative;
        bool used = false;
    };
    struct Group
    {
        int partCount = 0;
        std::array<Part, maxParts + 1> parts;  // 1 .. partCount
    };

    void showNextPart();
    void reshow();
    // Where gap n's '_' stands in m_line; 0 for a gap the line does not have.
    int placeholderEnd(int n) const;
    Group *currentGroup();
    const Group *currentGroup() const;

    QuestionRows &m_rows;
    KeyEntry m_keys;
    std::string m_line;  // the question with a '_' for each gap
    std::array<Group, maxGroups + 1> m_groups;  // 1 .. m_groupCount
    int m_groupCount = 0;
    int m_group = 1;  // the group being asked
    int m_part = 1;  // how many of its parts are done, plus one
    // Where each gap's '_' stands in m_line (1-based), and the gap at the cursor.
    std::array<int, maxPlaceholders + 1> m_placeholderEnds{};
    int m_placeholder = 1;
    std::string m_textBefore;  // the line up to the cursor, answers filled in
    std::string m_textAfter;  // the line after the cursor
    std::string m_typed;
    std::string m_asked;  // the line as shown when the open part was asked
};

}  // namespace calventa
