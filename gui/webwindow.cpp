// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/webwindow.h"

#include "gui/productinfo.h"
#include "gui/web/webviewfactory.h"
#include "platform/outergeometry.h"

#include <QShowEvent>

namespace calventa {

namespace {
// The outer frame is placed through OuterGeometry; the browser rectangle is relative to the
// window.
const QRect outerRect(20, 30, 930, 675);
const QRect browserRect(8, 8, 900, 620);
}  // namespace

WebWindow::WebWindow(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      m_startAddress(QStringLiteral("https://") + QString::fromUtf8(ProductInfo::hostName))
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("WWW - ") + QString::fromUtf8(ProductInfo::domainName));
    setModal(true);
    m_geometry = new OuterGeometry(this);
}

WebWindow::~WebWindow() = default;

QUrl WebWindow::address() const { return m_view ? m_view->address() : QUrl(); }

void WebWindow::showWeb()
{
    if (!m_view) {
        // The plugin is loaded only here; when load() throws, m_view stays empty, nothing is shown
        // and the next showing tries again.
        m_view = m_loader.load().createView(this);
        // The view's load results come out as this window's loadFinished signal.
        m_view->setLoadFinishedHandler([this](bool ok) { emit loadFinished(ok); });
        browser = m_view->widget();
    }
    exec();
}

void WebWindow::showEvent(QShowEvent *event)
{
    // Only the program's own showings, not a window manager's restore.
    if (!event->spontaneous())
        placeWindow();
    QDialog::showEvent(event);
}

void WebWindow::placeWindow()
{
    m_geometry->place(outerRect);
    // A showing that does not come through showWeb places only the frame, since no view exists
    // yet.
    if (!m_view)
        return;
    browser->setGeometry(browserRect);
    m_view->navigate(m_startAddress);
}

}  // namespace calventa
