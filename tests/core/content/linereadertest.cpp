// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/linereader.h"
#include "core/content/courseerror.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    // Lines end at CRLF, a lone LF or a lone CR, so LF followed by CR is two ends with an empty
    // line between. A final line end adds no empty line, byte 0x1A ends the text wherever it
    // stands, and NUL and high bytes are kept.
    for (const auto &c : cases)
        EXPECT_EQ(LineReader::split(c.bytes), c.lines);
}

TEST(LineReader, LongLinesAreKeptWhole)
{
    // A 1 MiB line comes back whole, so there is no length cap on a line.
    const std::string longLine(1 << 20, 'x');
    EXPECT_EQ(LineReader::split(longLine + "\r\ny"), (Lines{longLine, "y"}));
}

TEST(LineReader, WhatIsNoReadableFileRaisesTheCourseErrorAtOnce)
{
    const auto dir = std::filesystem::temp_directory_path() / "calventa-linereader";
    // Starting from an empty directory matters because mkfifo fails if the name already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "adirectory");
    // A FIFO with no writer would keep a blocking open waiting for ever.
    ASSERT_EQ(::mkfifo((dir / "afifo").c_str(), 0600), 0);
    const struct
    {
        std::string path;
        const char *message;
    } cases[] = {
        {(dir / "adirectory").string(), "it is a directory"},
        {(dir / "afifo").string(), "it is not a file"},
        {"/dev/zero", "it is not a file"},
        {"/dev/null", "it is not a file"},
        {(dir / "missing").string(), "No such file or directory"},
    };
    // Each path must throw CourseError whose message names both the path and the reason; for the
    // missing file the reason is the system's error text.
    for (const auto &c : cases) {
        try {
            LineReader::readLines(c.path);
            ADD_FAILURE() << c.path << " was read";
        } catch (const CourseError &e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
    std::ofstream(dir / "ok.txt", std::ios::binary) << "1\r\nx";
    EXPECT_EQ(LineReader::readLines((dir / "ok.txt").string()), (Lines{"1", "x"}));
    // With a byte limit of 2, readFile returns the first two raw bytes without splitting lines, so
    // the CR stays.
    EXPECT_EQ(LineReader::readFile((dir / "ok.txt").string(), 2), "1\r");
    std::filesystem::remove_all(dir);
}

}  // namespace
