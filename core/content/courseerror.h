// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

namespace calventa {

// A failing operation on an existing course file or a platform object. The
// text is what the learner reads in the "Calventa" message box.
class CourseError : public std::runtime_error
{
public:
    explicit CourseError(const std::string &message) : std::runtime_error(message) {}
};

}  // namespace calventa
