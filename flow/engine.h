#pragma once

#include "content/coursepaths.h"
#include "content/exercise.h"
#include "content/notes.h"
#include "flow/effects.h"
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

    ScreenModel screen;
    CoursePaths paths;
    Exercise exercise;
    Notes notes;
    TableList tables;

    // Navigation
    static const std::array<int, 36> pensumtable;  // 1-based: exercises per chapter
    int curchapter = 1;
    int curpensum = 1;
    int pensumcount = 11;
    bool welcomeplaying = false;

    // Question cycle
    bool firstquestion = false;
    bool pagedone = false;
    bool answerpending = false;
    bool answershown = false;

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
    void FormKeyDown(int key);           // virtual-key code
    void loadpages(const std::string &page);

    void changechapter();
    void changepensum();
    void askquestion();
    void checktables();
    void loadnotae();
    void loadgfx();

private:
    Effects &m_effects;
};
