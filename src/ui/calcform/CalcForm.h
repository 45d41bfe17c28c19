#pragma once

#include "core/calc/EnteredNumber.h"
#include "core/calc/RegionalFormat.h"
#include "core/calc/TaxCalc.h"
#include "core/history/History.h"
#include "core/settings/Preferences.h"

#include <QMainWindow>
#include <QString>

#include <optional>

class QAbstractButton;
class QButtonGroup;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

class Announcer;
class CuePlayer;
class DefaultsMenu;
class FilterEdit;
class FlatButton;
class HistoryBox;
class MenuItem;
class TAboutBox;
class THelpBox;
class Tform_Message;
class TmxWebUpdate;
class TrayController;
class UpdateMessages;

// The main calculator window, TCalcForm, and the objects it owns:
//
//  - corvelle::Preferences holds the rate, the currency symbol, the sound
//    switch and the window position: read once at start, the rate stored at
//    each change and the rest at Exit.
//  - CuePlayer plays the three sound cues.
//  - DefaultsMenu fills the Defaults menu (the six currency symbols, the
//    sound switch, the history switch and the saved rates), keeps its marks
//    and signals each choice back.
//  - corvelle::HistoryLog keeps every calculation, on disk in the user's data
//    folder while "Keep History" is on; HistoryBox (made when first opened)
//    lists it and hands a chosen entry back.
//  - TrayController owns the notification-area icon and the tray menu; it
//    hides and restores the window and signals the tray menu's About and
//    Exit back to it.
//  - TmxWebUpdate (mxWebUpdate1) reads the update page and downloads;
//    UpdateMessages binds its events and tells each outcome in a message box,
//    with the checking window (Tform_Message) handed to it.
//
// The window's controls and handlers are private; other code and the tests
// find the controls and menu items by their object names and use them as the
// user does. A calculation's rows reach the window as values (TaxRows): the
// labels, the copied number and the history entry are all written from them.
class TCalcForm : public QMainWindow
{
    Q_OBJECT
public:
    explicit TCalcForm(QWidget *parent = nullptr);
    ~TCalcForm() override;

    // The windows made after this one at start-up.
    void SetCompanions(TAboutBox *aboutBox, THelpBox *helpBox, Tform_Message *formMessage);

    // Puts the window in the tray, as on a start in minimised state; brings
    // it back from the tray or the task bar, as a second start of the
    // program asks.
    void MinimizeToTray();
    void RestoreFromTray();
    // Brings the window forward with its History open (a start with
    // --history asks for it).
    void ShowHistory();

    // Sets a field's text the way the program does: when the text really
    // changes, the field's change handling runs at once, before this returns.
    // A text longer than the field takes from the keyboard is kept whole.
    void SetFieldText(FilterEdit *field, const QString &text);

    // The preferences as the window holds them now; they change only through
    // the window's own commands.
    const corvelle::Preferences &Prefs() const { return m_prefs; }

    // The button of the window that Alt with this character clicks, or none
    // (the menu bar's letters are the menu bar's).
    QAbstractButton *AcceleratorTarget(QChar ch) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The handlers: the events bound to the controls, each in the file of its
    // subject in this folder.
    // Start-up and activation.
    void FormCreate();
    void FormActivate();
    void FormDestroy();
    void DisplayHint();

    // Amount entry. One handler serves the ten digit keys of the keypad.
    void InsertAmountChar(QChar ch);
    void ResetDisplay();
    void SpeedButtonDigitClick(int digit);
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

    // Minimise and Exit, from the main menu; the tray menu's Exit comes here too.
    void Minimize1Click();
    void Exit1Click();

    // Help and About.
    void VatHelp1Click();
    void About2Click();

    // The update check.
    void Checkforupdates1Click();

    // The history: the window (Ctrl+H), and an entry chosen there, whose
    // amount and rate (or tax paid) go back into the fields as if typed.
    void History1Click();
    void HistoryEntryChosen(const corvelle::HistoryEntry &entry);

    // A text pasted or dropped into one of the three number fields: the
    // number it holds replaces the field's text, or the status bar says why
    // there is none and the field keeps its text.
    void FieldTextOffered(FilterEdit *field, const QString &text);
    // The form of the numbers the window shows: the fields' point, the
    // results' grouping, the chosen currency symbol.
    corvelle::EntryForm MoneyForm() const;
    corvelle::EntryField FieldKind(const FilterEdit *field) const;
    // A number stored plain (a saved rate, a history entry's) read for the
    // field, written with the field's point.
    corvelle::EnteredNumber StoredNumber(const QString &plain, const FilterEdit *field) const;
    // Says in the status bar, and to a screen reader, why `text` was refused.
    void ShowRefusal(corvelle::EntryRefusal refusal, const QString &text);

    // The saved rates of the Defaults menu; a chosen one goes into the rate
    // field as if typed.
    void RateChosen(const QString &plainRate);
    void SaveRateClick();
    void RemoveRateClick();
    void NameRate1Click();

    // Copying results. Ctrl+C copies the total row as a plain number (when
    // no text is selected in a field); the menu of the two result rows
    // copies the row it was opened on as shown or as a plain number.
    void CopyResult1Click();
    void CopyNumber1Click();
    void ShowResultMenu(QLabel *row, const QPoint &globalPos);
    // A result row's number as a spreadsheet takes it: no symbol, no
    // grouping, the user's decimal separator; empty when the row is.
    QString PlainResult(const QLabel *row) const;

