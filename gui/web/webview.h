// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QUrl>

#include <functional>

class QWidget;

// An embedded web-browser view as the web window uses it: a widget that can
// be sent to an address.
class WebView
{
public:
    virtual ~WebView() = default;

    virtual QWidget *widget() = 0;
    virtual void navigate(const QUrl &address) = 0;
    // The address last asked for or reached.
    virtual QUrl address() const = 0;
    // Called when a page has loaded (true) or failed to load (false); the
    // browser then shows its own error page.
    virtual void setLoadFinishedHandler(std::function<void(bool)> handler) = 0;
};
