/*
 * Checks whether the chapter has a table list and enables the tab by that; DoTable does nothing.
 */
#include "tables/tablelist.h"

#include "content/coursepaths.h"
#include "flow/effects.h"
#include "flow/screenmodel.h"

void TableList::checktables(const CoursePaths &paths, int chapter, ScreenModel &screen)
{
    // The count is cleared on every check, before the file is looked for.
    tablecount = 0;
    screen.tabEnabled = paths.exists(CoursePaths::tableListFile(chapter));
}

void TableList::DoTable(const CoursePaths &, Effects &)
{
}
