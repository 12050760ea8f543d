// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// icon MOSAIC.jpg OUT.png SIZE: the program's icon, a square cut from the
// middle of the guard-dog mosaic and scaled to SIZE pixels.
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    const int size = argc == 4 ? QByteArray(argv[3]).toInt() : 0;
    if (size <= 0) {
        std::fprintf(stderr, "usage: icon MOSAIC.jpg OUT.png SIZE\n");
        return 2;
    }
    const QImage mosaic(QString::fromLocal8Bit(argv[1]));
    if (mosaic.isNull()) {
        std::fprintf(stderr, "icon: cannot read %s\n", argv[1]);
        return 1;
    }
    const int side = std::min(mosaic.width(), mosaic.height());
    const QImage square = mosaic.copy((mosaic.width() - side) / 2, (mosaic.height() - side) / 2, side, side);
    const QImage icon = square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
