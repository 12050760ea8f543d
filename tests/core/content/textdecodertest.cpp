// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/textdecoder.h"
#include "core/content/linereader.h"
#include "tempcourse.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

// none is the expected offset when decoding replaces nothing.
const std::size_t none = std::string::npos;

TEST(TextDecoder, Utf8BecomesTheCourseBytesAndLatin1StaysAsItIs)
{
    // decode rewrites the string in place. It reports whether it read the input as UTF-8, how many
    // characters lay outside Latin-1, how much input was malformed, and the offset of the first
    // replacement byte in the rewritten text.
    const struct
    {
        const char *what;
        std::string bytes;
        std::string text;
        bool utf8;
        std::size_t outsideLatin1;
        std::size_t malformed;
        std::size_t firstStandIn;
    } cases[] = {
        {"nothing", "", "", false, 0, 0, none},
        {"ASCII alone reads the same either way", "Roma\r\n", "Roma\r\n", false, 0, 0, none},
        {"a byte-order mark is dropped",
         "\xEF\xBB\xBF"
         "2\r\n",
         "2\r\n", true, 0, 0, none},
        {"a byte-order mark alone", "\xEF\xBB\xBF", "", true, 0, 0, none},
        {"the macron letters", "āēīōūȳĀĒĪŌŪ", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC", true, 0, 0, none},
        {"capital Y with macron or diaeresis is the course's y", "ȲŸ", "\xFF\xFF", true, 0, 0, none},
        {"the diaeresis letters", "äëïöüÿÄËÏÖÜ", "\xE4\xEB\xEF\xF6\xFC\xFF\xC4\xCB\xCF\xD6\xDC", true, 0, 0, none},
        {"other Latin-1 characters", "é£«» \xC2\xA0\xC2\x85", "\xE9\xA3\xAB\xBB \xA0\x85", true, 0, 0, none},
        {"lines and their ends", "ā\r\nē\nī\r", "\xE4\r\n\xEB\n\xEF\r", true, 0, 0, none},
        {"beyond Latin-1", "a—b😀c",
         "a\xA4"
         "b\xA4"
         "c",
         true, 2, 0, 1},
        {"a combining macron or diaeresis makes its vowel long", "Ro\xCC\x84ma A\xCC\x84 y\xCC\x88 x\xCC\x84",
         "R\xF6ma \xC4 \xFF x\xA4", true, 1, 0, 10},
        {"a combining mark with no vowel before it",
         "\xCC\x84"
         "a",
         "\xA4"
         "a",
         true, 1, 0, 0},
        {"a Latin-1 long vowel is never a lead byte", "R\xF6ma", "R\xF6ma", false, 0, 0, none},
        {"a Latin-1 long vowel that is a lead byte before ASCII", "\xE4 est", "\xE4 est", false, 0, 0, none},
        {"one byte that is not UTF-8 keeps the whole file Latin-1", "\xC4\xAB x \xFC", "\xC4\xAB x \xFC", false, 0, 0,
         none},
        {"a sequence cut off at the end", "R\xC5", "R\xC5", false, 0, 0, none},
        {"an overlong form", "\xC0\xAF \xE0\x80\xAF", "\xC0\xAF \xE0\x80\xAF", false, 0, 0, none},
        {"a surrogate", "\xED\xA0\x80", "\xED\xA0\x80", false, 0, 0, none},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", false, 0, 0, none},
        {"a byte-order mark before Latin-1", "\xEF\xBB\xBFR\xF6ma", "R\xA4ma", true, 0, 1, 1},
        {"a byte-order mark before a cut sequence", "\xEF\xBB\xBF\xE2\x80x", "\xA4x", true, 0, 1, 0},
        {"a byte-order mark before an overlong form", "\xEF\xBB\xBF\xE0\x80\xAF", "\xA4\xA4\xA4", true, 0, 3, 0},
        {"the text ends at 0x1A and what follows stays", "Rōma\x1A\xF6\xC5\x8D", "R\xF6ma\x1A\xF6\xC5\x8D", true, 0, 0,
         none},
        {"Latin-1 before 0x1A", "R\xF6ma\x1A\xC5\x8D", "R\xF6ma\x1A\xC5\x8D", false, 0, 0, none},
        {"a byte-order mark cut by 0x1A is none", "\xEF\xBB\x1A", "\xEF\xBB\x1A", false, 0, 0, none},
    };
    // Worked offset: in the combining-mark case the rewritten text has ten bytes before the byte
    // that replaces the mark after x, so firstStandIn is 10. The marks after o, A and y merge into
    // their vowels, and only the one after x counts as outside Latin-1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.bytes;
        // Without a byte-order mark, one invalid byte keeps the whole input as it is. After a
        // mark, invalid input is replaced and counted as malformed, so the three bytes of the
        // overlong form become three replacement bytes, while the cut sequence counts once.
        const TextDecoder::Result result = TextDecoder::decode(text);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(result.utf8, c.utf8);
        // byteOrderMark is expected exactly when the input begins with the three mark bytes; a
        // shorter input compares unequal, so a mark cut by 0x1A counts as none.
        EXPECT_EQ(result.byteOrderMark, c.bytes.compare(0, 3, "\xEF\xBB\xBF") == 0);
        EXPECT_EQ(result.outsideLatin1, c.outsideLatin1);
        EXPECT_EQ(result.malformed, c.malformed);
        EXPECT_EQ(result.firstStandIn, c.firstStandIn);
    }
}

TEST(TextDecoder, ReadFilesAreDecodedWithinTheirBoundButRichTextIsNot)
{
    TempCourse course("textdecoder");
    const std::string path = course.dir() + "/exdata/cap1ex1.txt";
    course.write("exdata/cap1ex1.txt", "\xEF\xBB\xBF"
                                       "2\r\nRōma\r\n");
    TextDecoder::Result decoding;
    // readFile with no bound decodes the text and fills the result, and readLines strips the line
    // ends from the same decoded text.
    EXPECT_EQ(LineReader::readFile(path, std::string::npos, &decoding), "2\r\nR\xF6ma\r\n");
    EXPECT_TRUE(decoding.utf8);
    EXPECT_EQ(LineReader::readLines(path), (std::vector<std::string>{"2", "R\xF6ma"}));
    // The bound is on the file's bytes, before they are decoded.
    EXPECT_EQ(LineReader::readFile(path, 9), "2\r\nR\xF6");

    // These bytes are valid UTF-8 without a mark. Even so, both reading the .rtf file and
    // decoded() hand them back unchanged, and the result reports no UTF-8.
    const std::string richText = "{\\rtf1 R\xC5\x8Dma}";
    course.write("exmarg/marg1m1.rtf", richText);
    EXPECT_EQ(LineReader::readFile(course.dir() + "/exmarg/marg1m1.rtf", std::string::npos, &decoding), richText);
    EXPECT_FALSE(decoding.utf8);
    EXPECT_EQ(LineReader::decoded(richText), richText);
}

}  // namespace
