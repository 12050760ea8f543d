// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace calventa {

// The checks of a page bitmap that the picture decoder does not make: it fills
// a file that is cut short with black instead of failing.
class BitmapFile
{
public:
    // What is wrong with a BMP file, given its first bytes and its size; empty
    // when nothing is. Compressed bitmaps are left to the decoder.
    static std::string defect(const std::string &head, std::uint64_t fileSize);
    // The same for a file on disk.
    static std::string defectOfFile(const std::string &path);
};

}  // namespace calventa
