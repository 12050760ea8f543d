// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace calventa {

// The information box of the "INFO" menu.
class InfoBox
{
public:
    static QString text();
    static void show(QWidget *parent);
};

}  // namespace calventa
