#pragma once

#include "core/calc/EnteredNumber.h"
#include "core/calc/RegionalFormat.h"
#include "core/history/History.h"
#include "core/settings/Preferences.h"
#include "ui/mainwindow/CalcMode.h"
#include "ui/panels/EntryPanel.h"
#include "ui/widgets/PasteReader.h"

#include <QMainWindow>
#include <QString>

#include <optional>

class QAbstractButton;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;

namespace corvelle {
class ExitSave;
}

class AboutWindow;
class Announcer;
class CalcButtons;
class CheckingWindow;
class CuePlayer;
class DefaultsMenu;
class RatesFromCatalogue;
class CashRoundingMenu;
class FilterEdit;
class HelpWindow;
class HistoryBox;
class Keypad;
class MenuItem;
class RatePanel;
class ResultPanel;
class WebUpdate;
class TrayController;
class UpdateMessages;

// The main calculator window: its menus, its status bar, the placement of
// the window, and the wiring of the panels that make up its face:
//
//  - ResultPanel, the result rows with their captions and the copy menu;
//  - CalcButtons, add the tax, take it off, Clear, find the rate;
//  - EntryPanel, the amount fields;
//  - Keypad, the digit keys, the point and Delete;
//  - RatePanel, the rate box.
//
// The panels know nothing of each other or of the window; they signal what
// the user does and are told what to show. The window owns:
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
//  - WebUpdate reads the update page and downloads; UpdateMessages binds
//    its events and tells each outcome in a message box, with the checking
//    window handed to it.
//
// Other code and the tests find the controls and menu items by their object
// names (PartNames.h) and use them as the user does. A calculation's rows
// reach the window as values (TaxRows): the rows shown, the copied number
// and the history entry are all written from them.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The windows made after this one at start-up.
    void SetCompanions(AboutWindow *aboutWindow, HelpWindow *helpWindow,
                       CheckingWindow *checkingWindow);

    // Puts the window in the tray, as on a start in minimised state; brings
    // it back from the tray or the task bar, as a second start of the
    // program asks.
    void MinimizeToTray();
    void RestoreFromTray();
    // What Exit saves, saved at the end of the session without a question:
    // the first only saves (the session manager ends the program itself),
    // the second then ends the program, whatever the disk still does.
    void SaveForSessionEnd();
    void EndSession();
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
    // Building the window (MainWindow.cpp, MainWindowMenus.cpp).
    void CreatePanels();
    void CreateStatusBar();
    void CreateMenus();
    void CreateModeMenu();
    void CreateUpdateCheck();
    void ConnectPanels();
    void ConnectMenus();
    void ConnectDefaults();
    // The window's own blue and red for its texts, or lighter tints of them
    // where the desktop's palette is dark.
    void ApplyTextColours();

    // Start-up, activation and placement (MainWindowPlace.cpp).
    void StartUp();
    void PutStoredRate();
    void ResetDisplay();
    void DisplayHint();
    // Puts the window frame's top-left corner at this point of the screen.
    void PlaceWindow(const QPoint &frameTopLeft);
    // Where the window frame's top-left corner is, as Exit stores it.
    QPoint WindowPosition() const;
    // The stored (or first-start) position, moved in just enough to show the
    // whole window on a screen; the first-start one on the primary screen
    // when the stored one would leave the window on no screen.
    QPoint OnAScreen(const QPoint &frameTopLeft);
    // Once an X11 window manager has framed the shown window, moves the
    // window in by the frame the start's placement could not count.
    void KeepFrameOnScreen();
    // The minimise and maximise buttons of a title bar Qt draws itself.
    void FollowDecorationButtons();

    // Amount entry and the calculations (MainWindowCalc.cpp).
    class ShownRows;
    void ClearClicked();
    void AddTax();
    void RemoveTax();
    void FindRate();
    void AfterCalculation(corvelle::HistoryEntry::Operation operation);
    void ShowMode(CalcMode mode);
    // The rate field changed: stored, with "." whatever the window shows.
    void RateChanged();
    // Sets the rate field's text as the program does, its change handled.
    void SetRate(const QString &text);
    bool CopyKeyPressed(QWidget *widget, QKeyEvent *key);

    // Price mode (MainWindowPrice.cpp). Two of the cost, the share and the
    // net price given, or the cost and the gross price, the rest is found;
    // a figure found goes into its field and counts as not given until the
    // user changes it.
    void WorkOutPrice();
    void SwitchShare();
    void PriceFieldChanged(EntryPanel::Field field);
    void ShowPrice(const corvelle::PriceFigures &figures, corvelle::PriceShare share);
    // Says in the status bar, and to a screen reader, why there is no price.
    void ShowPriceMessage(const QString &message);

    // The menu commands (MainWindowMenus.cpp).
    void ShowHelp();
    void ShowAbout();
    void Minimize();
    void Exit();
    void CheckForUpdates();

    // The history and the saved rates (MainWindowHistory.cpp).
    void OpenHistory();
    // An entry chosen in the History, whose amount and rate (or tax paid)
    // go back into the fields as if typed.
    void HistoryEntryChosen(const corvelle::HistoryEntry &entry);
    // Appends the calculation just shown to the history.
    void RecordCalculation(corvelle::HistoryEntry::Operation operation);
    // The history's switch and messages at start; its file is read by
    // LoadHistory once the window is painted.
    void StartHistory();
    void LoadHistoryWhenPainted(QObject *watched, QEvent *event);
    void LoadHistory();
    // The rate field's rate, plain; and the Defaults menu's rate list marked by it.
    std::optional<corvelle::Rate> CurrentPlainRate() const;
    void ShowSavedRates();
    // A saved rate chosen from the Defaults menu goes into the rate field as if typed.
    void RateChosen(const QString &plainRate);
    void SaveRate();
    void RemoveRate();
    void NameRate();

    // Numbers that reach the fields without being typed (MainWindowNumbers.cpp).
    // The number a text pasted or dropped into a field holds replaces the
    // field's text, or the status bar says why there is none and the field
    // keeps its text.
    void AmountOffered(EntryPanel::Field field, const QString &text);
    void RateOffered(const QString &text);
    // The form of the numbers the window shows: the fields' point, the
    // results' grouping, the chosen currency symbol.
    corvelle::EntryForm MoneyForm() const;
    // A number stored plain (a saved rate, a history entry's) read for a
    // field of this kind and limit, written with the fields' point.
    corvelle::EnteredNumber StoredNumber(const QString &plain, corvelle::EntryField kind,
                                         int limit) const;
    // Says in the status bar, and to a screen reader, why `text` was refused.
    void ShowRefusal(corvelle::EntryRefusal refusal, const QString &text);
    // Says why a paste brought no text.
    void ShowPasteRefusal(PasteReader::Refusal why, const QString &start);
    // A field's number as the calculations read it, "." for its point.
    QString FieldNumber(const QString &fieldText) const;
    void ReadRegionalFormat();

    // Plays a cue when the sound switch is on.
    void PlayCueIfSoundOn(const QString &name);
    QLabel *HintPanel() const;

    // The face the panels lie on, and the panels.
    QWidget *m_face = nullptr;
    ResultPanel *m_results = nullptr;
    CalcButtons *m_buttons = nullptr;
    EntryPanel *m_entry = nullptr;
    Keypad *m_keypad = nullptr;
    RatePanel *m_rate = nullptr;

    // The window's own controls and menu items.
    struct Controls
    {
        QStatusBar *statusBar = nullptr;
        QLabel *hintPanel = nullptr;
        // Tells a screen reader the results of each calculation.
        Announcer *resultAnnouncer = nullptr;
        QMenuBar *mainMenu = nullptr;
        MenuItem *exitItem = nullptr;
        MenuItem *minimizeItem = nullptr;
        QMenu *modeMenu = nullptr;
        MenuItem *standardModeItem = nullptr;
        MenuItem *findRateModeItem = nullptr;
        MenuItem *priceModeItem = nullptr;
        MenuItem *historyItem = nullptr;
        QMenu *defaultsMenu = nullptr;
        MenuItem *checkForUpdatesItem = nullptr;
        QMenu *helpMenu = nullptr;
        MenuItem *helpItem = nullptr;
        MenuItem *aboutItem = nullptr;
    };
    Controls m_controls;

    CalcMode m_mode = CalcMode::Standard;
    // The price field the last price sum filled in, if the user has not
    // changed it since.
    std::optional<EntryPanel::Field> m_foundField;
    corvelle::Preferences m_prefs;
    CuePlayer *m_cues = nullptr;
    TrayController *m_tray = nullptr;
    DefaultsMenu *m_defaults = nullptr;
    RatesFromCatalogue *m_catalogueRates = nullptr;
    CashRoundingMenu *m_cashRounding = nullptr;
    WebUpdate *m_webUpdate = nullptr;
    UpdateMessages *m_updates = nullptr;
    corvelle::HistoryLog *m_history = nullptr;
    corvelle::ExitSave *m_exitSave = nullptr;
    bool m_sessionEnding = false;
    HistoryBox *m_historyBox = nullptr;
    AboutWindow *m_aboutWindow = nullptr;
    HelpWindow *m_helpWindow = nullptr;
    CheckingWindow *m_checkingWindow = nullptr;
    corvelle::NumberFormat m_numberFormat;
    // The decimal point the number fields hold: "." in English, the locale's
    // own separator in a translated window.
    QChar m_fieldPoint = QLatin1Char('.');
    QPoint m_startPosition;
    // Where the start put the frame on X11, until the frame is known.
    std::optional<QPoint> m_frameToPlace;
    int m_frameTries = 0;
    bool m_everActivated = false;
    bool m_historyLoaded = false;
    bool m_nonModalWindowHadFocus = false;
};
