// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace calventa {

enum class Player { Right, Wrong, Voice, Page };

// What the core asks of the world outside its state: sounds and modal windows.
// Failures throw CourseError with the text for the "Calventa" box.
class Effects
{
public:
    virtual ~Effects() = default;

    // Closes what the player held, then loads the file.
    virtual void openCue(Player player, const std::string &path) = 0;
    // Starts the cue and returns at once.
    virtual void playCue(Player player) = 0;
    // Shows the table window of the given type, filled from the file, and
    // returns when the learner has closed it.
    virtual void showTable(int tableType, const std::string &path) = 0;
    // Shows a reference page and returns when the learner has closed it.
    virtual void showPage(const std::string &path) = 0;
};

}  // namespace calventa
