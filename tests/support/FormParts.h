#pragma once

#include <QObject>
#include <QString>

class QAbstractButton;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QSystemTrayIcon;
class QWidget;

class Announcer;
class CuePlayer;
class FilterEdit;
class FlatButton;
class MenuItem;
class WebUpdate;
class TrayController;
class UpdateMessages;

namespace corvelle::test {

// The main window's controls, menu items and collaborators, found by their
// object names as a user's tools would find them; a name that is missing
// fails the test that built this.
struct FormParts
{
    FormParts() = default;
    explicit FormParts(QWidget *form);

    QFrame *Bevel1 = nullptr;
    QLabel *LabelTotal = nullptr;
    FlatButton *SpeedButtonPlusVAT = nullptr;
    FlatButton *SpeedButtonMinusVAT = nullptr;
    FlatButton *SpeedButtonClear = nullptr;
    QLabel *LabelVAT = nullptr;
    QLabel *LabelNetAmount = nullptr;
    FilterEdit *EditVATRate = nullptr;
    QLabel *Label5 = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    FlatButton *SpeedButton1 = nullptr;
    FlatButton *SpeedButton2 = nullptr;
    FlatButton *SpeedButton3 = nullptr;
    FlatButton *SpeedButton4 = nullptr;
    FlatButton *SpeedButton5 = nullptr;
    FlatButton *SpeedButton6 = nullptr;
    FlatButton *SpeedButton7 = nullptr;
    FlatButton *SpeedButton8 = nullptr;
    FlatButton *SpeedButton9 = nullptr;
    FlatButton *SpeedButton0 = nullptr;
    FlatButton *SpeedButtonDot = nullptr;
    FlatButton *BackSpace = nullptr;
    QLabel *LabelVATOutput = nullptr;
    QLabel *LabelGrandTotal = nullptr;
    FilterEdit *MemoInput = nullptr;
    QPushButton *VATCover = nullptr;
    QMenuBar *MainMenu1 = nullptr;
    MenuItem *Exit1 = nullptr;
    QMenu *Default1 = nullptr;
    QMenu *About1 = nullptr;
    MenuItem *VatHelp1 = nullptr;
    MenuItem *About2 = nullptr;
    MenuItem *SoundOnOff = nullptr;
    MenuItem *Sym1 = nullptr;
    MenuItem *Sym2 = nullptr;
    MenuItem *Sym4 = nullptr;
    MenuItem *Sym5 = nullptr;
    MenuItem *Sym3 = nullptr;
    MenuItem *Sym6 = nullptr;
    MenuItem *Minimize1 = nullptr;
    QMenu *PopupMenu1 = nullptr;
    MenuItem *Restore1 = nullptr;
    MenuItem *About3 = nullptr;
    MenuItem *Exit2 = nullptr;
    QMenu *Mode1 = nullptr;
    MenuItem *StdVatCalcMode = nullptr;
    MenuItem *FindVatRateMode = nullptr;
    FlatButton *FindRateButton = nullptr;
    FilterEdit *VatInput = nullptr;
    WebUpdate *mxWebUpdate1 = nullptr;
    MenuItem *Checkforupdates1 = nullptr;
    QMenu *ResultMenu1 = nullptr;
    MenuItem *CopyResult1 = nullptr;
    MenuItem *CopyNumber1 = nullptr;
    Announcer *ResultAnnouncer = nullptr;
    MenuItem *History1 = nullptr;
    MenuItem *KeepHistory1 = nullptr;
    QMenu *TaxRates1 = nullptr;
    MenuItem *SaveRate1 = nullptr;
    MenuItem *RemoveRate1 = nullptr;

    CuePlayer *Cues = nullptr;
    TrayController *Tray = nullptr;
    QSystemTrayIcon *TrayIcon = nullptr;
    UpdateMessages *Updates = nullptr;

    // The status bar's two panels.
    QLabel *StatusPanel(int index) const;
};

} // namespace corvelle::test
