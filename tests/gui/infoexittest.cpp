// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/programwindows.h"
#include "gui/infobox.h"
#include "gui/mainwindow.h"
#include "gui/productinfo.h"
#include "platform/coursefont.h"
#include "tests/gui/modalcloser.h"
#include "tests/gui/programincourse.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// The fixture course whose exdata and exmedia files SetUp copies into a temporary directory, so
// that a font file the fixture itself does not hold can be added beside them.
const QString course = QStringLiteral(CALVENTA_TEST_DATA "/pages");

class InfoExitTest : public ProgramInCourse
{
protected:
    void SetUp() override
    {
        // The fixture course with a course font, so that closing has one to remove.
        ASSERT_TRUE(m_dir.isValid());
        // Only these two subfolders are copied, file by file; mkpath comes first because
        // QFile::copy does not create the target folder.
        for (const QString &sub : {QStringLiteral("exdata"), QStringLiteral("exmedia")}) {
            QDir().mkpath(m_dir.filePath(sub));
            for (const QString &name : QDir(course + "/" + sub).entryList(QDir::Files))
                QFile::copy(course + "/" + sub + "/" + name, m_dir.filePath(sub + "/" + name));
        }
        // A system serif font is copied in under the course font's file name; if that source is
        // absent the copy just fails, and ExitTest then stops at its check that CourseFont is
        // available.
        QFile::copy(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf"),
                    m_dir.filePath(QStringLiteral("exmedia/Latin2b.TTF")));
        startIn(m_dir.path());
        form->show();
    }

    // Looks up the action by object name among the main window's children; it yields nullptr when
    // no action has that name, which is why each test asserts it first.
    QAction *action(const char *name) { return form->findChild<QAction *>(QString::fromLatin1(name)); }

private:
    QTemporaryDir m_dir;
};

TEST_F(InfoExitTest, InfoShowsThreeLinesInAPlainCalventaBox)
{
    // Three lines joined by CR LF: the product line, the rights notice and the catalogue number.
    const QString expected = QStringLiteral("SCRIVANA - CALVENTA I\r\n") +
                             QString::fromUtf8(ProductInfo::rightsNotice) + QStringLiteral("\r\n") +
                             QString::fromUtf8(ProductInfo::catalogueNumber);
    EXPECT_EQ(InfoBox::text(), expected);
    ASSERT_NE(action("INFO2"), nullptr);
    ModalCloser closer([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Calventa"));
        EXPECT_EQ(box->text(), expected);
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButton(box->buttons().front()), QMessageBox::Ok);
    });
    // The box is modal, so trigger returns only after the closer has inspected and rejected it;
    // hence seen() can be checked right after.
    action("INFO2")->trigger();
    EXPECT_EQ(closer.seen(), 1);
    EXPECT_TRUE(form->isVisible());
}

// EXIT closes the main window as its close box does: the close handler runs
// and, the last window gone, the program's event loop ends.
class ExitTest : public InfoExitTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(ExitTest, EndsTheProgramThroughTheCloseHandler)
{
    const bool useExit = GetParam();
    ASSERT_TRUE(CourseFont::available());
    ASSERT_NE(action("EXIT1"), nullptr);
    bool timedOut = false;
    // Queued with zero delay so that the close runs inside the event loop that exec starts below,
    // the loop the last window's closing is to end.
    QTimer::singleShot(0, form, [&] {
        if (useExit)
            action("EXIT1")->trigger();
        else
            form->windowHandle()->close();  // the close box
    });
    // A five-second guard: if the loop has not ended by then, it is ended with code 1 and timedOut
    // records the hang, so the test fails instead of blocking.
    QTimer::singleShot(5000, qApp, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    QApplication::exec();
    EXPECT_FALSE(timedOut);
    EXPECT_FALSE(form->isVisible());
    // The course font that was available at the start is gone once the window has closed.
    EXPECT_FALSE(CourseFont::available());
}

// Bool runs the test twice: true closes through the EXIT action, false through the window's close
// box.
INSTANTIATE_TEST_SUITE_P(ExitAndCloseBox, ExitTest, ::testing::Bool());

}  // namespace
