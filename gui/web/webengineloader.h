// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class WebViewFactory;

// Finds and loads the web-engine plugin. Nothing of the engine is in the
// process until load() is first called.
class WebEngineLoader
{
public:
    // Beside the program, where the installation puts it, then where the build puts it.
    WebEngineLoader();
    explicit WebEngineLoader(QStringList directories) : m_directories(std::move(directories)) {}

    // Throws CourseError with the loader's reason when no plugin can be loaded.
    WebViewFactory &load();

private:
    QStringList m_directories;
    WebViewFactory *m_factory = nullptr;
};