    // The separators that results are shown with; re-read when the user's
    // regional settings change.
    const corvelle::NumberFormat &NumberFormat() const { return m_numberFormat; }
    // The decimal point the number fields hold: "." in English, the locale's
    // own separator in a translated window.
    QChar FieldPoint() const { return m_fieldPoint; }

    // Puts the window frame's top-left corner at this point of the screen.
    void PlaceWindow(const QPoint &frameTopLeft);
    // Where the window frame's top-left corner is, as Exit stores it.
    QPoint WindowPosition() const;

    // Shows a calculation's captions and rows in the window's labels.
    class ResultLabels;

    void CreateControls();
    void CreateResultMenu();
    void CreateMenus();
    void CreateUpdateCheck();
    void ConnectHandlers();
    // The window's own blue and red for its texts, or lighter tints of them
    // where the desktop's palette is dark.
    void ApplyTextColours();
    bool CopyKeyPressed(QWidget *widget, QKeyEvent *key);
    // A result row as the window keeps it: the value the calculation gave,
    // the text it was shown as and the decimal separator of that moment.
    struct ResultRow
    {
        corvelle::RowValue value;
        QString shown;
        QChar decimal;
    };
    // Keeps a row's value and shows it in its label, money after `symbol`.
    void ShowRow(QLabel *label, const corvelle::RowValue &value, const QString &symbol);
    // Empties both result rows.
    void ClearResults();
    ResultRow &RowOf(const QLabel *label);
    const ResultRow &RowOf(const QLabel *label) const;
    // The key filter of both amount fields, and their leading-zero rule.
    void AmountKeyPress(FilterEdit *field, QChar &key);
    void DropLeadingZero(FilterEdit *field);
    // A field's number as the calculations read it, "." for its point.
    QString FieldNumber(const FilterEdit *field) const;
    void ReadRegionalFormat();
    void AnnounceResults(bool taxRowToo);
    void ChangeHandled(FilterEdit *field);
    // Shows a caption and lets the label fit it.
    void SetCaption(QLabel *label, const QString &caption);
    QLabel *StatusPanel(int index) const;
    // The stored (or designed) position, moved in just enough to show the
    // whole window on a screen; the designed one on the primary screen when
    // the stored one would leave the window on no screen.
    QPoint OnAScreen(const QPoint &frameTopLeft);
    // Once an X11 window manager has framed the shown window, moves the
    // window in by the frame the start's placement could not count.
    void KeepFrameOnScreen();
    // The minimise and maximise buttons of a title bar Qt draws itself.
    void FollowDecorationButtons();
    // Plays a cue when the sound switch is on.
    void PlayCueIfSoundOn(const QString &name);
    // Appends the calculation just shown to the history.
    void RecordCalculation(corvelle::HistoryEntry::Operation operation);
    // The rate field's rate, plain; and the Defaults menu's rate list marked by it.
    QString CurrentPlainRate() const;
    void ShowSavedRates();
    // The history's switch and messages at start; its file is read by
    // LoadHistory once the window is painted.
    void StartHistory();
    void LoadHistoryWhenPainted(QObject *watched, QEvent *event);
    void LoadHistory();

    // Controls and menu items.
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
    // The digit keys by their digit (SpeedButton0 to SpeedButton9).
    FlatButton *m_digitKeys[10] = {};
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
    MenuItem *Minimize1 = nullptr;
    QMenu *Mode1 = nullptr;
    MenuItem *StdVatCalcMode = nullptr;
    MenuItem *FindVatRateMode = nullptr;
    FlatButton *FindRateButton = nullptr;
    FilterEdit *VatInput = nullptr;
    TmxWebUpdate *mxWebUpdate1 = nullptr;
    MenuItem *Checkforupdates1 = nullptr;
    QMenu *ResultMenu1 = nullptr;
    MenuItem *CopyResult1 = nullptr;
    MenuItem *CopyNumber1 = nullptr;
    MenuItem *History1 = nullptr;
    // Tells a screen reader the results of each calculation.
    Announcer *ResultAnnouncer = nullptr;
    QButtonGroup *m_keypad = nullptr;

    QWidget *m_client = nullptr;
    corvelle::Preferences m_prefs;
    CuePlayer *m_cues = nullptr;
    TrayController *m_tray = nullptr;
    DefaultsMenu *m_defaults = nullptr;
    UpdateMessages *m_updates = nullptr;
    corvelle::HistoryLog *m_history = nullptr;
    HistoryBox *m_historyBox = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    THelpBox *m_helpBox = nullptr;
    Tform_Message *m_formMessage = nullptr;
    corvelle::NumberFormat m_numberFormat;
    QChar m_fieldPoint = QLatin1Char('.');
    QPoint m_startPosition;
    // Where the start put the frame on X11, until the frame is known.
    std::optional<QPoint> m_frameToPlace;
    int m_frameTries = 0;
    bool m_everActivated = false;
    bool m_historyLoaded = false;
    bool m_nonModalWindowHadFocus = false;
    // The keypad's keys, the point among them, in creation order.
    QList<QAbstractButton *> m_keypadKeys;
    QList<QAbstractButton *> m_acceleratorOrder;
    ResultRow m_taxRow;
    ResultRow m_totalRow;
    QLabel *m_menuRow = nullptr;
};
