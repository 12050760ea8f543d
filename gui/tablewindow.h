// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/tables/tablemodel.h"

#include <QDialog>

#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace calventa {

class Effects;
class OuterGeometry;
struct TableLayout;

// A table-drill window: a fixed grid made from its layout, filled from a table
// file at every opening. The cells' rules live in the model; the window hands
// each leave and Enter of a cell to it and shows the result.
class TableWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TableWindow(const TableLayout &layout, QWidget *parent = nullptr);

    // Where the right and wrong cues of the cells go.
    void setEffects(Effects *effects);

    // load, then shown modally until the learner closes the window.
    void showTable(const std::string &path);
    // Places the window, resets every cell and fills it from the table file;
    // a file that cannot be read throws CourseError.
    void load(const std::string &path);

    const TableModel &model() const { return m_model; }
    QLineEdit *cellBox(int n) const { return m_cells.at(static_cast<size_t>(n - 1)); }

    static constexpr int left = 170;
    static constexpr int top = 165;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void leaveCell(int n);
    void enterInCell(int n);
    void render(int n, bool showText);
    void place();
    int cellNumber(QObject *watched) const;

    TableModel m_model;
    Effects *m_effects;  // never null: a window without the program's effects plays nothing
    QLabel *m_headline = nullptr;
    std::vector<QLabel *> m_captions;
    std::vector<QLabel *> m_stems;
    std::vector<QLineEdit *> m_cells;
    QPushButton *m_exitButton = nullptr;
    OuterGeometry *m_geometry = nullptr;  // windows whose layout gives the outer size
};

}  // namespace calventa
