// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appeffects.h"
#include "app/programwindows.h"
#include "core/flow/engine.h"
#include "gui/mainwindow.h"
#include "platform/coursefont.h"
#include "tests/gui/programincourse.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// Works an exercise in the main window with real key events.
class AnsweringTest : public ProgramInCourse
{
protected:
    // Starts the program in the walk course, collects each played cue in order, and shows the
    // form, which key events and window handles need.
    void SetUp() override
    {
        startIn(QStringLiteral(CALVENTA_TEST_DATA "/walkcourse"));
        windows->effects().cuePlayed = [this](Player m) { cues.push_back(m); };
        form->show();
        QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
    }

    // Rows are numbered from 1 while the labels are stored from 0. In row text "|" is the cursor
    // and "_" a gap still to fill.
    QString rowText(int n) const { return form->rowLabels[static_cast<size_t>(n - 1)]->text(); }
    QColor rowColour(int n) const
    {
        return form->rowLabels[static_cast<size_t>(n - 1)]->palette().color(QPalette::WindowText);
    }
    // Course text is Latin-1. Expected rows with long vowels go through the same conversion the
    // labels use, while plain ASCII rows are compared directly.
    static QString shown(const std::string &latin1) { return CourseFont::display(latin1); }

    // Handles only lower-case a to z, mapped by offset from Qt::Key_A. Any other character would
    // send an unrelated key.
    void keys(const char *text)
    {
        for (const char *p = text; *p; ++p)
            QTest::keyClick(form, static_cast<Qt::Key>(Qt::Key_A + (*p - 'a')));
    }
    void enter() { QTest::keyClick(form, Qt::Key_Return); }
    void shot(const char *name) { EXPECT_TRUE(form->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/") + name)); }

    std::vector<Player> cues;
};

TEST_F(AnsweringTest, AnExerciseFromItsFirstLineToTheNextExercise)
{
    const QColor black(0, 0, 0), grey(128, 128, 128), green(0, 128, 0);
    EXPECT_EQ(rowText(1), QStringLiteral("Lege et scribe."));
    EXPECT_EQ(rowColour(1), grey);
    EXPECT_EQ(rowText(2), QStringLiteral("|_ et _ sunt."));
    EXPECT_EQ(rowColour(2), black);
    shot("answering-1-first-question.png");

    // A wrong answer is shown as typed, then taken back with one "!".
    keys("gaius");
    EXPECT_EQ(rowText(2), QStringLiteral("gaius|_ et _ sunt."));
    enter();
    EXPECT_EQ(rowText(2), QStringLiteral("|_ et _ sunt."));
    EXPECT_TRUE(form->firstMarkLabel->isVisible());
    EXPECT_FALSE(form->tickLabel->isVisible());
    shot("answering-2-wrong.png");

    // Shift for the capital, the prefix key for the long vowel.
    QTest::keyClick(form, Qt::Key_Shift, Qt::ShiftModifier);
    QTest::keyClick(form, Qt::Key_M, Qt::ShiftModifier);
    QTest::keyClick(form, Qt::Key_1);
    QTest::keyClick(form, Qt::Key_A);
    keys("rcus");
    EXPECT_EQ(rowText(2), shown("M\xe4rcus|_ et _ sunt."));
    enter();
    EXPECT_EQ(rowText(2), shown("M\xe4rcus et |_ sunt."));
    EXPECT_TRUE(form->tickLabel->isVisible());
    EXPECT_FALSE(form->firstMarkLabel->isVisible());
    shot("answering-3-right.png");

    // Three wrong tries at the second gap: the answer is revealed and the line finished.
    keys("a");
    enter();
    keys("b");
    QTest::keyClick(form, Qt::Key_Space);
    EXPECT_TRUE(form->secondMarkLabel->isVisible());
    shot("answering-4-two-wrong.png");
    keys("c");
    QTest::keyClick(form, Qt::Key_Right);
    EXPECT_EQ(rowText(2), shown("M\xe4rcus et I\xfclia sunt."));
    EXPECT_EQ(rowColour(2), green);
    EXPECT_FALSE(form->firstMarkLabel->isVisible());
    EXPECT_FALSE(form->secondMarkLabel->isVisible());
    EXPECT_FALSE(form->tickLabel->isVisible());
    shot("answering-5-revealed-page-done.png");

    // The key after the page break clears the page and is not typed.
    QTest::keyClick(form, Qt::Key_X);
    EXPECT_EQ(rowText(1), QStringLiteral("Puer |_ est."));
    EXPECT_EQ(rowText(2), QString());
    keys("bonux");
    QTest::keyClick(form, Qt::Key_Backspace);
    // F1 adds nothing to the row, so "bonu" plus S gives "bonus".
    QTest::keyClick(form, Qt::Key_F1);
    QTest::keyClick(form, Qt::Key_S);
    EXPECT_EQ(rowText(1), QStringLiteral("Puer bonus|_ est."));
    enter();
    EXPECT_EQ(rowText(1), QStringLiteral("Puer bonus est."));
    EXPECT_EQ(rowColour(1), green);
    shot("answering-6-end-of-exercise.png");

    // And on to exercise 2, announced by its voice.
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 2"));
    EXPECT_EQ(rowText(1), QStringLiteral("Linea 1: |_ est."));
    EXPECT_EQ(rowColour(1), black);
    shot("answering-7-next-exercise.png");

    using M = Player;
    // One cue per event, in the order played, ending with the voice of exercise 2.
    EXPECT_EQ(cues, (std::vector<Player>{M::Wrong, M::Right, M::Wrong, M::Wrong, M::Wrong, M::Page, M::Right, M::Page,
                                         M::Voice}));
}

TEST_F(AnsweringTest, ALongVowelFromTheLayoutAndTheSkipButton)
{
    QTest::keyClick(form, Qt::Key_M);
    // A layout key delivering the character directly gives the same long vowel as the prefix key.
    QTest::sendKeyEvent(QTest::Click, form, Qt::Key_Adiaeresis, QString(QChar(0xe4)), Qt::NoModifier);
    EXPECT_EQ(rowText(2), shown("m\xe4|_ et _ sunt."));
    // The first skip leaves the page at once. The second plays the Wrong cue.
    QTest::mouseClick(form->skipButton, Qt::LeftButton);
    EXPECT_EQ(rowText(1), QStringLiteral("Puer |_ est."));
    QTest::mouseClick(form->skipButton, Qt::LeftButton);
    EXPECT_EQ(cues, (std::vector<Player>{Player::Page, Player::Wrong}));
    shot("answering-8-skip.png");
}

// Keys reach the window as the platform delivers them: to the window, which
// hands them to its focus widget. A menu left with Escape, or a lone Alt, leaves
// the focus on the menu bar; every key must still count exactly once.
TEST_F(AnsweringTest, EveryKeyCountsOnceAfterTheMenuBarHadTheKeyboard)
{
    // Keys go to the QWindow, as the platform delivers them, rather than straight to the form.
    QWindow *window = form->windowHandle();
    ASSERT_NE(window, nullptr);
    const struct
    {
        const char *what;
        std::function<void()> leaveFocusOnTheMenuBar;
    } ways[] = {
        {"a menu opened with the mouse and left with Escape",
         [&] {
             QMenuBar *bar = form->menuBar();
             QAction *index = nullptr;
             // Keeps the last action whose text is "INDEX".
             for (QAction *a : bar->actions())
                 index = a->text() == QStringLiteral("INDEX") ? a : index;
             ASSERT_NE(index, nullptr);
             QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(index).center());
             QWidget *popup = QApplication::activePopupWidget();
             ASSERT_NE(popup, nullptr) << "the menu did not open";
             QTest::keyClick(popup, Qt::Key_Escape);
         }},
        {"a lone Alt", [&] { QTest::keyClick(window, Qt::Key_Alt, Qt::AltModifier); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.what);
        // Each way starts from an active window, so the second does not inherit the first's state.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        way.leaveFocusOnTheMenuBar();
        for (const Qt::Key key : {Qt::Key_G, Qt::Key_A, Qt::Key_I, Qt::Key_U, Qt::Key_S, Qt::Key_X})
            QTest::keyClick(window, key);
        EXPECT_EQ(rowText(2), QStringLiteral("gaiusx|_ et _ sunt."));
        QTest::keyClick(window, Qt::Key_Backspace);
        EXPECT_EQ(rowText(2), QStringLiteral("gaius|_ et _ sunt."));
        QTest::keyClick(window, Qt::Key_Return);
        // Enter must not reopen a menu and must still judge the answer.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Enter opened a menu";
        EXPECT_EQ(rowText(2), QStringLiteral("|_ et _ sunt.")) << "the answer was not judged";
        // The second way makes a second wrong try at the same gap, so either mark may be the
        // visible one.
        EXPECT_TRUE(form->firstMarkLabel->isVisible() || form->secondMarkLabel->isVisible());
        // Closes any stray popup so that it cannot catch the next way's keys.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
}

// Missing exercises say so in the window and let the learner go on.
TEST_F(AnsweringTest, AMissingExerciseSaysSoAndAKeyOrTheSkipButtonGoesOn)
{
    const QColor grey(128, 128, 128);
    // The buttons are indexed from 0, so index 8 is exercise 9.
    QTest::mouseClick(form->exerciseButtons[8], Qt::LeftButton);
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 9"));
    EXPECT_EQ(rowText(1), QStringLiteral("Exercise 9 of this chapter is not in the course."));
    EXPECT_EQ(rowColour(1), grey);
    EXPECT_EQ(rowText(2), QString());
    shot("answering-9-missing-exercise.png");
    // Any key moves past a missing exercise. Exercise 10 is missing too, and the skip button then
    // reaches exercise 11, which exists.
    QTest::keyClick(form, Qt::Key_Space);
    EXPECT_EQ(rowText(1), QStringLiteral("Exercise 10 of this chapter is not in the course."));
    QTest::mouseClick(form->skipButton, Qt::LeftButton);
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 11"));
    EXPECT_EQ(rowText(1), QStringLiteral("Ultimum |_."));
}

}  // namespace
