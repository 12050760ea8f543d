// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the program's windows as the program does and reports, on one line,
// the wall-clock time when the main window was first shown with its first
// question, the process's peak resident memory and the resident memory of its
// whole process tree at that moment (the web engine runs helper processes).
//
//   startupbench plain   the program as it starts
//   startupbench loaded  the web-engine plugin loaded first, no view made
//   startupbench view    a web view made first and sent to a blank page
#include "app/programwindows.h"
#include "gui/mainwindow.h"
#include "gui/web/webengineloader.h"
#include "gui/web/webviewfactory.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPluginLoader>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

using namespace calventa;

namespace {

long statusField(const QString &pid, const char *field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(static_cast<int>(qstrlen(field))).trimmed().split(' ').first().toLong();
    return 0;
}

QString parentOf(const QString &pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray s = stat.readAll();
    const QList<QByteArray> rest = s.mid(s.lastIndexOf(')') + 2).split(' ');
    return rest.size() > 1 ? QString::fromLatin1(rest[1]) : QString();
}

// Resident kilobytes of this process and all its descendants.
long treeRss()
{
    const QString self = QString::number(QCoreApplication::applicationPid());
    QStringList tree{self};
    const QStringList all = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (bool grown = true; grown;) {
        grown = false;
        for (const QString &pid : all)
            if (!tree.contains(pid) && tree.contains(parentOf(pid))) {
                tree << pid;
                grown = true;
            }
    }
    long sum = 0;
    for (const QString &pid : tree)
        sum += statusField(pid, "VmRSS:");
    return sum;
}

}  // namespace

int main(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray("plain");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calventa"));

    std::unique_ptr<WebView> view;
    QWidget holder;
    if (mode == "loaded") {
        QPluginLoader loader(QStringLiteral(CALVENTA_WEB_PLUGIN_DIR "/calventa_web"));
        if (!loader.load())
            return 2;
    } else if (mode == "view") {
        WebEngineLoader loader({QStringLiteral(CALVENTA_WEB_PLUGIN_DIR)});
        view = loader.load().createView(&holder);
        view->navigate(QUrl(QStringLiteral("about:blank")));
    }

    ProgramWindows windows;
    windows.mainWindow().show();
    QWindow *window = windows.mainWindow().windowHandle();
    while (!window->isExposed())
        app.processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 shown = QDateTime::currentMSecsSinceEpoch();
    const QString self = QString::number(QCoreApplication::applicationPid());
    std::printf("shown_ms=%lld peak_kb=%ld tree_kb=%ld\n", static_cast<long long>(shown), statusField(self, "VmHWM:"),
                treeRss());
    std::fflush(stdout);
    QTimer::singleShot(0, &app, &QCoreApplication::quit);
    return app.exec();
}
