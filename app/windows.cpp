/*
 * Owns the program's windows. The main window is made in the constructor, and every other window
 * only when it is first asked for. The main window's effects send table and page requests to the
 * window that shows them. Its firstPainted signal makes the remaining windows, and its
 * webRequested signal opens the web window behind the error box. Every other window has the main
 * window as its Qt parent, so the destructor frees them before the main window.
 */
#include "app/windows.h"

#include "app/appeffects.h"
#include "app/errorbox.h"
#include "app/tform1.h"
#include "app/tform9.h"
#include "pages/tfpages.h"
#include "tables/tformtab1.h"
#include "tables/tformtab2.h"
#include "tables/tformtab3.h"
#include "tables/tformtab4.h"
#include "tables/tformtab6.h"
#include "tables/tformtab7.h"

namespace {

// On first use, makes the window with the main window as parent and gives it the main window's
// effects; later calls return the same window.
template <typename Window>
Window *made(std::unique_ptr<Window> &window, TForm1 *owner)
{
    if (!window) {
        window = std::make_unique<Window>(owner);
        window->setEffects(&owner->effects());
    }
    return window.get();
}

} // namespace

Windows::Windows() : Form1(std::make_unique<TForm1>())
{
    AppEffects &effects = Form1->effects();
    // A table type with no window, for which table() returns nullptr, is ignored.
    effects.tableShower = [this](int tabletype, const std::string &path) {
        if (TableWindow *window = table(tabletype))
            window->showTable(path);
    };
    effects.pageShower = [this](const std::string &path) { pages().showPage(path); };
    QObject::connect(Form1.get(), &TForm1::webRequested, Form1.get(),
                     [this] { ErrorBox::guarded(Form1.get(), [this] { web().showWeb(); }); });
    QObject::connect(Form1.get(), &TForm1::firstPainted, Form1.get(), [this] { makeTheOthers(); });
}

void Windows::makeTheOthers()
{
    // Type 5 is left out because it uses the type 2 window; a window already made is not made
    // again.
    for (int tabletype : {1, 2, 3, 4, 6, 7})
        table(tabletype);
    pages();
    web();
}

Windows::~Windows()
{
    // The child windows go first, the main window last.
    Form9.reset();
    Fpages.reset();
    FormTab7.reset();
    FormTab6.reset();
    FormTab4.reset();
    FormTab3.reset();
    FormTab2.reset();
    FormTab1.reset();
    Form1.reset();
}

TableWindow *Windows::table(int tabletype)
{
    switch (tabletype) {
    case 1: return made(FormTab1, Form1.get());
    case 2:
    case 5: return made(FormTab2, Form1.get());
    case 3: return made(FormTab3, Form1.get());
    case 4: return made(FormTab4, Form1.get());
    case 6: return made(FormTab6, Form1.get());
    case 7: return made(FormTab7, Form1.get());
    default: return nullptr;
    }
}

TFpages &Windows::pages()
{
    if (!Fpages)
        Fpages = std::make_unique<TFpages>(Form1.get());
    return *Fpages;
}

TForm9 &Windows::web()
{
    if (!Form9)
        Form9 = std::make_unique<TForm9>(Form1.get());
    return *Form9;
}
