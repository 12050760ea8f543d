// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Lays a chained guard dog as a floor mosaic: the figure is first painted in
// flat colour classes, then every tessera takes the class found under it and a
// stone colour of that class, set in grout with a little irregularity.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Colour classes of the design, in the order a tessera prefers them when it
// straddles a contour: thin details win over the large areas.
enum Stone {
    Ground,
    Dog,
    Line,
    Collar,
    Chain,
    ChainDark,
    Eye,
    Border,
    BorderRed,
    BorderLight,
    Aura,
    DogLit,
    StoneCount
};
const Stone priority[] = {Eye, Collar, ChainDark, Chain, Line, Dog, BorderRed, Border, BorderLight, Ground};

struct Palette
{
    std::vector<QColor> colours;
};

// Each class lays several stones of slightly different hue, as real marble and
// limestone tesserae do.
std::vector<Palette> stonePalettes()
{
    std::vector<Palette> p(StoneCount);
    p[Ground] = {{QColor(236, 228, 210), QColor(230, 220, 200), QColor(240, 234, 218), QColor(226, 214, 192)}};
    p[Dog] = {{QColor(28, 26, 26), QColor(40, 37, 36), QColor(22, 22, 24), QColor(52, 47, 44)}};
    p[Line] = {{QColor(222, 216, 204), QColor(206, 200, 188)}};
    p[Collar] = {{QColor(178, 38, 30), QColor(196, 52, 36), QColor(160, 30, 26)}};
    p[Chain] = {{QColor(128, 126, 124), QColor(146, 142, 136)}};
    p[ChainDark] = {{QColor(70, 68, 68), QColor(84, 80, 78)}};
    p[Eye] = {{QColor(244, 242, 236)}};
    p[Border] = {{QColor(36, 34, 34), QColor(48, 44, 42)}};
    p[BorderRed] = {{QColor(168, 62, 40), QColor(186, 78, 48), QColor(150, 54, 36)}};
    p[BorderLight] = {{QColor(232, 222, 200), QColor(222, 210, 186)}};
    p[Aura] = {{QColor(248, 245, 236), QColor(244, 240, 230)}};
    p[DogLit] = {{QColor(72, 66, 62), QColor(84, 78, 72)}};
    return p;
}

QColor classColour(Stone s) { return QColor(s * 20, 0, 0); }

