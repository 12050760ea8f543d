// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/notes.h"

#include "core/content/coursepaths.h"
#include "core/content/linereader.h"

namespace calventa {

void Notes::load(const CoursePaths &paths)
{
    const std::string path = paths.find(CoursePaths::notesFile());
    if (path.empty())
        return;
    const std::vector<std::string> lines = LineReader::readLines(path);
    count = 0;
    // Pairs past the table's room are ignored; an odd last line is a key with an empty answer.
    for (size_t n = 0; n < lines.size() && count < maxPairs; n += 2) {
        ++count;
        keys[static_cast<size_t>(count)] = lines[n];
        answers[static_cast<size_t>(count)] = n + 1 < lines.size() ? lines[n + 1] : std::string();
    }
}

std::string Notes::lookup(const std::string &answer) const
{
    // A key line is the text to match and one more character, which is never compared.
    std::string result;
    if (answer.empty())
        return result;
    for (int i = 1; i <= count; ++i) {
        const std::string &key = keys[static_cast<size_t>(i)];
        if (!key.empty() && key.compare(0, key.size() - 1, answer) == 0)
            result = answers[static_cast<size_t>(i)];
    }
    return result;
}

}  // namespace calventa
