// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/pagewindow.h"
#include "app/programwindows.h"
#include "core/content/courseerror.h"
#include "core/flow/engine.h"
#include "gui/mainwindow.h"
#include "tests/gui/modalcloser.h"
#include "tests/gui/programincourse.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// The fixture course with one exercise and three pages.
const QString course = QStringLiteral(CALVENTA_TEST_DATA "/pages");

// A page of the given size: ruled lines with their numbers, so scrolling shows.
QString makePage(const QTemporaryDir &dir, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QColor(0, 0, 128));
    // A navy frame on the outermost pixels, then a line with its number every 40 pixels; a page
    // 1000 high gets lines DECLINATIO 1 to 24, the last at y = 960.
    painter.drawRect(0, 0, width - 1, height - 1);
    for (int y = 40; y < height; y += 40) {
        painter.drawLine(10, y, width - 10, y);
        painter.drawText(14, y - 8, QStringLiteral("DECLINATIO %1").arg(y / 40));
    }
    painter.end();
    // The file name carries the size, so each case writes its own file, such as page600x1000.bmp.
    const QString path = dir.filePath(QStringLiteral("page%1x%2.bmp").arg(width).arg(height));
    EXPECT_TRUE(image.save(path, "BMP"));
    return path;
}

void saveScreenshot(QWidget *w, const QString &name)
{
    QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
    EXPECT_TRUE(w->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/") + name));
}

TEST(PageWindow, GeometryScrollingAndLookOnEveryShowing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PageWindow window;
    // The frame is at (60, 20) and 25 wider than the page in each case; its height is the page's
    // plus 40, up to 700. A 500 page gives 540 and 659 gives 699; 660 gives 700 and still fits
    // with no scroll bar; 1000 is held at 700 and scrolls.
    const struct
    {
        int width, height;
        QRect frame;
        bool scrolls;
    } cases[] = {
        {600, 500, {60, 20, 625, 540}, false},
        {600, 659, {60, 20, 625, 699}, false},
        {600, 660, {60, 20, 625, 700}, false},
        {600, 1000, {60, 20, 625, 700}, true},
    };
    for (const auto &c : cases) {
        const QString path = makePage(dir, c.width, c.height);
        // Wherever the learner left it, the window comes back at its place.
        window.setGeometry(300, 200, 100, 100);
        // The closer checks the window while showPage waits in its modal loop, then rejects it;
        // the assertion that it sees this window only returns from the lambda.
        ModalCloser closer([&](QWidget *w) {
            ASSERT_EQ(w, &window);
            EXPECT_EQ(w->frameGeometry(), c.frame) << c.height;
            EXPECT_EQ(window.picture->pos(), QPoint(0, 0));
            EXPECT_EQ(window.picture->size(), QSize(c.width, c.height));
            EXPECT_EQ(window.scrollArea->verticalScrollBar()->isVisible(), c.scrolls) << c.height;
            EXPECT_FALSE(window.scrollArea->horizontalScrollBar()->isVisible()) << c.height;
            if (c.scrolls) {
                // Scrolled to 120 for the screenshot, which also sets up the later check that the
                // next page starts at its top.
                window.scrollArea->verticalScrollBar()->setValue(120);
                saveScreenshot(w, QStringLiteral("pagewindow-scrolling.png"));
            }
        });
        // showPage returns only once the closer has closed the window, so it is hidden again
        // afterwards.
        window.showPage(path.toStdString());
        EXPECT_EQ(closer.seen(), 1);
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(window.windowTitle(), QStringLiteral("CALVENTA"));
    // Opacity is read as a fraction and scaled back to 0 to 255, giving 240.
    EXPECT_EQ(qRound(window.windowOpacity() * 255), 240);
    EXPECT_TRUE(window.isModal());
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // The next page opens at its top, whatever the last was scrolled to.
    window.loadPage(makePage(dir, 600, 1000).toStdString());
    EXPECT_EQ(window.scrollArea->verticalScrollBar()->value(), 0);
}

TEST(PageWindow, APageLargerThanTheScreenOpensNoLargerAndScrolls)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PageWindow window;
    const QRect screen = window.screen()->availableGeometry();
    // A page 400 pixels larger than the available screen area each way.
    const QString path = makePage(dir, screen.width() + 400, screen.height() + 400);
    ModalCloser closer([&](QWidget *w) {
        // The frame stays inside the available area, both scroll bars appear, and the picture
        // keeps its full size rather than being scaled.
        EXPECT_TRUE(screen.contains(w->frameGeometry())) << "frame " << w->frameGeometry().width() << "x"
                                                         << w->frameGeometry().height();
        EXPECT_TRUE(window.scrollArea->horizontalScrollBar()->isVisible());
        EXPECT_TRUE(window.scrollArea->verticalScrollBar()->isVisible());
        EXPECT_EQ(window.picture->size(), QSize(screen.width() + 400, screen.height() + 400));
    });
    window.showPage(path.toStdString());
    EXPECT_EQ(closer.seen(), 1);
}

TEST(PageWindow, AFileThatIsNoBitmapIsAnErrorAndKeepsTheLastPage)
{
    PageWindow window;
    // Index2.BMP is loaded first so that there is a last page, 64 by 48, to keep.
    window.loadPage((course + QStringLiteral("/EXPAGES/Index2.BMP")).toStdString());
    for (const char *name : {"gr1.bmp", "gr2.bmp"}) {
        const std::string path = (course + QStringLiteral("/EXPAGES/")).toStdString() + name;
        // Each bad file must make showPage throw a CourseError naming the full path; the window
        // stays hidden and the picture still holds Index2.
        try {
            window.showPage(path);
            ADD_FAILURE() << name << " was shown";
        } catch (const CourseError &e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
        }
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(window.picture->pixmap().size(), QSize(64, 48));
    }
}

// The program's windows in the fixture course, which has one exercise and
// three pages: Index2.BMP, gr1.bmp (text) and gr2.bmp (cut short).
class PageMenuTest : public ProgramInCourse
{
protected:
    void SetUp() override
    {
        startIn(course);
        form->show();
    }

    void choose(const QString &page)
    {
        // Page actions are named page_ plus the page's name; the assertion returns only from this
        // helper, so the caller goes on.
        auto *action = form->findChild<QAction *>(QStringLiteral("page_") + page);
        ASSERT_NE(action, nullptr) << page.toStdString();
        action->trigger();
    }
};

// What the main window shows of the exercise: the rows with the typed answer,
// their colours, headline, subheader, signs and buttons.
struct ScreenState
{
    std::vector<std::string> parts;

    // Flattens the engine's screen model into strings: each row as its text and colour, then
    // headline, subheader and one string of the marks, tick, enabledExerciseButtons and
    // tabEnabled, so that two states compare as vectors.
    explicit ScreenState(const ScreenModel &s)
    {
        for (const ScreenModel::Row &r : s.rows)
            parts.push_back(r.text + "/" + std::to_string(r.colour.red) + "," + std::to_string(r.colour.green) + "," +
                            std::to_string(r.colour.blue));
        parts.push_back(s.headline);
        parts.push_back(s.subheader);
        parts.push_back(std::to_string(s.firstMark) + std::to_string(s.secondMark) + std::to_string(s.tick) +
                        std::to_string(s.enabledExerciseButtons) + std::to_string(s.tabEnabled));
    }
};

TEST_F(PageMenuTest, AMenuItemShowsItsPageAndTheAnswerIsStillThere)
{
    // Types an answer so that there is something that must still be on screen after the page
    // closes.
    QTest::keyClicks(form, QStringLiteral("bon"));
    const ScreenState before(form->engine().screen());
    QLabel *row = nullptr;
    // Keeps the last row label that has text, which must hold the typed answer.
    for (QLabel *label : form->rowLabels)
        if (!label->text().isEmpty())
            row = label;
    ASSERT_NE(row, nullptr);
    const QString rowText = row->text();
    ASSERT_TRUE(rowText.contains(QStringLiteral("bon"))) << rowText.toStdString();

    ModalCloser closer([&](QWidget *w) {
        ASSERT_EQ(w, &windows->pages());
        EXPECT_EQ(windows->pages().picture->pixmap().size(), QSize(64, 48));
        // A 64 by 48 page gives an 89 by 88 frame at (60, 20), the same 25 and 40 added as in the
        // geometry test.
        EXPECT_EQ(w->frameGeometry(), QRect(60, 20, 89, 88));
        EXPECT_TRUE(w->isModal());
        saveScreenshot(w, QStringLiteral("pagewindow-index2.png"));
    });
    choose(QStringLiteral("index2"));
    EXPECT_EQ(closer.seen(), 1);
    // Showing a page leaves the engine's screen and the row text as they were.
    EXPECT_EQ(ScreenState(form->engine().screen()).parts, before.parts);
    EXPECT_EQ(row->text(), rowText);
}

TEST_F(PageMenuTest, AMissingPageIsSilence)
{
    // A closer with no inspector only counts windows; the 100 milliseconds give it time to see any
    // that appear.
    ModalCloser closer;
    choose(QStringLiteral("index1"));
    choose(QStringLiteral("gr28"));
    QTest::qWait(100);
    EXPECT_EQ(closer.seen(), 0);
}

TEST_F(PageMenuTest, AnUnreadablePageShowsTheCalventaBoxAndNoWindow)
{
    QStringList texts;
    // Through the menu, the error that showPage throws for these files ends in a message box
    // titled Calventa, and the page window is not shown.
    ModalCloser closer([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr) << w->metaObject()->className();
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Calventa"));
        EXPECT_FALSE(windows->pages().isVisible());
        texts << box->text();
    });
    choose(QStringLiteral("gr1"));
    choose(QStringLiteral("gr2"));
    // One box per page, each naming its own file.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("gr1.bmp"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("gr2.bmp"))) << texts[1].toStdString();
}

}  // namespace
