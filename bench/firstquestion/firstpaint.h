#pragma once

#include <QObject>

// Watches the whole application for the first paint of a question row
// ("Label1" to "Label10") that shows text, then prints on one line the
// wall-clock time of that paint and the processor time spent until then, in
// microseconds, the peak resident memory so far and whether the web engine is
// mapped into the process, and quits (unless started with "hold").
class FirstPaint : public QObject
{
public:
    FirstPaint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_seen = false;
};
