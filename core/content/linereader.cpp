// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/linereader.h"

#include "core/content/courseerror.h"
#include "core/content/rtfreader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace calventa {

// "a\r\nb" gives a and b; "a\n" gives only a, and "\n\n" gives two empty lines, since a final line
// is added only when it holds a byte.
std::vector<std::string> LineReader::split(const std::string &bytes)
{
    std::vector<std::string> lines;
    std::string line;
    bool pending = false;  // a line has begun and is not yet ended
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Bytes after the end-of-file mark are ignored.
        if (c == '\x1A')
            break;
        if (c == '\r' || c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            pending = false;
            // CR LF counts as one line end, not two.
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
    // Rich text skips TextDecoder, and the caller's result then stays the default value.
    if (!RtfReader::isRtf(bytes))
        result = TextDecoder::decode(bytes);
    if (decoding)
        *decoding = result;
    return bytes;
}

std::string LineReader::readFile(const std::string &path, std::size_t maxBytes, TextDecoder::Result *decoding)
{
    // Opened without blocking, so that a FIFO or a device in a course file's
    // place is refused at once instead of waiting for a writer that never comes.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw CourseError("Cannot open " + path + ": " + std::strerror(errno));
    // Closes the descriptor on every path out, thrown errors included.
    struct FileCloser
    {
        int fd;
        ~FileCloser() { ::close(fd); }
    } closer{fd};
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0)
        throw CourseError("Cannot read " + path + ": " + std::strerror(errno));
    // Checked on the open descriptor, so the file tested is the file read.
    if (S_ISDIR(st.st_mode))
        throw CourseError("Cannot read " + path + ": it is a directory");
    if (!S_ISREG(st.st_mode))
        throw CourseError("Cannot read " + path + ": it is not a file");
    std::string bytes;
    char chunk[65536];
    // At most 64 KiB per read and never past maxBytes; the default npos reads to end of file.
    while (bytes.size() < maxBytes) {
        const ssize_t got = ::read(fd, chunk, std::min<std::size_t>(sizeof chunk, maxBytes - bytes.size()));
        // A read interrupted by a signal is retried.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throw CourseError("Cannot read " + path + ": " + std::strerror(errno));
        if (got == 0)
            break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return decoded(std::move(bytes), decoding);
}

// Reads the whole file; a CourseError from readFile reaches the caller.
std::vector<std::string> LineReader::readLines(const std::string &path) { return split(readFile(path)); }

}  // namespace calventa
