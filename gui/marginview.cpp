// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/marginview.h"

#include "platform/coursefont.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include <algorithm>

namespace calventa {

namespace {

// A run is in the course face when it names no face or names CourseFont::family in any letter
// case.
bool inCourseFace(const RichTextRun &run)
{
    return run.fontFace.empty() ||
           QString::fromStdString(run.fontFace).compare(QLatin1String(CourseFont::family), Qt::CaseInsensitive) == 0;
}

// The course's long vowels are Latin-1 letters; text in the course face is shown
// as course text is everywhere, macron letters standing in when the face is missing.
QString runText(const RichTextRun &run)
{
    // Newlines become Unicode line separators, so a break inside a run stays within its paragraph
    // instead of starting a new block.
    QString text = QString::fromStdString(run.text);
    text.replace(QLatin1Char('\n'), QChar(QChar::LineSeparator));
    if (!inCourseFace(run))
        return text;
    QString shown;
    std::string latin;
    // Gathers stretches of characters up to U+00FF as Latin-1 bytes and passes each to
    // CourseFont::display; any higher character is copied as it is between them. For "ab→c", "ab"
    // and "c" are converted and the arrow passes unchanged.
    for (const QChar c : text) {
        if (c.unicode() <= 0xFF) {
            latin += static_cast<char>(c.unicode());
            continue;
        }
        shown += CourseFont::display(latin);
        latin.clear();
        shown += c;
    }
    return shown + CourseFont::display(latin);
}

QTextCharFormat charFormat(const RichTextRun &run)
{
    QTextCharFormat format;
    // FontPropertiesAll makes the run's font replace every inherited property, not only those set
    // explicitly.
    format.setFont(MarginView::runFont(run), QTextCharFormat::FontPropertiesAll);
    format.setFontUnderline(run.underline);
    // A run without a colour keeps the default text colour.
    if (run.colour)
        format.setForeground(QColor(run.colour->red, run.colour->green, run.colour->blue));
    return format;
}

QTextBlockFormat blockFormat(const RichTextParagraph &paragraph, int boxWidth)
{
    // Twips to pixels at 96 pixels per inch; an indent never takes more than half the box.
    const auto pixels = [boxWidth](int twips) { return std::clamp(twips / 15.0, 0.0, boxWidth / 2.0); };
    QTextBlockFormat format;
    switch (paragraph.alignment) {
    case RichTextParagraph::Alignment::Left: format.setAlignment(Qt::AlignLeft); break;
    case RichTextParagraph::Alignment::Centre: format.setAlignment(Qt::AlignHCenter); break;
    case RichTextParagraph::Alignment::Right: format.setAlignment(Qt::AlignRight); break;
    case RichTextParagraph::Alignment::Justify: format.setAlignment(Qt::AlignJustify); break;
    }
    const double left = pixels(paragraph.leftIndent);
    format.setLeftMargin(left);
    format.setRightMargin(pixels(paragraph.rightIndent));
    // A hanging first line reaches back at most to the box's edge.
    format.setTextIndent(std::clamp(paragraph.firstIndent / 15.0, -left, boxWidth / 2.0));
    format.setTopMargin(pixels(paragraph.spaceBefore));
    format.setBottomMargin(pixels(paragraph.spaceAfter));
    return format;
}

}  // namespace

MarginView::MarginView(QTextEdit *box) : m_box(box) {}

bool MarginView::show(const RichText &note)
{
    // The first call always renders, even an empty note, because m_rendered starts false;
    // afterwards an equal note leaves the box untouched.
    if (m_rendered && note == m_shown)
        return false;
    render(m_box, note);
    // The note is recorded only after render returns, so if rendering throws, the next call tries
    // again.
    m_shown = note;
    m_rendered = true;
    return true;
}

QFont MarginView::runFont(const RichTextRun &run)
{
    QFont font;
    if (inCourseFace(run)) {
        font = CourseFont::font(20, run.bold);
    } else {
        font.setFamilies({QString::fromStdString(run.fontFace)});
        font.setBold(run.bold);
    }
    // A point size of zero or less falls back to defaultPointSize, overriding the 20 passed to
    // CourseFont above.
    font.setPointSizeF(run.pointSize > 0 ? run.pointSize : defaultPointSize);
    font.setItalic(run.italic);
    font.setUnderline(run.underline);
    return font;
}

void MarginView::render(QTextEdit *box, const RichText &note)
{
    // The box is cleared before the empty check, so an empty note leaves it blank.
    box->clear();
    if (note.isEmpty())
        return;
    // A default-constructed run gives the document's base font: the course face at the default
    // size.
    box->document()->setDefaultFont(runFont(RichTextRun()));
    QTextCursor cursor(box->document());
    cursor.beginEditBlock();
    bool first = true;
    for (const RichTextParagraph &paragraph : note.paragraphs) {
        const QTextBlockFormat format = blockFormat(paragraph, box->width());
        // The block takes its first run's format, so an empty paragraph still gets that run's line
        // height.
        const QTextCharFormat lineFormat = charFormat(paragraph.runs.empty() ? RichTextRun() : paragraph.runs.front());
        // The first paragraph reuses the block the cleared document already has; later ones insert
        // a new block, so no blank line leads the note.
        if (first) {
            cursor.setBlockFormat(format);
            cursor.setBlockCharFormat(lineFormat);
            first = false;
        } else {
            cursor.insertBlock(format, lineFormat);
        }
        for (const RichTextRun &run : paragraph.runs) {
            // Runs with empty text are skipped; only their format could have mattered.
            if (!run.text.empty())
                cursor.insertText(runText(run), charFormat(run));
        }
    }
    cursor.endEditBlock();
    // Scrolls back to the top of the note after the insertions moved the cursor to its end.
    box->moveCursor(QTextCursor::Start);
}

}  // namespace calventa
