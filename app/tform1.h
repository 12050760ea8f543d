#pragma once

#include <QMainWindow>

#include <array>
#include <memory>

class AppEffects;
class Engine;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class MarginView;
class SoundPlayers;

// The main window: renders the engine's screen model and hands every event to it.
class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    Engine &engine() { return *m_engine; }
    AppEffects &effects() { return *m_effects; }

    QLabel *Lheadline = nullptr;
    QLabel *Lsubheader = nullptr;
    std::array<QLabel *, 10> rowlabels{};     // Label1 .. Label10
    std::array<QFrame *, 11> shapes{};        // Shape1 .. Shape11
    QTextEdit *RichEdit1 = nullptr;
    QFrame *Bevel1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *Image2 = nullptr;
    QLabel *LEval1 = nullptr;
    QLabel *LEval2 = nullptr;
    QLabel *LEval3 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    std::array<QPushButton *, 20> pensumbuttons{};  // Button4 .. Button23
    QPushButton *Btab = nullptr;
    QPushButton *Button1 = nullptr;  // ">>"
    QPushButton *Button2 = nullptr;  // "CAP +"
    QPushButton *Button3 = nullptr;  // "CAP -"
    QMenu *chapterMenu = nullptr;

    int savedwidth = 0;
    int savedheight = 0;

    // Shows what the engine's screen model says.
    void render();
    // Runs one engine call behind the "Calventa" error box, then renders.
    template <typename Handler>
    void handle(Handler &&handler);

signals:
    void infoRequested();
    void webRequested();
    // Once, when the window's first paint (with the first question) is done.
    void firstPainted();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void buildMenus();
    void buildChapterItems();
    void buildRows();
    void buildEvaluationArea();
    void buildButtons();
    void INFO2Click();
    void EXIT1Click();
    void renderMargin();

    std::unique_ptr<SoundPlayers> m_players;
    std::unique_ptr<AppEffects> m_effects;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<MarginView> m_marginView;
    bool m_closed = false;
    bool m_painted = false;
};
