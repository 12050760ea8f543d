// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/programwindows.h"
#include "gui/errorbox.h"
#include "gui/mainwindow.h"
#include "platform/crashguard.h"
#include "platform/displaymode.h"
#include "platform/quitsignals.h"

#include <QApplication>

#include <cstdio>
#include <exception>
#include <memory>

using namespace calventa;

int main(int argc, char *argv[])
{
    // Before any window system is touched: these answer without a display.
    const CommandLine command = CommandLine::parse(argc, argv);
    switch (command.action) {
    case CommandLine::Action::Help: std::fputs(CommandLine::help().c_str(), stdout); return 0;
    case CommandLine::Action::Version: std::fputs(CommandLine::version(qVersion()).c_str(), stdout); return 0;
    case CommandLine::Action::Error:
        std::fprintf(stderr, "calventa: %s\nTry 'calventa --help' for more information.\n", command.error.c_str());
        return 2;
    case CommandLine::Action::Run: break;
    }

    QApplication app(argc, argv);
    // The application title, "Calventa", is not made the display name: Qt
    // would append that to every window's caption ("CALVENTA — Calventa").
    QApplication::setApplicationName(QStringLiteral("Calventa"));

    // A signal closes the open windows (a message box of start-up among them)
    // and leaves the event loop; the main window's close handler runs on the
    // way out in any case.
    QuitSignals quitSignals;
    std::unique_ptr<ProgramWindows> windows;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&windows](int signal) {
        QApplication::closeAllWindows();
        if (windows)
            windows->mainWindow().close();
        QCoreApplication::exit(128 + signal);
    });

    // The size found now is set again however the program ends, but for SIGKILL.
    int startWidth = 0;
    int startHeight = 0;
    DisplayMode::screenSize(startWidth, startHeight);
    CrashGuard::install(startWidth, startHeight);

    windows = std::make_unique<ProgramWindows>();
    if (quitSignals.received())
        return 128 + quitSignals.received();
    windows->mainWindow().show();
    int status = 0;
    try {
        status = app.exec();
    } catch (const std::exception &e) {
        // An error that no event handler caught: the windows close the orderly
        // way, which sets the display back, and then the learner reads it.
        QApplication::closeAllWindows();
        windows->mainWindow().close();
        ErrorBox::show(nullptr, QString::fromUtf8(e.what()));
        status = 1;
    }
    windows.reset();
    return status;
}
