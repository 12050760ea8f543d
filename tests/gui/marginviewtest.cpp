// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/marginview.h"
#include "app/programwindows.h"
#include "core/flow/engine.h"
#include "gui/mainwindow.h"
#include "platform/coursefont.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// Fixture course for the margin notes, laid out as its README describes.
const QString fixture = QStringLiteral(CALVENTA_TEST_DATA "/margin");
// The course font as the build makes it, used when it has been built.
const QString builtCourseFont = QStringLiteral(CALVENTA_SCREENSHOTS "/../course/exmedia/Latin2b.TTF");

// The main window on a copy of the margin fixture (see tests/data/margin/README).
class MarginViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_oldDir = QDir::currentPath();
        ASSERT_TRUE(m_dir.isValid());
        // The three folders are copied file by file into the temporary directory, so SetUp can
        // change the copy without touching the fixture.
        for (const QString &sub : {QStringLiteral("exdata"), QStringLiteral("exmarg"), QStringLiteral("exmedia")}) {
            QDir().mkpath(m_dir.filePath(sub));
            for (const QString &name : QDir(fixture + "/" + sub).entryList(QDir::Files))
                QFile::copy(fixture + "/" + sub + "/" + name, m_dir.filePath(sub + "/" + name));
        }
        // A directory in the file's place cannot be read, not even by root.
        QDir().mkpath(m_dir.filePath(QStringLiteral("exmarg/marg1m4.rtf")));
        // The built course font is copied in only when it exists; otherwise the tests run on the
        // fixture's own media files.
        if (QFile::exists(builtCourseFont))
            QFile::copy(builtCourseFont, m_dir.filePath(QStringLiteral("exmedia/Latin2b.TTF")));
        // ProgramWindows reads its course from the current directory, so the switch must come
        // before the windows are made.
        QDir::setCurrent(m_dir.path());
        windows = std::make_unique<ProgramWindows>();
        form = &windows->mainWindow();
        form->show();
        box = form->marginBox;
    }
    void TearDown() override
    {
        // The windows go before the directory is restored, the reverse of SetUp.
        windows.reset();
        QDir::setCurrent(m_oldDir);
    }

    // The character format at the first occurrence of a text in the box.
    QTextCharFormat formatOf(const QString &text)
    {
        const QTextCursor found = box->document()->find(text);
        EXPECT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor at(box->document());
        // A cursor's charFormat is that of the character before its position, so one past the
        // start of the match gives the format of the match's first character.
        at.setPosition(found.selectionStart() + 1);
        return at.charFormat();
    }
    QTextBlockFormat blockOf(const QString &text) { return box->document()->find(text).block().blockFormat(); }
    // Passes the Latin-1 text through CourseFont::display, so expected strings match what the box
    // shows in the course font.
    static QString course(const char *latin1) { return CourseFont::display(latin1); }

    void screenshot(const QString &name)
    {
        QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
        EXPECT_TRUE(form->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/") + name + ".png"));
        // The box alone is also saved, at twice its size.
        EXPECT_TRUE(
            box->grab().scaled(box->size() * 2).save(QStringLiteral(CALVENTA_SCREENSHOTS "/") + name + "-box.png"));
    }

    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;
    QTextEdit *box = nullptr;

private:
    QTemporaryDir m_dir;
    QString m_oldDir;
};

