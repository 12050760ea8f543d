// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appeffects.h"
#include "app/programwindows.h"
#include "gui/mainwindow.h"
#include "tests/platform/boxcatcher.h"
#include "tests/platform/testcourse.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

using namespace calventa;

namespace {

// Each cue at the same pitch and a loudness of its own, so that a recording
// tells which cues sounded, two at once among them.
constexpr int rightLoudness = 2000;
constexpr int wrongLoudness = 4000;
constexpr int pageLoudness = 8000;
constexpr int welcomeLoudness = 5000;
constexpr double voiceHertz = 1500;

// How a course file is broken.
enum class Damage { Missing, Garbage, Empty, Folder };

void damage(const TestCourse &course, const std::string &file, Damage how)
{
    std::filesystem::remove_all(course.file(file));
    switch (how) {
    case Damage::Missing: break;
    case Damage::Garbage: TestSound::writeBytes(course.file(file), "this is not a sound but a line of words"); break;
    case Damage::Empty: TestSound::writeBytes(course.file(file), ""); break;
    case Damage::Folder: QDir().mkpath(QString::fromStdString(course.file(file))); break;
    }
}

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
    }
    void TearDown() override
    {
        windows.reset();
        QDir::setCurrent(m_oldDir);
        qputenv("SDL_AUDIODRIVER", m_oldDriver);
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    // Two pages of two and one gaps, with their answers, and a second exercise.
    static void writeExercises(const TestCourse &in)
    {
        TestSound::writeBytes(in.file("EXDATA/Cap1Ex1.TXT"),
                              "1\r\n@Prima\r\nPuer # est.\r\nRoma # in Italia.\r\n*\r\nPuella # est.\r\n");
        TestSound::writeBytes(in.file("EXDATA/sol1ex1.txt"), "bonus\r\nsita\r\nbona\r\n");
        TestSound::writeBytes(in.file("EXDATA/cap1ex2.txt"), "1\r\n@Secunda\r\nServus # est.\r\n");
        TestSound::writeBytes(in.file("EXDATA/sol1ex2.txt"), "bonus\r\n");
        TestSound::writeWav(in.file("exmedia/right.MP3"), TestCourse::cueHertz, 120, rightLoudness);
        TestSound::writeWav(in.file("exmedia/wrong.MP3"), TestCourse::cueHertz, 120, wrongLoudness);
        TestSound::writeWav(in.file("exmedia/pagina.wav"), TestCourse::cueHertz, 120, pageLoudness);
        TestSound::writeWav(in.file("exmedia/exc2.wav"), voiceHertz, 200, 5000);
    }

    // Starts the program in the course; the first paint has not come yet.
    void start(const TestCourse &in)
    {
        qputenv("SDL_DISKAUDIOFILE", in.file("recorded.raw").c_str());
        QDir::setCurrent(in.path());
        painted = false;
        windows = std::make_unique<ProgramWindows>();
        form = &windows->mainWindow();
        // After the program's own handler of the first paint.
        QObject::connect(form, &MainWindow::firstPainted, form, [this] { painted = true; });
        form->show();
    }

    void waitForTheFirstPaint()
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return painted; }, 5000));
    }

    // Ends the run, then says what was heard.
    std::vector<TestSound::Burst> heard(const TestCourse &in)
    {
        QTest::qWait(450);
        windows.reset();
        return TestSound::bursts(TestSound::readRecording(in.file("recorded.raw")));
    }

    QString rowText(int n) const { return form->rowLabels[static_cast<size_t>(n - 1)]->text(); }
    QColor rowColour(int n) const
    {
        return form->rowLabels[static_cast<size_t>(n - 1)]->palette().color(QPalette::WindowText);
    }
    void answer(const char *text)
    {
        QTest::keyClicks(form, QLatin1String(text));
        QTest::keyClick(form, Qt::Key_Return);
        // Time for the cue to end before the next one.
        QTest::qWait(250);
    }

    TestCourse course;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;
    bool painted = false;

private:
    QString m_oldDir;
    QByteArray m_oldDriver;
};

TEST_F(StartUpSoundTest, WelcomeSoundsAndTheFirstExerciseBringsNoVoice)
{
    // A voice for exercise 1 of chapter 1 that must not replace the welcome.
    TestSound::writeWav(course.file("exmedia/cap1.wav"), 1500, 200, 5000);
    BoxCatcher boxes;
    start(course);
    waitForTheFirstPaint();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(' ').toStdString();
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 1"));
    const auto bursts = heard(course);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0].hertz, TestCourse::welcomeHertz, 25);
    EXPECT_NEAR(bursts[0].length, 0.25 * TestSound::recordRate, 0.02 * TestSound::recordRate);
}

