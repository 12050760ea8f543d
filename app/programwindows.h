// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <memory>

namespace calventa {

class AppEffects;
class Engine;
class MainWindow;
class PageWindow;
class SoundPlayers;
class TableWindow;
class WebWindow;

// The program: its sound players, the effects that carry out the engine's
// wishes, the engine, and the nine windows, each made once and living until
// exit. The main window is made first, and its start-up runs while it is
// made; the sound and then the other eight windows, in their fixed order,
// follow as soon as the main window has painted its first question, so that
// the question is on the screen sooner. A window wanted before then is made
// at once; the cues asked for before then wait for the sound.
class ProgramWindows
{
public:
    ProgramWindows();
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows &) = delete;
    ProgramWindows &operator=(const ProgramWindows &) = delete;

    // Loads the sound library, opens the players and carries out the cues
    // that waited; once.
    void openSound();
    // Makes the eight other windows, in their order, that are not made yet.
    void makeTheOthers();

    MainWindow &mainWindow() { return *m_mainWindow; }
    Engine &engine() { return *m_engine; }
    AppEffects &effects() { return *m_effects; }

    // The table window that shows tables of the given type (1 to 7; type 5
    // shares the window of type 2); nullptr for any other type.
    TableWindow *table(int tableType);
    PageWindow &pages();
    WebWindow &web();

private:
    static constexpr int tableKinds = 6;

    std::unique_ptr<SoundPlayers> m_players;
    std::unique_ptr<AppEffects> m_effects;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<MainWindow> m_mainWindow;
    std::array<std::unique_ptr<TableWindow>, tableKinds> m_tables;  // types 1, 2 (and 5), 3, 4, 6, 7
    std::unique_ptr<PageWindow> m_pages;
    std::unique_ptr<WebWindow> m_web;
};

}  // namespace calventa
