// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/infobox.h"

#include "gui/productinfo.h"

#include <QMessageBox>

namespace calventa {

// Joins three lines with CR LF: a fixed heading, then the rights notice and the catalogue number,
// each decoded from UTF-8.
QString InfoBox::text()
{
    return QStringLiteral("SCRIVANA - CALVENTA I\r\n%1\r\n%2")
        .arg(QString::fromUtf8(ProductInfo::rightsNotice), QString::fromUtf8(ProductInfo::catalogueNumber));
}

// Shows that text in a modal box with no icon, blocking until OK is pressed.
void InfoBox::show(QWidget *parent)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Calventa"), text(), QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace calventa
