#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Calventa developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The rooms include downward only: core/ nothing but itself and the standard
# library (with the system's POSIX headers), platform/ nothing of gui/ or app/,
# gui/ nothing of app/. Prints every include that points upward.
root=${1:?usage: rooms.sh SOURCE_DIR}
cd "$root" || exit 2
status=0
upward() {
    if [ -n "$1" ]; then
        printf '%s\n' "$1"
        status=1
    fi
}
upward "$(grep -rnE '^\s*#\s*include\s*"' core | grep -vE '#\s*include\s*"core/')"
upward "$(grep -rnE '^\s*#\s*include\s*<(Q|q[a-z]|SDL|sqlite|X11/)' core)"
upward "$(grep -rnE '^\s*#\s*include\s*"(gui|app)/' platform)"
upward "$(grep -rnE '^\s*#\s*include\s*"app/' gui)"
exit $status
