// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Linked into a copy of the program for the display-mode tests: F12 throws an
// error out of an event handler, as a fault of the program would, and F11
// makes the program crash with SIGSEGV from inside.
#include <QCoreApplication>
#include <QKeyEvent>

#include <csignal>
#include <stdexcept>

namespace {

class ThrowingKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F12)
            throw std::runtime_error("An error that no event handler caught");
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F11)
            std::raise(SIGSEGV);
        return QObject::eventFilter(watched, event);
    }
};

void installThrowingKey() { qApp->installEventFilter(new ThrowingKey(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installThrowingKey)