// A cue file that cannot be opened is told of once, after the first question
// is on the screen; the welcome still sounds, and answers are judged, marked
// and coloured, and pages turned, with the other cues and without that one.
TEST_F(StartUpSoundTest, ACueThatCannotBeOpenedIsReportedOnceAndTheProgramGoesOnWithoutIt)
{
    const QColor green(0, 128, 0);
    const struct
    {
        const char *file;
        Damage damage;
        const char *reason;
        std::vector<int> loudness;  // of the bursts heard: the welcome, then each cue or two cues at once
    } cases[] = {
        {"exmedia/right.MP3", Damage::Missing, "does not exist", {welcomeLoudness, wrongLoudness, pageLoudness}},
        {"exmedia/wrong.MP3",
         Damage::Garbage,
         "Unrecognized audio format",
         {welcomeLoudness, rightLoudness, rightLoudness + pageLoudness}},
        {"exmedia/pagina.wav",
         Damage::Folder,
         "it is not a file",
         {welcomeLoudness, wrongLoudness, rightLoudness, rightLoudness}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TestCourse broken;
        writeExercises(broken);
        damage(broken, c.file, c.damage);
        BoxCatcher boxes;
        start(broken);
        // The start-up went through to the first question.
        EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 1"));
        EXPECT_EQ(rowText(1), QStringLiteral("Puer |_ est."));
        waitForTheFirstPaint();
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.titles[0], QStringLiteral("Calventa"));
        const QString text = boxes.texts[0];
        EXPECT_TRUE(text.contains(QString::fromStdString(broken.file(c.file)))) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.reason))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QLatin1Char('.')));
        // The welcome to its end.
        QTest::qWait(350);

        answer("x");
        EXPECT_EQ(rowText(1), QStringLiteral("Puer |_ est."));
        EXPECT_TRUE(form->firstMarkLabel->isVisible());
        answer("bonus");
        EXPECT_EQ(rowText(1), QStringLiteral("Puer bonus est."));
        EXPECT_EQ(rowColour(1), green);
        EXPECT_TRUE(form->tickLabel->isVisible());
        EXPECT_FALSE(form->firstMarkLabel->isVisible());
        // The last gap of the page, then the key that turns it.
        answer("sita");
        EXPECT_EQ(rowText(2), QStringLiteral("Roma sita in Italia."));
        QTest::keyClick(form, Qt::Key_X);
        EXPECT_EQ(rowText(1), QStringLiteral("Puella |_ est."));
        EXPECT_EQ(rowText(2), QString());

        EXPECT_EQ(boxes.texts.size(), 1) << boxes.texts.join(QStringLiteral(" | ")).toStdString();
        const auto bursts = heard(broken);
        ASSERT_EQ(bursts.size(), c.loudness.size());
        EXPECT_NEAR(bursts[0].hertz, TestCourse::welcomeHertz, 25);
        for (size_t i = 0; i < bursts.size(); ++i)
            EXPECT_NEAR(bursts[i].peak, c.loudness[i], c.loudness[i] / 12) << "burst " << i;
    }
}

// A voice that cannot be played is passed over as a missing one is: no box,
// and its exercise is asked.
TEST_F(StartUpSoundTest, AVoiceThatCannotBePlayedIsSkippedAndItsExerciseAsked)
{
    const struct
    {
        const char *file;
        Damage damage;
        double heardHertz;  // the other voice, which sounds
    } cases[] = {
        {"exmedia/welcome.wav", Damage::Missing, voiceHertz},
        {"exmedia/welcome.wav", Damage::Garbage, voiceHertz},
        {"exmedia/exc2.wav", Damage::Garbage, TestCourse::welcomeHertz},
        {"exmedia/exc2.wav", Damage::Empty, TestCourse::welcomeHertz},
        {"exmedia/exc2.wav", Damage::Folder, TestCourse::welcomeHertz},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        TestCourse broken;
        writeExercises(broken);
        damage(broken, c.file, c.damage);
        BoxCatcher boxes;
        start(broken);
        waitForTheFirstPaint();
        EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 1"));
        EXPECT_EQ(rowText(1), QStringLiteral("Puer |_ est."));
        QTest::qWait(350);

        QTest::mouseClick(form->exerciseButtons[1], Qt::LeftButton);
        EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 2"));
        EXPECT_EQ(rowText(1), QStringLiteral("Servus |_ est."));
        QTest::keyClicks(form, QStringLiteral("bonus"));
        EXPECT_EQ(rowText(1), QStringLiteral("Servus bonus|_ est."));
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QStringLiteral(" | ")).toStdString();

        const auto bursts = heard(broken);
        ASSERT_EQ(bursts.size(), 1u);
        EXPECT_NEAR(bursts[0].hertz, c.heardHertz, 40);
    }
}

// Cues opened and played before the sound is open are carried out in their
// order once it is: the voice of an exercise chosen before the first paint
// replaces the welcome.
TEST_F(StartUpSoundTest, CuesAskedForBeforeTheSoundIsOpenFollowInTheirOrder)
{
    writeExercises(course);
    BoxCatcher boxes;
    start(course);
    QTest::mouseClick(form->exerciseButtons[1], Qt::LeftButton);
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 2"));
    waitForTheFirstPaint();
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(' ').toStdString();
    const auto bursts = heard(course);
    ASSERT_FALSE(bursts.empty());
    EXPECT_NEAR(bursts.back().hertz, voiceHertz, 50);
    EXPECT_NEAR(bursts.back().length, 0.2 * TestSound::recordRate, 0.02 * TestSound::recordRate);
    for (size_t i = 0; i + 1 < bursts.size(); ++i)
        EXPECT_LT(bursts[i].length, 0.1 * TestSound::recordRate) << "the welcome sounded beside the voice";
}

}  // namespace
