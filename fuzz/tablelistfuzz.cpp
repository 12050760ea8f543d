// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A chapter's table list: read at chapter change, then walked by TAB through the
// table files it names (the fixture tables of every layout).
#include "core/content/courseerror.h"
#include "core/content/coursepaths.h"
#include "core/ports/screenmodel.h"
#include "core/ports/silenteffects.h"
#include "core/tables/tablelist.h"
#include "fuzz/fuzzcourse.h"

using namespace calventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzCourse course;
    static const bool prepared = [] {
        course.copyFrom(CALVENTA_TEST_DATA "/tables", "exdata");
        return true;
    }();
    (void)prepared;
    course.write("exdata/cap1app.txt", data, size);
    const CoursePaths paths(course.dir());
    ScreenModel screen;
    TableList tables;
    SilentEffects effects;
    try {
        tables.load(paths, 1, screen);
    } catch (const CourseError &) {
        // The numbers before the bad one stay and TAB still walks them.
    }
    try {
        tables.showAll(paths, effects);
    } catch (const CourseError &) {
    }
    return 0;
}
