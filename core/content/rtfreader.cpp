// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/content/rtfreader.h"

#include "core/content/linereader.h"

#include <algorithm>
#include <set>

namespace calventa {

namespace {

// Windows-1252 at 0x80..0x9F; the five unassigned bytes stay as their Latin-1 code points.
// clang-format off
const char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t fromCp1252(unsigned char b)
{
    // Bytes 0x80 to 0x9F are looked up in the table; every other byte is already its own Latin-1
    // code point.
    return b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : b;
}

// Encodes one code point as UTF-8 in one to four bytes; for example 0x2014 gives E2 80 94 and 0xE9
// gives C3 A9.
std::string utf8(char32_t c)
{
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Groups whose content is not shown.
// clang-format off
const std::set<std::string> skippedDestinations = {
    "stylesheet", "info",     "pict",       "object",    "header",    "headerl",   "headerr",
    "headerf",    "footer",   "footerl",    "footerr",   "footerf",   "footnote",  "annotation",
    "atnid",      "atnauthor", "fldinst",   "xe",        "tc",        "txe",       "rxe",
    "template",   "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "themedata",
    "colorschememapping", "datastore", "latentstyles", "pgdsctbl", "shp", "shpinst", "shprslt",
    "nonshppict", "bkmkstart", "bkmkend", "pn",       "ftnsep",    "ftnsepc",   "aftnsep",
    "aftnsepc",   "file",     "filetbl",    "userprops", "docvar",    "xmlnstbl",  "mmathPr",
};
// clang-format on

const std::pair<const char *, char32_t> specialCharacters[] = {
    {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},  {"lquote", 0x2018},  {"rquote", 0x2019},
    {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
};
// clang-format on

template <typename T>
T clamped(long long value, T low, T high)
{
    // The value is clamped as a long long before the cast, so a parameter outside T's range lands
    // on a bound instead of wrapping.
    return static_cast<T>(std::clamp<long long>(value, low, high));
}

}  // namespace

bool RtfReader::isRtf(const std::string &bytes) { return bytes.compare(0, 5, "{\\rtf") == 0; }

RichText RtfReader::read(const std::string &bytes)
{
    // Anything that does not begin with the RTF header is read as plain text, one paragraph a
    // line.
    if (!isRtf(bytes))
        return plainText(bytes);
    // The reader keeps a reference to bytes, so it has to live only inside this call while the
    // string still exists.
    RtfReader reader(bytes);
    reader.parse();
    return std::move(reader.m_document);
}

// Each byte is taken as a Latin-1 code point, with no Windows-1252 table. Control bytes other than
// tab are dropped, so a line of "a\x01b" gives "ab".
RichText RtfReader::plainText(const std::string &bytes)
{
    RichText document;
    std::size_t textBytes = 0;
    for (const std::string &line : LineReader::split(bytes)) {
        // Once either cap is reached, no further lines are read; the line that hit the text cap
        // inside the inner loop is still kept, cut short.
        if (document.paragraphs.size() >= maxParagraphs || textBytes >= maxTextBytes)
            break;
        RichTextRun run;
        for (unsigned char c : line) {
            if (c != '\t' && c < 0x20)
                continue;
            const std::string character = utf8(c);
            // A character that would pass the text cap is dropped whole, so a two-byte character
            // is never split.
            if (textBytes + character.size() > maxTextBytes)
                break;
            run.text += character;
            textBytes += character.size();
        }
        RichTextParagraph paragraph;
        paragraph.runs.push_back(std::move(run));
        document.paragraphs.push_back(std::move(paragraph));
    }
    return document;
}

RichText RtfReader::readFile(const std::string &path) { return read(LineReader::readFile(path, maxFileBytes)); }

// The base state pushed here stays at the bottom of the stack, so state() always has an element;
// closeGroup refuses to pop it.
RtfReader::RtfReader(const std::string &bytes) : m_bytes(bytes) { m_states.emplace_back(); }

// Parsing stops at whichever comes first: the text cap, the paragraph cap or the run cap.
bool RtfReader::full() const { return m_full || m_document.paragraphs.size() >= maxParagraphs || m_runs >= maxRuns; }

void RtfReader::parse()
{
    const std::size_t size = m_bytes.size();
    // The loop also ends when the document's outermost group closes, which sets m_ended, so bytes
    // after the final brace are not read.
    while (m_pos < size && !m_ended && !full()) {
        const char c = m_bytes[m_pos++];
        if (c == '{') {
            openGroup();
        } else if (c == '}') {
            closeGroup();
        } else if (c == '\\') {
            // A backslash as the very last byte ends parsing.
            if (m_pos >= size)
                break;
            const char d = m_bytes[m_pos];
            if (isLetter(d)) {
                // Every letter of the word is consumed, but only the first 32 are kept, so an
                // absurdly long word cannot grow the string without bound.
                std::string word;
                while (m_pos < size && isLetter(m_bytes[m_pos])) {
                    if (word.size() < 32)
                        word += m_bytes[m_pos];
                    ++m_pos;
                }
                bool hasParameter = false;
                bool negative = false;
                long long parameter = 0;
                // A minus sign counts only when a digit follows it, so in "\li-x" the '-' stays as
                // text.
                if (m_pos + 1 < size && m_bytes[m_pos] == '-' && isDigit(m_bytes[m_pos + 1])) {
                    negative = true;
                    ++m_pos;
                }
                while (m_pos < size && isDigit(m_bytes[m_pos])) {
                    hasParameter = true;
                    // The running value is held at 2^40 so that long digit strings cannot overflow
                    // before the final clamp to int.
                    parameter = std::min<long long>(parameter * 10 + (m_bytes[m_pos] - '0'), 1LL << 40);
                    ++m_pos;
                }
                // One space after a control word is its delimiter and is not text. For example,
                // "\fs24 x" gives word fs, parameter 24, then the text "x".
                if (m_pos < size && m_bytes[m_pos] == ' ')
                    ++m_pos;
                controlWord(word, hasParameter,
                            clamped<int>(negative ? -parameter : parameter, -2147483647, 2147483647));
            } else if (d == '\'') {
                ++m_pos;
                // Two hex digits; a broken escape drops the digits it has.
                int value = 0;
                int digits = 0;
                for (; digits < 2 && m_pos < size && hexValue(m_bytes[m_pos]) >= 0; ++digits)
                    value = value * 16 + hexValue(m_bytes[m_pos++]);
                if (digits == 2)
                    byte(static_cast<unsigned char>(value));
            } else {
                ++m_pos;
                controlSymbol(d);
            }
        } else if (c == '\t') {
            byte(static_cast<unsigned char>(c));
        } else if (static_cast<unsigned char>(c) >= 0x20) {
            byte(static_cast<unsigned char>(c));
        }
        // Line ends and other control bytes in the file carry no text.
    }
    if (!m_ended)
        finishDocument();
}

void RtfReader::openGroup()
{
    m_pendingSkip = 0;
    // Past maxDepth, only the count is kept and no state is copied. The skipped groups are unwound
    // by that count in closeGroup.
    if (m_skippedDepth > 0 || static_cast<int>(m_states.size()) > maxDepth) {
        ++m_skippedDepth;
        return;
    }
    // Each group starts as a copy of its parent's formatting, so changes made inside the group are
    // undone when it closes.
    m_states.push_back(m_states.back());
}

void RtfReader::closeGroup()
{
    m_pendingSkip = 0;
    if (m_skippedDepth > 0) {
        --m_skippedDepth;
        return;
    }
    // A stray closing brace at the bottom of the stack is ignored.
    if (m_states.size() <= 1)
        return;
    // The last font entry may lack its ';', so closing the font-table group commits whatever name
    // was gathered.
    if (state().destination == Destination::FontTable)
        commitFont();
    // Two states remain only when the document's own brace closes: the base state plus the group
    // opened by "{\rtf".
    if (m_states.size() == 2) {
        // The document's own group ends; whatever follows it is not part of the document.
        finishDocument();
        m_ended = true;
    }
    m_states.pop_back();
}

void RtfReader::controlWord(const std::string &word, bool hasParameter, int parameter)
{
    // \bin is handled before any skipping so that its binary bytes are always jumped over;
    // otherwise a brace inside the data would upset the group count.
    if (word == "bin") {
        // Binary data counts as one character after \uN and is never text.
        if (m_pendingSkip > 0)
            --m_pendingSkip;
        skipBinary(hasParameter ? parameter : 0);
        return;
    }
    if (m_skippedDepth > 0)
        return;
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return;
    }
    State &s = state();
    if (s.destination == Destination::Skip)
        return;
    // A known unshown destination turns the whole current group into Skip. Its nested groups
    // inherit Skip from the copied state.
    if (skippedDestinations.count(word)) {
        s.destination = Destination::Skip;
        return;
    }
    // Inside the font table, only \f matters. It commits the previous entry and starts a new one;
    // other words such as \fswiss are ignored.
    if (s.destination == Destination::FontTable) {
        if (word == "f") {
            commitFont();
            m_fontNumber = parameter;
        }
        return;
    }
    // Components accumulate until ';' pushes the entry. In "{\colortbl;\red255\green0\blue0;}"
    // entry 0 has no colour given and entry 1 is red, so \cf0 keeps the box's colour.
    if (s.destination == Destination::ColourTable) {
        const int value = clamped<int>(parameter, 0, 255);
        if (word == "red")
            m_colour.red = value, m_colour.given = true;
        else if (word == "green")
            m_colour.green = value, m_colour.given = true;
        else if (word == "blue")
            m_colour.blue = value, m_colour.given = true;
        return;
    }

    // A bare word or a nonzero parameter switches on: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = !hasParameter || parameter != 0;
    if (word == "fonttbl") {
        s.destination = Destination::FontTable;
        m_fontNumber = -1;
        m_fontName.clear();
    } else if (word == "colortbl") {
        s.destination = Destination::ColourTable;
        m_colour = {};
    } else if (word == "deff") {
        m_defaultFont = parameter;
    } else if (word == "par" || word == "sect" || word == "page") {
        endParagraph();
    } else if (word == "line") {
        appendText("\n");
    } else if (word == "tab" || word == "cell" || word == "nestcell") {
        appendText("\t");
    } else if (word == "row" || word == "nestrow") {
        endRow();
    } else if (word == "pard") {
        s.alignment = RichTextParagraph::Alignment::Left;
        s.leftIndent = s.rightIndent = s.firstIndent = s.spaceBefore = s.spaceAfter = 0;
    } else if (word == "plain") {
        s.font = -1;
        s.halfPoints = 0;
        s.bold = s.italic = s.underline = s.hidden = false;
        s.colour = -1;
    } else if (word == "ql") {
        s.alignment = RichTextParagraph::Alignment::Left;
    } else if (word == "qc") {
        s.alignment = RichTextParagraph::Alignment::Centre;
    } else if (word == "qr") {
        s.alignment = RichTextParagraph::Alignment::Right;
    } else if (word == "qj" || word == "qd") {
        s.alignment = RichTextParagraph::Alignment::Justify;
    } else if (word == "li" || word == "lin") {
        s.leftIndent = clamped<int>(parameter, -maxTwips, maxTwips);
    } else if (word == "ri" || word == "rin") {
        s.rightIndent = clamped<int>(parameter, -maxTwips, maxTwips);
    } else if (word == "fi") {
        s.firstIndent = clamped<int>(parameter, -maxTwips, maxTwips);
    } else if (word == "sb") {
        s.spaceBefore = clamped<int>(parameter, 0, maxTwips);
    } else if (word == "sa") {
        s.spaceAfter = clamped<int>(parameter, 0, maxTwips);
    } else if (word == "b") {
        s.bold = on;
    } else if (word == "i") {
        s.italic = on;
    } else if (word == "ulnone") {
        s.underline = false;
    } else if (word == "ul") {
        s.underline = on;
    } else if (word.compare(0, 2, "ul") == 0 && word != "ulc") {
        s.underline = true;  // dotted, double, wave, word ... underlines
    } else if (word == "v") {
        s.hidden = on;
    } else if (word == "f") {
        s.font = parameter;
    } else if (word == "fs") {
        // Half-points: \fs24 is 12 points and \fs1 becomes 2. Zero or a negative value falls back
        // to the box's default size.
        s.halfPoints = parameter <= 0 ? 0 : clamped<int>(parameter, 2, maxHalfPoints);
    } else if (word == "cf") {
        s.colour = parameter;
    } else if (word == "uc") {
        s.skipAfterUnicode = clamped<int>(parameter, 0, 16);
    } else if (word == "u") {
        unicode(parameter);
        m_pendingSkip = s.skipAfterUnicode;
    } else {
        // Unknown control words match none of the names and are ignored.
        for (const auto &[name, c] : specialCharacters) {
            if (word == name) {
                character(c);
                break;
            }
        }
    }
}

void RtfReader::controlSymbol(char symbol)
{
    if (m_skippedDepth > 0)
        return;
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return;
    }
    switch (symbol) {
    case '*':
        // Destinations marked so may be ignored by a reader that does not know them.
        state().destination = Destination::Skip;
        break;
    case '\\':
    case '{':
    // Escaped braces and backslashes are ordinary characters.
    case '}': character(static_cast<unsigned char>(symbol)); break;
    case '~': character(0x00A0); break;
    case '_': character(0x2011); break;
    // A backslash followed by a line end acts like \par.
    case '\r':
    case '\n':
        if (state().destination == Destination::Text)
            endParagraph();
        break;
    case '\t': character('\t'); break;
    default: break;  // optional hyphen, index and formula marks
    }
}

void RtfReader::byte(unsigned char b)
{
    if (m_skippedDepth > 0)
        return;
    // A pending skip counts raw characters and \'hh escapes alike, one each.
    if (m_pendingSkip > 0) {
        --m_pendingSkip;
        return;
    }
    character(fromCp1252(b));
}

void RtfReader::unicode(int value)
{
    // The parameter is a signed 16-bit number: characters above 32767 are written negative.
    const char32_t c = static_cast<char32_t>(value < 0 ? value + 65536 : value);
    // Values below -32768 or above 0xFFFF are outside the signed 16-bit range and become U+FFFD.
    if (value < -32768 || c > 0xFFFF) {
        m_highSurrogate = 0;
        character(0xFFFD);
    } else if (c >= 0xD800 && c < 0xDC00) {
        // A high surrogate emits nothing; it waits for the low one that follows.
        m_highSurrogate = c;
    } else if (c >= 0xDC00 && c < 0xE000) {
        character(m_highSurrogate ? 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (c - 0xDC00) : 0xFFFD);
        m_highSurrogate = 0;
    } else {
        m_highSurrogate = 0;
        character(c);
    }
}

void RtfReader::character(char32_t c)
{
    switch (state().destination) {
    case Destination::Text: appendText(utf8(c)); break;
    case Destination::FontTable:
        // In the font and colour tables, ';' ends an entry instead of being text.
        if (c == ';')
            commitFont();
        else if (m_fontName.size() < 256)
            m_fontName += utf8(c);
        break;
    case Destination::ColourTable:
        if (c == ';') {
            if (m_colours.size() < maxTableEntries)
                m_colours.push_back(m_colour);
            m_colour = {};
        }
        break;
    case Destination::Skip: break;
    }
}

void RtfReader::skipBinary(long long count)
{
    // The skip is limited to the bytes left, so m_pos never passes the end of the input.
    if (count > 0)
        m_pos += static_cast<std::size_t>(std::min<long long>(count, static_cast<long long>(m_bytes.size() - m_pos)));
}

void RtfReader::commitFont()
{
    // Spaces are trimmed at both ends, so "Arial ;" stores "Arial". An entry with no number, or a
    // blank name, stores nothing.
    const auto end = m_fontName.find_last_not_of(' ');
    const std::string name = end == std::string::npos ? std::string() : m_fontName.substr(0, end + 1);
    const auto begin = name.find_first_not_of(' ');
    // Once the table holds maxTableEntries fonts, only numbers already present can be overwritten.
    if (m_fontNumber >= 0 && begin != std::string::npos &&
        (m_fonts.size() < maxTableEntries || m_fonts.count(m_fontNumber)))
        m_fonts[m_fontNumber] = name.substr(begin);
    m_fontName.clear();
}

RichTextRun RtfReader::currentFormat() const
{
    const State &s = state();
    RichTextRun run;
    // With no \f in the current state, the \deff font is used. A number missing from the table
    // leaves the face empty, which means the box's default.
    const auto font = m_fonts.find(s.font >= 0 ? s.font : m_defaultFont);
    if (font != m_fonts.end())
        run.fontFace = font->second;
    run.pointSize = s.halfPoints / 2.0;
    run.bold = s.bold;
    run.italic = s.italic;
    run.underline = s.underline;
    // A colour is set only when \cf names an entry inside the table that had a component given;
    // otherwise the box's colour applies.
    if (s.colour >= 0 && static_cast<std::size_t>(s.colour) < m_colours.size() &&
        m_colours[static_cast<std::size_t>(s.colour)].given) {
        const ColourEntry &c = m_colours[static_cast<std::size_t>(s.colour)];
        run.colour = Colour{static_cast<std::uint8_t>(c.red), static_cast<std::uint8_t>(c.green),
                            static_cast<std::uint8_t>(c.blue)};
    }
    return run;
}

void RtfReader::appendText(const std::string &text)
{
    // Hidden (\v) text and text outside the Text destination are dropped. Passing the text cap
    // sets m_full, which stops parse.
    if (state().destination != Destination::Text || state().hidden || full())
        return;
    if (m_textBytes + text.size() > maxTextBytes) {
        m_full = true;
        return;
    }
    RichTextRun format = currentFormat();
    // Text is appended to the last run while the format stays the same; a change of format opens a
    // new run and counts it against maxRuns.
    if (m_paragraph.runs.empty() || !m_paragraph.runs.back().sameFormat(format)) {
        m_paragraph.runs.push_back(std::move(format));
        ++m_runs;
    }
    m_paragraph.runs.back().text += text;
    m_textBytes += text.size();
}

void RtfReader::endParagraph()
{
    if (state().destination == Destination::Text)
        pushParagraph();
}

void RtfReader::pushParagraph()
{
    if (m_document.paragraphs.size() >= maxParagraphs)
        return;
    const State &s = state();
    // The paragraph takes the alignment and indents in force when it ends, not those in force when
    // it began.
    m_paragraph.alignment = s.alignment;
    m_paragraph.leftIndent = s.leftIndent;
    m_paragraph.rightIndent = s.rightIndent;
    m_paragraph.firstIndent = s.firstIndent;
    m_paragraph.spaceBefore = s.spaceBefore;
    m_paragraph.spaceAfter = s.spaceAfter;
    if (m_paragraph.runs.empty()) {
        // An empty line keeps the height of its font.
        m_paragraph.runs.push_back(currentFormat());
        ++m_runs;
    }
    m_document.paragraphs.push_back(std::move(m_paragraph));
    m_paragraph = {};
}

void RtfReader::endRow()
{
    // Each \cell adds a tab, so the one after a row's last cell is removed: "a\cell b\cell\row"
    // gives "a\tb".
    if (!m_paragraph.runs.empty()) {
        std::string &last = m_paragraph.runs.back().text;
        if (!last.empty() && last.back() == '\t')
            last.pop_back();
    }
    endParagraph();
}

void RtfReader::finishDocument()
{
    // A last paragraph without its \par still shows, if it has text.
    if (!m_paragraph.text().empty())
        pushParagraph();
}

}  // namespace calventa
