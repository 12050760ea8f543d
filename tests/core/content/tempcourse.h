// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace calventa {

// A course directory of its own for one test, removed afterwards.
class TempCourse
{
public:
    explicit TempCourse(const std::string &name)
        : m_dir(std::filesystem::temp_directory_path() / ("calventa-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir / "exdata");
        std::filesystem::create_directories(m_dir / "exmarg");
    }
    ~TempCourse() { std::filesystem::remove_all(m_dir); }
    TempCourse(const TempCourse &) = delete;
    TempCourse &operator=(const TempCourse &) = delete;

    std::string dir() const { return m_dir.string(); }

    // Writes bytes under a relative name ("exdata/cap1ex1.txt").
    void write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(m_dir / name, std::ios::binary | std::ios::trunc) << bytes;
    }
    void remove(const std::string &name) const { std::filesystem::remove_all(m_dir / name); }
    // A directory in the file's place: found, but not readable as a file, even by root.
    void makeUnreadable(const std::string &name) const
    {
        remove(name);
        std::filesystem::create_directories(m_dir / name);
    }

private:
    std::filesystem::path m_dir;
};

}  // namespace calventa
