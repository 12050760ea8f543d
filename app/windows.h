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

// The program's nine windows. The main window is made at once; the table,
// page and web windows are made the first time they are wanted, in their own
// order of need, and then live until exit, so a window keeps what it holds
// between showings. Starting with the main window alone brings the first
// question up sooner and with less memory.
class Windows
{
public:
    Windows();
    ~Windows();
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
