#pragma once

#include "tables/tablelayout.h"
#include "tables/tablewindow.h"

// Table type 1: three genders in each number, one stem for all cells.
class TFormTab1 : public TableWindow
{
    Q_OBJECT

public:
    explicit TFormTab1(QWidget *parent = nullptr) : TableWindow(*TableLayout::forType(1), parent) {}
};
