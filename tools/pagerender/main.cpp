// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the course's reference pages: each page source (UTF-8 text with a
// little markup) becomes a 24-bit BMP drawn in the course font.
//
//   pagerender FONT.ttf OUTDIR SOURCE.txt...
//
// Markup, one element per line:
//   = Title              the page title, large and dark red
//   == Heading           a section heading
//   | a | b | c          a table row; neighbouring rows form one table
//   |! a | b | c         a header row (bold, ruled below)
//   > text               a small grey note
//   (empty line)         a little vertical space
//   anything else        a paragraph, wrapped to the page width
//   width: N             (first line only) the page width in pixels, 640 by default
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Colours and pixel sizes shared by every page: margin is left above, below and on each side of
// the page, and cellPadding inside each table cell.
const QColor titleColour(128, 0, 0);
const QColor headingColour(0, 64, 128);
const QColor ruleColour(170, 150, 120);
const QColor noteColour(100, 100, 100);
const QColor stripeColour(247, 242, 230);
const int margin = 24;
const int cellPadding = 8;

// One element per source line, except Table, which gathers a run of neighbouring '|' lines. Its
// rows and headerRows are parallel, one entry per row. Only the other kinds use text.
struct Element
{
    enum Kind { Title, Heading, Paragraph, Note, Space, Table } kind;
    QString text;
    std::vector<QStringList> rows;  // Table only
    std::vector<bool> headerRows;  // Table only
};

// Drops the leading "|" or "|!" and at most one trailing "|", then splits on the remaining bars
// and trims each cell. For example, "|! a | b |" gives header true and the cells "a" and "b". A
// bare "|" gives one empty cell.
QStringList splitRow(QString line, bool *header)
{
    *header = line.startsWith(QLatin1String("|!"));
    line = line.mid(*header ? 2 : 1);
    if (line.endsWith(QLatin1Char('|')))
        line.chop(1);
    QStringList cells = line.split(QLatin1Char('|'));
    for (QString &cell : cells)
        cell = cell.trimmed();
    return cells;
}

// Lines are trimmed before matching, so indentation never changes an element's kind. "==" must be
// tested before "=", or every heading would become a title. A "width:" line counts only as the
// first line; anywhere else it is a paragraph.
std::vector<Element> parse(const QStringList &lines, int *width)
{
    std::vector<Element> elements;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (i == 0 && line.startsWith(QLatin1String("width:"))) {
            *width = line.mid(6).trimmed().toInt();
            continue;
        }
        if (line.startsWith(QLatin1Char('|'))) {
            // A row joins the previous element only when that element is a table. Any other line
            // in between, even an empty one, starts a new table, and the stripe count starts over
            // with it.
            if (elements.empty() || elements.back().kind != Element::Table)
                elements.push_back({Element::Table, {}, {}, {}});
            bool header = false;
            elements.back().rows.push_back(splitRow(line, &header));
            elements.back().headerRows.push_back(header);
        } else if (line.startsWith(QLatin1String("=="))) {
            elements.push_back({Element::Heading, line.mid(2).trimmed(), {}, {}});
        } else if (line.startsWith(QLatin1Char('='))) {
            elements.push_back({Element::Title, line.mid(1).trimmed(), {}, {}});
        } else if (line.startsWith(QLatin1Char('>'))) {
            elements.push_back({Element::Note, line.mid(1).trimmed(), {}, {}});
        } else if (line.isEmpty()) {
            elements.push_back({Element::Space, {}, {}, {}});
        } else {
            elements.push_back({Element::Paragraph, line, {}, {}});
        }
    }
    return elements;
}

class PagePainter
{
public:
    // Sizes are in pixels, not points, so a page's layout depends only on these numbers and the
    // font. The bold font is the body font made bold and is used for header rows.
    PagePainter(const QString &family, int width) : m_width(width)
    {
        m_body = QFont(family);
        m_body.setPixelSize(19);
        m_bold = m_body;
        m_bold.setBold(true);
        m_title = QFont(family);
        m_title.setPixelSize(30);
        m_heading = QFont(family);
        m_heading.setPixelSize(23);
        m_note = QFont(family);
        m_note.setPixelSize(16);
    }

    // The width the widest table needs, margins included.
    int neededWidth(const std::vector<Element> &elements) const
    {
        // Gives 0 when the page has no table, so the std::max in renderPage keeps the requested
        // width.
        int widest = 0;
        for (const Element &e : elements) {
            if (e.kind != Element::Table)
                continue;
            int total = 0;
            for (int w : columnWidths(e))
                total += w;
            widest = std::max(widest, total + 2 * margin);
        }
        return widest;
    }

    // Lays the page out; paints only when a painter is given, so the same
    // code first measures the height and then draws.
    int run(const std::vector<Element> &elements, QPainter *p)
    {
        // y runs down the page, and the fixed additions after each kind are the gaps between
        // elements. The measuring pass and the painting pass must end at the same y. This holds
        // because both take the same path and only the drawing calls depend on p.
        int y = margin;
        for (const Element &e : elements) {
            switch (e.kind) {
            case Element::Title:
                y = text(p, e.text, m_title, titleColour, y, Qt::AlignHCenter) + 4;
                if (p) {
                    p->setPen(QPen(titleColour, 2));
                    p->drawLine(margin, y, m_width - margin, y);
                }
                y += 12;
                break;
            case Element::Heading: y = text(p, e.text, m_heading, headingColour, y + 6, Qt::AlignLeft) + 4; break;
            case Element::Paragraph: y = text(p, e.text, m_body, Qt::black, y, Qt::AlignLeft) + 4; break;
            case Element::Note: y = text(p, e.text, m_note, noteColour, y, Qt::AlignLeft) + 2; break;
            case Element::Space: y += 10; break;
            case Element::Table: y = table(p, e, y) + 8; break;
            }
        }
        return y + margin;
    }

private:
    // The box is 10000 pixels tall so that wrapping never clips. The height comes from
    // boundingRect with the same flags drawText uses, so the measured text and the painted text
    // match. Returns the text's bottom edge.
    int text(QPainter *p, const QString &s, const QFont &font, const QColor &colour, int y, Qt::Alignment align)
    {
        const QRect box(margin, y, m_width - 2 * margin, 10000);
        const int flags = int(align) | Qt::TextWordWrap;
        const QRect used = QFontMetrics(font).boundingRect(box, flags, s);
        if (p) {
            p->setFont(font);
            p->setPen(colour);
            p->drawText(box, flags, s);
        }
        return y + used.height();
    }

