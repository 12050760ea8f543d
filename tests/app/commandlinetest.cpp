// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

using Action = CommandLine::Action;

// Each case parses one argument list and checks the chosen action, and that the error text names
// the offending argument; an empty errorNames matches any text, since find of an empty string
// returns 0.
TEST(CommandLine, ReadsOurOptionsAndPassesQtsOn)
{
    // The cases show Error winning over Help and Help over Version in either order. Qt's own
    // options such as -platform, taken with their value, parse as Run. A bare word, a lone dash
    // and -platform without its value are errors.
    const struct
    {
        std::vector<std::string> arguments;
        Action action;
        const char *errorNames;  // what the message must name
    } cases[] = {
        {{}, Action::Run, ""},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"--version", "--help"}, Action::Help, ""},
        {{"-platform", "offscreen"}, Action::Run, ""},
        {{"--platform=wayland", "-style", "fusion", "-reverse"}, Action::Run, ""},
        {{"-platform", "xcb", "--version"}, Action::Version, ""},
        {{"--bogus"}, Action::Error, "'--bogus'"},
        {{"--help", "--bogus"}, Action::Error, "'--bogus'"},
        {{"-x"}, Action::Error, "'-x'"},
        {{"-reverse=1"}, Action::Error, "'-reverse=1'"},
        {{"-platform"}, Action::Error, "'-platform'"},
        {{"coursedir"}, Action::Error, "'coursedir'"},
        {{"-"}, Action::Error, "'-'"},
    };
    for (const auto &c : cases) {
        std::string shown;
        for (const std::string &a : c.arguments)
            shown += a + " ";
        // Failures are labelled with the arguments joined by blanks, so the failing case can be
        // told apart.
        SCOPED_TRACE(shown);
        const CommandLine line = CommandLine::parse(c.arguments);
        EXPECT_EQ(line.action, c.action);
        EXPECT_NE(line.error.find(c.errorNames), std::string::npos) << line.error;
    }
}

TEST(CommandLine, HelpSaysWhereTheCourseComesFrom)
{
    const std::string help = CommandLine::help();
    for (const char *part : {"Usage: calventa", "--help", "--version", "directory it is started in", "calventa-sample"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    // The version line joins the built-in CALVENTA_VERSION with the Qt version handed in and ends
    // in a newline.
    EXPECT_EQ(CommandLine::version("6.4.2"), "calventa " CALVENTA_VERSION " (Qt 6.4.2)\n");
}

}  // namespace
