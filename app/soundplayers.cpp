/*
 * Records only which of the four players have been opened, indexed by the player's enum value.
 * open marks a player whatever the path. play throws CourseError for a player never opened and
 * otherwise does nothing.
 */
#include "app/soundplayers.h"

#include "content/courseerror.h"

#include <array>

struct SoundPlayers::Private
{
    std::array<bool, 4> open{};
};

SoundPlayers::SoundPlayers() : d(new Private) {}

SoundPlayers::~SoundPlayers() { delete d; }

void SoundPlayers::open(Media player, const std::string &) { d->open[static_cast<size_t>(player)] = true; }

void SoundPlayers::play(Media player)
{
    if (!isOpen(player))
        throw CourseError("No MCI device open");
}

bool SoundPlayers::isOpen(Media player) const { return d->open[static_cast<size_t>(player)]; }
