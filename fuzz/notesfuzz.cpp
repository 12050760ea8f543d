// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A notes file: loaded, then every key and answer of it looked up.
#include "core/content/courseerror.h"
#include "core/content/coursepaths.h"
#include "core/content/notes.h"
#include "fuzz/fuzzcourse.h"

using namespace calventa;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzCourse course;
    course.write("exdata/notae.txt", data, size);
    Notes notes;
    try {
        notes.load(CoursePaths(course.dir()));
    } catch (const CourseError &) {
        return 0;
    }
    for (int i = 0; i <= Notes::maxPairs; ++i) {
        const std::string &key = notes.keys[static_cast<size_t>(i)];
        (void)notes.lookup(key);
        (void)notes.lookup(key.empty() ? key : key.substr(0, key.size() - 1));
        (void)notes.lookup(notes.answers[static_cast<size_t>(i)]);
    }
    return 0;
}