// The dog in a 100 x 90 field, facing right, barking against its chain.
void paintDesign(QPainter &p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(classColour(Dog));
    // Body, chest and neck.
    p.drawEllipse(QPointF(44, 49), 27, 13);
    p.drawPolygon(QPolygonF({{54, 40}, {64, 27}, {76, 22}, {82, 36}, {73, 58}, {58, 62}}));
    // Head with raised pointed ear.
    p.drawEllipse(QPointF(77, 27), 10, 8);
    p.drawPolygon(QPolygonF({{68, 23}, {70, 7}, {80, 20}}));
    // Open jaws.
    p.drawPolygon(QPolygonF({{80, 20}, {97, 24}, {97, 30}, {82, 31}}));
    p.drawPolygon(QPolygonF({{80, 34}, {95, 36}, {93, 41}, {78, 39}}));
    // Legs: the near ones in front, the far ones set off by a light line.
    p.drawPolygon(QPolygonF({{62, 52}, {71, 51}, {82, 74}, {90, 76}, {90, 82}, {75, 82}, {60, 60}}));
    p.drawPolygon(QPolygonF({{52, 55}, {60, 55}, {63, 76}, {69, 77}, {69, 82}, {55, 82}, {51, 60}}));
    p.drawEllipse(QPointF(26, 52), 12, 12);
    p.drawPolygon(QPolygonF({{16, 56}, {30, 60}, {21, 72}, {16, 76}, {21, 77}, {21, 82}, {6, 82}, {12, 68}}));
    p.drawPolygon(QPolygonF({{32, 58}, {40, 58}, {38, 76}, {44, 77}, {44, 82}, {31, 82}, {31, 62}}));
    // The tail curls up over the back.
    QPainterPath tail;
    tail.moveTo(20, 44);
    tail.cubicTo(8, 38, 5, 24, 14, 15);
    p.strokePath(tail, QPen(classColour(Dog), 6, Qt::SolidLine, Qt::RoundCap));

    // Light lines inside the dark figure: the far legs and the jaw.
    const QPen line(classColour(Line), 2.0, Qt::SolidLine, Qt::RoundCap);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(60, 60), QPointF(63, 75));
    p.drawLine(QPointF(31, 63), QPointF(30, 76));

    // The red collar round the neck.
    p.setPen(QPen(classColour(Collar), 4, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(66, 24), QPointF(72, 42));
    // The chain runs from the collar back to a ring set in the floor.
    const QPointF from(66.5, 25.5), to(36, 9);
    const int links = 9;
    for (int i = 0; i < links; ++i) {
        const QPointF a = from + (to - from) * (double(i) / links);
        const QPointF b = from + (to - from) * (double(i + 1) / links);
        p.setPen(QPen(classColour(i % 2 ? ChainDark : Chain), 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    }
    p.setPen(QPen(classColour(ChainDark), 1.8));
    p.drawEllipse(QPointF(32.5, 8), 3.6, 3.6);

    p.setPen(Qt::NoPen);
    p.setBrush(classColour(Eye));
    p.drawEllipse(QPointF(81.5, 24.5), 2.3, 2.0);
}

Stone stoneAt(const QImage &design, int x, int y)
{
    if (x < 0 || y < 0 || x >= design.width() || y >= design.height())
        return Ground;
    return static_cast<Stone>(qRed(design.pixel(x, y)) / 20);
}

// The class a tessera takes: the most telling one among points spread over it.
Stone chooseStone(const QImage &design, const QRectF &cell)
{
    int count[StoneCount] = {};
    for (double fy : {0.25, 0.5, 0.75})
        for (double fx : {0.25, 0.5, 0.75})
            ++count[stoneAt(design, int(cell.x() + fx * cell.width()), int(cell.y() + fy * cell.height()))];
    for (Stone s : priority) {
        const bool thin = s == Eye || s == Collar || s == Chain || s == ChainDark || s == Line;
        if (thin ? count[s] >= 2 : count[s] >= 5)
            return s;
    }
    for (Stone s : priority)
        if (count[s] > 0)
            return s;
    return Ground;
}

QImage layMosaic(int width, int height, double tessera)
{
    // Grid of the whole picture: three rows of border, then the field.
    const int columns = int(width / tessera);
    const int rows = int(height / tessera);
    const double cellW = double(width) / columns;
    const double cellH = double(height) / rows;
    const int borderRows = 3;

    QImage design(width, height, QImage::Format_RGB32);
    design.fill(classColour(Ground));
    {
        QPainter p(&design);
        const QRectF field(borderRows * cellW, borderRows * cellH, width - 2 * borderRows * cellW,
                           height - 2 * borderRows * cellH);
        p.translate(field.topLeft());
        p.scale(field.width() / 100.0, field.height() / 90.0);
        paintDesign(p);
    }

    // Which stone goes where: the border's rings, then the figure.
    std::vector<Stone> grid(size_t(rows * columns), Ground);
    auto at = [&](int r, int c) -> Stone & { return grid[size_t(r * columns + c)]; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int ring = std::min(std::min(r, c), std::min(rows - 1 - r, columns - 1 - c));
            if (ring == 0 || ring == 2)
                at(r, c) = Border;
            else if (ring == 1)
                at(r, c) = (r + c) % 2 ? BorderRed : BorderLight;  // a band of alternating stones
            else
                at(r, c) = chooseStone(design, QRectF(c * cellW, r * cellH, cellW, cellH));
        }
    }
    // The mosaicist rings a dark figure with a row of white stones, and lights
    // its upper edge with grey ones.
    std::vector<Stone> laid = grid;
    for (int r = 1; r < rows - 1; ++r) {
        for (int c = 1; c < columns - 1; ++c) {
            const Stone up = at(r - 1, c), down = at(r + 1, c), left = at(r, c - 1), right = at(r, c + 1);
            if (at(r, c) == Ground && (up == Dog || down == Dog || left == Dog || right == Dog))
                laid[size_t(r * columns + c)] = Aura;
            else if (at(r, c) == Dog && (up == Ground || up == Chain || up == ChainDark))
                laid[size_t(r * columns + c)] = DogLit;
        }
    }

    const std::vector<Palette> palettes = stonePalettes();
    std::mt19937 random(1958);
    std::uniform_real_distribution<double> jitter(-0.08, 0.08);
    std::uniform_real_distribution<double> shade(-10.0, 10.0);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(168, 158, 140));  // grout
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QRectF cell(c * cellW, r * cellH, cellW, cellH);
            const Stone stone = laid[size_t(r * columns + c)];

            const Palette &palette = palettes[stone];
            QColor colour = palette.colours[random() % palette.colours.size()];
            const int d = int(shade(random));
            colour.setRgb(std::clamp(colour.red() + d, 0, 255), std::clamp(colour.green() + d, 0, 255),
                          std::clamp(colour.blue() + d, 0, 255));

            // Each stone is cut by hand: slightly uneven, set a little askew.
            const double gap = 0.13;
            QPolygonF stoneShape;
            for (QPointF corner :
                 {QPointF(gap, gap), QPointF(1 - gap, gap), QPointF(1 - gap, 1 - gap), QPointF(gap, 1 - gap)})
                stoneShape << QPointF(cell.x() + (corner.x() + jitter(random)) * cellW,
                                      cell.y() + (corner.y() + jitter(random)) * cellH);
            p.setBrush(colour);
            p.drawPolygon(stoneShape);
            // Light catches the upper edge of each polished stone.
            p.setBrush(colour.lighter(112));
            const QPointF a = stoneShape[0], b = stoneShape[1];
            const QPointF down(0, 0.18 * cellH);
            p.drawPolygon(QPolygonF({a, b, b + down, a + down}));
        }
    }
    return image;
}

}  // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: mosaic RIGHT LEFT [RIGHT_WxH LEFT_WxH]\n");
        return 2;
    }
    // Laid at three times the window's picture size, so the smooth scaling keeps
    // the stones crisp. With sizes given, each picture is scaled here to fit its
    // box, keeping its proportions, and the window shows it as it is.
    const QImage right = layMosaic(327, 291, 6.0);
    const QImage left = right.mirrored(true, false);
    auto fitted = [&](const QImage &image, int sizeArg) {
        if (argc != 5)
            return image;
        int w = 0, h = 0;
        if (std::sscanf(argv[sizeArg], "%dx%d", &w, &h) != 2 || w <= 0 || h <= 0)
            return QImage();
        return image.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    };
    const QImage rightOut = fitted(right, 3), leftOut = fitted(left, 4);
    if (rightOut.isNull() || leftOut.isNull()) {
        std::fprintf(stderr, "mosaic: a size is WIDTHxHEIGHT\n");
        return 2;
    }
    // The file's suffix picks the format.
    if (!rightOut.save(QString::fromLocal8Bit(argv[1]), nullptr, 90) ||
        !leftOut.save(QString::fromLocal8Bit(argv[2]), nullptr, 90)) {
        std::fprintf(stderr, "mosaic: cannot write the pictures\n");
        return 1;
    }
    return 0;
}
