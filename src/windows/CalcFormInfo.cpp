// Opening the Help and About windows from the main window's menus.
#include "app/CalcForm.h"

#include "app/Application.h"
#include "windows/AboutBox.h"
#include "windows/HelpBox.h"

using corvelle::Application;

void TCalcForm::VatHelp1Click()
{
    THelpBox *help = Application::instance()->HelpBox;
    if (!help)
        return;
    // Top-left corner on the main window's, whether or not that is shown.
    help->move(help->x(), y());
    help->move(x(), help->y());
    help->exec();
}

void TCalcForm::About2Click()
{
    TAboutBox *about = Application::instance()->AboutBox;
    if (!about)
        return;
    about->move(about->x(), y());
    about->move(x(), about->y());
    about->exec();
}
