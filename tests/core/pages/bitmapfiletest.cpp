// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pages/bitmapfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using namespace calventa;

namespace {

// Writes v into the four bytes from at onward, lowest byte first; b must already reach at + 4,
// since operator[] does not grow the string.
void put32(std::string &b, size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// The headers of an uncompressed bitmap; its pixel rows start at byte 54.
std::string header(std::int32_t width, std::int32_t height, int bitCount, std::uint32_t compression = 0)
{
    // The fields follow the standard bitmap layout: pixel data offset at 10, info header size at
    // 14, width and height at 18 and 22, one plane at 26, bits per pixel at 28, compression at 30;
    // every other byte stays zero.
    std::string b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 10, 54);
    put32(b, 14, 40);
    put32(b, 18, static_cast<std::uint32_t>(width));
    put32(b, 22, static_cast<std::uint32_t>(height));
    b[26] = 1;
    b[28] = static_cast<char>(bitCount);
    put32(b, 30, compression);
    return b;
}

// Each case pairs a header with a claimed file size, and sound means the size covers 54 bytes plus
// rows rounded up to four bytes: 10 pixels of 24 bits need 30 bytes, padded to 32, and 33 pixels
// of one bit need 5 bytes, padded to 8. A negative height counts its absolute value of rows.
TEST(BitmapFile, FindsFilesCutShortAndHeadersThatAreNoBitmap)
{
    const struct
    {
        const char *what;
        std::string head;
        std::uint64_t size;
        bool sound;
    } cases[] = {
        // 64 pixels of 24 bits are 192 bytes a row; 10 pixels of 24 bits are padded to 32.
        {"whole 64x48", header(64, 48, 24), 54 + 192 * 48, true},
        {"one byte short", header(64, 48, 24), 54 + 192 * 48 - 1, false},
        {"padded rows", header(10, 3, 24), 54 + 32 * 3, true},
        {"padded rows short", header(10, 3, 24), 54 + 30 * 3, false},
        {"top row first", header(10, -3, 24), 54 + 32 * 3, true},
        {"top row first short", header(10, -3, 24), 54 + 32 * 2, false},
        {"one bit a pixel", header(33, 2, 1), 54 + 8 * 2, true},
        {"run-length coded, left to the decoder", header(64, 48, 8, 1), 200, true},
        {"no pixels", header(0, 48, 24), 54, false},
        {"text", "This is a page in words.", 24, false},
        {"empty", "", 0, false},
        {"header cut short", header(64, 48, 24).substr(0, 30), 30, false},
        {"rows whose byte count overflows", header(1 << 30, INT32_MIN, 64), 1000, false},
        {"data offset past the end", header(10, 3, 24), 50, false},
    };
    // defect returns an empty text for a sound file, so its emptiness alone stands for the
    // verdict.
    for (const auto &c : cases)
        EXPECT_EQ(BitmapFile::defect(c.head, c.size).empty(), c.sound) << c.what;
}

// defectOfFile reads the named file itself and returns the defect as readable text, with a
// distinct message for a short file, a non-bitmap and an unreadable path.
TEST(BitmapFile, ReadsTheFileOnDisk)
{
    const std::string pages = std::string(CALVENTA_TEST_DATA) + "/pages/EXPAGES/";
    EXPECT_EQ(BitmapFile::defectOfFile(pages + "Index2.BMP"), "");
    EXPECT_EQ(BitmapFile::defectOfFile(pages + "gr2.bmp"), "the picture data is cut short");
    EXPECT_EQ(BitmapFile::defectOfFile(pages + "gr1.bmp"), "the file is not a bitmap");
    EXPECT_EQ(BitmapFile::defectOfFile(pages + "missing.bmp"), "the file cannot be read");
}

}  // namespace
