#include "content/notes.h"

#include "content/coursepaths.h"

void Notes::loadnotae(const CoursePaths &)
{
}

std::string Notes::notaelookup(const std::string &) const
{
    return {};
}
