/*
 * Places a top-level window by its outer rectangle. place stores the rectangle, then sets the
 * frame position and the client size using the current frame margins. The event filter reapplies
 * this whenever a show, move or resize finds the margins changed since last applied. A hide ends
 * this watching until the next place.
 */
#include "app/outergeometry.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

OuterGeometry::OuterGeometry(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
}

void OuterGeometry::place(const QRect &outer)
{
    m_outer = outer;
    m_pending = true;
    apply();
}

QMargins OuterGeometry::frameMargins() const
{
    const QWindow *handle = m_window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void OuterGeometry::apply()
{
    m_applied = frameMargins();
    // A window's position is that of its frame; its size is that of its client area.
    m_window->move(m_outer.topLeft());
    m_window->resize(m_outer.size().shrunkBy(m_applied));
}

bool OuterGeometry::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && m_pending) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
            if (frameMargins() != m_applied)
                apply();
            break;
        case QEvent::Hide:
            m_pending = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
