#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up to the first question shown, and peak memory: the program against the floor.

Usage: firstquestion.py BUILD_DIR COURSE_DIR [RUNS]
Starts bench_floor (a bare Qt window) and bench_program (the program's windows)
alternately RUNS times each (default 20) in COURSE_DIR, and prints the medians
of the time from process start to the first paint of a question row with text,
of the processor time spent until then (all threads; it suffers less than the
wall-clock time when other work shares the machine), of the time until the
start-up is done (the program opens its sound and makes its other windows
after the first paint), and of the process's peak resident memory over its
whole life, with the ratio of the program to the floor. The platform is
QT_QPA_PLATFORM's (run under xvfb-run for X11); sound goes to SDL's dummy driver.
"""
import os
import statistics
import subprocess
import sys
import time

build, course = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 20
benches = {
    "floor": os.path.join(build, "bench", "firstquestion", "bench_floor"),
    "calventa": os.path.join(build, "bench", "firstquestion", "bench_program"),
}
env = dict(os.environ, SDL_AUDIODRIVER="dummy")


def run_once(path):
    start = time.time()
    child = subprocess.Popen([path], cwd=course, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    out = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = status
    fields = dict(kv.split("=") for kv in out.split())
    if "shown_us" not in fields:
        sys.exit(f"{path}: no first question shown")
    if fields["webengine"] != "0":
        sys.exit(f"{path}: the web engine is loaded at start-up")
    shown, done = int(fields["shown_us"]) / 1000 - start * 1000, int(fields["done_us"]) / 1000 - start * 1000
    return shown, int(fields["cpu_us"]) / 1000, done, usage.ru_maxrss / 1024


results = {name: ([], [], [], []) for name in benches}
for name, path in benches.items():  # warm the file cache
    run_once(path)
for _ in range(runs):
    for name, path in benches.items():
        for series, value in zip(results[name], run_once(path)):
            series.append(value)

platform = env.get("QT_QPA_PLATFORM") or ("xcb" if env.get("DISPLAY") else "default")
print(f"platform {platform}, {runs} alternating runs each, medians")
print(f"load average {os.getloadavg()[0]:.1f} on {os.cpu_count()} processors")
print(f"{'':10} {'first question ms':>18} {'CPU ms':>8} {'start-up done ms':>17} {'peak RSS MB':>12}")
medians = {}
for name, series in results.items():
    medians[name] = [statistics.median(s) for s in series]
    m = medians[name]
    print(f"{name:10} {m[0]:18.1f} {m[1]:8.1f} {m[2]:17.1f} {m[3]:12.1f}")
floor, program = medians["floor"], medians["calventa"]
r = [p / f for p, f in zip(program, floor)]
print(f"{'ratio':10} {r[0]:17.2f}x {r[1]:7.2f}x {r[2]:16.2f}x {r[3]:11.2f}x   (goal: time 1.30x, memory 1.50x)")
