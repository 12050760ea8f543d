// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    const QString runtime = QDir::temp().filePath(QStringLiteral("calventa-xdg-runtime"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    QApplication app(argc, argv);

    // A message box that no test answers (a start-up error in a fixture course,
    // say) would wait for a click for ever: after a few seconds it is logged and
    // closed. Tests that look at a box do so long before.
    QTimer unansweredBoxes;
    QElapsedTimer boxAge;
    QPointer<QWidget> box;
    QObject::connect(&unansweredBoxes, &QTimer::timeout, [&] {
        auto *modal = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (modal != box) {
            box = modal;
            boxAge.start();
        } else if (modal && boxAge.elapsed() > 3000) {
            std::fprintf(stderr, "Closing an unanswered message box \"%s\": %s\n", qPrintable(modal->windowTitle()),
                         qPrintable(modal->text()));
            modal->reject();
        }
    });
    unansweredBoxes.start(250);
    return RUN_ALL_TESTS();
}
