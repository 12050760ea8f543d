// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The time from a key press in the main window to the repainted question row,
// offscreen: a letter and a Backspace in turn, each one event through the
// window's key handler, the engine and the render, until the row's label has
// painted itself.
#include "app/programwindows.h"
#include "core/flow/engine.h"
#include "gui/mainwindow.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QTest>

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace calventa;

namespace {

class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

QString courseDir()
{
    // The built sample course has its sounds; without them start-up would stop at an error box.
    if (std::filesystem::exists(CALVENTA_SAMPLE_COURSE "/exdata") &&
        std::filesystem::exists(CALVENTA_SAMPLE_COURSE "/exmedia/right.MP3"))
        return QStringLiteral(CALVENTA_SAMPLE_COURSE);
    return QStringLiteral(CALVENTA_TEST_DATA "/walkcourse");
}

void KeyPressToRepaintedRow(benchmark::State &state)
{
    QDir::setCurrent(courseDir());
    ProgramWindows windows;
    MainWindow *form = &windows.mainWindow();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        state.SkipWithError("the main window was never shown");
    QApplication::processEvents();
    const int row = std::max(form->engine().cursorRow(), 1);
    QLabel *label = form->rowLabels[static_cast<size_t>(row - 1)];
    PaintWatch watch;
    label->installEventFilter(&watch);

    bool letter = true;
    for (auto _ : state) {
        watch.painted = false;
        QTest::keyClick(form, letter ? Qt::Key_A : Qt::Key_Backspace);
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::AllEvents);
        letter = !letter;
    }
    label->removeEventFilter(&watch);
    state.SetLabel(courseDir().toStdString());
}
BENCHMARK(KeyPressToRepaintedRow)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
