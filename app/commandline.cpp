// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <algorithm>
#include <array>

namespace calventa {

namespace {

// Qt's options, which Qt reads from the same command line with one dash or two.
const std::array<const char *, 14> qtOptionsWithValue = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qmljsdebugger", "style", "stylesheet",
    "session", "display", "geometry", "qwindowgeometry", "qwindowtitle", "qwindowicon", "name"};
// Qt's flags, which take no value. A flag written with "=value" is not taken as a flag and falls
// through to the unknown-option error.
const std::array<const char *, 5> qtFlags = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

// True when name equals one of the C strings in [first, last), compared by content through
// std::string's operator==.
bool listed(const char *const *first, const char *const *last, const std::string &name)
{
    return std::any_of(first, last, [&name](const char *option) { return name == option; });
}

}  // namespace

// Copies argv from index 1 on, skipping the program name. An argc of 0 or 1 gives an empty list
// and so Action::Run.
CommandLine CommandLine::parse(int argc, char *argv[])
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    return parse(arguments);
}

CommandLine CommandLine::parse(const std::vector<std::string> &arguments)
{
    CommandLine line;
    // fail returns a copy of line with Error set, so each "return fail(...)" ends the parse at the
    // first bad argument and overrides an earlier Help or Version.
    const auto fail = [&line](const std::string &message) {
        line.action = Action::Error;
        line.error = message;
        return line;
    };
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        // Help wins over Version in either order: "-v -h" ends as Help because Help overwrites,
        // and "-h -v" stays Help through the check below.
        if (argument == "--help" || argument == "-h") {
            line.action = Action::Help;
            continue;
        }
        if (argument == "--version" || argument == "-v") {
            if (line.action != Action::Help)
                line.action = Action::Version;
            continue;
        }
        // Any bare word and a lone "-" are refused, because the program takes no file argument.
        if (argument.size() < 2 || argument[0] != '-')
            return fail("unexpected argument '" + argument + "': the program works the course of the directory "
                                                             "it is started in");
        // Strips one or two dashes, so "--style=fusion" and "-style=fusion" both give the name
        // "style". A third dash stays in the name and makes it unknown.
        std::string name = argument.substr(argument[1] == '-' ? 2 : 1);
        const size_t equals = name.find('=');
        const bool valueGiven = equals != std::string::npos;
        // With no '=' the position is npos, and substr keeps the whole name.
        name = name.substr(0, equals);
        if (listed(qtFlags.begin(), qtFlags.end(), name) && !valueGiven)
            continue;
        if (listed(qtOptionsWithValue.begin(), qtOptionsWithValue.end(), name)) {
            // Without "=", the value is the next argument, which is skipped by advancing i. So
            // ["-platform", "xcb"] uses up both, while a trailing "-platform" is an error.
            if (!valueGiven && ++i >= arguments.size())
                return fail("option '" + argument + "' needs a value");
            continue;
        }
        return fail("unknown option '" + argument + "'");
    }
    return line;
}

std::string CommandLine::help()
{
    return "Usage: calventa [OPTION]...\n"
           "Drill the exercises of the SCRIVANA Latin course: sentences with gaps to fill in,\n"
           "read-through exercises, declension and conjugation tables, grammar pages.\n"
           "\n"
           "The program works the course of the directory it is started in: start it in a\n"
           "course directory (one that holds exdata/, exmarg/, expages/ and exmedia/, as\n"
           "copied from the course's disc). calventa-sample starts it in the sample course\n"
           "installed with it. Nothing is ever written into the course directory, and the\n"
           "program keeps no record of the learner's work between sessions.\n"
           "\n"
           "Options:\n"
           "  -h, --help      show this help and exit\n"
           "  -v, --version   show the program's version and Qt's, and exit\n"
           "\n"
           "Qt's own options, such as -platform xcb or -style fusion, are passed on to Qt.\n"
           "Long vowels are typed with the prefix key 1 or ; followed by the vowel.\n";
}

std::string CommandLine::version(const std::string &qtVersion)
{
    // CALVENTA_VERSION is a string literal joined to the text at compile time, so the build must
    // define it.
    return "calventa " CALVENTA_VERSION " (Qt " + qtVersion + ")\n";
}

}  // namespace calventa
