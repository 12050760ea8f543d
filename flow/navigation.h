#pragma once

#include <array>
#include <string>

// The chapter and exercise the learner is on.
class Navigation
{
public:
    static constexpr int chapterCount = 35;
    static constexpr int maxPensum = 20;
    static const std::array<int, chapterCount + 1> pensumtable;  // 1-based: exercises per chapter

    int curchapter = 1;
    int curpensum = 1;
    int pensumcount = 11;
    bool welcomeplaying = false;

    static int pensumsOf(int chapter);
    // The voice that announces the current exercise: the chapter's for
    // exercise 1, the exercise number's (the same in every chapter) otherwise.
    std::string voiceName() const;
    // Steps to the next exercise; true when that leaves the chapter, in which
    // case curchapter is the next one (after the last comes the first).
    bool stepPensum();
};
