#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target of a fuzz build on a fresh copy of its seeds:
#   fuzz/run.sh BUILD-DIR TARGET [libFuzzer options...]
# Crashing inputs are kept in BUILD-DIR/fuzz/artifacts.
set -euo pipefail
build=$1 target=$2
shift 2
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
"$(dirname "$0")/seeds.sh" "$build" "$target" "$corpus"
mkdir -p "$build/fuzz/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/fuzz/fuzz_$target" -artifact_prefix="$build/fuzz/artifacts/$target-" \
    -rss_limit_mb=2560 -timeout=20 -max_len=8192 -print_final_stats=1 "$@" "$corpus"
