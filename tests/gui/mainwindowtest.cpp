// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/chaptermenu.h"
#include "gui/mainwindow.h"
#include "app/programwindows.h"
#include "core/flow/engine.h"
#include "tests/gui/modalcloser.h"
#include "tests/gui/programincourse.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <vector>

using namespace calventa;

namespace {

// Runs the program's windows in a course directory given as current directory.
class MainWindowTest : public ProgramInCourse
{
protected:
    // Starts the program in the mixedcase fixture and shows the main window, so each test sees the
    // window as it is after start-up.
    void SetUp() override
    {
        startIn(QStringLiteral(CALVENTA_TEST_DATA "/mixedcase"));
        form->show();
    }

    template <typename T>
    T *child(const QString &name)
    {
        // A missing child is reported with its name, but the call still returns nullptr; the
        // layout loop asserts on it before use.
        T *w = form->findChild<T *>(name);
        EXPECT_NE(w, nullptr) << name.toStdString();
        return w;
    }
};

// The main window's start-up runs before the other eight windows exist; they
// follow in their order once the first question has been painted.
TEST(WindowsStartUp, TheOtherEightWindowsFollowTheFirstPaintInTheirOrder)
{
    // ProgramWindows takes its course from the current directory, so the test switches there and
    // restores the old one at the end.
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(CALVENTA_TEST_DATA "/mixedcase"));
    {
        ProgramWindows windows;
        QStringList made;
        // Collected when the main window signals its first paint; only direct QDialog children are
        // taken, in their order as children, which is the order they were made.
        QObject::connect(&windows.mainWindow(), &MainWindow::firstPainted, &windows.mainWindow(), [&] {
            for (QDialog *w : windows.mainWindow().findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
                made << w->objectName();
        });
        // Before show, no dialog of any depth exists yet.
        EXPECT_TRUE(windows.mainWindow().findChildren<QDialog *>().isEmpty());
        windows.mainWindow().show();
        // qWaitFor runs the event loop, up to five seconds, until the slot has filled the list.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !made.isEmpty(); }, 5000));
        EXPECT_EQ(made, (QStringList{"FormTab1", "FormTab2", "FormTab3", "FormTab4", "FormTab6", "FormTab7", "Fpages",
                                     "Form9"}));
    }
    QDir::setCurrent(oldDir);
}

// Started in a folder that is no course, the window says so in one box and
// shows neither an exercise nor placeholder texts.
TEST(WindowsStartUp, OutsideACourseOneBoxSaysSo)
{
    const QString oldDir = QDir::currentPath();
    // An empty temporary folder, holding none of a course's files.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir::setCurrent(folder.path());
    {
        QStringList titles, texts;
        // The closer is made before the windows so that its timer is already polling when the
        // error box is shown; it records the title and text of each message box and closes it.
        ModalCloser closer([&](QWidget *w) {
            if (auto *box = qobject_cast<QMessageBox *>(w)) {
                titles << box->windowTitle();
                texts << box->text();
            }
        });
        ProgramWindows windows;
        MainWindow &form = windows.mainWindow();
        form.show();
        // Fifty milliseconds of event loop let the box appear and be closed; the size check below
        // would also catch a second box.
        QTest::qWait(50);
        ASSERT_EQ(texts.size(), 1) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_EQ(titles[0], QStringLiteral("Calventa"));
        // The message starts with the folder's path as QDir reports it and names the sample
        // course.
        EXPECT_TRUE(texts[0].startsWith(QDir::currentPath() + QStringLiteral(" is not a course directory")))
            << texts[0].toStdString();
        EXPECT_TRUE(texts[0].contains(QStringLiteral("calventa-sample"))) << texts[0].toStdString();
        EXPECT_EQ(form.headlineLabel->text(), QString());
        EXPECT_EQ(form.subheaderLabel->text(), QString());
        // Every row label stays empty, so no placeholder text from the window's design is left
        // showing.
        for (const QLabel *row : form.rowLabels)
            EXPECT_EQ(row->text(), QString());
        QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
        form.grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/outside-a-course.png"));
    }
    QDir::setCurrent(oldDir);
}

TEST_F(MainWindowTest, LayoutOfTheMainWindow)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("SCRIVANA - CALVENTA        V.1.0"));
    // The central widget, below the menu bar, is 1028 by 676.
    EXPECT_EQ(form->centralWidget()->size(), QSize(1028, 676));

    // Each named part with its geometry relative to its parent widget; the loop stops at the first
    // part that is not found.
    const struct
    {
        const char *name;
        QRect geometry;
    } parts[] = {
        {"Lheadline", {16, 16, 833, 26}}, {"Lsubheader", {16, 56, 841, 25}},  {"Label1", {8, 104, 790, 30}},
        {"Label10", {8, 464, 790, 30}},   {"Shape1", {8, 136, 790, 4}},       {"Shape10", {8, 496, 790, 4}},
        {"Shape11", {812, 56, 2, 545}},   {"RichEdit1", {824, 56, 193, 545}}, {"Bevel1", {320, 520, 281, 97}},
        {"Image1", {324, 520, 109, 97}},  {"Image2", {504, 520, 105, 97}},    {"LEval1", {424, 528, 38, 81}},
        {"LEval2", {455, 528, 38, 73}},   {"LEval3", {428, 528, 49, 65}},     {"GroupBox1", {16, 536, 161, 121}},
        {"Button3", {360, 624, 65, 33}},  {"Button1", {437, 624, 41, 33}},    {"Button2", {488, 624, 65, 33}},
        {"Button4", {8, 16, 25, 25}},     {"Button8", {32, 16, 25, 25}},      {"Button7", {8, 88, 25, 25}},
        {"Button23", {104, 88, 25, 25}},  {"Btab", {128, 16, 25, 25}},
    };
    for (const auto &part : parts) {
        QWidget *w = child<QWidget>(QString::fromLatin1(part.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), part.geometry) << part.name;
    }
    EXPECT_EQ(child<QGroupBox>("GroupBox1")->title(), QStringLiteral("EXERCITIVM"));
    // The guard dogs, drawn at the size of their boxes.
    EXPECT_EQ(child<QLabel>("Image1")->pixmap().size(), QSize(109, 97));
    EXPECT_EQ(child<QLabel>("Image2")->pixmap().size(), QSize(105, 93));
    EXPECT_EQ(child<QPushButton>("Button1")->text(), QStringLiteral(">>"));
    EXPECT_EQ(child<QPushButton>("Button2")->text(), QStringLiteral("CAP +"));
    EXPECT_EQ(child<QPushButton>("Button3")->text(), QStringLiteral("CAP -"));
    EXPECT_EQ(child<QPushButton>("Button23")->text(), QStringLiteral("20"));
    // The three LEval labels are hidden on start-up although their geometry is already set.
    EXPECT_FALSE(child<QLabel>("LEval1")->isVisible());
    EXPECT_FALSE(child<QLabel>("LEval2")->isVisible());
    EXPECT_FALSE(child<QLabel>("LEval3")->isVisible());
}

