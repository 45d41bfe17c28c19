#pragma once

#include "core/calc/RegionalFormat.h"
#include "core/calc/TaxMath.h"

#include <QIcon>
#include <QMainWindow>
#include <QString>

class QAbstractButton;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QSystemTrayIcon;

class Announcer;
class FlatButton;
class FilterEdit;
class MenuItem;
class CuePlayer;
class TmxWebUpdate;
class TAboutBox;
class THelpBox;
class Tform_Message;
class TrayController;
class DefaultsMenu;
class UpdateMessages;

// What the notification-area icon is made of, filled once at creation.
struct TTrayIconData
{
    QWidget *hWnd = nullptr;
    QIcon hIcon;
    QString szTip;
};

// The main calculator window. Its members are its controls and menu items,
// named as the program's design names them; the handlers below are the events
// bound to them, each in the file of its subject in this folder. The window
// owns three collaborators and its handlers hand their work to them: the tray
// (TrayController: minimise, restore, the tray menu and Exit), the Defaults
// menu (DefaultsMenu: currency symbol and sound switch) and the update check's
// messages (UpdateMessages). The About, Help and checking windows are made
// beside it at start-up and handed to it with SetCompanions.
class TCalcForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TCalcForm(QWidget *parent = nullptr);
    ~TCalcForm() override;

    // The windows made after this one at start-up.
    void SetCompanions(TAboutBox *aboutBox, THelpBox *helpBox, Tform_Message *formMessage);
    Tform_Message *FormMessage() const { return m_formMessage; }

    // Controls and menu items, in their declaration order.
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
    TmxWebUpdate *mxWebUpdate1 = nullptr;
    MenuItem *Checkforupdates1 = nullptr;

    // The two status-bar panels.
    QLabel *StatusPanel(int index) const;

    // Start-up and activation.
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void DisplayHint();

    // Amount entry.
    void InsertAmountChar(QChar ch);
    void ResetDisplay();
    void SpeedButton0Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void SpeedButton5Click();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButtonDotClick();
    void BackSpaceClick();
    void SpeedButtonClearClick();
    void MemoInputKeyPress(QChar &key);
    void MemoInputChange();
    void VatInputKeyPress(QChar &key);
    void VatInputChange();

    // The calculations.
    void SpeedButtonPlusVATClick();
    void SpeedButtonMinusVATClick();
    void FindRateButtonClick();

    // The modes.
    void StdVatCalcModeClick();
    void FindVatRateModeClick();

    // The rate field.
    void VATCoverClick();
    void EnterKeyPress(QChar &key);
    void EditVATRateChange();

    // The Defaults menu.
    void SelectSym(MenuItem *sender);
    void SoundOnOffClick();
    void MarkDefaults();

    // Tray, minimise, restore and exit.
    void MinimizeToTray();
    void RestoreFromTray();
    void ShowTrayMenu();
    void Minimize1Click();
    void Restore1Click();
    void About3Click();
    void Exit1Click();

    // Help and About.
    void VatHelp1Click();
    void About2Click();

    // The update check.
    void Checkforupdates1Click();
    void mxWebUpdate1BeforeGetInfo(QObject *sender);
    void mxWebUpdate1NoUpdateFound(QObject *sender);
    void mxWebUpdate1UpdateAvailable(QObject *sender, const QString &ActualVersion,
                                     const QString &NewVersion, bool &CanUpdate);
    void mxWebUpdate1GetClientFileName(QObject *sender, QString &FileName);
    void mxWebUpdate1AfterDownload(QObject *sender, const QString &FileName);
    void mxWebUpdate1DownloadError(QObject *sender);

    // Copying results. Ctrl+C copies the total row as a plain number (when
    // no text is selected in a field); the menu of the two result rows
    // copies the row it was opened on as shown or as a plain number.
    QMenu *ResultMenu1 = nullptr;
    MenuItem *CopyResult1 = nullptr;
    MenuItem *CopyNumber1 = nullptr;
    void CopyResult1Click();
    void CopyNumber1Click();
    void ShowResultMenu(QLabel *row, const QPoint &globalPos);
    QLabel *ResultMenuRow() const { return m_menuRow; }
    // A result row's number as a spreadsheet takes it: no symbol, no
    // grouping, the user's decimal separator; empty when the row is.
    QString PlainResult(const QLabel *row) const;

    // Tells a screen reader the results of each calculation.
    Announcer *ResultAnnouncer = nullptr;

    // Plays one of the cues "buttons", "cashtill" and "clean"; returns at once.
    void PlayCue(const QString &name);
    CuePlayer *Cues() const { return m_cues; }

    // The separators that results are shown with; re-read when the user's
    // regional settings change.
    const corvelle::NumberFormat &NumberFormat() const { return m_numberFormat; }

    // Sets a field's text the way the program does: when the text really
    // changes, the field's change handling runs at once, before this returns.
    void SetFieldText(FilterEdit *field, const QString &text);

    // The button that Alt with this character clicks, or none.
    QAbstractButton *AcceleratorTarget(QChar ch) const;

    // The icon shown in the notification area (present or not).
    QSystemTrayIcon *TrayIcon() const;
    // True while the desktop offers no notification area; Minimize then
    // minimises to the task bar instead of hiding the window.
    bool TrayUnavailable() const;

    // Shows a caption and lets the label fit it.
    void SetCaption(QLabel *label, const QString &caption);

    // Puts the window frame's top-left corner at this point of the screen.
    void PlaceWindow(const QPoint &frameTopLeft);
    // Where the window frame's top-left corner is, as Exit stores it.
    QPoint WindowPosition() const;

    TTrayIconData TrayIconData;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Shows a calculation's captions and rows in the window's labels.
    class ResultLabels;

    void CreateControls();
    void CreateResultMenu();
    // The designed colours of the blue and red texts, or lighter tints of
    // them where the desktop's palette is dark.
    void ApplyTextColours();
    bool CopyKeyPressed(QWidget *widget, QKeyEvent *key);
    void NoteResult(QLabel *row, const QString &shown, const QString &prefix);
    void AnnounceResults(bool taxRowToo);
    void CreateMenus();
    void ConnectHandlers();
    void ChangeHandled(FilterEdit *field);
    void DigitClick(QChar digit);

    QWidget *m_client = nullptr;
    CuePlayer *m_cues = nullptr;
    TrayController *m_tray = nullptr;
    DefaultsMenu *m_defaults = nullptr;
    UpdateMessages *m_updates = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    THelpBox *m_helpBox = nullptr;
    Tform_Message *m_formMessage = nullptr;
    corvelle::NumberFormat m_numberFormat;
    QPoint m_startPosition;
    bool m_everActivated = false;
    bool m_nonModalWindowHadFocus = false;
    QList<QAbstractButton *> m_acceleratorOrder;
    // The plain number of each result row, with the text it was shown as.
    struct PlainRow
    {
        QString shown;
        QString plain;
    };
    PlainRow m_plainTax;
    PlainRow m_plainTotal;
    QLabel *m_menuRow = nullptr;
};
