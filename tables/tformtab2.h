#pragma once

#include "tables/tablelayout.h"
#include "tables/tablewindow.h"

// Table types 2 and 5: masculine and feminine share a column; two answers in cells 5 and 10.
class TFormTab2 : public TableWindow
{
    Q_OBJECT

public:
    explicit TFormTab2(QWidget *parent = nullptr) : TableWindow(*TableLayout::forType(2), parent) {}
};
