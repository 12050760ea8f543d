// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appeffects.h"
#include "app/programwindows.h"
#include "core/content/latintext.h"
#include "core/flow/engine.h"
#include "gui/chaptermenu.h"
#include "gui/mainwindow.h"
#include "platform/coursefont.h"
#include "tests/gui/programincourse.h"

#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// The first exercise of the built sample course, worked by keyboard in the
// window as a learner would, with the first gap revealed after three wrong tries.
class SampleCourseAnswering : public ProgramInCourse
{
protected:
    // Skips unless the built sample course has its exdata folder. startIn switches to the course
    // folder before the windows are made, because the program finds its course from the current
    // directory. The cue hook records every cue the window plays, in order, for the checks at the
    // end of the first test. The screenshot folder is made here because grab().save() does not
    // create missing folders.
    void SetUp() override
    {
        if (!QDir(QStringLiteral(CALVENTA_SAMPLE_COURSE "/exdata")).exists())
            GTEST_SKIP() << "the sample course is not built";
        startIn(QStringLiteral(CALVENTA_SAMPLE_COURSE));
        windows->effects().cuePlayed = [this](Player m) { cues.push_back(m); };
        form->show();
        QDir().mkpath(QStringLiteral(CALVENTA_SCREENSHOTS));
    }

    Engine &engine() { return form->engine(); }

    // Every row of the window shows what the engine's rows say, in their colour.
    void expectRowsRendered()
    {
        // Rows are numbered 1 to 10 in the engine but held from 0 in rowLabels, hence n - 1. Texts
        // are compared through CourseFont::display, so the check holds whether the course face or
        // the macron fallback is in use.
        for (int n = 1; n <= 10; ++n) {
            const QLabel *label = form->rowLabels[static_cast<size_t>(n - 1)];
            const ScreenModel::Row &row = engine().screen().row(n);
            EXPECT_EQ(label->text(), CourseFont::display(row.text)) << "row " << n;
            EXPECT_EQ(label->palette().color(QPalette::WindowText),
                      QColor(row.colour.red, row.colour.green, row.colour.blue))
                << "row " << n;
        }
    }

    // Types Latin text with real keys: Shift for a capital, the prefix key for a long vowel.
    bool typeKeys(const std::string &latin1)
    {
        // The first pass only checks: every byte must map to a letter A to Z, directly or through
        // its base vowel. An answer with a digit, blank or mark returns false before any key is
        // sent, so a half-typed answer never reaches the window.
        for (unsigned char c : latin1) {
            const char base = LatinText::baseVowel(c);
            const char letter = base ? LatinText::asciiUpper(base) : LatinText::asciiUpper(static_cast<char>(c));
            if (letter < 'A' || letter > 'Z')
                return false;
        }
        // An empty answer also returns false, so the caller never presses Return on an empty gap
        // as if it were a typed answer.
        if (latin1.empty())
            return false;
        // For each byte, key 1 is clicked before a long vowel. Shift is clicked as a key of its
        // own before a capital, not held with the letter. The letter then goes as its Qt key,
        // whose code equals the ASCII capital. Long-vowel bytes below 0xE0 count as capitals,
        // since Latin-1 puts its capitals there.
        for (unsigned char c : latin1) {
            const char base = LatinText::baseVowel(c);
            const char letter = base ? LatinText::asciiUpper(base) : LatinText::asciiUpper(static_cast<char>(c));
            if (base)
                QTest::keyClick(form, Qt::Key_1);
            if ((c >= 'A' && c <= 'Z') || (base && c < 0xE0))
                QTest::keyClick(form, Qt::Key_Shift, Qt::ShiftModifier);
            QTest::keyClick(form, static_cast<Qt::Key>(letter));
        }
        return true;
    }

    // Filled by the hook set in SetUp, in the order the cues are played.
    std::vector<Player> cues;
};

