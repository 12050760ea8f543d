// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace calventa {

// Answers the message boxes shown while it lives, noting title and text, so
// that a test can run code that waits for a box to be closed.
class BoxCatcher
{
public:
    BoxCatcher()
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            titles << box->windowTitle();
            texts << box->text();
            box->accept();
        });
        m_timer.start(20);
    }

    QStringList titles;
    QStringList texts;

private:
    QTimer m_timer;
};

}  // namespace calventa