TEST_F(MainWindowTest, MenusAndExerciseButtons)
{
    QStringList titles;
    for (QAction *a : form->menuBar()->actions())
        titles << a->text();
    // The menu bar's top-level items in order; INFO being first and CAPITVLVM second is what the
    // keyboard test relies on when it clicks the first item and presses Right.
    EXPECT_EQ(titles, (QStringList{"INFO", "CAPITVLVM", "INDEX", "GRAMMATICA", "WWW"}));
    // The chapter items are made when the menu first opens, in two columns from "XIX".
    EXPECT_EQ(form->findChild<QPushButton *>(QStringLiteral("chapter1")), nullptr);
    form->chapterMenu->popup(form->mapToGlobal(QPoint(60, 20)));
    EXPECT_EQ(child<QPushButton>("chapter1")->text(), QStringLiteral("I"));
    EXPECT_EQ(child<QPushButton>("chapter35")->text(), QStringLiteral("XXXV"));
    const QPoint first = child<QPushButton>("chapter1")->pos(), second = child<QPushButton>("chapter19")->pos();
    EXPECT_EQ(second.y(), first.y());
    EXPECT_GT(second.x(), first.x());
    EXPECT_GT(child<QPushButton>("chapter18")->pos().y(), child<QPushButton>("chapter35")->pos().y());
    QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
    form->chapterMenu->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/chapter-menu.png"));
    form->chapterMenu->close();
    // Reopening the menu must not build the buttons again: there is still exactly one chapter1.
    form->chapterMenu->popup(form->mapToGlobal(QPoint(60, 20)));
    EXPECT_EQ(form->findChildren<QPushButton *>(QStringLiteral("chapter1")).size(), 1);
    form->chapterMenu->close();
    // Chapter 1 has eleven exercises.
    EXPECT_TRUE(child<QPushButton>("Button14")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("Button15")->isEnabled());
    // Counts the page items among all actions, whatever menu holds them; the mixedcase course
    // yields 42.
    int pageItems = 0;
    for (QAction *a : form->findChildren<QAction *>())
        pageItems += a->objectName().startsWith(QStringLiteral("page_")) ? 1 : 0;
    EXPECT_EQ(pageItems, 42);
}

