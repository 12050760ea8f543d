/*
 * Reads a shown table's file through its type's layout; a type with no layout reads nothing.
 */
#include "fuzz/nulleffects.h"

#include "tables/tablelayout.h"
#include "tables/tablemodel.h"

void NullEffects::showTable(int tabletype, const std::string &path)
{
    if (const TableLayout *layout = TableLayout::forType(tabletype))
        TableModel(*layout).load(path);
}
