// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of a key press in the engine, over every gap exercise of a course
// worked by key codes. The course is CALVENTA_BENCH_COURSE when set, else the
// built sample course, else the fixture course of the tests.
#include "coursewalker.h"

#include "core/ports/effects.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

using namespace calventa;

namespace {

// Sounds nothing; counts the wrong cues, which a walk that knows the answers
// should hear only where an answer can't be typed.
class SilentEffects : public Effects
{
public:
    long wrongCues = 0;
    void openCue(Player, const std::string &) override {}
    void playCue(Player player) override { wrongCues += player == Player::Wrong ? 1 : 0; }
    void showTable(int, const std::string &) override {}
    void showPage(const std::string &) override {}
};

std::string courseDir()
{
    if (const char *dir = std::getenv("CALVENTA_BENCH_COURSE"))
        return dir;
    if (std::filesystem::exists(CALVENTA_SAMPLE_COURSE "/exdata"))
        return CALVENTA_SAMPLE_COURSE;
    return CALVENTA_TEST_DATA "/walkcourse";
}

void KeyPressInTheEngine(benchmark::State &state)
{
    SilentEffects effects;
    Engine engine(CoursePaths(courseDir()), effects);
    engine.start();
    CourseWalker walker(engine);
    const auto exercises = walker.gapExercises();
    long keys = 0;
    for (auto _ : state) {
        for (const auto &[chapter, exercise] : exercises) {
            state.PauseTiming();
            walker.open(chapter, exercise);
            state.ResumeTiming();
            keys += walker.work();
        }
    }
    state.counters["wrong_cues"] =
        benchmark::Counter(static_cast<double>(effects.wrongCues), benchmark::Counter::kAvgIterations);
    state.counters["exercises"] = static_cast<double>(exercises.size());
    state.counters["keys"] = benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kAvgIterations);
    state.counters["per_key"] =
        benchmark::Counter(static_cast<double>(keys), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel(courseDir());
}
BENCHMARK(KeyPressInTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
