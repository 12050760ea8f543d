// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/tablewindow.h"
#include "app/programwindows.h"
#include "core/content/courseerror.h"
#include "core/tables/tablelayout.h"
#include "gui/mainwindow.h"
#include "platform/coursefont.h"
#include "tests/core/tables/recordingeffects.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace calventa;

namespace {

// Maps a table number to its test file; for example, 6 gives CALVENTA_TEST_DATA
// "/tables/exdata/tab6.txt".
std::string fixture(int table) { return CALVENTA_TEST_DATA "/tables/exdata/tab" + std::to_string(table) + ".txt"; }

// A line edit paints its background with the Base role, so this reads the colour the cell was
// marked with.
QColor cellColour(QLineEdit *cell) { return cell->palette().color(QPalette::Base); }

// White is an unjudged cell, dark green a cell marked before any input, bright green a right
// answer and red a wrong one, as the tests below check.
const QColor white(255, 255, 255);
const QColor brightGreen(0, 255, 0);
const QColor darkGreen(0, 128, 0);
const QColor red(255, 0, 0);

// One table window per case. rightTyped is what the keys send, while rightShown is the Latin-1
// text the model keeps after judging, shown through CourseFont::display. Cell numbers count from
// 1, as cellBox takes them.
struct WindowCase
{
    const char *name;
    const char *objectName;
    std::function<std::unique_ptr<TableWindow>()> make;
    int table;
    int rightCell;
    QString rightTyped;
    std::string rightShown;  // Latin-1
    int wrongCell;
    QString wrongTyped;
    QRect lastCell;  // the layout as the course gives it, not as the code builds it
    QRect stem;  // the first stem label's left, top and width
    QSize size;
};

// Lets gtest print a failing case by its name instead of dumping its bytes.
void PrintTo(const WindowCase &c, std::ostream *os) { *os << c.name; }

// The layout is asked for when the window is made, not while the table of cases is.
std::function<std::unique_ptr<TableWindow>()> maker(const TableLayout &(*layout)())
{
    // The lambda keeps only the function pointer, so each make() builds a fresh window from a
    // layout fetched at that moment.
    return [layout] { return std::make_unique<TableWindow>(layout()); };
}

// clang-format off
const WindowCase windowCases[] = {
    {"genders", "FormTab1", maker(&TableLayout::genders), 1, 30, "is", "\xEFs", 3, "x", {648, 248, 45, 29}, {64, 152, 41, 0}, {730, 387}},
    {"sharedGender", "FormTab2", maker(&TableLayout::sharedGender), 2, 5, "e", "\xEF", 12, "ex", {632, 232, 70, 29}, {48, 136, 73, 0}, {728, 361}},
    {"noun", "FormTab3", maker(&TableLayout::noun), 3, 8, QString::fromUtf8("\xC5\x8Drum"), "\xF6rum", 9, "os", {272, 216, 55, 29}, {64, 120, 60, 0}, {352, 293}},
    {"degrees", "FormTab4", maker(&TableLayout::degrees), 4, 9, "ISSIMUM", "issimum", 1, "os", {400, 192, 75, 30}, {80, 144, 57, 0}, {518, 321}},
    {"persons", "FormTab6", maker(&TableLayout::persons), 6, 4, QString::fromUtf8("\xC3\xA4mus"), "\xE4mus", 2, "es", {320, 192, 90, 29}, {96, 144, 50, 0}, {452, 318}},
    {"personPairs", "FormTab7", maker(&TableLayout::personPairs), 7, 6, "ati", "\xE4t\xEF", 1, "som", {456, 192, 70, 29}, {72, 128, 66, 0}, {597, 310}},
};
// clang-format on

class TableWindowTest : public ::testing::TestWithParam<WindowCase>
{
public:
    // Screenshots in the course face when the sample course has been built.
    static void SetUpTestSuite()
    {
        // CourseFont::load reads from the current directory, so the suite switches to the course
        // folder beside the screenshots only for the load and then goes back. s_ownFont is true
        // only if this suite added the font, so TearDownTestSuite never removes a font that was
        // already there.
        const QString old = QDir::currentPath();
        if (QDir::setCurrent(QStringLiteral(CALVENTA_SCREENSHOTS "/../course"))) {
            s_ownFont = !CourseFont::available() && CourseFont::load();
            QDir::setCurrent(old);
        }
    }
    static void TearDownTestSuite()
    {
        if (s_ownFont)
            CourseFont::remove();
    }

protected:
    // Effects are set before load so that no cue escapes the recorder. The window must become
    // active, because the focus checks read QApplication::focusWidget.
    void open(TableWindow &w, int table)
    {
        w.setEffects(&effects);
        w.load(fixture(table));
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Key events with the characters' texts, as a keyboard layout with ä or ā sends them.
    static void typeText(QWidget *w, const QString &text)
    {
        // Each character goes as Key_unknown carrying only its text, so the window must take the
        // text, not the key code, as it must for ā, which has no key of its own.
        for (QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }

    // Types into a cell the way a learner does: click into it, type, press Tab.
    void typeAndTab(TableWindow &w, int n, const QString &text)
    {
        // The click gives the cell focus. Tab leaves it, which judges the cell, and processEvents
        // delivers what is queued before the colours are read.
        QLineEdit *cell = w.cellBox(n);
        QTest::mouseClick(cell, Qt::LeftButton);
        typeText(cell, text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }

    RecordingEffects effects;
    static bool s_ownFont;
};

bool TableWindowTest::s_ownFont = false;

TEST_P(TableWindowTest, OpensTypesAndJudges)
{
    const WindowCase &c = GetParam();
    std::unique_ptr<TableWindow> w = c.make();
    const TableLayout &layout = w->model().layout();
    EXPECT_EQ(w->objectName(), QString::fromLatin1(c.objectName));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("CALVENTA"));
    open(*w, c.table);

    // Every window opens at 170,165, whatever its size.
    EXPECT_EQ(w->pos(), QPoint(170, 165));
    // The fixed dialog border of the third window gives its client area, the others their outer size.
    EXPECT_EQ(layout.clientSize ? w->size() : w->frameGeometry().size(), c.size);
    EXPECT_EQ(w->cellBox(layout.cellCount())->geometry(), c.lastCell);
    const auto *stem = w->findChild<QLabel *>(QString::fromStdString(layout.stemNames.front()));
    ASSERT_NE(stem, nullptr);
    EXPECT_EQ(QRect(stem->x(), stem->y(), stem->width(), 0), c.stem);
    EXPECT_EQ(stem->text(), CourseFont::display(w->model().stems.front()));
    EXPECT_EQ(w->findChild<QLabel *>(QString::fromStdString(layout.headlineName))->text(),
              CourseFont::display(w->model().headline));
    // Button1 is the EXIT button and must keep the fixed 75 by 25 size.
    EXPECT_EQ(w->findChild<QPushButton *>(QStringLiteral("Button1"))->geometry().size(), QSize(75, 25));
    EXPECT_EQ(QApplication::focusWidget(), w->cellBox(1));
    EXPECT_EQ(w->cellBox(1)->font().pixelSize(), 19);

    // The tab order is the cell order, then EXIT; empty cells are left unjudged.
    for (int n = 2; n <= layout.cellCount() + 1; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The stop after the last cell is EXIT, so n = cellCount() + 1 expects Button1.
        QWidget *expected = n <= layout.cellCount() ? static_cast<QWidget *>(w->cellBox(n))
                                                    : w->findChild<QPushButton *>(QStringLiteral("Button1"));
        ASSERT_EQ(QApplication::focusWidget(), expected) << "tab stop " << n;
    }
    // Tabbing through empty cells judged nothing, so no cue has played yet.
    EXPECT_TRUE(effects.cues.empty());

    typeAndTab(*w, c.rightCell, c.rightTyped);
    EXPECT_EQ(cellColour(w->cellBox(c.rightCell)), brightGreen);
    // The cell shows the right answer converted for display, while the model keeps the Latin-1
    // text.
    EXPECT_EQ(w->cellBox(c.rightCell)->text(), CourseFont::display(c.rightShown));
    EXPECT_EQ(w->model().cell(c.rightCell).text, c.rightShown);

    typeAndTab(*w, c.wrongCell, c.wrongTyped);
    EXPECT_EQ(cellColour(w->cellBox(c.wrongCell)), red);
    EXPECT_EQ(QApplication::focusWidget(), w->cellBox(c.wrongCell)) << "a wrong cell keeps the focus";
    // A click on another cell must not take the focus from a wrong cell.
    QTest::mouseClick(w->cellBox(c.rightCell), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->cellBox(c.wrongCell)) << "also against a click elsewhere";

    // The file is named from the case, for example table-sharedgender.png for sharedGender.
    QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
    w->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/") + QStringLiteral("table-") +
                   QString::fromLatin1(c.name).toLower() + QStringLiteral(".png"));

    // EXIT closes the window although the wrong cell holds the focus.
    QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("Button1")), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

// Test names end in the case name, for example
// TableWindows/TableWindowTest.OpensTypesAndJudges/genders.
INSTANTIATE_TEST_SUITE_P(TableWindows, TableWindowTest, ::testing::ValuesIn(windowCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(TableWindowTest, EveryOpeningResetsTheCellsAndPreMarksAgain)
{
    TableWindow w(TableLayout::sharedGender());
    open(w, 2);
    // In table 2, cells 1, 6 and 7 need no input and are marked dark green on opening; std::count
    // gives 1 for them and 0 for all other cells.
    const std::vector<int> dark = {1, 6, 7};
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(cellColour(w.cellBox(n)), std::count(dark.begin(), dark.end(), n) ? darkGreen : white) << n;

    // Blanks count as no input, so the pre-marked cell 1 turns bright green.
    typeAndTab(w, 1, "  ");  // blanks in a cell that needs no input
    EXPECT_EQ(cellColour(w.cellBox(1)), brightGreen);
    typeAndTab(w, 3, "is");
    typeAndTab(w, 4, "u");
    EXPECT_EQ(cellColour(w.cellBox(4)), red);
    // The window is moved after closing, so that reopening at 170,165 shows the position being
    // reset.
    w.close();
    w.move(10, 10);

    // Reopening loads the same table again. All texts must be empty, the same three cells marked
    // again, and the focus back in cell 1.
    open(w, 2);
    EXPECT_EQ(w.pos(), QPoint(170, 165));
    for (int n = 1; n <= 20; ++n) {
        EXPECT_EQ(w.cellBox(n)->text(), QString()) << n;
        EXPECT_EQ(cellColour(w.cellBox(n)), std::count(dark.begin(), dark.end(), n) ? darkGreen : white) << n;
    }
    EXPECT_EQ(QApplication::focusWidget(), w.cellBox(1));
}

TEST_F(TableWindowTest, EnterJudgesAndMovesOn)
{
    TableWindow w(TableLayout::persons());
    open(w, 6);
    QTest::keyClicks(w.cellBox(1), "o");
    // Return judges cell 1 and moves on to cell 2, with one Right cue.
    QTest::keyClick(w.cellBox(1), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(cellColour(w.cellBox(1)), brightGreen);
    EXPECT_EQ(QApplication::focusWidget(), w.cellBox(2));
    EXPECT_EQ(effects.cues, std::vector<Player>{Player::Right}) << "moving on judges the right cell silently";

    QTest::keyClicks(w.cellBox(2), "is");
    // Key_Enter, the keypad key, is handled like Return: it judges the cell, and a wrong cell
    // keeps the focus.
    QTest::keyClick(w.cellBox(2), Qt::Key_Enter);
    QApplication::processEvents();
    EXPECT_EQ(cellColour(w.cellBox(2)), red);
    EXPECT_EQ(QApplication::focusWidget(), w.cellBox(2));

    w.cellBox(2)->clear();
    // Cell 2 keeps its red from the earlier judgement, because an emptied cell is not judged
    // again.
    QTest::keyClick(w.cellBox(2), Qt::Key_Return);  // an emptied cell is not judged
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.cellBox(3));
    EXPECT_EQ(cellColour(w.cellBox(2)), red);

    // In this layout cell 6 is the last one, so Return there wraps the focus round to cell 1.
    w.cellBox(6)->setFocus();
    QTest::keyClicks(w.cellBox(6), "ant");
    QTest::keyClick(w.cellBox(6), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.cellBox(1)) << "from the last cell to cell 1";

    QTest::keyClick(w.cellBox(1), Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible()) << "only EXIT and the close box close the window";
    w.close();
}

TEST_F(TableWindowTest, ShowTableWaitsUntilTheCloseBoxClosesTheWindow)
{
    TableWindow w(TableLayout::noun());
    w.setEffects(&effects);
    bool driven = false;
    // showTable blocks in its own event loop, so a zero-delay timer is the only way to act while
    // it runs. driven shows the window was already visible by then, and the wrong "x" in cell 3
    // gives the single Wrong cue.
    QTimer::singleShot(0, &w, [&] {
        driven = w.isVisible();
        QApplication::setActiveWindow(&w);
        typeAndTab(w, 3, "x");
        w.close();  // what the close box does
    });
    w.showTable(fixture(3));
    EXPECT_TRUE(driven);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(effects.cues, std::vector<Player>{Player::Wrong});
}

// Cues that cannot play, as when the course lacks its sound files.
class FailingEffects : public RecordingEffects
{
public:
    // Every cue throws CourseError, as a failing sound device would.
    void playCue(Player) override { throw CourseError("No MCI device open"); }
};

TEST_F(TableWindowTest, AFailingCueIsReportedAndTheWindowStaysOpen)
{
    TableWindow w(TableLayout::degrees());
    FailingEffects failing;
    open(w, 4);
    // The failing effects are set only after opening, so that opening the window plays no cue
    // through them.
    w.setEffects(&failing);
    QString message;
    // The timer fires inside the message box's modal loop, notes the title and text, and closes
    // the box. The expected text adds a full stop after the error.
    QTimer::singleShot(0, [&message] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            message = box->windowTitle() + ": " + box->text();
            box->close();
        }
    });
    typeAndTab(w, 2, "xor");
    EXPECT_EQ(message, QStringLiteral("Calventa: No MCI device open."));
    EXPECT_TRUE(w.isVisible());
    w.close();
}

// TAB in the main window opens the chapter's tables one after another, each
// when the one before is closed.
TEST(TableDrill, TabOpensTheChaptersTablesInListOrder)
{
    // ProgramWindows finds the course from the current directory, so the tables test data becomes
    // the current directory for this test only.
    const QString oldDir = QDir::currentPath();
    QDir::setCurrent(QStringLiteral(CALVENTA_TEST_DATA "/tables"));
    QStringList opened;
    QTimer closer;
    // Every 10 ms the active modal dialog, if visible, is noted by object name and closed. Closing
    // each one lets TAB open the next.
    QObject::connect(&closer, &QTimer::timeout, &closer, [&opened] {
        auto *w = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        opened << w->objectName();
        w->close();
    });
    closer.start(10);
    {
        // ProgramWindows lives in an inner scope, so the windows are destroyed before the old
        // directory comes back.
        ProgramWindows windows;
        QPushButton *tab = windows.mainWindow().findChild<QPushButton *>(QStringLiteral("Btab"));
        ASSERT_NE(tab, nullptr);
        EXPECT_TRUE(tab->isEnabled());
        // Clearing first drops anything the timer caught while the windows were being built.
        opened.clear();
        tab->click();
    }
    QDir::setCurrent(oldDir);
    EXPECT_EQ(opened, (QStringList{"FormTab1", "FormTab2", "FormTab3", "FormTab4", "FormTab6", "FormTab7"}));
}

}  // namespace
