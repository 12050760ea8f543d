// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QSocketNotifier;

namespace calventa {

// SIGINT, SIGTERM and SIGHUP end the program the orderly way, through the
// event loop, so that the main window's close handler undoes the display mode
// and the font. A second signal while that is under way ends it at once.
class QuitSignals : public QObject
{
    Q_OBJECT

public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

    // The signal that arrived, 0 while none has.
    int received() const { return m_received; }

    // Hands a signal to the event loop as if it were one of the three, for the
    // crash guard's handler; async-signal-safe. False when there is no event
    // loop to take it, or a signal is already on its way.
    static bool deliver(int signal);

signals:
    void quitRequested(int signal);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
    int m_received = 0;
};

}  // namespace calventa
