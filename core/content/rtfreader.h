// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/richtext.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace calventa {

// Margin notes: RTF read into the rich-text model. A file that does not begin
// with "{\rtf" is plain Latin-1 text, one paragraph a line. Paragraph alignment,
// indents and spacing, font face and size, bold, italic, underline, colour, tabs,
// line breaks, \'hh bytes (Windows-1252) and \uN characters are kept; table cells
// become tab-separated lines; pictures, objects, style sheets, document info,
// headers, footers and other \* destinations are skipped.
class RtfReader
{
public:
    // Bounds that keep a hostile file from exhausting memory, stack or time; a
    // margin note is a few hundred characters. What lies beyond them is dropped.
    static constexpr std::size_t maxFileBytes = 32u << 20;  // pictures make RTF files large
    static constexpr int maxDepth = 200;  // deeper groups are skipped
    static constexpr std::size_t maxTextBytes = 16u << 10;  // UTF-8 text; the box lays out a long word in square time
    static constexpr std::size_t maxParagraphs = 10000;
    static constexpr std::size_t maxRuns = 50000;
    static constexpr std::size_t maxTableEntries = 1000;  // fonts, colours
    static constexpr int maxHalfPoints = 400;  // font sizes up to 200 points
    static constexpr int maxTwips = 31680;  // indents and spacing up to 22 inches

    static bool isRtf(const std::string &bytes);
    static RichText read(const std::string &bytes);
    static RichText plainText(const std::string &bytes);
    // Reads at most maxFileBytes; throws CourseError when the file exists but
    // can't be read.
    static RichText readFile(const std::string &path);

private:
    enum class Destination { Text, FontTable, ColourTable, Skip };

    struct State
    {
        Destination destination = Destination::Text;
        int font = -1;
        int halfPoints = 0;  // 0: no size given
        bool bold = false;
        bool italic = false;
        bool underline = false;
        bool hidden = false;
        int colour = -1;  // index into the colour table; -1: none given
        int skipAfterUnicode = 1;
        RichTextParagraph::Alignment alignment = RichTextParagraph::Alignment::Left;
        int leftIndent = 0;
        int rightIndent = 0;
        int firstIndent = 0;
        int spaceBefore = 0;
        int spaceAfter = 0;
    };

    struct ColourEntry
    {
        int red = 0;
        int green = 0;
        int blue = 0;
        bool given = false;
    };

    explicit RtfReader(const std::string &bytes);
    void parse();
    void openGroup();
    void closeGroup();
    void controlWord(const std::string &word, bool hasParameter, int parameter);
    void controlSymbol(char symbol);
    void character(char32_t c);
    void byte(unsigned char b);
    void unicode(int value);
    void skipBinary(long long count);
    void commitFont();
    void endParagraph();
    void pushParagraph();
    void endRow();
    void finishDocument();
    void appendText(const std::string &utf8);
    bool full() const;
    RichTextRun currentFormat() const;

    State &state() { return m_states.back(); }
    const State &state() const { return m_states.back(); }

    const std::string &m_bytes;
    std::size_t m_pos = 0;
    bool m_ended = false;
    std::vector<State> m_states;
    int m_skippedDepth = 0;  // groups opened past maxDepth and not yet closed
    int m_pendingSkip = 0;  // characters still to skip after a \uN
    char32_t m_highSurrogate = 0;
    int m_defaultFont = -1;
    std::map<int, std::string> m_fonts;
    int m_fontNumber = -1;  // the font table entry being read
    std::string m_fontName;
    std::vector<ColourEntry> m_colours;
    ColourEntry m_colour;
    RichText m_document;
    RichTextParagraph m_paragraph;
    std::size_t m_textBytes = 0;
    std::size_t m_runs = 0;
    bool m_full = false;  // the text cap was reached
};

}  // namespace calventa
