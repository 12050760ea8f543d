// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/latintext.h"
#include "core/flow/engine.h"

#include <vector>

namespace calventa {

// Works every gap exercise of a course through the engine with key codes, as
// a learner who knows the answers would: the expected answer typed (long
// vowels through the prefix key, capitals through Shift) and Enter, a key at
// each page end. Answers no key can type are left to be revealed.
class CourseWalker
{
public:
    explicit CourseWalker(Engine &engine) : m_engine(engine) {}

    // The exercises of the course that exist and ask gaps: (chapter, exercise).
    std::vector<std::pair<int, int>> gapExercises()
    {
        std::vector<std::pair<int, int>> out;
        for (int chapter = 1; chapter <= Navigation::chapterCount; ++chapter) {
            for (int exercise = 1; exercise <= Navigation::exercisesIn(chapter); ++exercise) {
                open(chapter, exercise);
                if (m_engine.asking() && !m_engine.readThrough())
                    out.emplace_back(chapter, exercise);
            }
        }
        return out;
    }

    void open(int chapter, int exercise)
    {
        if (m_engine.chapter() != chapter || exercise == 1)
            m_engine.chooseChapter(chapter);
        if (exercise != 1)
            m_engine.chooseExercise(exercise);
    }

    // Works the open exercise until the engine has gone on to the next one;
    // returns the key presses it took.
    long work()
    {
        const int chapter = m_engine.chapter();
        const int exercise = m_engine.exercise();
        long keys = 0;
        for (int guard = 0; guard < 10000; ++guard) {
            if (m_engine.chapter() != chapter || m_engine.exercise() != exercise)
                break;
            if (m_engine.pageWaits()) {
                press(32, keys);
                continue;
            }
            if (!m_engine.asking())
                break;
            const std::string expected = m_engine.expectedAnswer();
            if (typeable(expected)) {
                for (unsigned char c : expected)
                    typeChar(c, keys);
            } else {
                press('X', keys);
            }
            press(13, keys);
        }
        return keys;
    }

private:
    static bool typeable(const std::string &text)
    {
        if (text.empty())
            return false;
        for (unsigned char c : text) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
            const bool digit = c >= '0' && c <= '9' && c != '1';
            if (!letter && !digit && !LatinText::isLongVowel(c))
                return false;
        }
        return true;
    }

    void typeChar(unsigned char c, long &keys)
    {
        if (LatinText::isLongVowel(c)) {
            press(49, keys);
            if (c < 0xE0)
                press(16, keys);
            press(LatinText::asciiUpper(LatinText::baseVowel(c)), keys);
            return;
        }
        if (c >= 'A' && c <= 'Z')
            press(16, keys);
        press(LatinText::asciiUpper(static_cast<char>(c)), keys);
    }

    void press(int key, long &keys)
    {
        m_engine.keyDown(key);
        ++keys;
    }

    Engine &m_engine;
};

}  // namespace calventa
