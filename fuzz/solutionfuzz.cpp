// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A solution file under an exercise with gaps, two-answer gaps and a gap group:
// loaded, then every gap answered wrongly until its solution is shown.
#include "core/ports/silenteffects.h"
#include "fuzz/enginewalk.h"
#include "fuzz/fuzzcourse.h"

using namespace calventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzCourse course;
    static const bool prepared = [] {
        course.write("exdata/cap1ex1.txt",
                     "1\r\n@Capitulum\r\nR\xf6ma in \xcctali\xe4 #.\r\n# et # %.\r\nTextus sine lacuna.\r\n"
                     "#, #, # #.\r\n*\r\n# # # # # # # # # # # #\r\n");
        return true;
    }();
    (void)prepared;
    course.write("exdata/sol1ex1.txt", data, size);
    SilentEffects effects;
    Engine engine{CoursePaths(course.dir()), effects};
    EngineWalk::event([&] { engine.start(); });
    EngineWalk::answerAll(engine, 150);
    return 0;
}
