// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/errorbox.h"

#include <QMessageBox>

namespace calventa {

// Shows the message in a modal box with the critical icon and blocks until the learner presses OK;
// the caller's event then returns as usual.
void ErrorBox::show(QWidget *parent, const QString &message)
{
    // A full stop is added only when the message lacks one, so "Disk full" and "Disk full." both
    // read "Disk full.".
    QString text = message;
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Calventa"), text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace calventa
