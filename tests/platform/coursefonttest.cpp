// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/coursefont.h"
#include "app/programwindows.h"
#include "core/flow/engine.h"
#include "gui/mainwindow.h"
#include "tests/platform/boxcatcher.h"
#include "tests/platform/testcourse.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

using namespace calventa;

namespace {

// Rows with long vowels in the course's Latin-1 codes (ä ë ï ö ü ÿ Ä ...).
const char *const rows[] = {
    "R\xf6ma in Itali\xe4 est.",
    "M\xe4rcus et Quintus fr\xe4tr\xebs sunt.",
    "\xc4la, \xcbn\xe4, \xcf"
    "d\xfcs, \xd6ra, \xdcsus, Ph\xffsis",
    "Serv\xf6s dominus vocat.",
};

class CourseFontTest : public ::testing::Test
{
protected:
    // The windows go before the directory is restored, since they were made in the course folder.
    void TearDown() override
    {
        windows.reset();
        QDir::setCurrent(m_oldDir);
    }

    // BoxCatcher exists before the windows are made, so any box shown at start-up is answered and
    // noted; none is expected. A copy of the engine's screen gets the test rows and a subheader,
    // then is rendered as the window would render it.
    void start()
    {
        m_oldDir = QDir::currentPath();
        QDir::setCurrent(course.path());
        BoxCatcher boxes;
        windows = std::make_unique<ProgramWindows>();
        form = &windows->mainWindow();
        form->show();
        EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(' ').toStdString();
        // Texts no course line gives, in a model the window renders.
        ScreenModel screen = form->engine().screen();
        for (int n = 1; n <= 4; ++n)
            screen.row(n).text = rows[n - 1];
        screen.subheader = "Exercitium pr\xefmum";
        form->render(screen);
    }

    // Only a band of the central widget, from y 40 with size 800 by 240, is grabbed, which holds
    // the test rows.
    void screenshot(const char *name)
    {
        QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
        EXPECT_TRUE(form->centralWidget()
                        ->grab(QRect(0, 40, 800, 240))
                        .save(QStringLiteral(CALVENTA_SCREENSHOTS "/") + QLatin1String(name)));
    }

    TestCourse course;
    std::unique_ptr<ProgramWindows> windows;
    MainWindow *form = nullptr;

private:
    QString m_oldDir;
};

TEST_F(CourseFontTest, RowsShowTheCourseBytesInTheCourseFace)
{
    // The copied file's name differs in case from the name the program asks for, so the font must
    // still be found.
    if (!QFile::exists(QStringLiteral(CALVENTA_TEST_FONT)))
        GTEST_SKIP() << "no course font was built (needs python3-fonttools and fonts-ebgaramond-extra)";
    // The name on disc differs in case from the one the program asks for.
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(CALVENTA_TEST_FONT), QString::fromStdString(course.file("exmedia/LATIN2B.ttf"))));
    start();
    // With the course face found, the rows show the raw Latin-1 bytes unchanged, because that face
    // draws them as long vowels.
    ASSERT_TRUE(CourseFont::courseFace());
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("scrivana"), Qt::CaseInsensitive));
    for (int n = 1; n <= 4; ++n) {
        QLabel *label = form->rowLabels[static_cast<size_t>(n - 1)];
        EXPECT_EQ(label->text(), QString::fromLatin1(rows[n - 1])) << n;
        EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("scrivana")) << n;
    }
    // Row 10, the subheader and the three chapter buttons use the course face as well, not only
    // the rows with text.
    EXPECT_EQ(QFontInfo(form->rowLabels[9]->font()).family(), QStringLiteral("scrivana"));
    EXPECT_EQ(QFontInfo(form->subheaderLabel->font()).family(), QStringLiteral("scrivana"));
    for (QPushButton *button : {form->skipButton, form->nextChapterButton, form->previousChapterButton})
        EXPECT_EQ(QFontInfo(button->font()).family(), QStringLiteral("scrivana")) << button->text().toStdString();
    screenshot("rows-course-font.png");

    // Once the windows are gone, the font must no longer be available to the application.
    windows.reset();
    EXPECT_FALSE(CourseFont::available()) << "the font outlives the run";
}

TEST_F(CourseFontTest, WithoutTheFileRowsShowMacronLettersInASerifFace)
{
    // Without the font file, display turns the long-vowel bytes into macron letters shown in a
    // serif face.
    start();
    EXPECT_FALSE(CourseFont::available());
    EXPECT_EQ(form->rowLabels[0]->text(), QStringLiteral("Rōma in Italiā est."));
    EXPECT_EQ(form->rowLabels[2]->text(), QStringLiteral("Āla, Ēnā, Īdūs, Ōra, Ūsus, Phȳsis"));
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium prīmum"));
    const QFontInfo face(form->rowLabels[0]->font());
    EXPECT_NE(face.family(), QStringLiteral("scrivana"));
    EXPECT_EQ(face.styleHint(), QFont::Serif) << face.family().toStdString();
    // U+0233 is checked because the fallback face must have a glyph for ȳ.
    EXPECT_TRUE(QFontMetrics(form->rowLabels[0]->font()).inFontUcs4(0x233)) << "ȳ has no glyph";
    screenshot("rows-fallback.png");
}

TEST_F(CourseFontTest, AFontFileWithoutTheCourseFaceFallsBackToMacrons)
{
    // Some other font under the course font's name: its face would show ö for ō.
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"),
                            QString::fromStdString(course.file("exmedia/Latin2b.TTF"))));
    // The DejaVu file stands under the course font's name in another letter case: it loads, yet
    // has no course face, so the rows fall back to macrons.
    start();
    EXPECT_TRUE(CourseFont::available());
    EXPECT_FALSE(CourseFont::courseFace());
    EXPECT_EQ(form->rowLabels[0]->text(), QStringLiteral("Rōma in Italiā est."));
}

}  // namespace
