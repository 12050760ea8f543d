// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/flow/navigation.h"
#include "core/ports/screenmodel.h"

#include <QMainWindow>

#include <array>
#include <memory>

class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;

namespace calventa {

class ChapterMenu;
class Engine;
class MarginView;

// The main window: renders the engine's screen model and hands every event to it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    // The window shows and drives the engine, which the program owns.
    explicit MainWindow(Engine &engine, QWidget *parent = nullptr);
    ~MainWindow() override;

    Engine &engine() { return m_engine; }

    QLabel *headlineLabel = nullptr;
    QLabel *subheaderLabel = nullptr;
    std::array<QLabel *, ScreenModel::rowCount> rowLabels{};  // Label1 .. Label10
    // The rule under each row (Shape1 .. Shape10), then the divider before the margin (Shape11).
    std::array<QFrame *, ScreenModel::rowCount + 1> rules{};
    QTextEdit *marginBox = nullptr;
    QFrame *markPanel = nullptr;
    QLabel *dogRight = nullptr;
    QLabel *dogLeft = nullptr;
    QLabel *firstMarkLabel = nullptr;
    QLabel *secondMarkLabel = nullptr;
    QLabel *tickLabel = nullptr;
    QGroupBox *exerciseBox = nullptr;
    std::array<QPushButton *, Navigation::maxExercises> exerciseButtons{};  // Button4 .. Button23
    QPushButton *tabButton = nullptr;
    QPushButton *skipButton = nullptr;  // ">>"
    QPushButton *nextChapterButton = nullptr;  // "CAP +"
    QPushButton *previousChapterButton = nullptr;  // "CAP -"
    ChapterMenu *chapterMenu = nullptr;

    int savedWidth = 0;
    int savedHeight = 0;

    // Shows what the engine's screen model says.
    void render();
    // Shows a screen model of the caller's.
    void render(const ScreenModel &screen);
    // Runs one engine call behind the "Calventa" error box, then renders.
    template <typename Handler>
    void handle(Handler &&handler);

signals:
    void infoRequested();
    void webRequested();
    // Once, when the window's first paint (with the first question) is done.
    void firstPainted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start();
    void finish();
    void buildMenus();
    void buildRows();
    void buildMarkArea();
    void buildButtons();
    void showInfo();
    void quit();

    Engine &m_engine;
    std::unique_ptr<MarginView> m_marginView;
    bool m_closed = false;
    bool m_painted = false;
};

}  // namespace calventa
