// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/answerjudge.h"

#include "core/checking/gapline.h"
#include "core/content/notes.h"
#include "core/ports/effects.h"
#include "core/ports/screenmodel.h"

namespace calventa {

namespace {

constexpr int revealingTry = 3;  // the wrong try after which the answer is shown

}  // namespace

AnswerJudge::AnswerJudge(GapLine &line, ScreenModel &screen, const Notes &notes, Effects &effects)
    : m_line(line), m_screen(screen), m_notes(notes), m_effects(effects)
{
}

AnswerJudge::Verdict AnswerJudge::keyDown(int key)
{
    // Only while a line is asked, and only for a key that submits, is anything judged; a typing
    // key has already been shown in the gap.
    if (!m_line.asking() || !m_line.typeKey(key))
        return Verdict::None;
    return judgeAnswer();
}

void AnswerJudge::newLine()
{
    m_wrongTries = 0;
    m_screen.firstMark = false;
    m_screen.secondMark = false;
}

AnswerJudge::Verdict AnswerJudge::judgeAnswer()
{
    // Taking the typed text empties it, so a failed answer does not carry over to the next try.
    const std::string typed = m_line.takeTyped();
    if (typed.empty())
        return Verdict::None;
    bool ok = m_line.acceptAnswer(typed);
    if (!ok) {
        // A notes key for the typed text gives a stored answer that is tried in its place.
        const std::string replacement = m_notes.lookup(typed);
        if (!replacement.empty())
            ok = m_line.acceptAnswer(replacement);
    }
    if (ok) {
        m_effects.playCue(Player::Right);
        m_wrongTries = 0;
        m_screen.tick = true;
        m_screen.firstMark = false;
        m_screen.secondMark = false;
        return nextGap();
    }
    m_effects.playCue(Player::Wrong);
    ++m_wrongTries;
    // The line is shown again as asked, which wipes the wrong text.
    m_line.askAgain();
    // Tries 1 and 2 set the first and second signs; the third falls through to the reveal.
    if (m_wrongTries < revealingTry) {
        if (m_wrongTries == 1)
            m_screen.firstMark = true;
        else
            m_screen.secondMark = true;
        m_screen.tick = false;
        return Verdict::Wrong;
    }
    m_line.revealAnswer();
    m_wrongTries = 0;
    m_screen.firstMark = false;
    m_screen.secondMark = false;
    return nextGap();
}

// LineAnswered when showNextGap finds no part or group left.
AnswerJudge::Verdict AnswerJudge::nextGap() { return m_line.showNextGap() ? Verdict::NextGap : Verdict::LineAnswered; }

}  // namespace calventa
