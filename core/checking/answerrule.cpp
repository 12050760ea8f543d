// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/answerrule.h"

#include "core/content/latintext.h"

namespace calventa {

bool AnswerRule::matches(const std::string &stored, const std::string &typed)
{
    // Unequal lengths reject at once, so the loop stays within both strings; two empty strings
    // match, because the loop never runs.
    if (stored.size() != typed.size())
        return false;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (!LatinText::acceptsInAnswer(typed[i], stored[i]))
            return false;
    }
    return true;
}

}  // namespace calventa
