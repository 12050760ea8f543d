// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appeffects.h"

#include "core/content/courseerror.h"
#include "platform/soundplayers.h"

#include <utility>

namespace calventa {

void AppEffects::openCue(Player player, const std::string &path)
{
    if (m_players)
        open(player, path);
    else
        m_waiting.push_back({player, true, path});
}

void AppEffects::playCue(Player player)
{
    if (m_players)
        play(player);
    else
        m_waiting.push_back({player, false, {}});
    if (cuePlayed)
        cuePlayed(player);
}

void AppEffects::soundOpened(SoundPlayers &players)
{
    m_players = &players;
    m_catchingUp = true;
    // Plays on one player in a row restart its cue: only the last is heard.
    for (const Waiting &w : m_waiting) {
        if (w.open)
            open(w.player, w.path);
        else
            play(w.player);
    }
    m_waiting.clear();
    m_catchingUp = false;
    for (const std::string &text : std::exchange(m_failures, {}))
        report(text);
}

void AppEffects::open(Player player, const std::string &path)
{
    try {
        m_players->open(player, path);
    } catch (const CourseError &e) {
        // A voice the course lacks is silence as well.
        if (player == Player::Voice)
            return;
        if (m_catchingUp)
            m_failures.push_back(e.what());
        else
            report(e.what());
    }
}

void AppEffects::play(Player player)
{
    // A cue that could not be opened was reported when it was; its plays are silent.
    if (!m_players->isOpen(player))
        return;
    try {
        m_players->play(player);
    } catch (const CourseError &) {
        // The mixer refused a sound it had decoded: nothing the learner could mend.
    }
}

void AppEffects::report(const std::string &text)
{
    if (cueFailed)
        cueFailed(text);
}

void AppEffects::showTable(int tableType, const std::string &path)
{
    if (tableShower)
        tableShower(tableType, path);
}

void AppEffects::showPage(const std::string &path)
{
    if (pageShower)
        pageShower(path);
}

}  // namespace calventa
