#pragma once

#include "tables/tablelayout.h"
#include "tables/tablewindow.h"

// Table type 6: the persons of one verb form.
class TFormTab6 : public TableWindow
{
    Q_OBJECT

public:
    explicit TFormTab6(QWidget *parent = nullptr) : TableWindow(*TableLayout::forType(6), parent) {}
};
