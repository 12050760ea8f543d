// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/coursepaths.h"

#include "core/content/latintext.h"

#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace calventa {

namespace {

// Splits on both '\' and '/' and drops empty parts: "\exdata\cap1ex1.txt" gives exdata and
// cap1ex1.txt, and doubled or leading separators add nothing.
std::vector<std::string> splitName(const std::string &name)
{
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (c == '\\' || c == '/') {
            if (!part.empty())
                parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty())
        parts.push_back(part);
    return parts;
}

bool pathExists(const std::string &path)
{
    struct stat st
    {
    };
    return ::stat(path.c_str(), &st) == 0;
}

// The entry of dir whose name equals part without regard to ASCII case; an
// exact match wins.
std::string matchEntry(const std::string &dir, const std::string &part)
{
    // The exact name is tried first with a single stat, so the directory is scanned only when the
    // case differs.
    if (pathExists(dir + "/" + part))
        return part;
    // An empty dir stands for the root, matching the "/" + part tried above.
    DIR *d = ::opendir(dir.empty() ? "/" : dir.c_str());
    if (!d)
        return {};
    const std::string wanted = LatinText::asciiLower(part);
    std::string found;
    // The first entry in readdir order whose lowered name matches wins; a directory that can't be
    // opened, or no match, gives an empty string.
    while (dirent *e = ::readdir(d)) {
        if (LatinText::asciiLower(e->d_name) == wanted) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}

}  // namespace

CoursePaths::CoursePaths(std::string appdir) : m_appdir(std::move(appdir)) {}

std::string CoursePaths::findUnder(const std::string &dir, const std::string &name)
{
    std::string path = dir;
    for (const std::string &part : splitName(name)) {
        // Refusing "." and ".." keeps the result inside dir. Each part is matched in the real path
        // built so far, so every level may differ in case.
        if (part == "." || part == "..")
            return {};
        const std::string entry = matchEntry(path, part);
        if (entry.empty())
            return {};
        path += "/" + entry;
    }
    // An empty name yields dir itself.
    return path;
}

std::string CoursePaths::find(const std::string &name) const { return findUnder(m_appdir, name); }

std::string CoursePaths::path(const std::string &name) const
{
    std::string found = find(name);
    if (!found.empty())
        return found;
    // Nothing was found, so the parts are joined as written, with '/' in place of '\'.
    std::string joined = m_appdir;
    for (const std::string &part : splitName(name))
        joined += "/" + part;
    return joined;
}

bool CoursePaths::isCourseDirectory() const
{
    const std::string folder = find("\\exdata");
    struct stat st
    {
    };
    // A file named exdata does not count; the found path must be a directory.
    return !folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string CoursePaths::exerciseFile(int chapter, int exercise)
{
    // Chapter 3, exercise 12 gives "\exdata\cap3ex12.txt"; the solution, margin and table names
    // follow the same pattern.
    return "\\exdata\\cap" + std::to_string(chapter) + "ex" + std::to_string(exercise) + ".txt";
}

std::string CoursePaths::solutionFile(int chapter, int exercise)
{
    return "\\exdata\\sol" + std::to_string(chapter) + "ex" + std::to_string(exercise) + ".txt";
}

std::string CoursePaths::marginFile(int chapter, int exercise)
{
    return "\\exmarg\\marg" + std::to_string(chapter) + "m" + std::to_string(exercise) + ".rtf";
}

std::string CoursePaths::notesFile() { return "\\exdata\\notae.txt"; }

std::string CoursePaths::tableListFile(int chapter) { return "\\exdata\\cap" + std::to_string(chapter) + "app.txt"; }

std::string CoursePaths::tableFile(int number) { return "\\exdata\\tab" + std::to_string(number) + ".txt"; }

std::string CoursePaths::pageFile(const std::string &page) { return "\\expages\\" + page + ".bmp"; }

std::string CoursePaths::soundFile(const std::string &file) { return "\\exmedia\\" + file; }

}  // namespace calventa
