#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A long fuzzing run of every target, one after another, at low priority:
#   fuzz/campaign.sh BUILD-DIR SECONDS [TARGET[:SECONDS]...]
# Each target stops at ten million executions or after its seconds. The
# corpora grow in BUILD-DIR/fuzz/corpus, crashes land in BUILD-DIR/fuzz/artifacts,
# and the closing figures of each run in BUILD-DIR/fuzz/campaign.log.
set -uo pipefail
build=$1 seconds=$2
shift 2
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(exercise solution notes tablelist table1 table2 table3 table4 table6 table7 rtf keys)
here=$(dirname "$0")
mkdir -p "$build/fuzz/artifacts"
for entry in "${targets[@]}"; do
    target=${entry%%:*}
    time=$seconds
    [ "$entry" = "$target" ] || time=${entry#*:}
    corpus=$build/fuzz/corpus/$target
    mkdir -p "$corpus"
    "$here/seeds.sh" "$build" "$target" "$corpus"
    echo "== $target $(date -u +%H:%M:%S) up to ${time}s" >>"$build/fuzz/campaign.log"
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        nice -n 10 "$build/fuzz/fuzz_$target" -artifact_prefix="$build/fuzz/artifacts/$target-" \
        -runs=10000000 -max_total_time="$time" -max_len=8192 -rss_limit_mb=2560 -timeout=20 \
        -print_final_stats=1 "$corpus" >"$build/fuzz/$target.log" 2>&1
    echo "exit $? $(grep -E 'stat::number_of_executed_units|stat::average_exec_per_sec|stat::new_units_added' "$build/fuzz/$target.log" | tr '\n' ' ')" >>"$build/fuzz/campaign.log"
    grep -E '^==[0-9]+==ERROR|runtime error|SUMMARY' "$build/fuzz/$target.log" | head -5 >>"$build/fuzz/campaign.log"
done
echo "== done $(date -u +%H:%M:%S)" >>"$build/fuzz/campaign.log"
