// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QScrollArea;

namespace calventa {

class OuterGeometry;

// The reference-page window: one bitmap at its own size, scrolling when it is
// larger than the window. Created once and reused for every page.
class PageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit PageWindow(QWidget *parent = nullptr);

    // Loads the bitmap, places and sizes the window for it and shows it
    // modally. Throws CourseError, and shows nothing, when the file is not a
    // readable bitmap.
    void showPage(const std::string &path);
    // The loading and placing of showPage without the showing.
    void loadPage(const std::string &path);

    QScrollArea *scrollArea = nullptr;
    QLabel *picture = nullptr;

private:
    OuterGeometry *m_geometry = nullptr;
};

}  // namespace calventa
