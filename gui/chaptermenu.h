// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/flow/navigation.h"

#include <QMenu>

#include <array>

class QPushButton;

namespace calventa {

// The chapter menu: its items in two columns, made when it first opens. The
// mouse chooses an item; so do the arrow keys, which move the highlight through
// both columns (from the learner's chapter), and Return. Left from the first
// column and Right from the second go on to the neighbouring menus.
class ChapterMenu : public QMenu
{
    Q_OBJECT

public:
    static constexpr int firstColumnLength = 18;  // the second column begins with "XIX"

    ChapterMenu(const QString &title, QWidget *parent = nullptr);

    // Where the highlight starts when the keyboard moves it first.
    void setLearnersChapter(int chapter) { m_learnersChapter = chapter; }
    // The highlighted item; 0 for none.
    int highlighted() const { return m_current; }

signals:
    void chapterChosen(int chapter);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build();
    void highlight(int chapter);
    void choose(int chapter);

    std::array<QPushButton *, Navigation::chapterCount> m_items{};
    int m_current = 0;
    int m_learnersChapter = 1;
};

}  // namespace calventa
