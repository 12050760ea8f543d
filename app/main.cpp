#include "app/quitsignals.h"
#include "app/tform1.h"
#include "app/windows.h"

#include <QApplication>

#include <memory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calventa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Calventa"));

    // A signal closes the open windows (a message box of start-up among them)
    // and leaves the event loop; the main window's close handler runs on the
    // way out in any case.
    QuitSignals quitSignals;
    std::unique_ptr<Windows> windows;
    QObject::connect(&quitSignals, &QuitSignals::quitRequested, &app, [&windows](int signal) {
        QApplication::closeAllWindows();
        if (windows)
            windows->Form1->close();
        QCoreApplication::exit(128 + signal);
    });

    windows = std::make_unique<Windows>();
    if (quitSignals.received())
        return 128 + quitSignals.received();
    windows->Form1->show();
    const int status = app.exec();
    windows.reset();
    return status;
}
