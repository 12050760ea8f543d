// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ports/effects.h"

#include <functional>
#include <string>
#include <vector>

namespace calventa {

class SoundPlayers;

// The effects of the core, carried out by the program's players and windows.
// The players are handed over later (the program opens its sound after the
// first question is shown): cue opens and plays asked for before then wait,
// in their order. No cue ever stops the core: a cue (right, wrong, page) that
// cannot be opened is reported once and is silent from then on; a voice that
// cannot be played is skipped silently.
class AppEffects : public Effects
{
public:
    void openCue(Player player, const std::string &path) override;
    void playCue(Player player) override;
    void showTable(int tableType, const std::string &path) override;
    void showPage(const std::string &path) override;

    // Carries out the cues that waited for the players, then reports the
    // cues among them that could not be opened.
    void soundOpened(SoundPlayers &players);

    // Set once the windows exist.
    std::function<void(int, const std::string &)> tableShower;
    std::function<void(const std::string &)> pageShower;
    // Shows why a cue could not be opened.
    std::function<void(const std::string &)> cueFailed;
    // Told of every cue the core plays, when it asks for it, whether the cue
    // sounds at once, once the players are there, or not at all.
    std::function<void(Player)> cuePlayed;

private:
    struct Waiting
    {
        Player player;
        bool open;  // else play
        std::string path;
    };

    void open(Player player, const std::string &path);
    void play(Player player);
    void report(const std::string &text);

    SoundPlayers *m_players = nullptr;
    std::vector<Waiting> m_waiting;
    // Failures met while the waiting cues are carried out, reported after them.
    std::vector<std::string> m_failures;
    bool m_catchingUp = false;
};

}  // namespace calventa
