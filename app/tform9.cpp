#include "app/tform9.h"

#include "app/productinfo.h"

TForm9::TForm9(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("WWW - ") + QString::fromUtf8(ProductInfo::domainName));
}
