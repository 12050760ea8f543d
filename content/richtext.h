#pragma once

#include "content/colour.h"

#include <optional>
#include <string>
#include <vector>

// A small rich-text document: what the margin box shows.
struct RichTextRun
{
    std::string text;        // UTF-8
    std::string fontFace;    // empty: the box's default face
    double pointSize = 0;    // 0: the box's default size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Colour> colour;
};

struct RichTextParagraph
{
    enum class Alignment { Left, Centre, Right, Justify };
    Alignment alignment = Alignment::Left;
    int leftIndent = 0;   // twips
    int rightIndent = 0;  // twips
    int firstIndent = 0;  // twips
    std::vector<RichTextRun> runs;
};

struct RichText
{
    std::vector<RichTextParagraph> paragraphs;

    bool isEmpty() const { return paragraphs.empty(); }
    void clear() { paragraphs.clear(); }
};
