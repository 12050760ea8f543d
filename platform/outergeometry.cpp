// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/outergeometry.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace calventa {

OuterGeometry::OuterGeometry(QWidget *window) : QObject(window), m_window(window) { window->installEventFilter(this); }

void OuterGeometry::place(const QRect &outer)
{
    m_outer = outer;
    m_pending = true;
    watchHandle();
    apply();
}

QMargins OuterGeometry::frameMargins() const
{
    const QWindow *handle = m_window->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    // An unmapped window reports no frame.
    return margins.isNull() ? m_known : margins;
}

void OuterGeometry::watchHandle()
{
    // The platform window exists from the first showing on; it is told of exposure.
    if (QWindow *handle = m_window->windowHandle())
        handle->installEventFilter(this);
}

void OuterGeometry::apply()
{
    m_applied = frameMargins();
    // A window's position is that of its frame; its size is that of its client area.
    m_window->move(m_outer.topLeft());
    m_window->resize(m_outer.size().shrunkBy(m_applied));
}

void OuterGeometry::check()
{
    const QWindow *handle = m_window->windowHandle();
    if (handle && !handle->frameMargins().isNull())
        m_known = handle->frameMargins();
    if (frameMargins() != m_applied)
        apply();
}

bool OuterGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_pending)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
        watchHandle();
        check();
        break;
    case QEvent::Expose:
    case QEvent::WindowActivate:
    case QEvent::Move:
    case QEvent::Resize: check(); break;
    case QEvent::Hide:
        if (watched == m_window)
            m_pending = false;
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace calventa
