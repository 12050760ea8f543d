// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/latintext.h"
#include "core/flow/engine.h"
#include "recordingeffects.h"

#include <string>
#include <vector>

namespace calventa {

// An engine on a fixture course, with the key codes of the key table at hand.
struct EngineDriver
{
    static constexpr int Enter = 13;
    static constexpr int Shift = 16;
    static constexpr int Backspace = 8;
    static constexpr int Prefix = 49;

    explicit EngineDriver(const std::string &course = CALVENTA_TEST_DATA "/walkcourse")
        : engine(CoursePaths(course), effects)
    {
    }

    RecordingEffects effects;
    Engine engine;

    // Starts and chooses an exercise, forgetting what the start-up sounded.
    void open(int chapter, int exercise)
    {
        engine.start();
        if (chapter != 1)
            engine.chooseChapter(chapter);
        if (exercise != 1)
            engine.chooseExercise(exercise);
        effects.take();
    }

    const ScreenModel &screen() const { return engine.screen(); }
    const std::string &row(int n) const { return engine.screen().row(n).text; }
    Colour colour(int n) const { return engine.screen().row(n).colour; }

    // The texts of rows 1 .. n.
    std::vector<std::string> rows(int n = ScreenModel::rowCount) const
    {
        std::vector<std::string> out;
        for (int i = 1; i <= n; ++i)
            out.push_back(row(i));
        return out;
    }

    // Types plain text with the key codes: letters, digits, and ä ë ï ö ü ÿ
    // (Latin-1) through the prefix key.
    void type(const std::string &latin1)
    {
        for (char ch : latin1) {
            const unsigned char c = static_cast<unsigned char>(ch);
            const char base = LatinText::baseVowel(c);
            if (base != 0) {
                engine.keyDown(Prefix);
                if (c < 0xE0)
                    engine.keyDown(Shift);
                engine.keyDown(LatinText::asciiUpper(base));
            } else {
                if (c >= 'A' && c <= 'Z')
                    engine.keyDown(Shift);
                engine.keyDown(LatinText::asciiUpper(ch));
            }
        }
    }

    void answer(const std::string &latin1)
    {
        type(latin1);
        engine.keyDown(Enter);
    }
};

}  // namespace calventa
