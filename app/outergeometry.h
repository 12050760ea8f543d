#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>

class QWidget;

// Gives a top-level window an outer rectangle, frame included. The window
// manager tells the frame's size only once the window is mapped, so the
// rectangle is set again whenever the frame turns out other than assumed
// while the window is shown.
class OuterGeometry : public QObject
{
public:
    explicit OuterGeometry(QWidget *window);

    void place(const QRect &outer);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMargins frameMargins() const;
    void apply();

    QWidget *m_window;
    QRect m_outer;
    QMargins m_applied;
    bool m_pending = false;
};
