#pragma once

#include "checking/evaluation.h"
#include "checking/keyentry.h"
#include "checking/questionrows.h"
#include "content/coursepaths.h"
#include "content/exercise.h"
#include "content/notes.h"
#include "flow/effects.h"
#include "flow/navigation.h"
#include "flow/questioncycle.h"
#include "flow/screenmodel.h"
#include "tables/tablelist.h"

#include <array>
#include <string>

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
    static inline const std::array<int, Navigation::chapterCount + 1> &pensumtable = Navigation::pensumtable;
    QuestionRows rows;
    Evaluation evaluation;
    QuestionCycle cycle;
    KeyEntry keys;

    // The start-up sequence after the platform steps: counts, flags, the four
    // players and the welcome sound, notes, tables, the first exercise and question.
    void start();

    // Events of the main window.
    void chapterItemClick(int chapter);  // chapter items "I" .. "XXXV"
    void Button2Click();                 // "CAP +"
    void Button3Click();                 // "CAP -"
    void pensumButtonClick(int pensum);  // exercise buttons "1" .. "20"
    void Button1Click();                 // ">>"
    void BtabClick();                    // "TAB"
    // A virtual-key code, or a long vowel typed directly (KeyEntry::directKey).
    void FormKeyDown(int key);
    void loadpages(const std::string &page);

    void changechapter();
    void changepensum();
    // The advance to the next exercise, into the next chapter after a chapter's
    // last, and from the last chapter to the first.
    void nextpensum();
    void askquestion();
    void myevaluation();
    void checktables();
    void loadnotae();
    void loadgfx();

private:
    Effects &m_effects;
};
