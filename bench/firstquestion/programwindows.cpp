// The program's start-up as its entry makes it: the nine windows, the main one
// shown, timed to the first paint of the first question row with text; the
// memory is taken once the other eight windows are made after that paint.
#include "firstpaint.h"

#include "app/tform1.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calventa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Calventa"));
    FirstPaint firstPaint(true);
    Windows windows;
    // After the windows' own handler, which makes the other eight windows.
    QObject::connect(windows.Form1.get(), &TForm1::firstPainted, &firstPaint,
                     [&firstPaint] { firstPaint.startUpDone(); });
    windows.Form1->show();
    return app.exec();
}
