// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/appeffects.h"

#include "platform/soundplayers.h"

namespace calventa {

void AppEffects::openCue(Player player, const std::string &path) { m_players.open(player, path); }

void AppEffects::playCue(Player player)
{
    m_players.play(player);
    if (cuePlayed)
        cuePlayed(player);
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
