/*
 * Keeps the learner's place as a chapter and exercise number, and steps that place forward.
 * pensumsOf gives how many exercises a chapter has, and stepPensum moves past a chapter's last
 * exercise into the next chapter.
 */
#include "flow/navigation.h"

#include "content/coursepaths.h"

const std::array<int, Navigation::chapterCount + 1> Navigation::pensumtable = {
    0,  11, 13, 10, 11, 11, 12, 11, 15, 11, 11, 13, 20, 13, 11, 10, 12, 12,
    16, 12, 11, 14, 10, 13, 10, 11, 11, 12, 12, 11, 13, 12, 13, 14, 11, 3};

int Navigation::pensumsOf(int chapter)
{
    // Index 0 of the table is unused, and a chapter outside 1..35 counts as having no exercises.
    return chapter >= 1 && chapter <= chapterCount ? pensumtable[static_cast<size_t>(chapter)] : 0;
}

std::string Navigation::voiceName() const
{
    if (curpensum == 1)
        return CoursePaths::soundFile("cap" + std::to_string(curchapter) + ".wav");
    return CoursePaths::soundFile("exc" + std::to_string(curpensum) + ".wav");
}

bool Navigation::stepPensum()
{
    ++curpensum;
    if (curpensum <= pensumsOf(curchapter))
        return false;
    // From chapter 35, 35 % 35 + 1 gives 1.
    curchapter = curchapter % chapterCount + 1;
    return true;
}
