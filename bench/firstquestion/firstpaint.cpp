// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "firstpaint.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {

// Returns the VmHWM value, the peak resident memory in kilobytes: a line "VmHWM:   12345 kB" gives
// 12345. Returns 0 when the file can't be read or the line is missing.
long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// True when any mapped path contains "WebEngine"; false when the file can't be opened.
bool webEngineMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("WebEngine");
}

long long wallMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace

// Without startUpAfterPaint, start-up counts as done from the start, so only the paint is awaited.
// The filter is application-wide.
FirstPaint::FirstPaint(bool startUpAfterPaint) : m_startUpDone(!startUpAfterPaint) { qApp->installEventFilter(this); }

void FirstPaint::startUpDone()
{
    m_startUpDone = true;
    m_doneMicroseconds = wallMicroseconds();
    reportWhenDone();
}

bool FirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    // Only the first paint of a "Label…" object that is a QLabel showing text is taken; events are
    // never consumed.
    if (m_seen || event->type() != QEvent::Paint || !watched->objectName().startsWith(QLatin1String("Label")))
        return false;
    auto *label = qobject_cast<QLabel *>(watched);
    if (!label || label->text().isEmpty())
        return false;
    m_seen = true;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    m_shownMicroseconds = wallMicroseconds();
    // User plus system processor time of the whole process so far.
    m_cpuMicroseconds =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    // The paint itself runs after this filter; the next turn of the loop comes after it.
    QTimer::singleShot(0, this, [this] { reportWhenDone(); });
    return false;
}

void FirstPaint::reportWhenDone()
{
    // Reached both from the paint's timer and from startUpDone(), in either order; it prints once,
    // after both have happened.
    if (!m_seen || !m_startUpDone || m_reported)
        return;
    m_reported = true;
    // Without a start-up after the paint, it was done at the paint.
    const long long done = m_doneMicroseconds ? m_doneMicroseconds : m_shownMicroseconds;
    std::printf("shown_us=%lld cpu_us=%lld done_us=%lld peak_kb=%ld webengine=%d\n", m_shownMicroseconds,
                m_cpuMicroseconds, done, peakKilobytes(), webEngineMapped() ? 1 : 0);
    std::fflush(stdout);
    // "hold" keeps the process for a look at its memory map.
    if (!QCoreApplication::arguments().contains(QStringLiteral("hold")))
        QCoreApplication::quit();
}
