// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/colour.h"
#include "core/content/richtext.h"

#include <array>
#include <string>

namespace calventa {

// What the main window shows; the core writes it, the window renders it.
struct ScreenModel
{
    struct Row
    {
        std::string text;  // Latin-1 course text
        Colour colour = Colours::black;
    };

    static constexpr int rowCount = 10;

    std::array<Row, rowCount> rows;  // top to bottom
    std::string headline;
    std::string subheader;
    bool firstMark = false;  // first "!"
    bool secondMark = false;  // second "!"
    bool tick = false;  // the tick
    int enabledExerciseButtons = 0;  // buttons 1 .. n are enabled
    bool tabEnabled = false;
    RichText margin;

    Row &row(int n) { return rows.at(static_cast<size_t>(n - 1)); }
    const Row &row(int n) const { return rows.at(static_cast<size_t>(n - 1)); }
};

}  // namespace calventa
