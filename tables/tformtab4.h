#pragma once

#include "tables/tablelayout.h"
#include "tables/tablewindow.h"

// Table type 4: the degrees of an adjective.
class TFormTab4 : public TableWindow
{
    Q_OBJECT

public:
    explicit TFormTab4(QWidget *parent = nullptr) : TableWindow(*TableLayout::forType(4), parent) {}
};
