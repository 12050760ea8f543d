// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/tablewindow.h"

#include "core/content/latintext.h"
#include "core/ports/effects.h"
#include "core/ports/silenteffects.h"
#include "core/tables/tablelayout.h"
#include "gui/errorbox.h"
#include "platform/coursefont.h"
#include "platform/outergeometry.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace calventa {

namespace {

constexpr int fontPixels = 19;

// Cues go nowhere until the program hands the window its effects.
SilentEffects noEffects;

QRect toRect(const TableRect &r) { return {r.left, r.top, r.width, r.height}; }

QColor colour(Colour c) { return {c.red, c.green, c.blue}; }

// What the learner typed as course text: long vowels (ā or ä) become the
// course's codes; a character outside Latin-1 becomes a byte no file line holds.
std::string courseText(const QString &text)
{
    std::string out;
    for (char32_t c : text.toUcs4()) {
        if (const char v = LatinText::fromUnicodeLongVowel(c))
            out += v;
        else
            out += c < 0x100 ? static_cast<char>(c) : '\x1A';
    }
    return out;
}

}  // namespace

TableWindow::TableWindow(const TableLayout &layout, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_model(layout), m_effects(&noEffects)
{
    setObjectName(QString::fromStdString(layout.objectName));
    setWindowTitle(QStringLiteral("CALVENTA"));
    setModal(true);
    setFont(CourseFont::font(fontPixels, false));

    m_headline = new QLabel(this);
    m_headline->setObjectName(QString::fromStdString(layout.headlineName));
    m_headline->setGeometry(toRect(layout.headline));
    m_headline->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_headline->setWordWrap(layout.headlineWraps);

    for (const TableCaption &c : layout.captions) {
        auto *label = new QLabel(CourseFont::display(c.text), this);
        label->move(c.left, c.top);
        label->adjustSize();
        m_captions.push_back(label);
    }
    for (size_t i = 0; i < layout.stems.size(); ++i) {
        auto *label = new QLabel(this);
        label->setObjectName(QString::fromStdString(layout.stemNames[i]));
        label->setGeometry(toRect(layout.stems[i]));
        // The stem ends just left of its box.
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        m_stems.push_back(label);
    }
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        auto *cell = new QLineEdit(this);
        cell->setObjectName(QString::fromStdString(layout.cellNames[i]));
        cell->setGeometry(toRect(layout.cells[i]));
        cell->installEventFilter(this);
        m_cells.push_back(cell);
    }
    m_exitButton = new QPushButton(QStringLiteral("EXIT"), this);
    m_exitButton->setObjectName(QStringLiteral("Button1"));
    m_exitButton->setGeometry(toRect(layout.exitButton));
    // A click on EXIT never takes the focus from a cell, so it always closes,
    // also while a wrong cell holds the focus.
    m_exitButton->setFocusPolicy(Qt::TabFocus);
    connect(m_exitButton, &QPushButton::clicked, this, &QDialog::close);

    QWidget *previous = nullptr;
    for (QWidget *w : m_cells) {
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    setTabOrder(previous, m_exitButton);

    if (layout.clientSize)
        setFixedSize(layout.width, layout.height);
    else
        m_geometry = new OuterGeometry(this);
}

void TableWindow::showTable(const std::string &path)
{
    load(path);
    exec();
}

void TableWindow::load(const std::string &path)
{
    place();
    setFont(CourseFont::font(fontPixels, false));
    m_model.load(path);
    m_headline->setText(CourseFont::display(m_model.headline));
    const std::vector<TableCaption> &captions = m_model.layout().captions;
    for (size_t i = 0; i < m_captions.size(); ++i) {
        m_captions[i]->setText(CourseFont::display(captions[i].text));
        m_captions[i]->adjustSize();
    }
    for (size_t i = 0; i < m_stems.size(); ++i)
        m_stems[i]->setText(CourseFont::display(m_model.stems[i]));
    for (int n = 1; n <= m_model.cellCount(); ++n)
        render(n, true);
    // Every opening starts in cell 1.
    m_cells.front()->setFocus();
}

void TableWindow::place()
{
    const TableLayout &layout = m_model.layout();
    if (layout.clientSize)
        move(left, top);
    else
        m_geometry->place(QRect(left, top, layout.width, layout.height));
}

void TableWindow::render(int n, bool showText)
{
    const TableModel::Cell &c = m_model.cell(n);
    QLineEdit *box = cellBox(n);
    if (showText)
        box->setText(CourseFont::display(c.text));
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colour(c.colour));
    box->setPalette(p);
}

int TableWindow::cellNumber(QObject *watched) const
{
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (m_cells[i] == watched)
            return static_cast<int>(i) + 1;
    }
    return 0;
}

bool TableWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int n = cellNumber(watched);
    if (n == 0)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        // Only a move to another control of this window leaves the cell, not a
        // switch of window, a menu or the window's closing.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (isVisible() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason)
            leaveCell(n);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            enterInCell(n);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TableWindow::setEffects(Effects *effects) { m_effects = effects ? effects : &noEffects; }

void TableWindow::leaveCell(int n)
{
    Effects &effects = *m_effects;
    ErrorBox::guarded(this, [&] {
        m_model.setCellText(n, courseText(cellBox(n)->text()));
        const TableModel::Verdict verdict = m_model.leaveCell(n, effects);
        // A right cell shows its solution; anything else keeps what was typed.
        render(n, verdict == TableModel::Verdict::Accepted);
        if (verdict == TableModel::Verdict::Rejected) {
            // The focus comes back once the move that left the cell is over.
            QLineEdit *box = cellBox(n);
            QTimer::singleShot(0, box, [this, box] {
                if (isVisible())
                    box->setFocus(Qt::OtherFocusReason);
            });
        }
    });
}

void TableWindow::enterInCell(int n)
{
    Effects &effects = *m_effects;
    ErrorBox::guarded(this, [&] {
        m_model.setCellText(n, courseText(cellBox(n)->text()));
        const TableModel::EnterResult result = m_model.pressEnter(n, effects);
        render(n, result.verdict == TableModel::Verdict::Accepted);
        // Moving on leaves the cell, which judges it once more, silently when right.
        if (result.focus != n)
            cellBox(result.focus)->setFocus(Qt::OtherFocusReason);
    });
}

void TableWindow::keyPressEvent(QKeyEvent *event)
{
    // Escape is an ordinary key here: only EXIT and the close box close the window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace calventa
