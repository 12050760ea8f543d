// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/web/webview.h"

#include <QtPlugin>

#include <memory>

// What the web-engine plugin offers the program. The plugin is loaded on the
// first showing of the web window, so that start-up does not pay for the engine.
class WebViewFactory
{
public:
    virtual ~WebViewFactory() = default;

    // The view is a child of parent and lives as long as it does.
    virtual std::unique_ptr<WebView> createView(QWidget *parent) = 0;
};

#define WebViewFactory_iid "org.calventa.WebViewFactory/1.0"
Q_DECLARE_INTERFACE(WebViewFactory, WebViewFactory_iid)
