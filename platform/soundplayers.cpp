// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/soundplayers.h"

#include "core/content/courseerror.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>

namespace calventa {

namespace {

constexpr int playerCount = 4;

int channelOf(Player player) { return static_cast<int>(player); }

std::string openFailure(const std::string &path, const std::string &reason)
{
    return "Cannot open the sound file " + path + ": " + reason;
}

// The functions of SDL and the mixer that the players call.
#define CALVENTA_SOUND_FUNCTIONS(F)                                                                                    \
    F(SDL_SetHint)                                                                                                     \
    F(SDL_SetHintWithPriority)                                                                                         \
    F(SDL_ResetHint)                                                                                                   \
    F(SDL_WasInit)                                                                                                     \
    F(SDL_InitSubSystem)                                                                                               \
    F(SDL_QuitSubSystem)                                                                                               \
    F(SDL_GetError)                                                                                                    \
    F(SDL_GetCurrentAudioDriver)                                                                                       \
    F(SDL_RWFromFile)                                                                                                  \
    F(Mix_Init)                                                                                                        \
    F(Mix_Quit)                                                                                                        \
    F(Mix_OpenAudio)                                                                                                   \
    F(Mix_CloseAudio)                                                                                                  \
    F(Mix_AllocateChannels)                                                                                            \
    F(Mix_LoadWAV_RW)                                                                                                  \
    F(Mix_FreeChunk)                                                                                                   \
    F(Mix_PlayChannel)                                                                                                 \
    F(Mix_HaltChannel)                                                                                                 \
    F(Mix_Playing)

// The mixer is loaded when the first players are made, not with the program:
// it and the seventy libraries it brings would be loaded before the first
// question could be shown. It stays loaded for the rest of the run, since SDL
// keeps state of its own past its last use.
struct SoundLibrary
{
#define CALVENTA_SOUND_POINTER(name) decltype(&::name) name = nullptr;
    CALVENTA_SOUND_FUNCTIONS(CALVENTA_SOUND_POINTER)
#undef CALVENTA_SOUND_POINTER
    std::string error;  // why it could not be loaded; empty when it was

    SoundLibrary()
    {
        // SDL comes in as the mixer's own dependency, and its functions are
        // found through the mixer's handle.
        void *mixer = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!mixer) {
            error = std::string("the sound library cannot be loaded (") + dlerror() + ")";
            return;
        }
#define CALVENTA_SOUND_RESOLVE(name)                                                                                   \
    name = reinterpret_cast<decltype(name)>(dlsym(mixer, #name));                                                      \
    if (!name) {                                                                                                       \
        error = "the sound library lacks " #name;                                                                      \
        return;                                                                                                        \
    }
        CALVENTA_SOUND_FUNCTIONS(CALVENTA_SOUND_RESOLVE)
#undef CALVENTA_SOUND_RESOLVE
    }
};

#undef CALVENTA_SOUND_FUNCTIONS

const SoundLibrary &soundLibrary()
{
    static const SoundLibrary library;
    return library;
}

}  // namespace

struct SoundPlayers::Private
{
    const SoundLibrary &sdl = soundLibrary();
    std::array<Mix_Chunk *, playerCount> chunks{};
    bool audioOpen = false;
    std::string audioError;

    void openAudio();
    void close(Player player);
};

void SoundPlayers::Private::openAudio()
{
    if (!sdl.error.empty()) {
        audioError = sdl.error;
        return;
    }
    // The program takes SIGINT, SIGTERM and SIGHUP itself, so that the display
    // mode is restored on the way out; the sound library must leave them alone.
    sdl.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    sdl.Mix_Init(MIX_INIT_MP3);
    // A 1024-frame buffer keeps a cue's delay near 23 ms.
    if (sdl.Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // No sound device: the program runs silently on the dummy driver.
        if (sdl.SDL_WasInit(SDL_INIT_AUDIO))
            sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
        sdl.SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool silent = sdl.SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                            sdl.Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        sdl.SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!silent) {
            audioError = sdl.SDL_GetError();
            return;
        }
    }
    sdl.Mix_AllocateChannels(playerCount);
    audioOpen = true;
}

void SoundPlayers::Private::close(Player player)
{
    Mix_Chunk *&chunk = chunks[static_cast<size_t>(channelOf(player))];
    if (!chunk)
        return;
    sdl.Mix_HaltChannel(channelOf(player));
    sdl.Mix_FreeChunk(chunk);
    chunk = nullptr;
}

SoundPlayers::SoundPlayers() : d(new Private) { d->openAudio(); }

SoundPlayers::~SoundPlayers()
{
    if (d->sdl.error.empty()) {
        if (d->audioOpen) {
            d->sdl.Mix_HaltChannel(-1);
            for (Player player : {Player::Right, Player::Wrong, Player::Voice, Player::Page})
                d->close(player);
            d->sdl.Mix_CloseAudio();
        }
        d->sdl.Mix_Quit();
        d->sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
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
    SDL_RWops *file = d->sdl.SDL_RWFromFile(path.c_str(), "rb");
    if (!file)
        throw CourseError(openFailure(path, d->sdl.SDL_GetError()));
    // Loads WAV and MP3 alike, decoded in full.
    Mix_Chunk *chunk = d->sdl.Mix_LoadWAV_RW(file, 1);
    if (!chunk)
        throw CourseError(openFailure(path, d->sdl.SDL_GetError()));
    d->chunks[static_cast<size_t>(channelOf(player))] = chunk;
}

void SoundPlayers::play(Player player)
{
    Mix_Chunk *chunk = d->chunks[static_cast<size_t>(channelOf(player))];
    if (!chunk)
        throw CourseError("No MCI device open");
    // A cue still sounding starts again from its beginning.
    if (d->sdl.Mix_PlayChannel(channelOf(player), chunk, 0) < 0)
        throw CourseError(d->sdl.SDL_GetError());
}

bool SoundPlayers::isOpen(Player player) const { return d->chunks[static_cast<size_t>(channelOf(player))] != nullptr; }

bool SoundPlayers::isPlaying(Player player) const { return d->audioOpen && d->sdl.Mix_Playing(channelOf(player)) != 0; }

std::string SoundPlayers::driver() const
{
    const char *name = d->audioOpen ? d->sdl.SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

}  // namespace calventa
