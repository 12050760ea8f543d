#include "content/notes.h"

#include "content/coursepaths.h"
#include "content/linereader.h"

void Notes::loadnotae(const CoursePaths &paths)
{
    const std::string path = paths.find(CoursePaths::notesFile());
    if (path.empty())
        return;
    const std::vector<std::string> lines = LineReader::readLines(path);
    notaecount = 0;
    // Pairs past the table's room are ignored; an odd last line is a key with an empty answer.
    for (size_t n = 0; n < lines.size() && notaecount < maxPairs; n += 2) {
        ++notaecount;
        notaekeys[static_cast<size_t>(notaecount)] = lines[n];
        notaeanswers[static_cast<size_t>(notaecount)] = n + 1 < lines.size() ? lines[n + 1] : std::string();
    }
}

std::string Notes::notaelookup(const std::string &answer) const
{
    // A key line is the text to match and one more character, which is never compared.
    std::string result;
    if (answer.empty())
        return result;
    for (int i = 1; i <= notaecount; ++i) {
        const std::string &key = notaekeys[static_cast<size_t>(i)];
        if (!key.empty() && key.compare(0, key.size() - 1, answer) == 0)
            result = notaeanswers[static_cast<size_t>(i)];
    }
    return result;
}
