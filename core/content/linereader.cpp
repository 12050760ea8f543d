// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/linereader.h"

#include "core/content/courseerror.h"
#include "core/content/rtfreader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <utility>

namespace calventa {

std::vector<std::string> LineReader::split(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;  // a line has begun and is not yet ended
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\x1A')
            break;
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            pending = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            continue;
        }
        line += c;
        pending = true;
    }
    if (pending)
        lines.push_back(std::move(line));
    return lines;
}

std::string LineReader::decoded(std::string bytes, TextDecoder::Result *decoding)
{
    TextDecoder::Result result;
    if (!RtfReader::isRtf(bytes))
        result = TextDecoder::decode(bytes);
    if (decoding)
        *decoding = result;
    return bytes;
}

std::string LineReader::readFile(const std::string &path, std::size_t maxBytes, TextDecoder::Result *decoding)
{
    struct stat st
    {
    };
    if (::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
        throw CourseError("Cannot read " + path + ": it is a directory");
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw CourseError("Cannot open " + path + ": " + std::strerror(errno));
    std::string bytes;
    char chunk[65536];
    while (bytes.size() < maxBytes && in.read(chunk, sizeof chunk).gcount() > 0) {
        bytes.append(chunk, std::min<std::size_t>(static_cast<std::size_t>(in.gcount()), maxBytes - bytes.size()));
        if (!in)
            break;
    }
    if (in.bad())
        throw CourseError("Cannot read " + path + ": input/output error");
    return decoded(std::move(bytes), decoding);
}

std::vector<std::string> LineReader::readLines(const std::string &path) { return split(readFile(path)); }

}  // namespace calventa
