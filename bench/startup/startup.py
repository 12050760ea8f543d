#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up of the program's windows with and without the web engine.

Usage: startup.py BUILD_DIR COURSE_DIR [RUNS]
Runs build/bench/startup/startupbench in each mode RUNS times (default 15)
with COURSE_DIR as the current directory and prints the medians: time from
process start to the main window shown with its first question, peak resident
memory of the program's process, and resident memory of its process tree.
"""
import os
import statistics
import subprocess
import sys
import time

build, course = sys.argv[1], sys.argv[2]
runs = int(sys.argv[3]) if len(sys.argv) > 3 else 15
bench = os.path.join(build, "bench", "startup", "startupbench")
env = dict(os.environ, SDL_AUDIODRIVER="dummy")

print(f"platform {env.get('QT_QPA_PLATFORM', 'xcb')}, {runs} runs, medians")
print(f"{'mode':8} {'start-up ms':>12} {'peak RSS MB':>12} {'tree RSS MB':>12}")
for mode in ("plain", "loaded", "view"):
    times, peaks, trees = [], [], []
    for _ in range(runs):
        start = time.time()
        out = subprocess.run([bench, mode], cwd=course, env=env, capture_output=True, text=True, check=True).stdout
        fields = dict(kv.split("=") for kv in out.split())
        times.append(int(fields["shown_ms"]) - start * 1000)
        peaks.append(int(fields["peak_kb"]) / 1024)
        trees.append(int(fields["tree_kb"]) / 1024)
    print(f"{mode:8} {statistics.median(times):12.1f} {statistics.median(peaks):12.1f} {statistics.median(trees):12.1f}")