TEST_F(MainWindowTest, TheChapterMenuWorksFromTheKeyboard)
{
    using Keys = std::vector<Qt::Key>;
    const struct
    {
        const char *what;
        int from;  // the learner's chapter when the menu opens
        Keys keys;
        int chapter;  // the chapter chosen; 0: none, the menu stays open
    } cases[] = {
        {"Return with nothing highlighted chooses nothing", 1, {Qt::Key_Return}, 0},
        {"the first arrow highlights the learner's chapter", 5, {Qt::Key_Down, Qt::Key_Return}, 5},
        {"down the first column", 1, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return}, 3},
        {"down from XVIII to the top of the second column", 18, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Enter}, 19},
        {"right to the same row of the second column", 2, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, 20},
        {"right from the last rows stops at XXXV", 18, {Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, 35},
        {"left back to the first column", 30, {Qt::Key_Down, Qt::Key_Left, Qt::Key_Return}, 12},
        {"up from I to XXXV", 1, {Qt::Key_Down, Qt::Key_Up, Qt::Key_Return}, 35},
        {"End, then up", 1, {Qt::Key_End, Qt::Key_Up, Qt::Key_Space}, 34},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        windows->engine().chooseChapter(c.from);
        form->chapterMenu->popup(form->mapToGlobal(QPoint(60, 20)));
        ASSERT_TRUE(form->chapterMenu->isVisible());
        for (const Qt::Key key : c.keys)
            QTest::keyClick(form->chapterMenu, key);
        // Nothing chosen: the menu is still open and the chapter unchanged, so it is closed by
        // hand before the next case.
        if (c.chapter == 0) {
            EXPECT_TRUE(form->chapterMenu->isVisible());
            EXPECT_EQ(windows->engine().chapter(), c.from);
            form->chapterMenu->close();
            continue;
        }
        EXPECT_FALSE(form->chapterMenu->isVisible());
        EXPECT_EQ(windows->engine().chapter(), c.chapter);
    }
    // From a neighbouring menu opened with the mouse, Right and Left lead to it.
    QMenuBar *bar = form->menuBar();
    windows->engine().chooseChapter(1);
    // The window must be active for the mouse click on the menu bar to open a menu.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // Clicks the first item, INFO, so that its menu becomes the active popup.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(bar->actions().at(0)).center());
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    // Right from INFO's menu opens the next menu, which must be the chapter menu.
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
    EXPECT_EQ(QApplication::activePopupWidget(), form->chapterMenu);
    // As in a freshly opened menu, the first Down highlights the learner's chapter 1 and the
    // second moves to 2.
    QTest::keyClick(form->chapterMenu, Qt::Key_Down);
    QTest::keyClick(form->chapterMenu, Qt::Key_Down);
    QTest::keyClick(form->chapterMenu, Qt::Key_Return);
    EXPECT_EQ(windows->engine().chapter(), 2);

    // The mouse moves the highlight too, so the keys go on from where it is.
    windows->engine().chooseChapter(1);
    form->chapterMenu->popup(form->mapToGlobal(QPoint(60, 20)));
    QTest::mouseMove(child<QPushButton>("chapter7"));
    // The Enter event is sent directly as well as the move, so the button's hover handling runs
    // and sets the menu's highlight to 7.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(child<QPushButton>("chapter7"), &enter);
    EXPECT_EQ(form->chapterMenu->highlighted(), 7);
    // Down goes on from the hovered 7, so Return then chooses 8.
    QTest::keyClick(form->chapterMenu, Qt::Key_Down);
    QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
    form->chapterMenu->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/chapter-menu-keyboard.png"));
    QTest::keyClick(form->chapterMenu, Qt::Key_Return);
    EXPECT_EQ(windows->engine().chapter(), 8);
}

TEST_F(MainWindowTest, Screenshot)
{
    QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
    const QString file = QStringLiteral(CALVENTA_SCREENSHOTS "/mainwindow.png");
    // Saves the window as the fixture course shows it after start-up.
    EXPECT_TRUE(form->grab().save(file));
}

}  // namespace
