// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/soundplayers.h"

#include "core/content/courseerror.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <system_error>

namespace calventa {

namespace {

constexpr int playerCount = 4;

int channelOf(Player player) { return static_cast<int>(player); }

std::string openFailure(const std::string &path, const std::string &reason)
{
    return "Cannot open the sound file " + path + ": " + reason;
}

}  // namespace

struct SoundPlayers::Private
{
    std::array<Mix_Chunk *, playerCount> chunks{};
    bool audioOpen = false;
    std::string audioError;

    void openAudio();
    void close(Player player);
};

void SoundPlayers::Private::openAudio()
{
    // The program takes SIGINT, SIGTERM and SIGHUP itself, so that the display
    // mode is restored on the way out; the sound library must leave them alone.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A 1024-frame buffer keeps a cue's delay near 23 ms.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No sound device: the program runs silently on the dummy driver.
        if (SDL_WasInit(SDL_INIT_AUDIO))
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool silent = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                            Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!silent) {
            audioError = Mix_GetError();
            return;
        }
    }
    Mix_AllocateChannels(playerCount);
    audioOpen = true;
}

void SoundPlayers::Private::close(Player player)
{
    Mix_Chunk *&chunk = chunks[static_cast<size_t>(channelOf(player))];
    if (!chunk)
        return;
    Mix_HaltChannel(channelOf(player));
    Mix_FreeChunk(chunk);
    chunk = nullptr;
}

SoundPlayers::SoundPlayers() : d(new Private)
{
    Mix_Init(MIX_INIT_MP3);
    d->openAudio();
}

SoundPlayers::~SoundPlayers()
{
    if (d->audioOpen) {
        Mix_HaltChannel(-1);
        for (Player player : {Player::Right, Player::Wrong, Player::Voice, Player::Page})
            d->close(player);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    delete d;
}

void SoundPlayers::open(Player player, const std::string &path)
{
    d->close(player);
    if (!d->audioOpen)
        throw CourseError(openFailure(path, d->audioError));
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        throw CourseError(openFailure(path, "the file does not exist"));
    if (!std::filesystem::is_regular_file(status))
        throw CourseError(openFailure(path, "it is not a file"));
    SDL_RWops *file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        throw CourseError(openFailure(path, SDL_GetError()));
    // Loads WAV and MP3 alike, decoded in full.
    Mix_Chunk *chunk = Mix_LoadWAV_RW(file, 1);
    if (!chunk)
        throw CourseError(openFailure(path, Mix_GetError()));
    d->chunks[static_cast<size_t>(channelOf(player))] = chunk;
}

void SoundPlayers::play(Player player)
{
    Mix_Chunk *chunk = d->chunks[static_cast<size_t>(channelOf(player))];
    if (!chunk)
        throw CourseError("No MCI device open");
    // A cue still sounding starts again from its beginning.
    if (Mix_PlayChannel(channelOf(player), chunk, 0) < 0)
        throw CourseError(Mix_GetError());
}

bool SoundPlayers::isOpen(Player player) const { return d->chunks[static_cast<size_t>(channelOf(player))] != nullptr; }

bool SoundPlayers::isPlaying(Player player) const { return d->audioOpen && Mix_Playing(channelOf(player)) != 0; }

std::string SoundPlayers::driver() const
{
    const char *name = d->audioOpen ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

}  // namespace calventa
