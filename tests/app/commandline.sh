#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs answer --help and --version, and refuse an unknown option, on a
# terminal without any display: no X server, no Wayland, no Qt platform chosen.
#   commandline.sh CALVENTA CALVENTA_CHECK CALVENTA_SAMPLE
set -u
fail() { echo "FAIL: $*" >&2; exit 1; }
bare() { env -i PATH=/usr/bin:/bin HOME="${HOME:-/tmp}" "$@"; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

for program in "$1" "$2" "$3"; do
    name=$(basename "$program")
    bare "$program" --help >"$out/help" 2>"$out/err"; status=$?
    [ $status -eq 0 ] || fail "$name --help: exit $status: $(cat "$out/err")"
    grep -q "^Usage: $name" "$out/help" || fail "$name --help: no usage line"
    bare "$program" --version >"$out/version" 2>"$out/err"; status=$?
    [ $status -eq 0 ] || fail "$name --version: exit $status: $(cat "$out/err")"
    grep -q "^$name [0-9]" "$out/version" || fail "$name --version: $(cat "$out/version")"
done
bare "$1" --version | grep -q "(Qt 6\." || fail "calventa --version names no Qt version"

for program in "$1" "$2"; do
    name=$(basename "$program")
    bare "$program" --bogus >"$out/out" 2>"$out/err"; status=$?
    [ $status -eq 2 ] || fail "$name --bogus: exit $status, not 2"
    grep -q -- "--bogus" "$out/err" || fail "$name --bogus: the message does not name the option"
done
echo "help, version and unknown options answered without a display"
