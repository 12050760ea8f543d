// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: a bare Qt window of the main window's size with one line of text,
// timed to the first paint of that line.
#include "firstpaint.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    QWidget window;
    window.resize(1028, 676);
    QLabel question(QStringLiteral("Puer _ est."), &window);
    question.setObjectName(QStringLiteral("Label1"));
    question.setGeometry(8, 104, 790, 30);
    window.show();
    return app.exec();
}
