// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/crashguard.h"

#include "platform/displaymode.h"
#include "platform/quitsignals.h"

#include <csignal>
#include <cstdlib>
#include <exception>
#include <initializer_list>

#include <unistd.h>

namespace calventa {

namespace {

int restoreWidth = 0;
int restoreHeight = 0;
volatile std::sig_atomic_t restored = 0;
std::terminate_handler previousTerminate = nullptr;

void restoreDisplay()
{
    if (restored)
        return;
    restored = 1;
    if (restoreWidth > 0)
        DisplayMode::switchTo(restoreWidth, restoreHeight);
}

[[noreturn]] void onTerminate()
{
    restoreDisplay();
    if (previousTerminate)
        previousTerminate();
    std::abort();
}

void onFatalSignal(int signal, siginfo_t *info, void *)
{
    // The program is already broken: a restore that hangs must not keep it alive.
    ::alarm(5);
    // Sent by another process (kill -ABRT, say), the signal finds the program
    // sound but anywhere, perhaps inside the allocator: the event loop ends it
    // the orderly way, as it ends SIGTERM, and the program exits with 128 plus
    // the signal. Restoring from here could deadlock on a lock it holds.
    if (info && (info->si_code == SI_USER || info->si_code == SI_QUEUE) && QuitSignals::deliver(signal))
        return;
    restoreDisplay();
    // The handler was reset on entry; the signal ends the program once this returns.
    ::raise(signal);
}

}  // namespace

void CrashGuard::install(int width, int height)
{
    restoreWidth = width;
    restoreHeight = height;
    previousTerminate = std::set_terminate(onTerminate);
    struct sigaction action = {};
    action.sa_sigaction = onFatalSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND | SA_SIGINFO;
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        sigaction(signal, &action, nullptr);
}

}  // namespace calventa
