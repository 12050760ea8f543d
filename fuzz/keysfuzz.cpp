// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Key sequences on the sample course's first chapter: bytes as key codes into
// the main window's key handler, with ">>" and the exercise buttons mixed in.
#include "core/ports/silenteffects.h"
#include "fuzz/enginewalk.h"
#include "fuzz/fuzzcourse.h"

#include <filesystem>

using namespace calventa;

namespace {

bool firstChapterFile(const std::string &name)
{
    for (const char *prefix : {"cap1ex", "sol1ex", "cap1app", "tab", "notae"}) {
        if (name.rfind(prefix, 0) == 0)
            return true;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzCourse course;
    static const bool prepared = [] {
        std::filesystem::path from = CALVENTA_FUZZ_COURSE "/exdata";
        if (!std::filesystem::is_directory(from))
            from = CALVENTA_TEST_DATA "/margin/exdata";
        for (const auto &entry : std::filesystem::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            if (firstChapterFile(name))
                std::filesystem::copy_file(entry.path(), course.dir() + "/exdata/" + name);
        }
        return true;
    }();
    (void)prepared;
    SilentEffects effects;
    Engine engine{CoursePaths(course.dir()), effects};
    EngineWalk::event([&] { engine.start(); });
    EngineWalk::playBytes(engine, data, size);
    return 0;
}
