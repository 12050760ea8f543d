#pragma once

#include <QString>

class QWidget;

namespace calventa {

// The information box of the "INFO" menu.
class InfoBox
{
public:
    static QString text();
    static void show(QWidget *parent);
};

}  // namespace calventa
