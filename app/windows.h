#pragma once

#include <memory>

class TForm1;
class TFormTab1;
class TFormTab2;
class TFormTab3;
class TFormTab4;
class TFormTab6;
class TFormTab7;
class TFpages;
class TForm9;

// The program's nine windows, created once in their fixed order and living
// until exit.
class Windows
{
public:
    Windows();
    ~Windows();

    std::unique_ptr<TForm1> Form1;
    std::unique_ptr<TFormTab1> FormTab1;
    std::unique_ptr<TFormTab2> FormTab2;
    std::unique_ptr<TFormTab3> FormTab3;
    std::unique_ptr<TFormTab4> FormTab4;
    std::unique_ptr<TFormTab6> FormTab6;
    std::unique_ptr<TFormTab7> FormTab7;
    std::unique_ptr<TFpages> Fpages;
    std::unique_ptr<TForm9> Form9;
};
