// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace calventa {

// A course directory private to one fuzzing process. The loaders read files by
// path, so each input is written into it first; /dev/shm keeps that cheap.
class FuzzCourse
{
public:
    FuzzCourse()
    {
        const std::filesystem::path shm("/dev/shm");
        const std::filesystem::path base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        m_dir = base / ("calventa-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "exdata");
        std::filesystem::create_directories(m_dir / "exmarg");
        std::filesystem::create_directories(m_dir / "exmedia");
    }
    ~FuzzCourse() { std::filesystem::remove_all(m_dir); }
    FuzzCourse(const FuzzCourse &) = delete;
    FuzzCourse &operator=(const FuzzCourse &) = delete;

    std::string dir() const { return m_dir.string(); }

    void write(const std::string &name, const uint8_t *data, size_t size) const
    {
        std::ofstream(m_dir / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    }
    void write(const std::string &name, const std::string &bytes) const
    {
        write(name, reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
    }
    // Copies every file of a fixture course folder ("exdata") into the same folder here.
    void copyFrom(const std::string &courseDir, const std::string &folder) const
    {
        const std::filesystem::path from = std::filesystem::path(courseDir) / folder;
        if (std::filesystem::is_directory(from))
            std::filesystem::copy(from, m_dir / folder, std::filesystem::copy_options::overwrite_existing);
    }
    void remove(const std::string &name) const { std::filesystem::remove_all(m_dir / name); }

private:
    std::filesystem::path m_dir;
};

}  // namespace calventa
