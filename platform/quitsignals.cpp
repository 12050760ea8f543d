// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/quitsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace calventa {

namespace {

// Both ends stay -1 until pipe2 succeeds and go back to -1 in the destructor; deliver refuses
// while the write end is -1.
int signalPipe[2] = {-1, -1};
// Set by the first delivered signal and never cleared, so a second signal makes deliver refuse and
// onSignal ends the process.
volatile std::sig_atomic_t pending = 0;
const int quitSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Only async-signal-safe calls here: the work is done in the event loop.
void onSignal(int signal)
{
    // Restoring the default disposition and raising the signal again ends the process as that
    // signal would have without a handler.
    if (!QuitSignals::deliver(signal)) {
        std::signal(signal, SIG_DFL);
        raise(signal);
    }
}

}  // namespace

bool QuitSignals::deliver(int signal)
{
    if (pending || signalPipe[1] < 0)
        return false;
    pending = signal;
    const unsigned char byte = static_cast<unsigned char>(signal);
    // write can change errno, and the interrupted code must find its own value again.
    const int savedErrno = errno;
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
    errno = savedErrno;
    return true;
}

QuitSignals::QuitSignals(QObject *parent) : QObject(parent)
{
    // On failure no handler is installed, and the pipe ends stay -1, so deliver returns false.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &QuitSignals::readSignal);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : quitSignals)
        sigaction(signal, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    // The handlers go first, so that no signal can reach onSignal once the pipe is closed.
    for (int signal : quitSignals)
        std::signal(signal, SIG_DFL);
    delete m_notifier;
    for (int &fd : signalPipe) {
        if (fd >= 0)
            close(fd);
        fd = -1;
    }
}

void QuitSignals::readSignal()
{
    unsigned char byte = 0;
    // The non-blocking read drains every byte and stops at -1 on an empty pipe; the last byte read
    // is kept.
    while (read(signalPipe[0], &byte, 1) == 1)
        m_received = byte;
    if (m_received)
        emit quitRequested(m_received);
}

}  // namespace calventa