TEST_F(MarginViewTest, ShowsANoteWrittenByAWordProcessor)
{
    // Chapter 1, exercise 1 is loaded at start.
    EXPECT_TRUE(box->isReadOnly());
    // Split into two literals because a hex escape takes every hex digit that follows it, and the
    // next letter is one.
    const QString title = course("Prima d\xEB"
                                 "cl\xEFn\xE4ti\xF6");
    // The note's paragraphs come out as lines joined by "\n".
    EXPECT_EQ(box->toPlainText(), title + "\n" + course("N\xF6min\xE4t\xEFvus: -a, rosa") + "\n" +
                                      course("Genet\xEFvus: -ae, rosae") + "\nItalic green sans, underlined\nmono");

    const QTextCharFormat heading = formatOf(title);
    EXPECT_EQ(heading.fontWeight(), QFont::Bold);
    EXPECT_EQ(heading.fontPointSize(), 14);
    EXPECT_EQ(heading.foreground().color(), QColor(0, 0, 128));
    // Only the first family is compared, against the course font's as CourseFont gives it at 20
    // points.
    EXPECT_EQ(heading.font().families().value(0), CourseFont::font(20, false).families().value(0));
    // The mask drops the vertical alignment bits, leaving only the horizontal alignment to
    // compare.
    EXPECT_EQ(blockOf(title).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);

    EXPECT_TRUE(formatOf(QStringLiteral("rosa")).fontItalic());
    EXPECT_EQ(formatOf(QStringLiteral("-ae")).foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(formatOf(QStringLiteral("-ae")).fontWeight(), QFont::Bold);
    const QTextCharFormat sans = formatOf(QStringLiteral("Italic green"));
    EXPECT_EQ(sans.font().families().value(0), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(sans.fontPointSize(), 10);
    EXPECT_TRUE(sans.fontItalic());
    EXPECT_EQ(sans.foreground().color(), QColor(0, 100, 0));
    EXPECT_TRUE(formatOf(QStringLiteral("underlined")).fontUnderline());
    EXPECT_EQ(blockOf(QStringLiteral("mono")).alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    screenshot(QStringLiteral("margin-note"));
}

TEST_F(MarginViewTest, TextWithoutAFaceOfItsOwnIsInTheCourseFaceAt20Points)
{
    // Index 1 is the second exercise button, whose note has text with no face of its own.
    form->exerciseButtons[1]->click();
    EXPECT_EQ(box->toPlainText(),
              course("R\xF6ma in \xCFtali\xE4 est.") + QStringLiteral("\nText without a face of its own."));
    const QTextCharFormat plain = formatOf(course("R\xF6ma"));
    // Such text falls back to MarginView::defaultPointSize in the course family, while its bold
    // weight is kept.
    EXPECT_EQ(plain.fontPointSize(), MarginView::defaultPointSize);
    EXPECT_EQ(plain.font().families().value(0), CourseFont::font(20, false).families().value(0));
    EXPECT_EQ(formatOf(QStringLiteral("Text")).fontWeight(), QFont::Bold);
    screenshot(QStringLiteral("margin-default-face"));
}

TEST_F(MarginViewTest, PlainTextMissingAndUnreadableNotes)
{
    // The third exercise's note is plain text, shown as it is: braces and backslash codes are not
    // read as formatting, and the default size applies.
    form->exerciseButtons[2]->click();
    EXPECT_EQ(box->toPlainText(),
              course("R\xF6ma in \xCFtali\xE4 est.") + QStringLiteral("\nNot rich text: {\\b shown as it is}."));
    EXPECT_EQ(formatOf(QStringLiteral("Not rich")).fontPointSize(), MarginView::defaultPointSize);

    // The fifth exercise has no note: the box is empty and the subheader still moves on to the
    // exercise.
    form->exerciseButtons[4]->click();
    EXPECT_TRUE(box->toPlainText().isEmpty());
    EXPECT_EQ(form->subheaderLabel->text(), course("Exercitium 5"));

    // Exercise 1 is loaded again so that the box holds a note before the unreadable one.
    form->exerciseButtons[0]->click();
    ASSERT_FALSE(box->toPlainText().isEmpty());
    // The error box waits for its OK: read it and answer it from the event loop.
    QString title;
    QString message;
    int boxes = 0;
    // The click blocks while the box waits in its own event loop; this timer fires every 20
    // milliseconds inside that loop, reads the active modal box and accepts it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
        if (auto *m = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            title = m->windowTitle();
            message = m->text();
            m->accept();
        }
    });
    answer.start(20);
    // Exercise 4's note is the directory made in SetUp in the file's place.
    form->exerciseButtons[3]->click();
    answer.stop();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(title, QStringLiteral("Calventa"));
    EXPECT_TRUE(message.contains(QStringLiteral("marg1m4.rtf"))) << message.toStdString();
    EXPECT_TRUE(box->toPlainText().isEmpty());  // the earlier note does not stay
}

TEST_F(MarginViewTest, KeyPressesDoNotRebuildTheNote)
{
    // The document's revision goes up with each change, so an unchanged revision after the keys
    // shows that the note was not built again.
    const int revision = box->document()->revision();
    const QTextDocument *document = box->document();
    QTest::keyClick(form, Qt::Key_A);
    QTest::keyClick(form, Qt::Key_Return);
    EXPECT_EQ(box->document(), document);
    EXPECT_EQ(box->document()->revision(), revision);

    // A second MarginView on the same box: show returns true when it puts the note into the box,
    // false when the note equals the one already shown, and true again once a run's bold flag
    // differs.
    MarginView view(box);
    RichText note;
    note.paragraphs.emplace_back().runs.push_back({"x", "", 0, false, false, false, std::nullopt});
    EXPECT_TRUE(view.show(note));
    EXPECT_FALSE(view.show(note));
    note.paragraphs[0].runs[0].bold = true;
    EXPECT_TRUE(view.show(note));
}

}  // namespace
