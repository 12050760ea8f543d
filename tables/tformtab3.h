#pragma once

#include "tables/tablelayout.h"
#include "tables/tablewindow.h"

// Table type 3: one noun, singular and plural.
class TFormTab3 : public TableWindow
{
    Q_OBJECT

public:
    explicit TFormTab3(QWidget *parent = nullptr) : TableWindow(*TableLayout::forType(3), parent) {}
};
