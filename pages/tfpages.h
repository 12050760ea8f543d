#pragma once

#include <QDialog>

#include <string>

// The reference-page window.
class TFpages : public QDialog
{
    Q_OBJECT

public:
    explicit TFpages(QWidget *parent = nullptr);

    // Loads the bitmap and shows it modally; throws CourseError when the file is
    // not a readable bitmap.
    void showPage(const std::string &path);
};
