// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/solutionfile.h"
#include "core/content/linereader.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// What the checker needs beyond the answers the loader keeps: where each entry
// starts, which entries have two answers, and every entry, however many.
TEST(SolutionFile, EntriesWithTheLinesTheyStartOn)
{
    // Each expected entry gives its first answer, its second answer, whether it has two, and the
    // 1-based line it starts on. Blanks around an answer are trimmed, and a blank line is still an
    // entry.
    const struct
    {
        const char *what;
        std::string bytes;
        std::vector<SolutionEntry> entries;
    } cases[] = {
        {"one a line", "a\r\n b\t\r\n\r\n", {{"a", "", false, 1}, {"b", "", false, 2}, {"", "", false, 3}}},
        {"a two-answer entry takes three lines",
         "a\r\n\xA3\r\nb\r\nc\r\nd\r\n",
         {{"a", "", false, 1}, {"b", "c", true, 2}, {"d", "", false, 5}}},
        {"a marker with a blank beside it is an answer",
         "\xA3 \r\nx\r\n",
         {{"\xA3", "", false, 1}, {"x", "", false, 2}}},
        {"a marker on the last line", "a\r\n\xA3\r\n", {{"a", "", false, 1}, {"", "", true, 2}}},
        {"a marker on the last line but one", "\xA3\r\nb", {{"b", "", true, 1}}},
        {"nothing after the end of file", "a\x1A\r\nb\r\n", {{"a", "", false, 1}}},
        {"an empty file", "", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A marker with too few lines after it still yields an entry marked as having two answers,
        // as the last-line cases show.
        EXPECT_EQ(SolutionFile::entries(LineReader::split(c.bytes)), c.entries);
    }
}

TEST(SolutionFile, ReadsEveryEntryWhateverTheLoaderKeeps)
{
    std::vector<std::string> lines(150, "x");
    lines[147] = "\xA3";
    const std::vector<SolutionEntry> entries = SolutionFile::entries(lines);
    ASSERT_EQ(entries.size(), 148u);
    EXPECT_EQ(entries.back().line, 148);
    EXPECT_TRUE(entries.back().twoAnswers);
}

}  // namespace
