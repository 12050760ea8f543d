// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/web/webviewfactory.h"

#include <QObject>

// The web-engine plugin: makes views on the engine's widget.
class WebEnginePlugin : public QObject, public WebViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebViewFactory_iid)
    Q_INTERFACES(WebViewFactory)

public:
    std::unique_ptr<WebView> createView(QWidget *parent) override;
};
