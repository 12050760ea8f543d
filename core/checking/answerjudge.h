// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace calventa {

class Effects;
class GapLine;
class Notes;
struct ScreenModel;

// The verdict on a submitted answer: cues, signs, wrong tries and the reveal
// after the third.
class AnswerJudge
{
public:
    enum class Verdict {
        None,  // nothing was judged: a key that types, or nothing typed
        Wrong,  // the same part is asked again
        NextGap,  // right or revealed; the cursor stands at the next gap
        LineAnswered,  // right or revealed, and the line has no gap left
    };

    AnswerJudge(GapLine &line, ScreenModel &screen, const Notes &notes, Effects &effects);

    // A key for the open gap: typed into it, or, for a key that submits, the
    // typed answer judged. Without an open gap nothing happens.
    Verdict keyDown(int key);
    // A line left unanswered, or a new exercise: the next line starts with no
    // wrong tries and no "!" signs.
    void newLine();

private:
    Verdict judgeAnswer();
    Verdict nextGap();

    GapLine &m_line;
    ScreenModel &m_screen;
    const Notes &m_notes;
    Effects &m_effects;
    // Wrong answers at the open gap since the last right one or reveal.
    int m_wrongTries = 0;
};

}  // namespace calventa
