// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace calventa {

// The rule a typed answer is held against a stored one by.
class AnswerRule
{
public:
    // Same length, and every typed character accepted for the stored one as
    // LatinText::acceptsInAnswer accepts it.
    static bool matches(const std::string &stored, const std::string &typed);
};

}  // namespace calventa
