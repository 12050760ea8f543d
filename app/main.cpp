#include "app/tform1.h"
#include "app/windows.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calventa"));
    QApplication::setApplicationDisplayName(QStringLiteral("Calventa"));
    Windows windows;
    windows.Form1->show();
    return app.exec();
}
