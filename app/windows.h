#pragma once

#include <memory>

class TForm1;
class TableWindow;
class TFormTab1;
class TFormTab2;
class TFormTab3;
class TFormTab4;
class TFormTab6;
class TFormTab7;
class TFpages;
class TForm9;

// The program's nine windows, each made once and living until exit. The main
// window is made first, and its start-up runs while it is made; the other
// eight follow in their fixed order as soon as the main window has painted its
// first question, so that the question is on the screen sooner. A window
// wanted before then is made at once.
class Windows
{
public:
    Windows();
    ~Windows();

    // Makes the eight other windows, in their order, that are not made yet.
    void makeTheOthers();
    Windows(const Windows &) = delete;
    Windows &operator=(const Windows &) = delete;

    std::unique_ptr<TForm1> Form1;

    // The table window that shows tables of the given type (1 to 7; type 5
    // shares the window of type 2); nullptr for any other type.
    TableWindow *table(int tabletype);
    TFpages &pages();
    TForm9 &web();

private:
    std::unique_ptr<TFormTab1> FormTab1;
    std::unique_ptr<TFormTab2> FormTab2;
    std::unique_ptr<TFormTab3> FormTab3;
    std::unique_ptr<TFormTab4> FormTab4;
    std::unique_ptr<TFormTab6> FormTab6;
    std::unique_ptr<TFormTab7> FormTab7;
    std::unique_ptr<TFpages> Fpages;
    std::unique_ptr<TForm9> Form9;
};
