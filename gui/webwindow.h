// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/web/webengineloader.h"

#include <QDialog>
#include <QUrl>

#include <memory>

// The web view and its plugin interface are shared with the plugin, outside
// the program's namespace.
class WebView;

namespace calventa {

class OuterGeometry;

// The web window: the product's site in an embedded browser, at a fixed place
// and size and on the site's start page at every showing.
class WebWindow : public QDialog
{
    Q_OBJECT

public:
    explicit WebWindow(QWidget *parent = nullptr);
    ~WebWindow() override;

    // WWW2Click: starts the browser on first use and shows the window modally.
    // Throws CourseError, and shows nothing, when the browser cannot be started.
    void showWeb();
    // The browser view, made on the first showing.
    QWidget *browser = nullptr;

    QUrl startAddress() const { return m_startAddress; }
    void setStartAddress(const QUrl &address) { m_startAddress = address; }
    void setPluginDirectories(const QStringList &directories) { m_loader = WebEngineLoader(directories); }
    // The address the browser was last sent to or has reached.
    QUrl address() const;

signals:
    void loadFinished(bool ok);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void placeWindow();

    WebEngineLoader m_loader;
    std::unique_ptr<WebView> m_view;
    OuterGeometry *m_geometry = nullptr;
    QUrl m_startAddress;
};

}  // namespace calventa
