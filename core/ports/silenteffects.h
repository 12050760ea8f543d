// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ports/effects.h"

namespace calventa {

// Effects that do nothing: no sound, no window. Tables shown are loaded, as the
// table window would, so their files are read on the way.
class SilentEffects : public Effects
{
public:
    void openCue(Player, const std::string &) override {}
    void playCue(Player) override {}
    void showTable(int tableType, const std::string &path) override;
    void showPage(const std::string &) override {}
};

}  // namespace calventa
