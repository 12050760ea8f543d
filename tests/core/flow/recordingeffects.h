// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ports/effects.h"

#include <string>
#include <vector>

namespace calventa {

// Records what the core asked of the world, as short readable lines:
// "open Vox cap1.wav", "play Pagina", "table 3 tab7.txt", "page gr3.bmp".
class RecordingEffects : public Effects
{
public:
    std::vector<std::string> log;

    void openCue(Player player, const std::string &path) override
    {
        log.push_back("open " + name(player) + " " + file(path));
    }
    void playCue(Player player) override { log.push_back("play " + name(player)); }
    void showTable(int tableType, const std::string &path) override
    {
        log.push_back("table " + std::to_string(tableType) + " " + file(path));
    }
    void showPage(const std::string &path) override { log.push_back("page " + file(path)); }

    // What was recorded since the last call.
    std::vector<std::string> take()
    {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    static std::string name(Player player)
    {
        switch (player) {
        case Player::Right: return "Right";
        case Player::Wrong: return "Wrong";
        case Player::Voice: return "Vox";
        case Player::Page: return "Pagina";
        }
        return "?";
    }

private:
    static std::string file(const std::string &path)
    {
        const size_t slash = path.find_last_of("/\\");
        return slash == std::string::npos ? path : path.substr(slash + 1);
    }
};

}  // namespace calventa
