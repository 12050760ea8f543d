// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ports/effects.h"

#include <string>
#include <utility>
#include <vector>

namespace calventa {

// Effects that only remember what the core asked for.
class RecordingEffects : public Effects
{
public:
    std::vector<Player> cues;
    std::vector<std::pair<int, std::string>> tables;

    void openCue(Player, const std::string &) override {}
    void playCue(Player player) override { cues.push_back(player); }
    void showTable(int tableType, const std::string &path) override { tables.emplace_back(tableType, path); }
    void showPage(const std::string &) override {}
};

}  // namespace calventa
