#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the three cues of the course: right.MP3 (a soft rising chime),
# wrong.MP3 (a low falling double tone) and pagina.wav (a rustling page turn).
set -eu
out="$1"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Right: two bell-like notes a fifth apart, each with a quiet octave above.
sox -n -r 44100 -c 1 "$tmp/r1.wav" synth 0.16 sine 880 sine 1760 remix 1v0.8,2v0.2 fade q 0.005 0.16 0.12
sox -n -r 44100 -c 1 "$tmp/r2.wav" synth 0.32 sine 1318.5 sine 2637 remix 1v0.8,2v0.2 fade q 0.005 0.32 0.28
sox "$tmp/r1.wav" "$tmp/r2.wav" "$tmp/right.wav" gain -n -6
lame --quiet -b 128 "$tmp/right.wav" "$out/right.MP3"

# Wrong: two soft, low notes falling a minor third, rounded with a low-pass.
sox -n -r 44100 -c 1 "$tmp/w1.wav" synth 0.14 triangle 330 fade q 0.01 0.14 0.06
sox -n -r 44100 -c 1 "$tmp/w2.wav" synth 0.26 triangle 277 fade q 0.01 0.26 0.2
sox "$tmp/w1.wav" "$tmp/w2.wav" "$tmp/wrong.wav" lowpass 1500 gain -n -8
lame --quiet -b 128 "$tmp/wrong.wav" "$out/wrong.MP3"

# Page turn: a short burst of filtered noise that swells and dies away.
sox -n -r 44100 -c 1 "$tmp/p.wav" synth 0.35 pinknoise band 2500 1800 \
    fade t 0.12 0.35 0.2 gain -n -10
sox "$tmp/p.wav" -b 16 "$out/pagina.wav"
