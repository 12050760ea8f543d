// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/rtfreader.h"
#include "core/content/courseerror.h"
#include "tempcourse.h"

#include <gtest/gtest.h>

using namespace calventa;

namespace {

using Alignment = RichTextParagraph::Alignment;

// Fixture directory with a trailing slash, so file names are appended directly.
const std::string rtfData = std::string(CALVENTA_TEST_DATA) + "/rtf/";

std::string rtf(const std::string &body)
{
    // Wraps a body in a Windows-1252 header with default font 0, fonts f0 and f1, and a colour
    // table whose empty first entry is "auto", followed by red as 1 and green as 2; the closing
    // brace ends the document group.
    return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
           "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;}" +
           body + "}";
}

TEST(RtfReader, Text)
{
    const std::pair<std::string, std::string> cases[] = {
        {rtf("Hello\\par World"), "Hello\nWorld"},
        {rtf("a\\line b\\tab c"), "a\nb\tc"},
        {rtf("no par at the end"), "no par at the end"},
        {rtf("x\\par\\par y\\par "), "x\n\ny"},
        {rtf("line\r\nends\ncarry no text"), "lineendscarry no text"},
        {rtf("\\\\ \\{ \\} a\\~b c\\-d e\\_f"), "\\ { } a\xC2\xA0"
                                                "b cd e\xE2\x80\x91"
                                                "f"},
        // \'hh bytes through Windows-1252: long vowels stay the course's Latin-1 letters.
        {rtf("R\\'f6ma \\'e4\\'c4\\'ff \\'80\\'93\\'94 \\'zz \\'4"),
         "R\xC3\xB6ma \xC3\xA4\xC3\x84\xC3\xBF \xE2\x82\xAC\xE2\x80\x9C\xE2\x80\x9D zz "},
        // \uN with its fallback skipped: one character by default, \ucN otherwise.
        {rtf("R\\u333?ma \\uc2\\u299\\'3f\\'3fn \\uc0\\u257 x"), "R\xC5\x8Dma \xC4\xABn \xC4\x81x"},
        {rtf("\\u-200?"), "\xEF\xBC\xB8"},
        {rtf("\\uc0 \\u55357\\u56832 ok \\u56832 lone"), "\xF0\x9F\x98\x80ok \xEF\xBF\xBDlone"},
        // A fallback never reaches past its group.
        {rtf("{\\uc3\\u257}bc"), "\xC4\x81"
                                 "bc"},
        {rtf("\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote"),
         "\xE2\x80\x94\xE2\x80\x93\xE2\x80\xA2\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D"},
        // Tables come out as tab-separated lines.
        {rtf("\\trowd\\cellx100\\cellx200\\intbl a\\cell b\\cell\\row\\intbl c\\cell d\\cell\\row after"),
         "a\tb\nc\td\nafter"},
        // What is not shown.
        {rtf("{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}{\\*\\generator G;}a"
             "{\\pict\\pngblip 89504e47}{\\*\\shppict{\\pict x}}{\\nonshppict{\\pict y}}b"
             "{\\header H}{\\footer F}{\\*\\unknown U{\\nested N}}{\\*\\bkmkstart m}c{\\v hidden}d"),
         "abcd"},
        {rtf("{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt shown}}"), "shown"},
        {rtf("a\\bin4 {}\\}b"), "ab"},
        {rtf("{\\listtext 1.\\tab}item"), "1.\titem"},
        // Text after the document's group is not part of it.
        {rtf("in") + "out", "in"},
    };
    for (const auto &[input, text] : cases)
        EXPECT_EQ(RtfReader::read(input).plainText(), text) << input;
}

TEST(RtfReader, CharacterFormatting)
{
    const RichText doc =
        RtfReader::read(rtf("plain {\\b bold}{\\i italic}{\\ul under}{\\ulw word}{\\ul\\ulnone off}"
                            "{\\cf1 red}{\\cf2 green}{\\cf0 auto}{\\b\\cf9 none}{\\f1\\fs30 arial}{\\f7 unknown}"
                            "\\b\\i b{\\plain reset}\\b0 i\\i0 x"));
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto &runs = doc.paragraphs[0].runs;
    // Returns a copy of the first run whose text equals the argument. Adjacent runs with the same
    // formatting come out merged, so the underlined "under" and "word" are looked up as
    // "underword".
    auto run = [&runs](const std::string &text) {
        for (const RichTextRun &r : runs)
            if (r.text == text)
                return r;
        ADD_FAILURE() << "no run " << text;
        return RichTextRun();
    };
    const RichTextRun plain = run("plain ");
    EXPECT_EQ(plain.fontFace, "Times New Roman");  // the default font of the document
    // A size of 0 means that no \fs was given; \fs counts half points, so \fs30 below gives 15.
    EXPECT_EQ(plain.pointSize, 0);
    EXPECT_FALSE(plain.bold || plain.italic || plain.underline || plain.colour);
    EXPECT_TRUE(run("bold").bold);
    EXPECT_TRUE(run("italic").italic);
    EXPECT_TRUE(run("underword").underline);
    EXPECT_FALSE(run("off").underline);
    EXPECT_EQ(run("red").colour, (Colour{255, 0, 0}));
    EXPECT_EQ(run("green").colour, (Colour{0, 128, 0}));
    EXPECT_FALSE(run("auto").colour);
    // \cf0 is the table's auto entry and \cf9 lies past the table, so both leave the colour unset.
    EXPECT_FALSE(run("none").colour);
    EXPECT_EQ(run("arial").fontFace, "Arial");
    EXPECT_EQ(run("arial").pointSize, 15);
    EXPECT_EQ(run("unknown").fontFace, "");
    EXPECT_TRUE(run("b").bold && run("b").italic);
    EXPECT_FALSE(run("reset").bold || run("reset").italic);
    EXPECT_TRUE(run("i").italic && !run("i").bold);
    EXPECT_FALSE(run("x").italic);
}

TEST(RtfReader, FontAndColourTables)
{
    // Entries written without their own groups, names with escapes and alternates,
    // a colour table whose first entry is a colour.
    const RichText doc =
        RtfReader::read("{\\rtf1\\mac\\deff2{\\fonttbl\\f0\\fswiss Helvetica;\\f1\\fnil Gr\\'e6co{\\*\\falt G};"
                        "{\\f2{\\*\\panose 0000}scrivana;}}{\\colortbl\\red1\\green2\\blue3;;}"
                        "a{\\f0 b}{\\f1 c}{\\cf0 d}{\\cf1 e}}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    const auto &runs = doc.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_EQ(runs[0].fontFace, "scrivana");
    EXPECT_EQ(runs[1].fontFace, "Helvetica");
    EXPECT_EQ(runs[2].fontFace, "Gr\xC3\xA6"
                                "co");
    EXPECT_EQ(runs[3].colour, (Colour{1, 2, 3}));
    EXPECT_FALSE(runs[4].colour);
}

TEST(RtfReader, DocumentWithoutFontsUsesTheBoxDefaults)
{
    // With no font table and no \fs, a run has an empty face and size 0, meaning that nothing was
    // given.
    const RichText doc = RtfReader::read("{\\rtf1 Ave}");
    ASSERT_EQ(doc.paragraphs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[0].runs[0].fontFace, "");
    EXPECT_EQ(doc.paragraphs[0].runs[0].pointSize, 0);
}

TEST(RtfReader, ParagraphFormatting)
{
    // Indents and spacing are in twips. Paragraph settings carry across \par until \pard, and a
    // group's \ql is undone when the group closes, before the \par. A huge negative indent is
    // clamped to -maxTwips.
    const RichText doc = RtfReader::read(rtf("\\qc\\li720\\ri360\\fi-180\\sb120\\sa80 centred\\par "
                                             "still centred\\par "
                                             "\\pard left\\par "
                                             "\\qr right{\\ql group}\\par "
                                             "\\pard\\qj\\li-99999999 just\\par "
                                             "\\pard{\\fs40\\par}"));
    ASSERT_EQ(doc.paragraphs.size(), 6u);
    const RichTextParagraph &p = doc.paragraphs[0];
    EXPECT_EQ(p.alignment, Alignment::Centre);
    EXPECT_EQ(std::make_tuple(p.leftIndent, p.rightIndent, p.firstIndent, p.spaceBefore, p.spaceAfter),
              std::make_tuple(720, 360, -180, 120, 80));
    EXPECT_EQ(doc.paragraphs[1].alignment, Alignment::Centre);
    EXPECT_EQ(doc.paragraphs[2].alignment, Alignment::Left);
    EXPECT_EQ(doc.paragraphs[2].leftIndent, 0);
    // Paragraph formatting is the one in force at the paragraph's end.
    EXPECT_EQ(doc.paragraphs[3].alignment, Alignment::Right);
    EXPECT_EQ(doc.paragraphs[4].alignment, Alignment::Justify);
    EXPECT_EQ(doc.paragraphs[4].leftIndent, -RtfReader::maxTwips);
    // An empty paragraph keeps the size of its line.
    ASSERT_EQ(doc.paragraphs[5].runs.size(), 1u);
    EXPECT_EQ(doc.paragraphs[5].runs[0].text, "");
    EXPECT_EQ(doc.paragraphs[5].runs[0].pointSize, 20);
}

TEST(RtfReader, NotRtfIsPlainLatin1Text)
{
    // Only input that starts with a lower-case "{\rtf" at its first byte is read as RTF. Anything
    // else is Latin-1 text turned into UTF-8, with CRLF, CR and LF each ending a line and control
    // bytes other than tab dropped.
    const std::pair<std::string, std::string> cases[] = {
        {"R\xF6ma\r\nline two\rthree\n\nend", "R\xC3\xB6ma\nline two\nthree\n\nend"},
        {" {\\rtf1 not at the start}", " {\\rtf1 not at the start}"},
        {"{\\RTF1 upper case}", "{\\RTF1 upper case}"},
        {"tab\there\x01", "tab\there"},
        {"", ""},
    };
    for (const auto &[input, text] : cases) {
        const RichText doc = RtfReader::read(input);
        EXPECT_EQ(doc.plainText(), text);
        // Plain text carries no formatting in any run.
        for (const RichTextParagraph &p : doc.paragraphs)
            for (const RichTextRun &r : p.runs)
                EXPECT_TRUE(r.fontFace.empty() && r.pointSize == 0 && !r.bold && !r.colour);
    }
}

// RTF as LibreOffice Writer writes it (see tests/data/rtf/README).
TEST(RtfReader, FormattingWrittenByLibreOffice)
{
    // The fixture's title is centred, bold and 18 pt, with 140 twips of space after.
    const RichText doc = RtfReader::readFile(rtfData + "lo-formatting.rtf");
    ASSERT_EQ(doc.plainText(), "Prima decl\xC4\xABn\xC4\x81ti\xC5\x8D\n"
                               "Plain text, bold, italic, underlined, red and blue bold italic.\n"
                               "Indented: R\xC5\x8Dma, \xC4\xABnsula, \xC3\x84, \xC3\xBF \xE2\x80\x94 "
                               "\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC 5\n"
                               "mono right\n"
                               "N\xC5\x8Dm.\trosa\n"
                               "Gen.\trosae\n"
                               "after the table\nsecond line tabbed\n"
                               "Smile: \xF0\x9F\x98\x80 end");
    const RichTextParagraph &title = doc.paragraphs[0];
    EXPECT_EQ(title.alignment, Alignment::Centre);
    EXPECT_EQ(title.spaceAfter, 140);
    EXPECT_TRUE(title.runs[0].bold);
    EXPECT_EQ(title.runs[0].pointSize, 18);
    EXPECT_EQ(title.runs[0].fontFace, "Liberation Serif");

    const auto &runs = doc.paragraphs[1].runs;
    // Runs alternate between plain text and a formatted word, so the odd indexes hold bold,
    // italic, underlined, red and blue bold italic, and the last run has no colour.
    ASSERT_EQ(runs.size(), 11u);
    EXPECT_TRUE(runs[1].bold && !runs[1].italic);
    EXPECT_TRUE(runs[3].italic && !runs[3].bold);
    EXPECT_TRUE(runs[5].underline);
    EXPECT_EQ(runs[7].colour, (Colour{192, 0, 0}));
    EXPECT_TRUE(runs[9].bold && runs[9].italic);
    EXPECT_EQ(runs[9].colour, (Colour{0, 0, 255}));
    EXPECT_FALSE(runs[10].colour);

    EXPECT_EQ(doc.paragraphs[2].leftIndent, 1440);
    EXPECT_EQ(doc.paragraphs[3].alignment, Alignment::Right);
    EXPECT_EQ(doc.paragraphs[3].runs[0].fontFace, "DejaVu Sans Mono");
    EXPECT_EQ(doc.paragraphs[3].runs[0].pointSize, 10);
}

TEST(RtfReader, PicturesAndListsWrittenByLibreOffice)
{
    const RichText doc = RtfReader::readFile(rtfData + "lo-picture-list.rtf");
    EXPECT_EQ(doc.plainText(), "Before  after the picture.\n"
                               "\xE2\x80\xA2\tfirst item\n"
                               "\xE2\x80\xA2\tsecond item\n"
                               " 1.\tone\n"
                               " 2.\ttwo\n"
                               "Footnote-free end.");
    EXPECT_EQ(doc.paragraphs[1].leftIndent, 709);
    EXPECT_EQ(doc.paragraphs[1].firstIndent, -283);
}

TEST(RtfReader, PlainDocumentWrittenByLibreOffice)
{
    const RichText doc = RtfReader::readFile(rtfData + "lo-plain.rtf");
    ASSERT_EQ(doc.plainText(), "R\xC5\x8Dma in \xC4\xAAtali\xC4\x81 est.\nSecond line of plain text.\n\n"
                               "After a blank line.");
    // Checks the first run of every paragraph, the empty one included.
    for (const RichTextParagraph &p : doc.paragraphs) {
        EXPECT_EQ(p.runs[0].fontFace, "Liberation Mono");
        EXPECT_EQ(p.runs[0].pointSize, 10);
    }
}

// The course's own margin notes: the course face, bold, italic and a colour.
TEST(RtfReader, CourseMarginNote)
{
    const RichText doc =
        RtfReader::read("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 "
                        "scrivana;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
                        "{\\colortbl;\\red0\\green0\\blue0;\\red150\\green20\\blue20;}\r\n"
                        "\\viewkind4\\uc1\\pard\\sa80\\f0\\fs24\\cf1 \\b esse\\b0  \\i to be\\i0\\par\r\n"
                        "R\\'f6ma in \\'cftali\\'e4 \\cf2 est\\cf1 .\\par\r\n}\r\n");
    ASSERT_EQ(doc.plainText(), "esse to be\nR\xC3\xB6ma in \xC3\x8Ftali\xC3\xA4 est.");
    const auto &runs = doc.paragraphs[1].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].fontFace, "scrivana");
    EXPECT_EQ(runs[0].pointSize, 12);
    EXPECT_EQ(runs[0].colour, (Colour{0, 0, 0}));
    EXPECT_EQ(runs[1].colour, (Colour{150, 20, 20}));
    EXPECT_TRUE(doc.paragraphs[0].runs[0].bold);
    EXPECT_TRUE(doc.paragraphs[0].runs[2].italic);
}

