#pragma once

#include <QDialog>

#include <string>

// A table-drill window, filled from a table file at every showing.
class TableWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TableWindow(QWidget *parent = nullptr);

    // Fills the window from the table file and shows it modally.
    void showTable(const std::string &path);
};

class TFormTab1 : public TableWindow { Q_OBJECT public: using TableWindow::TableWindow; };
class TFormTab2 : public TableWindow { Q_OBJECT public: using TableWindow::TableWindow; };
class TFormTab3 : public TableWindow { Q_OBJECT public: using TableWindow::TableWindow; };
class TFormTab4 : public TableWindow { Q_OBJECT public: using TableWindow::TableWindow; };
class TFormTab6 : public TableWindow { Q_OBJECT public: using TableWindow::TableWindow; };
class TFormTab7 : public TableWindow { Q_OBJECT public: using TableWindow::TableWindow; };
