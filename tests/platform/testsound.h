// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace calventa {

// Sound files made by the tests, and what SDL's disk driver recorded: raw
// signed 16-bit stereo at 44100 Hz.
namespace TestSound {

constexpr int recordRate = 44100;

// A sine tone as a 16-bit mono WAV file.
inline bool writeWav(const std::string &path, double hertz, int milliseconds, int amplitude, int rate = 22050)
{
    const uint32_t frames = uint32_t(rate) * uint32_t(milliseconds) / 1000;
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i)
        samples[i] = int16_t(std::lround(amplitude * std::sin(2 * M_PI * hertz * i / rate)));
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char *>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char *>(&v), 2); };
    const uint32_t bytes = frames * 2;
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(uint32_t(rate));
    u32(uint32_t(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    out.write(reinterpret_cast<const char *>(samples.data()), std::streamsize(bytes));
    return bool(out);
}

// The same tone encoded as MP3 by lame; false when lame is not there.
inline bool writeMp3(const std::string &path, double hertz, int milliseconds, int amplitude)
{
    const std::string wav = path + ".source.wav";
    if (!writeWav(wav, hertz, milliseconds, amplitude, 44100))
        return false;
    const std::string command = "lame --quiet -b 128 '" + wav + "' '" + path + "' 2>/dev/null";
    const bool made = std::system(command.c_str()) == 0;
    std::remove(wav.c_str());
    return made;
}

inline void writeBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The left channel of a disk-driver recording.
inline std::vector<int16_t> readRecording(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<int16_t> left;
    int16_t frame[2];
    while (in.read(reinterpret_cast<char *>(frame), sizeof frame))
        left.push_back(frame[0]);
    return left;
}

// One stretch of sound between silences.
struct Burst
{
    size_t start = 0;  // frame
    size_t length = 0;
    int peak = 0;
    double hertz = 0;  // from the zero crossings
};

inline std::vector<Burst> bursts(const std::vector<int16_t> &samples, int threshold = 300)
{
    std::vector<Burst> found;
    const size_t quiet = recordRate / 50;  // 20 ms of silence ends a burst
    size_t i = 0;
    while (i < samples.size()) {
        if (std::abs(samples[i]) < threshold) {
            ++i;
            continue;
        }
        Burst b;
        b.start = i;
        size_t last = i, crossings = 0;
        for (; i < samples.size() && i - last < quiet; ++i) {
            if (std::abs(samples[i]) >= threshold)
                last = i;
            b.peak = std::max(b.peak, std::abs(int(samples[i])));
            if (i > b.start && (samples[i - 1] < 0) != (samples[i] < 0))
                ++crossings;
        }
        b.length = last + 1 - b.start;
        b.hertz = b.length ? crossings / 2.0 * recordRate / double(b.length) : 0;
        found.push_back(b);
    }
    return found;
}

}  // namespace TestSound

}  // namespace calventa
