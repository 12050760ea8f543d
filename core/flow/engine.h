#pragma once

#include "core/checking/answerjudge.h"
#include "core/checking/keyentry.h"
#include "core/checking/questionrows.h"
#include "core/content/coursepaths.h"
#include "core/content/exercise.h"
#include "core/content/notes.h"
#include "core/ports/effects.h"
#include "core/flow/navigation.h"
#include "core/flow/questioncycle.h"
#include "core/ports/screenmodel.h"
#include "core/tables/tablelist.h"

#include <array>
#include <string>

namespace calventa {

// The exercise engine: all program state and the operations that change it.
// The main window turns each event into one call here and then renders screen.
class Engine
{
public:
    Engine(CoursePaths paths, Effects &effects);
    Engine(const Engine &) = delete;
    Engine &operator=(const Engine &) = delete;

    ScreenModel screen;
    CoursePaths paths;
    Exercise exercise;
    Notes notes;
    TableList tables;
    Navigation navigation;
    static inline const std::array<int, Navigation::chapterCount + 1> &exercisesPerChapter = Navigation::exercisesPerChapter;
    QuestionRows rows;
    AnswerJudge judge;
    QuestionCycle cycle;
    KeyEntry keys;

    // The start-up sequence after the platform steps: counts, flags, the four
    // players and the welcome sound, notes, tables, the first exercise and question.
    void start();

    // Events of the main window.
    void chooseChapter(int chapter);  // chapter items "I" .. "XXXV"
    void nextChapter();                 // "CAP +"
    void previousChapter();                 // "CAP -"
    void chooseExercise(int number);  // exercise buttons "1" .. "20"
    void skipLine();                 // ">>"
    void showTables();                    // "TAB"
    // A virtual-key code, or a long vowel typed directly (KeyEntry::directKey).
    void keyDown(int key);
    void showPage(const std::string &page);

    void enterChapter();
    void enterExercise();
    // The advance to the next exercise, into the next chapter after a chapter's
    // last, and from the last chapter to the first.
    void nextExercise();
    void askQuestion();
    void judgeAnswer();
    void readTableList();
    void loadNotes();
    void loadMarginNote();

private:
    Effects &m_effects;
};

} // namespace calventa
