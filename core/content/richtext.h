// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/content/colour.h"

#include <optional>
#include <string>
#include <vector>

namespace calventa {

// A small rich-text document: what the margin box shows.
struct RichTextRun
{
    // UTF-8. '\t' is a tab, '\n' a line break inside the paragraph. An empty run
    // gives an empty paragraph the format of its line.
    std::string text;
    std::string fontFace;  // empty: the box's default face
    double pointSize = 0;  // 0: the box's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Colour> colour;  // none: the box's text colour

    bool sameFormat(const RichTextRun &o) const
    {
        return fontFace == o.fontFace && pointSize == o.pointSize && bold == o.bold && italic == o.italic &&
               underline == o.underline && colour == o.colour;
    }
    friend bool operator==(const RichTextRun &a, const RichTextRun &b) { return a.text == b.text && a.sameFormat(b); }
    friend bool operator!=(const RichTextRun &a, const RichTextRun &b) { return !(a == b); }
};

struct RichTextParagraph
{
    enum class Alignment { Left, Centre, Right, Justify };
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;  // twips
    int rightIndent = 0;  // twips
    int firstIndent = 0;  // twips, relative to the left indent
    int spaceBefore = 0;  // twips
    int spaceAfter = 0;  // twips
    std::vector<RichTextRun> runs;

    std::string text() const
    {
        std::string all;
        for (const RichTextRun &run : runs)
            all += run.text;
        return all;
    }
    friend bool operator==(const RichTextParagraph &a, const RichTextParagraph &b)
    {
        return a.alignment == b.alignment && a.leftIndent == b.leftIndent && a.rightIndent == b.rightIndent &&
               a.firstIndent == b.firstIndent && a.spaceBefore == b.spaceBefore && a.spaceAfter == b.spaceAfter &&
               a.runs == b.runs;
    }
    friend bool operator!=(const RichTextParagraph &a, const RichTextParagraph &b) { return !(a == b); }
};

struct RichText
{
    std::vector<RichTextParagraph> paragraphs;

    bool isEmpty() const { return paragraphs.empty(); }
    void clear() { paragraphs.clear(); }

    // The paragraphs' text joined by '\n', for tests and plain views.
    std::string plainText() const
    {
        std::string all;
        for (size_t i = 0; i < paragraphs.size(); ++i)
            all += (i ? "\n" : "") + paragraphs[i].text();
        return all;
    }
    friend bool operator==(const RichText &a, const RichText &b) { return a.paragraphs == b.paragraphs; }
    friend bool operator!=(const RichText &a, const RichText &b) { return !(a == b); }
};

}  // namespace calventa
