// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ports/effects.h"

#include <functional>

namespace calventa {

class SoundPlayers;

// The effects of the core, carried out by the program's players and windows.
class AppEffects : public Effects
{
public:
    explicit AppEffects(SoundPlayers &players) : m_players(players) {}

    void openCue(Player player, const std::string &path) override;
    void playCue(Player player) override;
    void showTable(int tableType, const std::string &path) override;
    void showPage(const std::string &path) override;

    // Set once the windows exist.
    std::function<void(int, const std::string &)> tableShower;
    std::function<void(const std::string &)> pageShower;
    // Told of every cue started, after the player has started it.
    std::function<void(Player)> cuePlayed;

private:
    SoundPlayers &m_players;
};

}  // namespace calventa
