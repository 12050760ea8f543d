#pragma once

#include "tables/tablelayout.h"
#include "tables/tablewindow.h"

// Table type 7: two boxes per person, the first person singular with the second only.
class TFormTab7 : public TableWindow
{
    Q_OBJECT

public:
    explicit TFormTab7(QWidget *parent = nullptr) : TableWindow(*TableLayout::forType(7), parent) {}
};
