/*
 * clearLines empties every stored question line; loadexc sets questionend to 1.
 */
#include "content/exercise.h"

#include "content/coursepaths.h"
#include "flow/screenmodel.h"

void Exercise::clearLines()
{
    for (std::string &line : questionlines)
        line.clear();
}

void Exercise::loadexc(const CoursePaths &, int, int, ScreenModel &)
{
    questionend = 1;
}

void Exercise::loadsol(const CoursePaths &, int, int)
{
}
