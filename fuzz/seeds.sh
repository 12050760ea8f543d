#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the seed inputs of one fuzz target into a folder: the fixture courses,
# the sample course's text files (as built for fuzzing) and the stored crashes.
set -euo pipefail
build=$1 target=$2 out=$3
src=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
roots=("$src/tests/data" "$build/fuzz/course")

pick() {  # pick NAME-PATTERN...: files matching any pattern, case-blind
    local args=() p
    for p in "$@"; do args+=(-o -iname "$p"); done
    find "${roots[@]}" -type f \( "${args[@]:1}" \) 2>/dev/null || true
}

case $target in
    exercise) files=$(pick 'cap*ex*.txt') ;;
    solution) files=$(pick 'sol*ex*.txt') ;;
    notes) files=$(pick 'notae.txt' 'sol*ex1.txt') ;;
    tablelist) files=$(pick 'cap*app.txt') ;;
    table[0-9]) files=$(pick 'tab*.txt' | while read -r f; do
                    if [ "$(head -c 3 "$f" | tr -dc 0-9)" = "${target#table}" ]; then echo "$f"; fi; done) ;;
    rtf) files=$(pick '*.rtf' 'lo-plain.txt') ;;
    decoder) files=$(pick 'cap*ex1.txt' 'notae.txt' 'tab1.txt')
             printf '\xef\xbb\xbf2\r\nR\xc5\x8dma\r\n' >"$out/bom"
             printf 'R\xc5\x8dma\x1a\xe4' >"$out/utf8"
             printf 'Ro\xcc\x84ma \xe2\x80\x9cx\xe2\x80\x9d' >"$out/combining" ;;
    keys) files=""
          printf 'EST\r' >"$out/est"
          printf '\xff\xe4\xff\xf6A\x10B\x08\r\xfe\r' >"$out/vowels"
          printf '\xfd\x02AB\r\r\r\r \xfd\x07\r\r%%\xba' >"$out/buttons" ;;
    *) echo "unknown fuzz target $target" >&2; exit 2 ;;
esac
n=0
for f in $files; do
    cp "$f" "$out/seed$((n++))-$(basename "$f")"
done
if [ -d "$src/tests/data/fuzz-regressions/$target" ]; then
    cp "$src/tests/data/fuzz-regressions/$target"/* "$out"/ 2>/dev/null || true
fi