    // Columns as wide as their widest cell.
    std::vector<int> columnWidths(const Element &e) const
    {
        // The number of columns is that of the longest row. Shorter rows simply leave their last
        // columns empty. Header cells are measured in bold because bold text is wider.
        int columns = 0;
        for (const QStringList &row : e.rows)
            columns = std::max(columns, int(row.size()));
        std::vector<int> widths(columns, 0);
        for (size_t r = 0; r < e.rows.size(); ++r) {
            const QFontMetrics fm(e.headerRows[r] ? m_bold : m_body);
            for (int c = 0; c < int(e.rows[r].size()); ++c)
                widths[c] = std::max(widths[c], fm.horizontalAdvance(e.rows[r][c]) + 2 * cellPadding);
        }
        return widths;
    }

    int table(QPainter *p, const Element &e, int y)
    {
        // Spare width goes to the last column.
        std::vector<int> widths = columnWidths(e);
        const int columns = int(widths.size());
        int total = 0;
        for (int w : widths)
            total += w;
        // For example, a 640-pixel page leaves 592 pixels. Columns of 100 and 150 then give the
        // last column 442, so stripes and rules span the whole width.
        const int available = m_width - 2 * margin;
        if (total < available && columns > 0)
            widths[columns - 1] += available - total;
        if (total > available)
            std::fprintf(stderr, "pagerender: a table is %d px wide, wider than the page's %d\n", total, available);

        // Every row is one line of the body font plus 6 pixels. Cells never wrap.
        const int rowHeight = QFontMetrics(m_body).height() + 6;
        for (size_t r = 0; r < e.rows.size(); ++r) {
            const bool header = e.headerRows[r];
            if (p) {
                // Header rows are never striped. The parity counts every row of the table, headers
                // included: with a header at r = 0, r = 1 is striped and r = 2 is plain.
                if (!header && r % 2 == 1)
                    p->fillRect(margin, y, available, rowHeight, stripeColour);
                p->setFont(header ? m_bold : m_body);
                p->setPen(header ? headingColour : QColor(Qt::black));
                int x = margin;
                for (int c = 0; c < int(e.rows[r].size()); ++c) {
                    // The cell's text starts cellPadding in, and its box is narrowed by the same
                    // amount, so the other padding stays free on the right.
                    p->drawText(QRect(x + cellPadding, y, widths[c] - cellPadding, rowHeight),
                                Qt::AlignLeft | Qt::AlignVCenter, e.rows[r][c]);
                    x += widths[c];
                }
                if (header) {
                    p->setPen(QPen(ruleColour, 1));
                    // The rule lies on the row's last pixel line, inside the row's height.
                    p->drawLine(margin, y + rowHeight - 1, margin + available, y + rowHeight - 1);
                }
            }
            y += rowHeight;
        }
        return y;
    }

    int m_width;
    QFont m_body, m_bold, m_title, m_heading, m_note;
};

// Returns false after printing a reason when the source cannot be read or the image cannot be
// written. The output name keeps all but the last suffix, so "tables.v2.txt" becomes
// "tables.v2.bmp".
bool renderPage(const QString &family, const QString &source, const QString &outDir)
{
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "pagerender: cannot read %s\n", qPrintable(source));
        return false;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    // Text mode turns CR LF into LF before the split. A file that ends with a newline yields a
    // final empty line, which becomes a Space element.
    const QStringList lines = in.readAll().split(QLatin1Char('\n'));
    int width = 640;
    const std::vector<Element> elements = parse(lines, &width);

    // A page grows wider to hold its widest table.
    width = std::max(width, PagePainter(family, width).neededWidth(elements));
    PagePainter layout(family, width);
    // The first pass, without a painter, only measures: the image can be created only once its
    // height is known.
    const int height = layout.run(elements, nullptr);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::Antialiasing);
        layout.run(elements, &painter);
    }
    const QString target = outDir + QLatin1Char('/') + QFileInfo(source).completeBaseName() + QLatin1String(".bmp");
    if (!image.save(target, "BMP")) {
        std::fprintf(stderr, "pagerender: cannot write %s\n", qPrintable(target));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the tool runs without a display. A platform set in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: pagerender FONT.ttf OUTDIR SOURCE.txt...\n");
        return 2;
    }
    const int id = QFontDatabase::addApplicationFont(args[1]);
    if (id < 0) {
        std::fprintf(stderr, "pagerender: cannot load the font %s\n", qPrintable(args[1]));
        return 1;
    }
    // The first family the font file registers, or an empty string if it registers none.
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    bool ok = true;
    for (int i = 3; i < args.size(); ++i)
        ok = renderPage(family, args[i], args[2]) && ok;
    return ok ? 0 : 1;
}
