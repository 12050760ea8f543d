// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/pagewindow.h"

#include "core/content/courseerror.h"
#include "core/pages/bitmapfile.h"
#include "core/pages/pagegeometry.h"
#include "platform/outergeometry.h"

#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace calventa {

namespace {
// About 0.94, applied to the whole dialog.
constexpr qreal opacity = 240.0 / 255.0;
}

// A modal dialog whose title bar has only a title and a close button.
PageWindow::PageWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Fpages"));
    setWindowTitle(QStringLiteral("CALVENTA"));
    setModal(true);
    setWindowOpacity(opacity);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Not resizable, so the label keeps the image's own size and the area scrolls when the page is
    // larger than the window.
    scrollArea->setWidgetResizable(false);
    scrollArea->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setPalette(p);

    // Created without a parent; setWidget puts it inside the scroll area.
    picture = new QLabel;
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scrollArea->setWidget(picture);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The window takes the size the page asks for, however small.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(scrollArea);

    m_geometry = new OuterGeometry(this);
}

void PageWindow::loadPage(const std::string &path)
{
    // Only a file with no defect is decoded; the format is fixed to BMP with detection off, so
    // contents of another format are not read.
    std::string defect = BitmapFile::defectOfFile(path);
    QImage image;
    if (defect.empty()) {
        QImageReader reader(QString::fromStdString(path), "bmp");
        reader.setAutoDetectImageFormat(false);
        image = reader.read();
        // A failed decode turns the reader's error text into the defect.
        if (image.isNull())
            defect = reader.errorString().toStdString();
    }
    if (!defect.empty())
        throw CourseError("The page " + path + " cannot be shown: " + defect);

    // A page larger than the screen opens no larger than the screen, and scrolls.
    const QRect area = (parentWidget() ? parentWidget()->screen() : screen())->availableGeometry();
    const PageGeometry g =
        PageGeometry::forBitmap(image.width(), image.height()).within(area.x(), area.y(), area.width(), area.height());
    picture->setPixmap(QPixmap::fromImage(image));
    picture->resize(image.size());
    // Every page opens at its top left corner.
    scrollArea->horizontalScrollBar()->setValue(0);
    scrollArea->verticalScrollBar()->setValue(0);
    // The window is moved and sized to the page's geometry, fitted within that screen area.
    m_geometry->place(QRect(g.x, g.y, g.width, g.height));
}

void PageWindow::showPage(const std::string &path)
{
    loadPage(path);
    // exec blocks until the page is closed; if loadPage throws, the dialog is never opened.
    exec();
}

}  // namespace calventa
