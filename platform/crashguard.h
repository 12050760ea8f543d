// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace calventa {

// Sets the display size found at start again when the program ends abnormally:
// an error that nothing caught (std::terminate) or a fatal signal (SIGSEGV,
// SIGBUS, SIGFPE, SIGILL, SIGABRT). The program still ends as it would have,
// with the same signal. A fatal signal sent by another process is handed to
// the event loop (QuitSignals), which ends the program the orderly way with
// the status 128 plus the signal. SIGKILL can't be caught: after it the mode stays
// switched until the user sets it back (xrandr -s 0, or the desktop's settings).
class CrashGuard
{
public:
    // Called before the mode is switched, with the size to set again.
    static void install(int width, int height);
};

}  // namespace calventa
