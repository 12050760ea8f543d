// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace calventa {

// Content names of the course directory. Names are written with '\' as on the
// course disc ("\exdata\cap1ex1.txt") and are found without regard to ASCII
// case, since course directories are copied from discs made on a case-blind system.
class CoursePaths
{
public:
    explicit CoursePaths(std::string appdir = {});

    const std::string &appdir() const { return m_appdir; }

    // The real path of a content name under appdir, or empty when there is none.
    std::string find(const std::string &name) const;
    bool exists(const std::string &name) const { return !find(name).empty(); }
    // The real path when the name exists, else appdir joined with the name as
    // written, for error messages that name the missing file.
    std::string path(const std::string &name) const;
    // True when appdir holds an exdata folder, the mark of a course directory.
    bool isCourseDirectory() const;

    static std::string exerciseFile(int chapter, int exercise);
    static std::string solutionFile(int chapter, int exercise);
    static std::string marginFile(int chapter, int exercise);
    static std::string notesFile();
    static std::string tableListFile(int chapter);
    static std::string tableFile(int number);
    static std::string pageFile(const std::string &page);
    static std::string soundFile(const std::string &file);

    // Resolves a relative name under any directory, without regard to ASCII case.
    static std::string findUnder(const std::string &dir, const std::string &name);

private:
    std::string m_appdir;
};

}  // namespace calventa
