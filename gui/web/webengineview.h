// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/web/webview.h"

#include <QMetaObject>
#include <QPointer>

class QWebEngineView;

// A web view on the engine's own widget.
class WebEngineView : public WebView
{
public:
    explicit WebEngineView(QWidget *parent);
    ~WebEngineView() override;

    QWidget *widget() override;
    void navigate(const QUrl &address) override;
    QUrl address() const override;
    void setLoadFinishedHandler(std::function<void(bool)> handler) override;

private:
    QPointer<QWebEngineView> m_view;  // owned by its parent widget
    std::function<void(bool)> m_loadFinished;
    QMetaObject::Connection m_connection;
};
