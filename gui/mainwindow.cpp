// SPDX-FileCopyrightText: 2026 The Calventa developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/mainwindow.h"

#include "core/content/latintext.h"
#include "core/flow/engine.h"
#include "core/pages/pagetable.h"
#include "gui/chaptermenu.h"
#include "gui/errorbox.h"
#include "gui/infobox.h"
#include "gui/marginview.h"
#include "platform/coursefont.h"
#include "platform/displaymode.h"
#include "platform/keymap.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>

// The pictures live in the static library, which the linker would drop unasked;
// Qt sets a resource up outside any namespace.
static void initImages() { Q_INIT_RESOURCE(images); }

namespace calventa {

namespace {


// The fill of the client area, set as its Window colour in the constructor.
const QColor background(255, 249, 234);

// A bold or plain serif font whose size is given in pixels, not points; the families are tried in
// order. Rows, subheader and chapter buttons keep it only until start() swaps in the course font.
QFont timesFont(int pixelSize, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("serif")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// Every label is placed at fixed coordinates in the client, with no layout; its translucent
// background lets the client's fill show through.
QLabel *makeLabel(QWidget *parent, const QRect &geometry, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setGeometry(geometry);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// A picture within its box, scaled down (keeping its proportions) only if it is larger.
QPixmap fitted(const QPixmap &picture, const QSize &box)
{
    // A null picture, such as a missing resource, comes back unchanged and the label stays empty.
    // Example: 200x100 into a 109x97 box keeps its proportions as 109x54.
    if (picture.isNull() || (picture.width() <= box.width() && picture.height() <= box.height()))
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Sets both WindowText and ButtonText, so the one helper colours labels and buttons alike.
void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

}  // namespace

MainWindow::MainWindow(Engine &engine, QWidget *parent) : QMainWindow(parent), m_engine(engine)
{
    // The resource must be registered before buildMarkArea loads the ":/images/" paths, or those
    // pixmaps would be null.
    initImages();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("SCRIVANA - CALVENTA        V.1.0"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client has a fixed size; setFixedSize(sizeHint()) below then locks the window to it plus
    // the menu bar.
    client->setFixedSize(1028, 676);
    client->setAutoFillBackground(true);
    QPalette p = client->palette();
    p.setColor(QPalette::Window, background);
    client->setPalette(p);
    client->setFont(QFont(QStringLiteral("Sans Serif"), 8));
    setCentralWidget(client);

    // The headline and the subheader share one centred, bold, 24-pixel navy style.
    headlineLabel = makeLabel(client, {16, 16, 833, 26}, QString());
    subheaderLabel = makeLabel(client, {16, 56, 841, 25}, QString());
    for (QLabel *l : {headlineLabel, subheaderLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(timesFont(24, true));
        setTextColour(l, QColor(0, 0, 128));
    }
    headlineLabel->setObjectName(QStringLiteral("Lheadline"));
    subheaderLabel->setObjectName(QStringLiteral("Lsubheader"));

    // Order matters: buildRows creates the margin box and its MarginView, which render() uses, and
    // start() below renders the first screen.
    buildRows();
    buildMarkArea();
    buildButtons();
    buildMenus();

    setFixedSize(sizeHint());
    setWindowState(Qt::WindowMaximized);
    // An application-wide filter, so keys meant for any child of this window reach the engine; the
    // destructor removes it.
    qApp->installEventFilter(this);
    // Runs in the constructor, so the engine's first screen is rendered before the window is ever
    // shown.
    start();
}

MainWindow::~MainWindow()
{
    // The filter goes first, so no event reaches a window being destroyed; finish() does nothing
    // here if closeEvent already ran it.
    qApp->removeEventFilter(this);
    finish();
}

void MainWindow::buildRows()
{
    QWidget *client = centralWidget();
    // The rules take the Dark colour of the window's palette, read once here.
    const QColor workspace = palette().color(QPalette::Dark);
    // Rows sit at a 40-pixel pitch with each rule 32 pixels below its label: row 1 at y=104 with
    // its rule at 136, row 3 at y=184 with its rule at 216.
    for (int n = 1; n <= ScreenModel::rowCount; ++n) {
        QLabel *row = makeLabel(client, {8, 104 + 40 * (n - 1), 790, 30}, QString());
        row->setObjectName(QStringLiteral("Label%1").arg(n));
        row->setFont(timesFont(21, true));
        // Plain text, so engine text with "<" is never read as markup.
        row->setTextFormat(Qt::PlainText);
        rowLabels[static_cast<size_t>(n - 1)] = row;

        auto *rule = new QFrame(client);
        rule->setObjectName(QStringLiteral("Shape%1").arg(n));
        rule->setGeometry(8, 136 + 40 * (n - 1), 790, 4);
        rule->setAutoFillBackground(true);
        QPalette rp = rule->palette();
        rp.setColor(QPalette::Window, workspace);
        rule->setPalette(rp);
        rules[static_cast<size_t>(n - 1)] = rule;
    }
    auto *divider = new QFrame(client);
    divider->setObjectName(QStringLiteral("Shape11"));
    divider->setGeometry(812, 56, 2, 545);
    divider->setAutoFillBackground(true);
    QPalette dp = divider->palette();
    dp.setColor(QPalette::Window, QColor(128, 128, 128));
    divider->setPalette(dp);
    // The divider takes the one extra slot of rules, index rowCount.
    rules[ScreenModel::rowCount] = divider;

    marginBox = new QTextEdit(client);
    marginBox->setObjectName(QStringLiteral("RichEdit1"));
    marginBox->setGeometry(824, 56, 193, 545);
    marginBox->setReadOnly(true);
    // The margin box cannot take focus and has no scroll bars, so a note must fit its 193x545 box.
    marginBox->setFocusPolicy(Qt::NoFocus);
    marginBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    marginBox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    marginBox->setLineWrapMode(QTextEdit::WidgetWidth);
    marginBox->setFont(timesFont(16, false));
    marginBox->clear();
    // The view keeps a raw pointer to marginBox, whose parent is the client, so both live as long
    // as the window.
    m_marginView = std::make_unique<MarginView>(marginBox);
}

void MainWindow::buildMarkArea()
{
    QWidget *client = centralWidget();
    markPanel = new QFrame(client);
    markPanel->setObjectName(QStringLiteral("Bevel1"));
    markPanel->setGeometry(320, 520, 281, 97);
    markPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    markPanel->setLineWidth(1);

    dogRight = new QLabel(client);
    dogRight->setObjectName(QStringLiteral("Image1"));
    dogRight->setGeometry(324, 520, 109, 97);
    dogRight->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    dogLeft = new QLabel(client);
    dogLeft->setObjectName(QStringLiteral("Image2"));
    dogLeft->setGeometry(504, 520, 105, 97);
    dogLeft->setAlignment(Qt::AlignCenter);
    // The pictures are drawn at the size of their boxes.
    dogRight->setPixmap(fitted(QPixmap(QStringLiteral(":/images/dog-right.png")), dogRight->size()));
    dogLeft->setPixmap(fitted(QPixmap(QStringLiteral(":/images/dog-left.png")), dogLeft->size()));

    // The two marks and the tick overlap in the middle of the panel; start() hides all three and
    // render() shows them by the screen model's flags.
    firstMarkLabel = makeLabel(client, {424, 528, 38, 81}, QStringLiteral("!"));
    secondMarkLabel = makeLabel(client, {455, 528, 38, 73}, QStringLiteral("!"));
    tickLabel = makeLabel(client, {428, 528, 49, 65}, QStringLiteral("+"));
    firstMarkLabel->setObjectName(QStringLiteral("LEval1"));
    secondMarkLabel->setObjectName(QStringLiteral("LEval2"));
    tickLabel->setObjectName(QStringLiteral("LEval3"));
    for (QLabel *l : {firstMarkLabel, secondMarkLabel, tickLabel}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(timesFont(64, true));
    }
    setTextColour(firstMarkLabel, Qt::red);
    setTextColour(secondMarkLabel, Qt::red);
    setTextColour(tickLabel, QColor(0, 255, 0));
    // The tick: the radical sign, drawn by any face that has it.
    tickLabel->setText(QString(QChar(0x221A)));
    QFont tickFont = timesFont(64, true);
    tickFont.setFamilies({QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    tickLabel->setFont(tickFont);
}

void MainWindow::buildButtons()
{
    QWidget *client = centralWidget();
    exerciseBox = new QGroupBox(QStringLiteral("EXERCITIVM"), client);
    exerciseBox->setObjectName(QStringLiteral("GroupBox1"));
    exerciseBox->setGeometry(16, 536, 161, 121);
    // Four buttons per column: k=1..4 fill column 0, and k=6 lands in column 1, row 1, at (32,
    // 40). Object names run three ahead of k, Button4 for k=1.
    for (int k = 1; k <= Navigation::maxExercises; ++k) {
        auto *button = new QPushButton(QString::number(k), exerciseBox);
        button->setObjectName(QStringLiteral("Button%1").arg(k + 3));
        const int column = (k - 1) / 4;
        const int row = (k - 1) % 4;
        button->setGeometry(8 + 24 * column, 16 + 24 * row, 25, 25);
        // No button takes focus, so key presses never activate a button and all keys go to the
        // engine.
        button->setFocusPolicy(Qt::NoFocus);
        exerciseButtons[static_cast<size_t>(k - 1)] = button;
        // k is captured by value, so each button calls chooseExercise with its own number;
        // handle() then renders.
        connect(button, &QPushButton::clicked, this, [this, k] { handle([this, k] { m_engine.chooseExercise(k); }); });
    }
    tabButton = new QPushButton(QStringLiteral("TAB"), exerciseBox);
    tabButton->setObjectName(QStringLiteral("Btab"));
    tabButton->setGeometry(128, 16, 25, 25);
    tabButton->setFocusPolicy(Qt::NoFocus);
    connect(tabButton, &QPushButton::clicked, this, [this] { handle([this] { m_engine.showTables(); }); });

    previousChapterButton = new QPushButton(QStringLiteral("CAP -"), client);
    previousChapterButton->setObjectName(QStringLiteral("Button3"));
    previousChapterButton->setGeometry(360, 624, 65, 33);
    skipButton = new QPushButton(QStringLiteral(">>"), client);
    skipButton->setObjectName(QStringLiteral("Button1"));
    skipButton->setGeometry(437, 624, 41, 33);
    nextChapterButton = new QPushButton(QStringLiteral("CAP +"), client);
    nextChapterButton->setObjectName(QStringLiteral("Button2"));
    nextChapterButton->setGeometry(488, 624, 65, 33);
    for (QPushButton *b : {skipButton, nextChapterButton, previousChapterButton})
        b->setFocusPolicy(Qt::NoFocus);
    connect(skipButton, &QPushButton::clicked, this, [this] { handle([this] { m_engine.skipLine(); }); });
    connect(nextChapterButton, &QPushButton::clicked, this, [this] { handle([this] { m_engine.nextChapter(); }); });
    connect(previousChapterButton, &QPushButton::clicked, this,
            [this] { handle([this] { m_engine.previousChapter(); }); });
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *info = bar->addMenu(QStringLiteral("INFO"));
    info->setObjectName(QStringLiteral("INFO1"));
    info->addAction(QStringLiteral("INFO"), this, [this] { showInfo(); })->setObjectName(QStringLiteral("INFO2"));
    info->addAction(QStringLiteral("EXIT"), this, [this] { quit(); })->setObjectName(QStringLiteral("EXIT1"));

    chapterMenu = new ChapterMenu(QStringLiteral("CAPITVLVM"), bar);
    bar->addMenu(chapterMenu);
    // Each time the menu opens it learns the engine's current chapter, so the keyboard highlight
    // starts there.
    connect(chapterMenu, &QMenu::aboutToShow, this, [this] { chapterMenu->setLearnersChapter(m_engine.chapter()); });
    connect(chapterMenu, &ChapterMenu::chapterChosen, this,
            [this](int chapter) { handle([this, chapter] { m_engine.chooseChapter(chapter); }); });

    QMenu *index = bar->addMenu(QStringLiteral("INDEX"));
    index->setObjectName(QStringLiteral("INDEXGRAMMATICVS1"));
    QMenu *grammar = bar->addMenu(QStringLiteral("GRAMMATICA"));
    grammar->setObjectName(QStringLiteral("GRAMMATICALATINA1"));
    // The last submenu made: a new one is added only when an entry's submenu title differs from
    // the previous one's, so entries sharing a submenu are grouped only while they are consecutive
    // in the page table.
    QMenu *submenu = nullptr;
    for (const PageEntry &entry : PageTable::entries()) {
        // Any menu name other than "INDEX" files the entry under GRAMMATICA.
        QMenu *top = entry.menu == "INDEX" ? index : grammar;
        QMenu *target = top;
        if (!entry.submenu.empty()) {
            if (!submenu || submenu->title() != QString::fromStdString(entry.submenu))
                submenu = top->addMenu(QString::fromStdString(entry.submenu));
            target = submenu;
        }
        // A copy of the page name, captured by value, so the action holds its own string.
        const std::string page = entry.page;
        QAction *action = target->addAction(QString::fromStdString(entry.caption), this,
                                            [this, page] { handle([this, page] { m_engine.showPage(page); }); });
        action->setObjectName(QString::fromStdString("page_" + page));
    }

    QMenu *www = bar->addMenu(QStringLiteral("WWW"));
    www->setObjectName(QStringLiteral("WWW1"));
    // WWW only emits a signal; it makes no engine call and no render.
    www->addAction(QStringLiteral("WWW"), this, [this] { emit webRequested(); })->setObjectName(QStringLiteral("WWW2"));
}

void MainWindow::start()
{
    // Records the current screen size; finish() restores it, but only if a positive width was
    // read.
    DisplayMode::screenSize(savedWidth, savedHeight);
    // Switches to the course's mode only when neither the width nor the height already matches it
    // and a size was read.
    if (savedWidth != DisplayMode::courseWidth && savedHeight != DisplayMode::courseHeight && savedWidth > 0)
        DisplayMode::switchTo(DisplayMode::courseWidth, DisplayMode::courseHeight);
    // The course font is loaded before any widget asks for it; the headline keeps its serif face
    // (see render).
    CourseFont::load();
    for (QLabel *row : rowLabels)
        row->setFont(CourseFont::font(21, true));
    subheaderLabel->setFont(CourseFont::font(24, true));
    for (QPushButton *b : {skipButton, nextChapterButton, previousChapterButton})
        b->setFont(CourseFont::font(19, true));
    firstMarkLabel->hide();
    secondMarkLabel->hide();
    tickLabel->hide();

    // A failing engine start shows the error box and the screen is still rendered.
    handle([this] { m_engine.start(); });
}

void MainWindow::finish()
{
    // Called from both closeEvent and the destructor; m_closed makes the second call do nothing.
    if (m_closed)
        return;
    m_closed = true;
    // Removes the course font and returns the screen to the mode saved in start().
    CourseFont::remove();
    if (savedWidth > 0)
        DisplayMode::switchTo(savedWidth, savedHeight);
}

// guarded() catches any std::exception and shows it in the error box; render() runs whether or not
// the call failed, so the window shows whatever state the engine was left in.
template <typename Handler>
void MainWindow::handle(Handler &&handler)
{
    ErrorBox::guarded(this, std::forward<Handler>(handler));
    render();
}

void MainWindow::render() { render(m_engine.screen()); }

// Every widget the engine controls is set here from the model; only start() touches them
// otherwise.
void MainWindow::render(const ScreenModel &s)
{
    // The headline keeps its serif face, which draws no macrons at the course's
    // codes, so its long vowels are shown as Unicode macron letters.
    headlineLabel->setText(QString::fromStdString(LatinText::toUtf8Macrons(s.headline)));
    subheaderLabel->setText(CourseFont::display(s.subheader));
    for (int n = 1; n <= ScreenModel::rowCount; ++n) {
        QLabel *label = rowLabels[static_cast<size_t>(n - 1)];
        const ScreenModel::Row &row = s.row(n);
        // Row text goes through CourseFont::display, and each row takes its own colour from the
        // model.
        label->setText(CourseFont::display(row.text));
        setTextColour(label, QColor(row.colour.red, row.colour.green, row.colour.blue));
    }
    firstMarkLabel->setVisible(s.firstMark);
    secondMarkLabel->setVisible(s.secondMark);
    tickLabel->setVisible(s.tick);
    // The first enabledExerciseButtons buttons are enabled: 5 enables buttons 1..5 and disables
    // the rest, and 0 disables all.
    for (int k = 1; k <= Navigation::maxExercises; ++k)
        exerciseButtons[static_cast<size_t>(k - 1)]->setEnabled(k <= s.enabledExerciseButtons);
    tabButton->setEnabled(s.tabEnabled);
    // The margin view rebuilds the note's document only when the note changed:
    // that costs more than a key press should.
    m_marginView->show(s.margin);
}

void MainWindow::showInfo() { InfoBox::show(this); }

void MainWindow::quit() { close(); }

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Every key counts: even one that types nothing ends a wait of the cycle.
    // The key is taken here: an ignored key would travel on to the parent of
    // the widget it was meant for, this window, and count twice.
    const int code = KeyMap::virtualKey(*event);
    // Accepting the event keeps it from reaching the parent a second time.
    event->accept();
    handle([this, code] { m_engine.keyDown(code); });
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The window's children paint after it in the same pass; the signal comes
    // on the next turn of the event loop, when all of them are on the screen.
    if (!m_painted && event->type() == QEvent::Paint && watched == centralWidget()) {
        m_painted = true;
        QMetaObject::invokeMethod(this, &MainWindow::firstPainted, Qt::QueuedConnection);
    }
    // The window sees every key before the focused control does, the menu bar
    // included when a menu was left with Escape or Alt was pressed alone. Only
    // the window's own widgets get its keys, so no other window's key is taken;
    // while a menu is open, the keys it hands to the menu bar (Left and Right,
    // to the neighbouring menus) are the menu bar's.
    if (event->type() == QEvent::KeyPress && watched != this && !QApplication::activePopupWidget()) {
        auto *w = qobject_cast<QWidget *>(watched);
        // Dialogs and message boxes are windows of their own, so their keys fail this test and
        // reach them untouched.
        if (w && w->window() == this) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Restores the screen mode and font at close rather than waiting for the destructor, then lets
    // the window close.
    finish();
    event->accept();
}

}  // namespace calventa
