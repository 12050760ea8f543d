// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/pages/bitmapfile.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace calventa {

namespace {

// Little-endian: the bytes 0x34 0x12 give 0x1234. Each byte goes through uint8_t so that a char
// above 0x7F is not sign-extended.
std::uint32_t read16(const std::string &b, size_t at)
{
    return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 1])) << 8;
}

std::uint32_t read32(const std::string &b, size_t at) { return read16(b, at) | read16(b, at + 2) << 16; }

constexpr size_t fileHeaderSize = 14;
constexpr size_t coreHeaderSize = 12;  // the oldest header, with 16-bit sizes
constexpr std::uint32_t uncompressed = 0;
constexpr std::uint32_t bitfields = 3;
constexpr std::uint32_t alphaBitfields = 6;

}  // namespace

std::string BitmapFile::defect(const std::string &head, std::uint64_t fileSize)
{
    // At least 18 bytes are needed: the 14-byte file header and the 4-byte info header size read
    // just below.
    if (head.size() < fileHeaderSize + 4 || head[0] != 'B' || head[1] != 'M')
        return "the file is not a bitmap";
    const std::uint64_t dataOffset = read32(head, 10);
    const std::uint32_t infoSize = read32(head, 14);
    // A 12-byte core header needs 12 bytes after the file header; any larger header needs only its
    // first 40, which hold every field read here.
    if (head.size() < fileHeaderSize + std::min<size_t>(infoSize, 40))
        return "the bitmap header is cut short";

    std::int64_t width = 0, height = 0;
    std::uint32_t bitCount = 0, compression = uncompressed;
    if (infoSize == coreHeaderSize) {
        width = read16(head, 18);
        height = read16(head, 20);
        bitCount = read16(head, 24);
    } else if (infoSize >= 40) {
        // Read as signed 32-bit, so a top-down bitmap's negative height survives in the 64-bit
        // variable.
        width = static_cast<std::int32_t>(read32(head, 18));
        height = static_cast<std::int32_t>(read32(head, 22));  // negative: stored top row first
        bitCount = read16(head, 28);
        compression = read32(head, 30);
    } else {
        return "the bitmap header is damaged";
    }
    if (width <= 0 || height == 0)
        return "the bitmap has no pixels";
    // Any other compression value returns no defect: the row size below holds only for
    // uncompressed rows.
    if (compression != uncompressed && compression != bitfields && compression != alphaBitfields)
        return {};
    // Rows are padded to whole 32-bit words: 10 pixels at 24 bits give (240 + 31) / 32 * 4 = 32
    // bytes.
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bitCount + 31) / 32 * 4;
    const auto rows = static_cast<std::uint64_t>(std::llabs(height));
    // Divided, not multiplied: a header may promise more rows than 64 bits can count bytes.
    if (dataOffset > fileSize || (rowBytes > 0 && rows > (fileSize - dataOffset) / rowBytes))
        return "the picture data is cut short";
    return {};
}

std::string BitmapFile::defectOfFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return "the file cannot be read";
    const auto size = static_cast<std::uint64_t>(in.tellg());
    // 54 bytes cover the file header and a 40-byte info header; gcount then shortens the string
    // for a smaller file, so defect sees only the bytes read.
    std::string head(54, '\0');
    in.seekg(0);
    in.read(&head[0], static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    return defect(head, size);
}

}  // namespace calventa