TEST(RtfReader, HostileInputIsBounded)
{
    // Nesting far past the depth cap: the deep groups are skipped, the rest is read.
    const std::string deep = std::string(1000000, '{') + "deep" + std::string(1000000, '}');
    // The outer group of the document counts as depth 1, so maxDepth-1 extra braces stay within
    // the cap and are kept, while maxDepth extra braces go one level past it, and that group's
    // text is dropped.
    EXPECT_EQ(RtfReader::read(rtf("a" + deep + "b")).plainText(), "ab");
    EXPECT_EQ(RtfReader::read(rtf(std::string(RtfReader::maxDepth - 1, '{') + "kept")).plainText(), "kept");
    EXPECT_EQ(RtfReader::read(rtf(std::string(RtfReader::maxDepth, '{') + "lost")).plainText(), "");
    // Unbalanced and truncated files.
    EXPECT_EQ(RtfReader::read(rtf("}}}}a")).plainText(), "");
    EXPECT_EQ(RtfReader::read("{\\rtf1 {\\b cut").plainText(), "cut");
    EXPECT_EQ(RtfReader::read("{\\rtf1 a\\").plainText(), "a");
    EXPECT_EQ(RtfReader::read("{\\rtf1 a\\'4").plainText(), "a");
    // A \bin count beyond the input consumes everything to its end.
    EXPECT_EQ(RtfReader::read("{\\rtf1 a\\bin99999999999 b}").plainText(), "a");
    EXPECT_EQ(RtfReader::read("{\\rtf1 a\\u99999999999?b\\u-99999999?c}").plainText(), "a\xEF\xBF\xBD"
                                                                                       "b\xEF\xBF\xBD"
                                                                                       "c");
    // An over-long control word is dropped together with its parameter and delimiter, and reading
    // goes on with the text after it.
    EXPECT_EQ(RtfReader::read("{\\rtf1 \\" + std::string(100000, 'x') + "1 after}").plainText(), "after");

    // Sizes: text, paragraphs, runs, fonts and colours stop at their caps.
    std::string text(RtfReader::maxTextBytes + 1000, 'x');
    EXPECT_LE(RtfReader::read(rtf(text)).plainText().size(), RtfReader::maxTextBytes);
    std::string pars;
    for (size_t n = 0; n < RtfReader::maxParagraphs + 100; ++n)
        pars += "\\par";
    EXPECT_EQ(RtfReader::read(rtf(pars)).paragraphs.size(), RtfReader::maxParagraphs);
    std::string runs;
    // Switching bold off and on before each letter makes every letter its own run, which pushes
    // the count past maxRuns.
    for (size_t n = 0; n < RtfReader::maxRuns + 100; ++n)
        runs += n % 2 ? "\\b x" : "\\b0 x";
    const RichText manyRuns = RtfReader::read(rtf(runs));
    EXPECT_LE(manyRuns.paragraphs.at(0).runs.size(), RtfReader::maxRuns);
    std::string fonts = "{\\rtf1{\\fonttbl";
    for (int n = 0; n < 5000; ++n)
        fonts += "{\\f" + std::to_string(n) + " F;}";
    // Font 4999 is not in the stored table, so the font table holds fewer than 5000 entries and
    // the run falls back to an empty face.
    EXPECT_EQ(RtfReader::read(fonts + "}\\f4999 x}").paragraphs.at(0).runs.at(0).fontFace, "");
    // The first run's \fs99999999 is clamped to maxHalfPoints and reported in points, that is,
    // halved.
    EXPECT_EQ(RtfReader::read(rtf("{\\fs99999999 big}{\\fs-5 neg}")).paragraphs.at(0).runs.at(0).pointSize,
              RtfReader::maxHalfPoints / 2.0);
}

TEST(RtfReader, Files)
{
    TempCourse course("rtf-files");
    course.write("exmarg/note.rtf", rtf("from the file"));
    EXPECT_EQ(RtfReader::readFile(course.dir() + "/exmarg/note.rtf").plainText(), "from the file");
    // Only the first maxFileBytes are read.
    course.write("exmarg/big.txt", std::string(RtfReader::maxFileBytes, 'a') + "\r\nbeyond");
    EXPECT_EQ(RtfReader::readFile(course.dir() + "/exmarg/big.txt").plainText().size(), RtfReader::maxTextBytes);
    course.makeUnreadable("exmarg/dir.rtf");
    // A path that cannot be read as a file throws CourseError rather than yielding an empty
    // document.
    EXPECT_THROW(RtfReader::readFile(course.dir() + "/exmarg/dir.rtf"), CourseError);
}

}  // namespace
