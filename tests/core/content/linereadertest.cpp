// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/linereader.h"
#include "core/content/courseerror.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace calventa;

namespace {

using Lines = std::vector<std::string>;

TEST(LineReader, LineEnds)
{
    const struct
    {
        std::string bytes;
        Lines lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\r\n\r\n", {"", ""}},
        {"a\x1A"
         "b\r\nc",
         {"a"}},
        {"a\r\n\x1A\r\n", {"a"}},
        {std::string("a\0b\xE4", 4), {std::string("a\0b\xE4", 4)}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LineReader::split(c.bytes), c.lines);
}

TEST(LineReader, LongLinesAreKeptWhole)
{
    const std::string longLine(1 << 20, 'x');
    EXPECT_EQ(LineReader::split(longLine + "\r\ny"), (Lines{longLine, "y"}));
}

TEST(LineReader, UnreadableFilesRaiseTheCourseError)
{
    const auto dir = std::filesystem::temp_directory_path() / "calventa-linereader";
    std::filesystem::create_directories(dir / "adirectory");
    EXPECT_THROW(LineReader::readLines((dir / "adirectory").string()), CourseError);
    EXPECT_THROW(LineReader::readLines((dir / "missing").string()), CourseError);
    std::ofstream(dir / "ok.txt", std::ios::binary) << "1\r\nx";
    EXPECT_EQ(LineReader::readLines((dir / "ok.txt").string()), (Lines{"1", "x"}));
    std::filesystem::remove_all(dir);
}

}  // namespace
