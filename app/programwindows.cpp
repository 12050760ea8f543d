// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/programwindows.h"

#include "app/appeffects.h"
#include "core/flow/engine.h"
#include "core/tables/tablelayout.h"
#include "gui/errorbox.h"
#include "gui/mainwindow.h"
#include "gui/pagewindow.h"
#include "gui/tablewindow.h"
#include "gui/webwindow.h"
#include "platform/soundplayers.h"

#include <QDir>

namespace calventa {

namespace {

// The table window of each kind, by the table type that opens it (5 shares 2's).
int tableSlot(int tableType)
{
    // Types 2 and 5 share slot 1, so six slots cover seven types. Any other type gives -1, which
    // table() turns into nullptr.
    switch (tableType) {
    case 1: return 0;
    case 2:
    case 5: return 1;
    case 3: return 2;
    case 4: return 3;
    case 6: return 4;
    case 7: return 5;
    default: return -1;
    }
}

}  // namespace

// m_effects is declared before m_engine, so it exists when the engine takes a reference to it. The
// engine works the course of the current directory.
ProgramWindows::ProgramWindows()
    : m_effects(std::make_unique<AppEffects>()),
      m_engine(std::make_unique<Engine>(CoursePaths(QDir::currentPath().toStdString()), *m_effects))
{
    // The showers and cueFailed are set before the main window is made, so any table, page or
    // failure the engine asks for while that window is being constructed is already carried out.
    m_effects->tableShower = [this](int tableType, const std::string &path) {
        if (TableWindow *window = table(tableType))
            window->showTable(path);
    };
    m_effects->pageShower = [this](const std::string &path) { pages().showPage(path); };
    m_effects->cueFailed = [this](const std::string &text) {
        ErrorBox::show(m_mainWindow.get(), QString::fromStdString(text));
    };
    m_mainWindow = std::make_unique<MainWindow>(*m_engine);
    MainWindow *main = m_mainWindow.get();
    // ErrorBox::guarded wraps making and showing the web window, with the main window as the box's
    // parent.
    QObject::connect(main, &MainWindow::webRequested, main,
                     [this, main] { ErrorBox::guarded(main, [this] { web().showWeb(); }); });
    // The sound first: the welcome waits for it.
    QObject::connect(main, &MainWindow::firstPainted, main, [this] {
        openSound();
        makeTheOthers();
    });
}

void ProgramWindows::openSound()
{
    if (m_players)
        return;
    m_players = std::make_unique<SoundPlayers>();
    m_effects->soundOpened(*m_players);
}

void ProgramWindows::makeTheOthers()
{
    // Calls table() only for its side of making the window; type 5 is left out because it shares
    // type 2's window.
    for (int tableType : {1, 2, 3, 4, 6, 7})
        table(tableType);
    pages();
    web();
}

// Each child window was given the main window at creation, so the children go before it. The
// engine holds a reference to the effects and so goes before them. The effects hold a pointer to
// the players, which therefore go last.
ProgramWindows::~ProgramWindows()
{
    // The child windows go first, then the main window, and the engine and
    // the players last.
    m_web.reset();
    m_pages.reset();
    // Tables are released in reverse slot order.
    for (auto it = m_tables.rbegin(); it != m_tables.rend(); ++it)
        it->reset();
    m_mainWindow.reset();
    m_engine.reset();
    m_effects.reset();
    m_players.reset();
}

TableWindow *ProgramWindows::table(int tableType)
{
    const int slot = tableSlot(tableType);
    if (slot < 0)
        return nullptr;
    // A reference into the array, so a newly made window is stored in its slot.
    std::unique_ptr<TableWindow> &window = m_tables[static_cast<size_t>(slot)];
    if (!window) {
        window = std::make_unique<TableWindow>(*TableLayout::forType(tableType), m_mainWindow.get());
        // Every table window gets the same effects object, set once when the window is made.
        window->setEffects(m_effects.get());
    }
    return window.get();
}

PageWindow &ProgramWindows::pages()
{
    if (!m_pages)
        m_pages = std::make_unique<PageWindow>(m_mainWindow.get());
    return *m_pages;
}

WebWindow &ProgramWindows::web()
{
    if (!m_web)
        m_web = std::make_unique<WebWindow>(m_mainWindow.get());
    return *m_web;
}

}  // namespace calventa
