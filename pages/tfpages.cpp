/*
 * Gives the reference-page dialog its title and shows it modally on request.
 */
#include "pages/tfpages.h"

TFpages::TFpages(QWidget *parent) : QDialog(parent) { setWindowTitle(QStringLiteral("CALVENTA")); }

void TFpages::showPage(const std::string &) { exec(); }
