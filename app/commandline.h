// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

namespace calventa {

// The program's command line, read before any window system is touched, so
// that the options that open no window answer on a terminal without a display.
// Qt's own options (-platform, -style, ...) pass on to Qt untouched.
class CommandLine
{
public:
    enum class Action { Run, Help, Version, Error };

    Action action = Action::Run;
    std::string error;  // for Error: what was wrong, naming the argument

    static CommandLine parse(const std::vector<std::string> &arguments);  // without the program name
    static CommandLine parse(int argc, char *argv[]);

    static std::string help();
    // "calventa 1.0 (Qt 6.4.2)"
    static std::string version(const std::string &qtVersion);
};

}  // namespace calventa
