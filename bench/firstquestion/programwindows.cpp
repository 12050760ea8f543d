// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start-up as its entry makes it: the nine windows, the main one
// shown, timed to the first paint of the first question row with text; the
// start-up is done, and the memory taken, once the sound is open and the other
// eight windows are made after that paint.
#include "firstpaint.h"

#include "app/programwindows.h"
#include "gui/mainwindow.h"

#include <QApplication>

using namespace calventa;

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calventa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Calventa"));
    FirstPaint firstPaint(true);
    ProgramWindows windows;
    // After the windows' own handler, which opens the sound and makes the other eight windows.
    QObject::connect(&windows.mainWindow(), &MainWindow::firstPainted, &firstPaint,
                     [&firstPaint] { firstPaint.startUpDone(); });
    windows.mainWindow().show();
    return app.exec();
}
