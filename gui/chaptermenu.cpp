// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/chaptermenu.h"

#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>
#include <QWidgetAction>

#include <algorithm>

namespace calventa {

namespace {

// Captions are in chapter order: entry n-1 is chapter n's caption.
const char *const chapterCaptions[Navigation::chapterCount] = {
    "I",    "II",   "III",   "IV",     "V",    "VI",    "VII",  "VIII",  "IX",     "X",     "XI",    "XII",
    "XIII", "XIV",  "XV",    "XVI",    "XVII", "XVIII", "XIX",  "XX",    "XXI",    "XXII",  "XXIII", "XXIV",
    "XXV",  "XXVI", "XXVII", "XXVIII", "XXIX", "XXX",   "XXXI", "XXXII", "XXXIII", "XXXIV", "XXXV"};

}  // namespace

ChapterMenu::ChapterMenu(const QString &title, QWidget *parent) : QMenu(title, parent)
{
    setObjectName(QStringLiteral("CAPITVLVM1"));
    // Each opening starts with no item highlighted, so the first arrow key highlights the
    // learner's chapter.
    connect(this, &QMenu::aboutToShow, this, [this] {
        build();
        highlight(0);
    });
}

void ChapterMenu::build()
{
    // The grid sits in its single widget action, so any action already present means the grid is
    // built.
    if (!actions().isEmpty())
        return;
    auto *grid = new QWidget(this);
    // One style sheet for all the items; the highlight follows the mouse and the arrow keys.
    grid->setStyleSheet(QStringLiteral(
        "QPushButton { text-align: left; padding: 3px 24px 3px 12px; border: none; }"
        "QPushButton[highlighted=\"true\"] { background: palette(highlight); color: palette(highlighted-text); }"));
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    for (int n = 1; n <= Navigation::chapterCount; ++n) {
        auto *item = new QPushButton(QString::fromLatin1(chapterCaptions[n - 1]), grid);
        item->setObjectName(QStringLiteral("chapter%1").arg(n));
        item->setFlat(true);
        // Items never take focus, so the menu's keyPressEvent is what moves the highlight.
        item->setFocusPolicy(Qt::NoFocus);
        item->setProperty("highlighted", false);
        item->installEventFilter(this);
        // Chapters up to firstColumnLength fill column 0 from the top, and the rest go in column
        // 1; for example, if firstColumnLength were 18, chapter 20 would land in row 1 of column
        // 1.
        const int column = n <= firstColumnLength ? 0 : 1;
        const int row = n <= firstColumnLength ? n - 1 : n - 1 - firstColumnLength;
        layout->addWidget(item, row, column);
        connect(item, &QPushButton::clicked, this, [this, n] { choose(n); });
        m_items[static_cast<size_t>(n - 1)] = item;
    }
    auto *gridAction = new QWidgetAction(this);
    gridAction->setDefaultWidget(grid);
    addAction(gridAction);
}

void ChapterMenu::highlight(int chapter)
{
    // Only the old and new items are restyled; chapter 0 matches no item, so highlighting 0 just
    // clears the highlight.
    if (chapter == m_current)
        return;
    for (int n : {m_current, chapter}) {
        if (n < 1 || n > Navigation::chapterCount || !m_items[static_cast<size_t>(n - 1)])
            continue;
        QPushButton *item = m_items[static_cast<size_t>(n - 1)];
        item->setProperty("highlighted", n == chapter);
        // A changed property takes effect in the style sheet only when polished anew.
        item->style()->unpolish(item);
        item->style()->polish(item);
    }
    m_current = chapter;
}

void ChapterMenu::choose(int chapter)
{
    // The menu is closed before the signal, so the handler runs with the menu already hidden.
    close();
    emit chapterChosen(chapter);
}

void ChapterMenu::keyPressEvent(QKeyEvent *event)
{
    const int count = Navigation::chapterCount;
    const int from = m_current ? m_current : std::clamp(m_learnersChapter, 1, count);
    const bool inFirstColumn = from <= firstColumnLength;
    int to = 0;
    switch (event->key()) {
    // Down wraps from the last chapter to the first, and Up wraps from the first to the last; for
    // example, Up from 1 gives (1 + 33) % 35 + 1 = 35. With nothing highlighted, either key only
    // highlights the starting chapter.
    case Qt::Key_Down: to = m_current ? from % count + 1 : from; break;
    case Qt::Key_Up: to = m_current ? (from + count - 2) % count + 1 : from; break;
    case Qt::Key_Right:
        if (!inFirstColumn) {
            QMenu::keyPressEvent(event);  // on to the next menu
            return;
        }
        // Right moves across one column, capped at the last chapter when the second column is
        // shorter.
        to = std::min(from + firstColumnLength, count);
        break;
    case Qt::Key_Left:
        if (inFirstColumn) {
            QMenu::keyPressEvent(event);  // on to the previous menu
            return;
        }
        to = from - firstColumnLength;
        break;
    case Qt::Key_Home: to = 1; break;
    case Qt::Key_End: to = count; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Enter or Space does nothing while no item is highlighted.
        if (m_current)
            choose(m_current);
        return;
    // Other keys keep the menu's usual handling.
    default: QMenu::keyPressEvent(event); return;
    }
    highlight(to);
}

bool ChapterMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Hovering over an item highlights it, and the event still goes on to QMenu.
    if (event->type() == QEvent::Enter) {
        for (int n = 1; n <= Navigation::chapterCount; ++n) {
            if (watched == m_items[static_cast<size_t>(n - 1)])
                highlight(n);
        }
    }
    return QMenu::eventFilter(watched, event);
}

}  // namespace calventa
