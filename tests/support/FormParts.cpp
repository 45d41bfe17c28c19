/*
 * Looks up the main window's parts by object name and stores them as typed pointers for the tests.
 * The constructor does all the lookups at once through Find, which ends the program at the first
 * name it cannot resolve. StatusPanel works differently: it searches at each call and may return
 * null.
 */
#include "support/FormParts.h"

#include "ui/settings/CuePlayer.h"
#include "ui/tray/TrayController.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>

namespace corvelle::test {

namespace {

// The type is deduced from the member that receives the result, so an object with the right name
// but another class counts as missing. The search goes through the whole tree below the form, not
// just its direct children.
template <typename T> void Find(QWidget *form, T *&part, const char *name)
{
    part = form->findChild<T *>(QString::fromLatin1(name));
    // Stopping here means a renamed or removed part is reported by name, and not later as a null
    // pointer in some test.
    if (!part)
        qFatal("the main window has no %s", name);
}

} // namespace

// The form has to be fully built by now, as parts added later are not picked up. The strings must
// match the object names exactly, and renaming one in the window means changing it here.
FormParts::FormParts(QWidget *form)
{
    Find(form, Bevel1, "Bevel1");
    Find(form, LabelTotal, "LabelTotal");
    Find(form, SpeedButtonPlusVAT, "SpeedButtonPlusVAT");
    Find(form, SpeedButtonMinusVAT, "SpeedButtonMinusVAT");
    Find(form, SpeedButtonClear, "SpeedButtonClear");
    Find(form, LabelVAT, "LabelVAT");
    Find(form, LabelNetAmount, "LabelNetAmount");
    Find(form, EditVATRate, "EditVATRate");
    Find(form, Label5, "Label5");
    Find(form, StatusBar1, "StatusBar1");
    Find(form, SpeedButton1, "SpeedButton1");
    Find(form, SpeedButton2, "SpeedButton2");
    Find(form, SpeedButton3, "SpeedButton3");
    Find(form, SpeedButton4, "SpeedButton4");
    Find(form, SpeedButton5, "SpeedButton5");
    Find(form, SpeedButton6, "SpeedButton6");
    Find(form, SpeedButton7, "SpeedButton7");
    Find(form, SpeedButton8, "SpeedButton8");
    Find(form, SpeedButton9, "SpeedButton9");
    Find(form, SpeedButton0, "SpeedButton0");
    Find(form, SpeedButtonDot, "SpeedButtonDot");
    Find(form, BackSpace, "BackSpace");
    Find(form, LabelVATOutput, "LabelVATOutput");
    Find(form, LabelGrandTotal, "LabelGrandTotal");
    Find(form, MemoInput, "MemoInput");
    Find(form, VATCover, "VATCover");
    Find(form, MainMenu1, "MainMenu1");
    Find(form, Exit1, "Exit1");
    Find(form, Default1, "Default1");
    Find(form, About1, "About1");
    Find(form, VatHelp1, "VatHelp1");
    Find(form, About2, "About2");
    Find(form, SoundOnOff, "SoundOnOff");
    Find(form, History1, "History1");
    Find(form, KeepHistory1, "KeepHistory1");
    Find(form, TaxRates1, "TaxRates1");
    Find(form, SaveRate1, "SaveRate1");
    Find(form, RemoveRate1, "RemoveRate1");
    Find(form, Sym1, "Sym1");
    Find(form, Sym2, "Sym2");
    Find(form, Sym4, "Sym4");
    Find(form, Sym5, "Sym5");
    Find(form, Sym3, "Sym3");
    Find(form, Sym6, "Sym6");
    Find(form, Minimize1, "Minimize1");
    Find(form, PopupMenu1, "PopupMenu1");
    Find(form, Restore1, "Restore1");
    Find(form, About3, "About3");
    Find(form, Exit2, "Exit2");
    Find(form, Mode1, "Mode1");
    Find(form, StdVatCalcMode, "StdVatCalcMode");
    Find(form, FindVatRateMode, "FindVatRateMode");
    Find(form, FindRateButton, "FindRateButton");
    Find(form, VatInput, "VatInput");
    Find(form, mxWebUpdate1, "mxWebUpdate1");
    Find(form, Checkforupdates1, "Checkforupdates1");
    Find(form, ResultMenu1, "ResultMenu1");
    Find(form, CopyResult1, "CopyResult1");
    Find(form, CopyNumber1, "CopyNumber1");
    Find(form, ResultAnnouncer, "ResultAnnouncer");
    Find(form, Cues, "Cues");
    Find(form, Tray, "Tray");
    Find(form, TrayIcon, "TrayIcon");
    // The one part whose object name differs from its member name.
    Find(form, Updates, "UpdateMessages");
}

// The index becomes part of the object name, so 0 looks for StatusBar1Panel0. An index without a
// label gives null. StatusBar1 must already be set, which the constructor taking a form sees to.
QLabel *FormParts::StatusPanel(int index) const
{
    return StatusBar1->findChild<QLabel *>(QStringLiteral("StatusBar1Panel%1").arg(index));
}

} // namespace corvelle::test
