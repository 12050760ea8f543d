// The program's start-up as its entry makes it: the nine windows, the main one
// shown, timed to the first paint of the first question row with text.
#include "firstpaint.h"

#include "app/tform1.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calventa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Calventa"));
    FirstPaint firstPaint;
    Windows windows;
    windows.Form1->show();
    return app.exec();
}
