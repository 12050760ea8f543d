#pragma once

#include "content/latintext.h"
#include "flow/engine.h"

#include <vector>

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
            for (int pensum = 1; pensum <= Navigation::pensumsOf(chapter); ++pensum) {
                open(chapter, pensum);
                if (m_engine.rows.asking() && m_engine.exercise.exercisetype != QuestionCycle::readThrough)
                    out.emplace_back(chapter, pensum);
            }
        }
        return out;
    }

    void open(int chapter, int pensum)
    {
        if (m_engine.navigation.curchapter != chapter || pensum == 1)
            m_engine.chapterItemClick(chapter);
        if (pensum != 1)
            m_engine.pensumButtonClick(pensum);
    }

    // Works the open exercise until the engine has gone on to the next one;
    // returns the key presses it took.
    long work()
    {
        const int chapter = m_engine.navigation.curchapter;
        const int pensum = m_engine.navigation.curpensum;
        long keys = 0;
        for (int guard = 0; guard < 10000; ++guard) {
            if (m_engine.navigation.curchapter != chapter || m_engine.navigation.curpensum != pensum)
                break;
            if (m_engine.cycle.pagedone) {
                press(32, keys);
                continue;
            }
            if (!m_engine.rows.asking())
                break;
            const std::string expected = nextExpected();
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
    std::string nextExpected() const
    {
        const QuestionRows &rows = m_engine.rows;
        const size_t g = static_cast<size_t>(rows.gapindex);
        for (size_t k = 1; k <= static_cast<size_t>(rows.gapparts[g]); ++k) {
            if (!rows.partused[g][k])
                return rows.gapsolutions[g][k];
        }
        return {};
    }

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
        m_engine.FormKeyDown(key);
        ++keys;
    }

    Engine &m_engine;
};
