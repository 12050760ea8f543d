// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Watches the whole application for the first paint of a question row
// ("Label1" to "Label10") that shows text, then prints on one line the
// wall-clock time of that paint and the processor time spent until then, in
// microseconds, the wall-clock time when the start-up was done, the peak
// resident memory so far and whether the web engine is mapped into the
// process, and quits (unless started with "hold"). With startUpAfterPaint, the
// report waits for startUpDone(): the program's start-up goes on after its
// first paint, and its time and memory count.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(bool startUpAfterPaint = false);

    void startUpDone();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void reportWhenDone();

    bool m_seen = false;
    bool m_reported = false;
    bool m_startUpDone;
    long long m_shownMicroseconds = 0;
    long long m_cpuMicroseconds = 0;
    long long m_doneMicroseconds = 0;
};