TEST_F(SampleCourseAnswering, ChapterOneExerciseOneByKeyboard)
{
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 1"));
    // "In forö" in the file: the headline's serif face shows the long vowel as ō.
    EXPECT_EQ(form->headlineLabel->text(), QStringLiteral("In for\u014D"));
    // A positive cursor row means a question is waiting, and its row text holds the gap marker
    // "|_".
    ASSERT_GT(engine().cursorRow(), 0);
    EXPECT_NE(engine().screen().row(engine().cursorRow()).text.find("|_"), std::string::npos);
    expectRowsRendered();
    form->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/sample-1-first-question.png"));

    // revealed changes the way of answering. Until the first gap has been revealed, every gap gets
    // wrong tries; after that, the expected answer is typed whenever typeKeys can type it.
    bool revealed = false;
    bool pageShot = false;
    int finishedLines = 0;
    // The 400-step bound turns a stuck engine into a failure instead of a hang. The loop ends as
    // soon as the engine leaves exercise 1.
    for (int step = 0; step < 400 && engine().exercise() == 1; ++step) {
        // A full page waits for Space and takes a step without an answer. Only the first page wait
        // is photographed.
        if (engine().pageWaits()) {
            if (!pageShot)
                form->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/sample-2-page-done.png"));
            pageShot = true;
            QTest::keyClick(form, Qt::Key_Space);
            // If Space left the learner in exercise 1, every row below the new cursor row must be
            // empty.
            if (engine().exercise() == 1) {
                EXPECT_GT(engine().cursorRow(), 0);
                for (int n = engine().cursorRow() + 1; n <= 10; ++n)
                    EXPECT_EQ(engine().screen().row(n).text, "") << "the page is cleared";
            }
            continue;
        }
        const int row = engine().cursorRow();
        ASSERT_GT(row, 0);
        // Because of the short circuit, typeKeys runs only once revealed is set. Any answer it
        // cannot type also gets three tries of Q, each sent with Return.
        if (!revealed || !typeKeys(engine().expectedAnswer())) {
            for (int wrong = 0; wrong < 3; ++wrong) {
                QTest::keyClick(form, Qt::Key_Q);
                QTest::keyClick(form, Qt::Key_Return);
            }
            revealed = true;
        } else {
            QTest::keyClick(form, Qt::Key_Return);
            EXPECT_TRUE(form->tickLabel->isVisible());
        }
        expectRowsRendered();
        // A row that turns green counts as finished; at least one is required once exercise 2 is
        // reached.
        if (engine().screen().row(row).colour == Colours::green)
            ++finishedLines;
    }
    EXPECT_EQ(engine().exercise(), 2);
    EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium 2"));
    EXPECT_GT(finishedLines, 0);
    EXPECT_TRUE(pageShot);
    form->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/sample-3-exercise-2.png"));
    // Four cues are needed before reading the first three and the last: three Wrong cues from the
    // first gap's tries, and a final Voice cue.
    ASSERT_GE(cues.size(), 4u);
    EXPECT_EQ(std::vector<Player>(cues.begin(), cues.begin() + 3), std::vector<Player>(3, Player::Wrong));
    EXPECT_EQ(cues.back(), Player::Voice);
}

TEST_F(SampleCourseAnswering, ChoosingChaptersAndExercisesShowsTheirFirstQuestion)
{
    for (int chapter = 1; chapter <= 35; ++chapter) {
        // Each chapter is chosen through the menu's button named after its number, for example
        // chapter7, as a learner would click it.
        form->chapterMenu->popup(form->mapToGlobal(QPoint(60, 20)));
        QPushButton *item = form->findChild<QPushButton *>(QStringLiteral("chapter%1").arg(chapter));
        ASSERT_NE(item, nullptr);
        item->click();
        EXPECT_EQ(engine().chapter(), chapter);
        for (int exercise = 1; exercise <= engine().exerciseCount(); ++exercise) {
            // Exercise numbers without a file in the course are skipped, so chapters with gaps in
            // their numbering still pass.
            if (!engine().paths().exists(CoursePaths::exerciseFile(chapter, exercise)))
                continue;
            QTest::mouseClick(form->exerciseButtons[static_cast<size_t>(exercise - 1)], Qt::LeftButton);
            EXPECT_EQ(form->subheaderLabel->text(), QStringLiteral("Exercitium %1").arg(exercise));
            EXPECT_FALSE(form->headlineLabel->text().isEmpty());
            bool shown = false;
            for (const ScreenModel::Row &row : engine().screen().rows)
                shown = shown || !row.text.empty();
            EXPECT_TRUE(shown) << chapter << "/" << exercise;
            // Exercises that only read through, or that stop at a page wait, show no gap, so the
            // cursor and "|_" are only checked in the others.
            if (!engine().readThrough() && !engine().pageWaits()) {
                ASSERT_GT(engine().cursorRow(), 0) << chapter << "/" << exercise;
                EXPECT_NE(engine().screen().row(engine().cursorRow()).text.find("|_"), std::string::npos)
                    << chapter << "/" << exercise;
            }
            expectRowsRendered();
            if (chapter == 2 && exercise == 3)
                form->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/sample-4-chapter2-exercise3.png"));
            if (chapter == 28 && exercise == 5)
                form->grab().save(QStringLiteral(CALVENTA_SCREENSHOTS "/sample-5-chapter28-exercise5.png"));
        }
    }
}

}  // namespace
