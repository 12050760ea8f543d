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

Windows::Windows()
    : Form1(std::make_unique<TForm1>()), FormTab1(std::make_unique<TFormTab1>(Form1.get())),
      FormTab2(std::make_unique<TFormTab2>(Form1.get())), FormTab3(std::make_unique<TFormTab3>(Form1.get())),
      FormTab4(std::make_unique<TFormTab4>(Form1.get())), FormTab6(std::make_unique<TFormTab6>(Form1.get())),
      FormTab7(std::make_unique<TFormTab7>(Form1.get())), Fpages(std::make_unique<TFpages>(Form1.get())),
      Form9(std::make_unique<TForm9>(Form1.get()))
{
    AppEffects &effects = Form1->effects();
    for (TableWindow *w : {static_cast<TableWindow *>(FormTab1.get()), static_cast<TableWindow *>(FormTab2.get()),
                           static_cast<TableWindow *>(FormTab3.get()), static_cast<TableWindow *>(FormTab4.get()),
                           static_cast<TableWindow *>(FormTab6.get()), static_cast<TableWindow *>(FormTab7.get())})
        w->setEffects(&effects);
    effects.tableShower = [this](int tabletype, const std::string &path) {
        switch (tabletype) {
        case 1: FormTab1->showTable(path); break;
        case 2:
        case 5: FormTab2->showTable(path); break;
        case 3: FormTab3->showTable(path); break;
        case 4: FormTab4->showTable(path); break;
        case 6: FormTab6->showTable(path); break;
        case 7: FormTab7->showTable(path); break;
        default: break;
        }
    };
    effects.pageShower = [this](const std::string &path) { Fpages->showPage(path); };
    QObject::connect(Form1.get(), &TForm1::webRequested, Form9.get(),
                     [this] { ErrorBox::guarded(Form1.get(), [this] { Form9->showWeb(); }); });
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
