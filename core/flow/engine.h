// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/checking/answerjudge.h"
#include "core/checking/gapline.h"
#include "core/checking/questionrows.h"
#include "core/content/coursepaths.h"
#include "core/content/exercise.h"
#include "core/content/notes.h"
#include "core/flow/navigation.h"
#include "core/flow/questioncycle.h"
#include "core/ports/effects.h"
#include "core/ports/screenmodel.h"
#include "core/tables/tablelist.h"

#include <array>
#include <string>

namespace calventa {

// The exercise engine: all program state and the operations that change it.
// The main window turns each event into one call here and then renders screen().
class Engine
{
public:
    Engine(CoursePaths paths, Effects &effects);
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    // The start-up sequence after the platform steps: counts, flags, the four
    // players and the welcome sound, notes, tables, the first exercise and question.
    void start();

    // Events of the main window.
    void chooseChapter(int chapter);  // the chapter items
    void nextChapter();  // "CAP +"
    void previousChapter();  // "CAP -"
    void chooseExercise(int number);  // the exercise buttons
    void skipLine();  // ">>"
    void showTables();  // "TAB"
    // A virtual-key code, or a long vowel typed directly (KeyEntry::directKey).
    void keyDown(int key);
    void showPage(const std::string &page);

    const ScreenModel &screen() const { return m_screen; }
    const CoursePaths &paths() const { return m_paths; }
    int chapter() const { return m_navigation.chapter; }
    int exercise() const { return m_navigation.exercise; }
    int exerciseCount() const { return m_navigation.exerciseCount; }
    bool readThrough() const { return m_exercise.type == QuestionCycle::readThrough; }
    // The page is finished and the next key turns it.
    bool pageWaits() const { return m_cycle.pageWaits(); }
    bool asking() const { return m_line.asking(); }
    // The row with the open gap; 0 when nothing is asked.
    int cursorRow() const;
    // The answer the open gap expects, as a reveal would show it.
    std::string expectedAnswer() const { return m_line.expectedAnswer(); }

private:
    // The chapter's first exercise, asked; its table list's error comes after.
    void enterChapter();
    // Nothing of the exercise stays on the screen: rows, signs, subheader, margin note.
    void leaveExercise();
    void enterExercise();
    // The advance to the next exercise, into the next chapter after a chapter's
    // last, and from the last chapter to the first.
    void nextExercise();
    void follow(QuestionCycle::Progress progress);
    void readTableList();
    void loadMarginNote();

    ScreenModel m_screen;
    CoursePaths m_paths;
    Exercise m_exercise;
    Notes m_notes;
    TableList m_tables;
    Navigation m_navigation;
    QuestionRows m_rows;
    GapLine m_line;
    AnswerJudge m_judge;
    QuestionCycle m_cycle;
    Effects &m_effects;
};

}  // namespace calventa
