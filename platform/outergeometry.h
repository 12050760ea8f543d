// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

namespace calventa {

// Gives a top-level window an outer rectangle, frame included. The window
// manager tells the frame's size only once the window is mapped, so until then
// the frame of the last showing is assumed, and the rectangle is set again when
// the frame turns out otherwise.
class OuterGeometry : public QObject
{
public:
    explicit OuterGeometry(QWidget *window);

    void place(const QRect &outer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;
    void watchHandle();
    void apply();
    void check();

    QWidget *m_window;
    QRect m_outer;
    QMargins m_applied;
    QMargins m_known;
    bool m_pending = false;
};

}  // namespace calventa
