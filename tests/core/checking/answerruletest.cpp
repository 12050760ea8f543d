// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/checking/answerrule.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// Case is ignored, and a plain letter typed for an expected escaped one is accepted. An added,
// dropped or changed letter, or an escaped letter the expected text lacks, is rejected.
TEST(AnswerRule, TypedAgainstExpected)
{
    const struct
    {
        std::string expected, typed;
        bool right;
    } cases[] = {
        {"R\xf6mae", "romae", true},
        {"R\xf6mae", "ROMAE", true},
        {"R\xf6mae", "r\xf6mae", true},
        {"R\xf6mae", "R\xd6MAE", true},
        {"R\xf6mae", "romai", false},
        {"R\xf6mae", "roma", false},
        {"amo", "am\xf6", false},
        {"\xff", "y", true},
        {"\xff", "Y", true},
        {"\xc4lba", "alba", true},
        {"\xc4lba", "\xe4lba", true},
        {"\xc4lba", "ALBA", true},
        {"est", "esta", false},
        {"est", "es", false},
        {"Pl\xfcr\xe4lis", "pluralis", true},
        {"Pl\xfcr\xe4lis", "PLURALIS", true},
    };
    // Each failure prints the expected and typed pair so the case can be found.
    for (const auto &c : cases)
        EXPECT_EQ(AnswerRule::matches(c.expected, c.typed), c.right) << c.expected << " / " << c.typed;
}

}  // namespace
