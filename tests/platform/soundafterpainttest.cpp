// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// In a test program of its own, so that no other test has loaded the sound
// library into the process before.
#include "app/programwindows.h"
#include "gui/mainwindow.h"
#include "tests/platform/boxcatcher.h"
#include "tests/platform/testcourse.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace calventa;

namespace {

bool soundLibraryMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libSDL2");
}

// Notes whether the sound library is in the process when a widget first paints.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool mappedAtPaint = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!painted && event->type() == QEvent::Paint) {
            painted = true;
            mappedAtPaint = soundLibraryMapped();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The sound library is loaded, and the cues opened, after the first question
// is on the screen; the cues the start-up opened and the welcome it played
// are carried out then.
TEST(SoundAfterTheFirstPaint, TheSoundIsLoadedAfterTheFirstQuestionIsPainted)
{
    TestCourse course;
    ASSERT_TRUE(course.isValid());
    const std::string recording = course.file("recorded.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", recording.c_str());
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(course.path());
    BoxCatcher boxes;
    {
        ProgramWindows windows;
        MainWindow &form = windows.mainWindow();
        PaintWatch watch;
        form.centralWidget()->installEventFilter(&watch);
        bool started = false;
        QObject::connect(&form, &MainWindow::firstPainted, &form, [&started] { started = true; });
        form.show();
        ASSERT_TRUE(QTest::qWaitFor([&started] { return started; }, 5000));
        EXPECT_TRUE(watch.painted);
        EXPECT_FALSE(watch.mappedAtPaint) << "the sound library was loaded before the first question was painted";
        EXPECT_TRUE(soundLibraryMapped());
        // The welcome to its end, then a wrong answer's cue.
        QTest::qWait(350);
        QTest::keyClick(&form, Qt::Key_X);
        QTest::keyClick(&form, Qt::Key_Return);
        QTest::qWait(300);
    }
    QDir::setCurrent(oldDir);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(' ').toStdString();
    const auto heard = TestSound::bursts(TestSound::readRecording(recording));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].hertz, TestCourse::welcomeHertz, 25);
    EXPECT_NEAR(heard[1].hertz, TestCourse::cueHertz, 50);
    qunsetenv("SDL_DISKAUDIOFILE");
}

}  // namespace
