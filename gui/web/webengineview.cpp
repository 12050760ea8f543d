// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/web/webengineview.h"

#include <QWebEngineView>

// The engine's widget is a child of parent, which owns it; m_view only watches it, so it turns
// null once parent deletes the widget.
WebEngineView::WebEngineView(QWidget *parent) : m_view(new QWebEngineView(parent))
{
    m_view->setObjectName(QStringLiteral("WebBrowser1"));
    // The lambda captures this, hence the disconnect in the destructor; a load that finishes
    // before a handler is set reaches no one.
    m_connection = QObject::connect(m_view.data(), &QWebEngineView::loadFinished, m_view.data(), [this](bool ok) {
        if (m_loadFinished)
            m_loadFinished(ok);
    });
}

WebEngineView::~WebEngineView() { QObject::disconnect(m_connection); }

QWidget *WebEngineView::widget() { return m_view.data(); }

void WebEngineView::navigate(const QUrl &address) { m_view->setUrl(address); }

// Once the widget is gone this gives an empty address.
QUrl WebEngineView::address() const { return m_view ? m_view->url() : QUrl(); }

void WebEngineView::setLoadFinishedHandler(std::function<void(bool)> handler) { m_loadFinished = std::move(handler); }
