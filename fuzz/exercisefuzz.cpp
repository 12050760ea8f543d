// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// An exercise file: loaded, asked line by line and answered to its end.
#include "core/ports/silenteffects.h"
#include "fuzz/enginewalk.h"
#include "fuzz/fuzzcourse.h"

using namespace calventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzCourse course;
    static const bool prepared = [] {
        course.write("exdata/sol1ex1.txt", "est\r\nsunt\r\nRoma\xa3Romae\r\n");
        return true;
    }();
    (void)prepared;
    course.write("exdata/cap1ex1.txt", data, size);
    SilentEffects effects;
    Engine engine{CoursePaths(course.dir()), effects};
    EngineWalk::event([&] { engine.start(); });
    EngineWalk::answerAll(engine, 120);
    return 0;
}
