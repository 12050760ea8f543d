/*
 * Sets the dialog's window title when it is built and shows the dialog modally through exec().
 */
#include "tables/tablewindow.h"

TableWindow::TableWindow(QWidget *parent) : QDialog(parent) { setWindowTitle(QStringLiteral("CALVENTA")); }

void TableWindow::showTable(const std::string &) { exec(); }
