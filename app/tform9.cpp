/*
 * Shows a modal web window whose browser view is made only on the first showWeb() call, from the
 * loaded web engine, and whose load results are passed on as the dialog's loadFinished signal.
 * Each showing the program itself causes places the outer frame and, once a view exists, sizes the
 * view and sends it to the start address again.
 */
#include "app/tform9.h"

#include "app/outergeometry.h"
#include "app/productinfo.h"
#include "app/web/webviewfactory.h"

#include <QShowEvent>

namespace {
const QRect outerRect(20, 30, 930, 675);
const QRect browserRect(8, 8, 900, 620);
} // namespace

TForm9::TForm9(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      m_startAddress(QStringLiteral("https://") + QString::fromUtf8(ProductInfo::hostName))
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QStringLiteral("WWW - ") + QString::fromUtf8(ProductInfo::domainName));
    setModal(true);
    m_geometry = new OuterGeometry(this);
}

TForm9::~TForm9() = default;

QUrl TForm9::address() const { return m_view ? m_view->address() : QUrl(); }

void TForm9::showWeb()
{
    // The view is made once and kept; later calls only run the dialog again.
    if (!m_view) {
        m_view = m_loader.load().createView(this);
        m_view->setLoadFinishedHandler([this](bool ok) { emit loadFinished(ok); });
        WebBrowser1 = m_view->widget();
    }
    exec();
}

void TForm9::showEvent(QShowEvent *event)
{
    // Only the program's own showings, not a window manager's restore.
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void TForm9::FormShow()
{
    m_geometry->place(outerRect);
    // Shown without a view, as when showWeb() was never called, only the frame is placed.
    if (!m_view)
        return;
    WebBrowser1->setGeometry(browserRect);
    m_view->navigate(m_startAddress);
}
