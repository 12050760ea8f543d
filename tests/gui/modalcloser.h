// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

namespace calventa {

// Waits for the next modal window, lets the test look at it, then closes it,
// so that a test can drive code that shows a window modally and waits.
class ModalCloser
{
public:
    explicit ModalCloser(std::function<void(QWidget *)> inspect = {}) : m_inspect(std::move(inspect))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { poll(); });
        m_timer.start();
    }

    // How many modal windows were seen and closed.
    int seen() const { return m_seen; }

private:
    void poll()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        m_timer.stop();
        ++m_seen;
        if (m_inspect)
            m_inspect(w);
        if (auto *dialog = qobject_cast<QDialog *>(w))
            dialog->reject();
        else
            w->close();
        m_timer.start();
    }

    std::function<void(QWidget *)> m_inspect;
    QTimer m_timer;
    int m_seen = 0;
};

}  // namespace calventa
