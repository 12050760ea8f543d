#pragma once

#include "flow/effects.h"

#include <string>

// The four cue players: open loads and decodes a file (closing what the player
// held), play starts it and returns at once; players overlap.
class SoundPlayers
{
public:
    SoundPlayers();
    ~SoundPlayers();
    SoundPlayers(const SoundPlayers &) = delete;
    SoundPlayers &operator=(const SoundPlayers &) = delete;

    void open(Media player, const std::string &path);  // throws CourseError
    void play(Media player);                           // throws CourseError
    bool isOpen(Media player) const;

private:
    struct Private;
    Private *d;
};
