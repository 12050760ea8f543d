// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/courseerror.h"
#include "core/flow/engine.h"

#include <cstddef>
#include <cstdint>

namespace calventa {

// Drives an engine as a learner would: start-up, then key codes. Errors of the
// course files end the event as in the program, which shows them in a box.
namespace EngineWalk {

template <typename Event>
inline void event(Event &&e)
{
    try {
        e();
    } catch (const CourseError &) {
    }
}

// Answers every question wrongly, three times, then goes on, so that every
// line of the exercise is asked and every solution entry revealed.
inline void answerAll(Engine &engine, int events)
{
    static const int keys[] = {'A', 13, 'B', 13, 186, 'C', 13, 32, 16, 'D', 8, 13};
    for (int i = 0; i < events; ++i) {
        if (i % 37 == 36)
            event([&] { engine.skipLine(); });
        else
            event([&] { engine.keyDown(keys[static_cast<size_t>(i) % (sizeof keys / sizeof keys[0])]); });
    }
}

// Bytes as events: 0xFF then b types the long vowel b as the keyboard layout
// would, 0xFE is ">>", 0xFD then b is exercise button b modulo one more than the buttons, any other byte a
// virtual-key code.
inline void playBytes(Engine &engine, const uint8_t *data, size_t size)
{
    for (size_t i = 0; i < size; ++i) {
        const uint8_t b = data[i];
        if (b == 0xFF && i + 1 < size)
            event([&] { engine.keyDown(KeyEntry::directKey(static_cast<char>(data[++i]))); });
        else if (b == 0xFE)
            event([&] { engine.skipLine(); });
        else if (b == 0xFD && i + 1 < size)
            event([&] { engine.chooseExercise(data[++i] % (Navigation::maxExercises + 1)); });
        else
            event([&] { engine.keyDown(b); });
    }
}

}  // namespace EngineWalk

}  // namespace calventa
