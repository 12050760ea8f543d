// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace calventa {

// Lines of a course text file: a line ends at CR LF, a lone LF or a lone CR;
// a byte 0x1A ends the file. Bytes pass unchanged and lines have no length limit.
class LineReader
{
public:
    static std::vector<std::string> split(const std::string &bytes);

    // The file as bytes, at most maxBytes of them; throws CourseError when it
    // exists but can't be read.
    static std::string readFile(const std::string &path, std::size_t maxBytes = std::string::npos);
    static std::vector<std::string> readLines(const std::string &path);
};

}  // namespace calventa
