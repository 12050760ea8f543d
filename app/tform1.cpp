/*
 * Builds and runs the main exercise window: a fixed client area with a headline, ten text rows
 * over rules, a margin note pane, evaluation marks and pictures, exercise and chapter buttons, and
 * menus. The constructor lays these out, then FormCreate loads the course font, makes the sound
 * players, effects and engine, and starts the engine. Every button, menu item and key calls the
 * engine through handle, which runs the call through ErrorBox::guarded and then redraws every
 * widget from the engine's screen model. An application-wide event filter routes this window's key
 * presses here and signals the first paint. FormClose, run once, unloads the font and restores the
 * saved display size.
 */
#include "app/tform1.h"

#include "app/appeffects.h"
#include "app/coursefont.h"
#include "app/displaymode.h"
#include "app/errorbox.h"
#include "app/infobox.h"
#include "app/keymap.h"
#include "app/marginview.h"
#include "app/soundplayers.h"
#include "content/latintext.h"
#include "flow/engine.h"
#include "pages/pagetable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QWidgetAction>

namespace {

// Captions of chapters 1 to 35 in order; chapter n is at index n-1.
const char *const chapterCaptions[35] = {"I",     "II",     "III",   "IV",     "V",      "VI",    "VII",
                                         "VIII",  "IX",     "X",     "XI",     "XII",    "XIII",  "XIV",
                                         "XV",    "XVI",    "XVII",  "XVIII",  "XIX",    "XX",    "XXI",
                                         "XXII",  "XXIII",  "XXIV",  "XXV",    "XXVI",   "XXVII", "XXVIII",
                                         "XXIX",  "XXX",    "XXXI",  "XXXII",  "XXXIII", "XXXIV", "XXXV"};
constexpr int chaptersInFirstColumn = 18;  // the second column begins with "XIX"

const QColor background(255, 249, 234);

// Times New Roman first, then Liberation Serif, then any serif face.
QFont timesFont(int pixelSize, bool bold)
{
    QFont f;
    f.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("serif")});
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// The translucent background lets the client area's fill show through behind the text.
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
    // Null pictures and pictures already inside the box come back unchanged. For example, a
    // 200x100 picture in a 109x97 box: 97*200/100 = 194 is wider than 109, so the height becomes
    // 109*100/200 = 54, giving 109x54.
    if (picture.isNull() || (picture.width() <= box.width() && picture.height() <= box.height()))
        return picture;
    return picture.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Sets both WindowText and ButtonText, so one call colours a label or a button alike.
void setTextColour(QWidget *w, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    // The pictures live in the static library, which the linker would drop unasked.
    Q_INIT_RESOURCE(images);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("SCRIVANA - CALVENTA        V.1.0"));
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    // The client has a fixed size, and every child below is placed at absolute pixel positions
    // inside it.
    client->setFixedSize(1028, 676);
    client->setAutoFillBackground(true);
    QPalette p = client->palette();
    p.setColor(QPalette::Window, background);
    client->setPalette(p);
    client->setFont(QFont(QStringLiteral("Sans Serif"), 8));
    setCentralWidget(client);

    Lheadline = makeLabel(client, {16, 16, 833, 26}, QStringLiteral("Headline"));
    Lsubheader = makeLabel(client, {16, 56, 841, 25}, QStringLiteral("subheader"));
    // Both labels start in a bold 24-pixel navy serif. FormCreate later gives the subheader the
    // course font, while the headline keeps this face.
    for (QLabel *l : {Lheadline, Lsubheader}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(timesFont(24, true));
        setTextColour(l, QColor(0, 0, 128));
    }
    Lheadline->setObjectName(QStringLiteral("Lheadline"));
    Lsubheader->setObjectName(QStringLiteral("Lsubheader"));

    buildRows();
    buildEvaluationArea();
    buildButtons();
    buildMenus();

    // Fixes the window to the size its menu bar and fixed client ask for, before the maximized
    // state is requested.
    setFixedSize(sizeHint());
    setWindowState(Qt::WindowMaximized);
    // Installed on the application, so eventFilter sees paint and key events of every object, not
    // only this window's.
    qApp->installEventFilter(this);
    // FormCreate runs last, after every widget it gives fonts to or hides exists.
    FormCreate();
}

