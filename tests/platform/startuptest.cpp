// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appeffects.h"
#include "app/programwindows.h"
#include "core/content/courseerror.h"
#include "gui/mainwindow.h"
#include "tests/platform/boxcatcher.h"
#include "tests/platform/testcourse.h"

#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

using namespace calventa;

namespace {

// The program's windows started in a course directory, with what they play
// recorded by SDL's disk driver.
class StartUpSoundTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(course.isValid());
        m_oldDir = QDir::currentPath();
        m_oldDriver = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", recording().c_str());
    }
    void TearDown() override
    {
        windows.reset();
        QDir::setCurrent(m_oldDir);
        qputenv("SDL_AUDIODRIVER", m_oldDriver);
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    std::string recording() const { return course.file("recorded.raw"); }

    void start()
    {
        QDir::setCurrent(course.path());
        windows = std::make_unique<ProgramWindows>();
        form = &windows->mainWindow();
        form->show();
    }

    // Ends the run, then says what was heard.
    std::vector<TestSound::Burst> heard()
    {
        QTest::qWait(450);
        windows.reset();
        return TestSound::bursts(TestSound::readRecording(recording()));
    }

    bool plays(Player player)
    {
        try {
            windows->effects().playCue(player);
            return true;
        } catch (const CourseError &e) {
            EXPECT_STREQ(e.what(), "No MCI device open");
            return false;
        }
    }

    TestCourse course;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;

private:
    QString m_oldDir;
    QByteArray m_oldDriver;
};

TEST_F(StartUpSoundTest, WelcomeSoundsAndTheFirstExerciseBringsNoVoice)
{
    // A voice for exercise 1 of chapter 1 that must not replace the welcome.
    TestSound::writeWav(course.file("exmedia/cap1.wav"), 1500, 200, 5000);
    BoxCatcher boxes;
    start();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(' ').toStdString();
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 1"));
    const auto bursts = heard();
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0].hertz, TestCourse::welcomeHertz, 25);
    EXPECT_NEAR(bursts[0].length, 0.25 * TestSound::recordRate, 0.02 * TestSound::recordRate);
}

TEST_F(StartUpSoundTest, AFailingCueEndsStartUpThereAndTheWindowStillOpens)
{
    const struct
    {
        const char *file;
        const char *content;  // nullptr: the file is missing
        const char *reason;
        int playersOpen;  // of right, wrong, pagina, welcome, in their order of opening
    } cases[] = {
        {"exmedia/right.MP3", nullptr, "does not exist", 0},
        {"exmedia/pagina.wav", "this is not a sound but a line of words", "Unrecognized audio format", 2},
        {"exmedia/welcome.wav", nullptr, "does not exist", 3},
    };
    const Player order[] = {Player::Right, Player::Wrong, Player::Page, Player::Voice};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TestCourse broken;
        if (c.content)
            TestSound::writeBytes(broken.file(c.file), c.content);
        else
            std::remove(broken.file(c.file).c_str());
        BoxCatcher boxes;
        QDir::setCurrent(broken.path());
        windows = std::make_unique<ProgramWindows>();
        form = &windows->mainWindow();
        form->show();
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.titles[0], QStringLiteral("Calventa"));
        const QString text = boxes.texts[0];
        EXPECT_TRUE(text.contains(QString::fromStdString(broken.file(c.file)))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1Char('.')));
        EXPECT_TRUE(form->isVisible());
        // The steps after the failure did not run: no exercise was loaded.
        EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("subheader"));
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(plays(order[i]), i < c.playersOpen) << "player " << i;
        windows.reset();
    }
}

TEST_F(StartUpSoundTest, AFailedStartUpPlaysNoWelcome)
{
    TestSound::writeBytes(course.file("exmedia/wrong.MP3"), "garbage");
    BoxCatcher boxes;
    start();
    EXPECT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(heard().empty());
}

}  // namespace
