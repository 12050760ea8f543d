// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/ports/effects.h"

#include <string>

namespace calventa {

// The four cue players over the mixer: each player is one mixer channel, so
// cues overlap. Open closes what the player held, then loads and decodes the
// whole file at once, so a bad file fails there and not at play. Play starts
// the cue and returns at once. Without a sound device the output goes to the
// silent dummy driver. The mixer library is loaded when the first players are
// made; when it cannot be, every open fails with the reason.
class SoundPlayers
{
public:
    SoundPlayers();
    ~SoundPlayers();
    SoundPlayers(const SoundPlayers &) = delete;
    SoundPlayers &operator=(const SoundPlayers &) = delete;

    void open(Player player, const std::string &path);  // throws CourseError
    void play(Player player);  // throws CourseError
    bool isOpen(Player player) const;
    bool isPlaying(Player player) const;
    // The audio driver in use ("alsa", "pulseaudio", "dummy", "disk", ...), empty when none.
    std::string driver() const;

private:
    struct Private;
    Private *d;
};

}  // namespace calventa