TForm1::~TForm1()
{
    // The filter is removed first, so no event is routed to a window that is being destroyed.
    qApp->removeEventFilter(this);
    // Does nothing if closeEvent already ran FormClose, thanks to m_closed.
    FormClose();
}

void TForm1::buildRows()
{
    QWidget *client = centralWidget();
    const QColor workspace = palette().color(QPalette::Dark);
    for (int n = 1; n <= 10; ++n) {
        // Rows are 40 pixels apart: row n is at y = 104 + 40(n-1), so row 10 is at 464. Its rule
        // sits 32 pixels lower, at 136 + 40(n-1), and is 4 pixels high.
        QLabel *row = makeLabel(client, {8, 104 + 40 * (n - 1), 790, 30}, QString());
        row->setObjectName(QStringLiteral("Label%1").arg(n));
        row->setFont(timesFont(21, true));
        // Plain text, so a '<' in course text is never taken as markup.
        row->setTextFormat(Qt::PlainText);
        rowlabels[static_cast<size_t>(n - 1)] = row;

        auto *rule = new QFrame(client);
        rule->setObjectName(QStringLiteral("Shape%1").arg(n));
        rule->setGeometry(8, 136 + 40 * (n - 1), 790, 4);
        rule->setAutoFillBackground(true);
        QPalette rp = rule->palette();
        rp.setColor(QPalette::Window, workspace);
        rule->setPalette(rp);
        shapes[static_cast<size_t>(n - 1)] = rule;
    }
    auto *divider = new QFrame(client);
    divider->setObjectName(QStringLiteral("Shape11"));
    divider->setGeometry(812, 56, 2, 545);
    divider->setAutoFillBackground(true);
    QPalette dp = divider->palette();
    dp.setColor(QPalette::Window, QColor(128, 128, 128));
    divider->setPalette(dp);
    // Slots 0 to 9 hold the row rules; slot 10 holds this vertical divider between the rows and
    // the margin pane.
    shapes[10] = divider;

    // Read-only, unfocusable and without scroll bars; MarginView fills it.
    RichEdit1 = new QTextEdit(client);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(824, 56, 193, 545);
    RichEdit1->setReadOnly(true);
    RichEdit1->setFocusPolicy(Qt::NoFocus);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setFont(timesFont(16, false));
    RichEdit1->clear();
    m_marginView = std::make_unique<MarginView>(RichEdit1);
}

void TForm1::buildEvaluationArea()
{
    QWidget *client = centralWidget();
    Bevel1 = new QFrame(client);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(320, 520, 281, 97);
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setLineWidth(1);

    Image1 = new QLabel(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(324, 520, 109, 97);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image2 = new QLabel(client);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(504, 520, 105, 97);
    Image2->setAlignment(Qt::AlignCenter);
    // The pictures are drawn at the size of their boxes.
    Image1->setPixmap(fitted(QPixmap(QStringLiteral(":/images/dog-right.png")), Image1->size()));
    Image2->setPixmap(fitted(QPixmap(QStringLiteral(":/images/dog-left.png")), Image2->size()));

    // The three marks overlap in one area. FormCreate hides them, and render shows each one from
    // its own flag in the screen model.
    LEval1 = makeLabel(client, {424, 528, 38, 81}, QStringLiteral("!"));
    LEval2 = makeLabel(client, {455, 528, 38, 73}, QStringLiteral("!"));
    LEval3 = makeLabel(client, {428, 528, 49, 65}, QStringLiteral("+"));
    LEval1->setObjectName(QStringLiteral("LEval1"));
    LEval2->setObjectName(QStringLiteral("LEval2"));
    LEval3->setObjectName(QStringLiteral("LEval3"));
    for (QLabel *l : {LEval1, LEval2, LEval3}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFont(timesFont(64, true));
    }
    setTextColour(LEval1, Qt::red);
    setTextColour(LEval2, Qt::red);
    setTextColour(LEval3, QColor(0, 255, 0));
    // The tick: the radical sign, drawn by any face that has it.
    LEval3->setText(QString(QChar(0x221A)));
    QFont tickFont = timesFont(64, true);
    // Replaces the serif list: Symbol, then DejaVu Sans, then any sans-serif face, for the tick
    // glyph.
    tickFont.setFamilies({QStringLiteral("Symbol"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")});
    LEval3->setFont(tickFont);
}

void TForm1::buildButtons()
{
    QWidget *client = centralWidget();
    GroupBox1 = new QGroupBox(QStringLiteral("EXERCITIVM"), client);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(16, 536, 161, 121);
    // Buttons 1 to 20 fill five columns of four, numbered down each column. For example, k=6 is
    // column 1, row 1, at (32, 40). Their object names run from Button4 to Button23, since Button1
    // to Button3 are the bottom buttons.
    for (int k = 1; k <= 20; ++k) {
        auto *button = new QPushButton(QString::number(k), GroupBox1);
        button->setObjectName(QStringLiteral("Button%1").arg(k + 3));
        const int column = (k - 1) / 4;
        const int row = (k - 1) % 4;
        button->setGeometry(8 + 24 * column, 16 + 24 * row, 25, 25);
        // No button takes focus, so a click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        pensumbuttons[static_cast<size_t>(k - 1)] = button;
        // k is captured by value, so each button passes its own number to the engine.
        connect(button, &QPushButton::clicked, this, [this, k] { handle([this, k] { m_engine->pensumButtonClick(k); }); });
    }
    Btab = new QPushButton(QStringLiteral("TAB"), GroupBox1);
    Btab->setObjectName(QStringLiteral("Btab"));
    // TAB sits in a sixth column, right of the number grid.
    Btab->setGeometry(128, 16, 25, 25);
    Btab->setFocusPolicy(Qt::NoFocus);
    connect(Btab, &QPushButton::clicked, this, [this] { handle([this] { m_engine->BtabClick(); }); });

    Button3 = new QPushButton(QStringLiteral("CAP -"), client);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->setGeometry(360, 624, 65, 33);
    Button1 = new QPushButton(QStringLiteral(">>"), client);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(437, 624, 41, 33);
    Button2 = new QPushButton(QStringLiteral("CAP +"), client);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(488, 624, 65, 33);
    // The chapter buttons take no focus either; their clicks below all go through handle.
    for (QPushButton *b : {Button1, Button2, Button3})
        b->setFocusPolicy(Qt::NoFocus);
    connect(Button1, &QPushButton::clicked, this, [this] { handle([this] { m_engine->Button1Click(); }); });
    connect(Button2, &QPushButton::clicked, this, [this] { handle([this] { m_engine->Button2Click(); }); });
    connect(Button3, &QPushButton::clicked, this, [this] { handle([this] { m_engine->Button3Click(); }); });
}

void TForm1::buildMenus()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu *info = bar->addMenu(QStringLiteral("INFO"));
    info->setObjectName(QStringLiteral("INFO1"));
    info->addAction(QStringLiteral("INFO"), this, [this] { INFO2Click(); })->setObjectName(QStringLiteral("INFO2"));
    info->addAction(QStringLiteral("EXIT"), this, [this] { EXIT1Click(); })->setObjectName(QStringLiteral("EXIT1"));

    // The chapter menu lists its 35 items in two columns, made when it first opens.
    chapterMenu = bar->addMenu(QStringLiteral("CAPITVLVM"));
    chapterMenu->setObjectName(QStringLiteral("CAPITVLVM1"));
    connect(chapterMenu, &QMenu::aboutToShow, this, &TForm1::buildChapterItems);

    QMenu *index = bar->addMenu(QStringLiteral("INDEX"));
    index->setObjectName(QStringLiteral("INDEXGRAMMATICVS1"));
    QMenu *grammar = bar->addMenu(QStringLiteral("GRAMMATICA"));
    grammar->setObjectName(QStringLiteral("GRAMMATICALATINA1"));
    QMenu *submenu = nullptr;
    for (const PageEntry &entry : PageTable::entries()) {
        // Any menu name other than "INDEX" goes to GRAMMATICA.
        QMenu *top = entry.menu == "INDEX" ? index : grammar;
        QMenu *target = top;
        if (!entry.submenu.empty()) {
            // A submenu is reused only while consecutive entries name the same one. A name that
            // comes back after a different submenu gets a second submenu of that name.
            if (!submenu || submenu->title() != QString::fromStdString(entry.submenu))
                submenu = top->addMenu(QString::fromStdString(entry.submenu));
            target = submenu;
        }
        // The page is copied so each lambda holds its own string after the loop moves on.
        const std::string page = entry.page;
        QAction *action = target->addAction(QString::fromStdString(entry.caption), this,
                                            [this, page] { handle([this, page] { m_engine->loadpages(page); }); });
        action->setObjectName(QString::fromStdString("page_" + page));
    }

    QMenu *www = bar->addMenu(QStringLiteral("WWW"));
    www->setObjectName(QStringLiteral("WWW1"));
    // WWW only emits webRequested; whoever connects to the signal opens the web window.
    www->addAction(QStringLiteral("WWW"), this, [this] { emit webRequested(); })->setObjectName(QStringLiteral("WWW2"));
}

void TForm1::buildChapterItems()
{
    // Runs on every aboutToShow, but the grid is built only on the first, when the menu has no
    // action yet.
    if (!chapterMenu->actions().isEmpty())
        return;
    // Buttons inside one QWidgetAction, rather than menu actions, so the items can sit in a
    // two-column grid.
    auto *grid = new QWidget(chapterMenu);
    // One style sheet for all the items.
    grid->setStyleSheet(QStringLiteral("QPushButton { text-align: left; padding: 3px 24px 3px 12px; border: none; }"
                                       "QPushButton:hover { background: palette(highlight); color: palette(highlighted-text); }"));
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    for (int n = 1; n <= 35; ++n) {
        auto *item = new QPushButton(QString::fromLatin1(chapterCaptions[n - 1]), grid);
        item->setObjectName(QStringLiteral("chapter%1").arg(n));
        item->setFlat(true);
        item->setFocusPolicy(Qt::NoFocus);
        // For example, n=20 gives column 1, row 20-1-18 = 1.
        const int column = n <= chaptersInFirstColumn ? 0 : 1;
        const int row = n <= chaptersInFirstColumn ? n - 1 : n - 1 - chaptersInFirstColumn;
        layout->addWidget(item, row, column);
        connect(item, &QPushButton::clicked, this, [this, n] {
            // A button inside the menu does not close it the way a triggered action does, so the
            // menu is closed here before the engine runs.
            chapterMenu->close();
            handle([this, n] { m_engine->chapterItemClick(n); });
        });
    }
    auto *gridAction = new QWidgetAction(chapterMenu);
    gridAction->setDefaultWidget(grid);
    chapterMenu->addAction(gridAction);
}

void TForm1::FormCreate()
{
    // Both sizes stay 0 when no size can be read.
    DisplayMode::screenSize(savedwidth, savedheight);
    // Switches only when width and height both differ from 1024x768 and a size was read. For
    // example, 1920x1080 switches, but 1280x768 and 1024x900 do not.
    if (savedwidth != 1024 && savedheight != 768 && savedwidth > 0)
        DisplayMode::SetScreenResolution(1024, 768);
    // The result is ignored, because font() and display() check available() themselves.
    CourseFont::assignfont();
    // The rows, the subheader and the three bottom buttons take the course face, or the serif
    // fallback.
    for (QLabel *row : rowlabels)
        row->setFont(CourseFont::font(21, true));
    Lsubheader->setFont(CourseFont::font(24, true));
    for (QPushButton *b : {Button1, Button2, Button3})
        b->setFont(CourseFont::font(19, true));
    LEval1->hide();
    LEval2->hide();
    LEval3->hide();

    // Players, then effects, then engine, each built on the one before; the engine works the
    // course of the current directory.
    m_players = std::make_unique<SoundPlayers>();
    m_effects = std::make_unique<AppEffects>(*m_players);
    m_engine = std::make_unique<Engine>(CoursePaths(QDir::currentPath().toStdString()), *m_effects);
    // start goes through handle like every other engine call, so the first screen is rendered
    // right after it.
    handle([this] { m_engine->start(); });
}

void TForm1::FormClose()
{
    // Both closeEvent and the destructor call this, and m_closed lets only the first call act.
    if (m_closed)
        return;
    m_closed = true;
    CourseFont::remove();
    // The mode is restored only if a size was read at start.
    if (savedwidth > 0)
        DisplayMode::SetScreenResolution(savedwidth, savedheight);
}

template <typename Handler>
void TForm1::handle(Handler &&handler)
{
    // render follows every handler, so each click, menu item or key redraws the whole window from
    // the engine's screen model.
    ErrorBox::guarded(this, std::forward<Handler>(handler));
    render();
}

void TForm1::render()
{
    // Everything shown is read from m_engine->screen; the widgets keep no state of their own
    // between renders.
    const ScreenModel &s = m_engine->screen;
    // The headline keeps its serif face, which draws no macrons at the course's
    // codes, so its long vowels are shown as Unicode macron letters.
    Lheadline->setText(QString::fromStdString(LatinText::toUtf8Macrons(s.headline)));
    Lsubheader->setText(CourseFont::display(s.subheader));
    for (int n = 1; n <= 10; ++n) {
        QLabel *label = rowlabels[static_cast<size_t>(n - 1)];
        const ScreenModel::Row &row = s.row(n);
        label->setText(CourseFont::display(row.text));
        // Each row gets its own colour from the model's red, green and blue values.
        setTextColour(label, QColor(row.colour.red, row.colour.green, row.colour.blue));
    }
    LEval1->setVisible(s.eval1Visible);
    LEval2->setVisible(s.eval2Visible);
    LEval3->setVisible(s.eval3Visible);
    // The first s.enabledPensumButtons buttons are enabled. With 7, buttons 1 to 7 are on and 8 to
    // 20 off; with 0 or less, all are off.
    for (int k = 1; k <= 20; ++k)
        pensumbuttons[static_cast<size_t>(k - 1)]->setEnabled(k <= s.enabledPensumButtons);
    Btab->setEnabled(s.tabEnabled);
    renderMargin();
}

void TForm1::renderMargin()
{
    // Rebuilding the note's document costs more than a key press should.
    m_marginView->show(m_engine->screen.margin);
}

void TForm1::INFO2Click() { InfoBox::show(this); }

// close() goes through closeEvent, so FormClose runs.
void TForm1::EXIT1Click() { close(); }

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Every key counts: even one that types nothing ends a wait of the cycle.
    const int code = KeyMap::virtualKey(*event);
    // The code may be 0, and the engine still receives it.
    handle([this, code] { m_engine->FormKeyDown(code); });
    // The base handler still gets the key after the engine has had it.
    QMainWindow::keyPressEvent(event);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // The window's children paint after it in the same pass; the signal comes
    // on the next turn of the event loop, when all of them are on the screen.
    if (!m_painted && event->type() == QEvent::Paint && watched == centralWidget()) {
        // m_painted makes the signal fire once in the window's life, on the client area's first
        // paint.
        m_painted = true;
        QMetaObject::invokeMethod(this, &TForm1::firstPainted, Qt::QueuedConnection);
    }
    // The window sees every key before the focused control does.
    if (event->type() == QEvent::KeyPress && watched != this && isActiveWindow()) {
        auto *w = qobject_cast<QWidget *>(watched);
        // Only keys aimed at widgets inside this window are taken, and only while it is active.
        // Keys for other windows go their normal way.
        if (w && w->window() == this) {
            keyPressEvent(static_cast<QKeyEvent *>(event));
            // Returning true keeps the key from the focused control, so each key reaches the
            // engine exactly once.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::closeEvent(QCloseEvent *event)
{
    FormClose();
    // The close is always accepted, after the display and font have been restored.
    event->accept();
}
