#include "ui/mainwindow/MainWindow.h"

#include "core/Version.h"
#include "ui/app/Application.h"
#include "ui/app/Dialogs.h"
#include "ui/app/ExitSave.h"
#include "ui/app/Fonts.h"
#include "ui/history/HistoryBox.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/panels/CalcButtons.h"
#include "ui/panels/EntryPanel.h"
#include "ui/panels/Keypad.h"
#include "ui/panels/RatePanel.h"
#include "ui/panels/ResultPanel.h"
#include "ui/settings/CuePlayer.h"
#include "ui/tray/TrayController.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/RunHandler.h"
#include "ui/widgets/TitleStrip.h"
#include "ui/windows/CheckingWindow.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QStandardPaths>
#include <QStatusBar>

using corvelle::Application;
using corvelle::RunHandler;
namespace parts = corvelle::parts;

namespace {

// The window's place on a first start, its frame's top-left corner.
constexpr QPoint FirstStartPlace(466, 248);

// The hint of a control the pointer left as the window went (into the tray,
// say) is no hint for the window that comes back.
void DropHint()
{
    if (auto *app = Application::instance())
        app->DropHint();
}

} // namespace

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(corvelle::ProgramTitle());
    // Single fixed border and no title-bar buttons at all: Minimise and Exit
    // are commands of the menu bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(corvelle::UiFont(11));
    setToolTipDuration(-1);

    m_face = new QWidget(this);
    m_face->setObjectName(QStringLiteral("clientArea"));
    m_face->setFixedSize(444, 248);
    m_face->setAutoFillBackground(true);
    m_face->setBackgroundRole(QPalette::Button);
    setCentralWidget(m_face);

    m_cues = new CuePlayer(this);
    m_cues->setObjectName(parts::cues);
    m_tray = new TrayController(this);
    m_history =
        new corvelle::HistoryLog(corvelle::Application::DataFolder() +
                                     QStringLiteral("/history.txt"),
                                 this);
    m_history->setObjectName(QStringLiteral("historyLog"));
    m_exitSave = new corvelle::ExitSave(*m_history, this);

    CreatePanels();
    CreateStatusBar();
    ApplyTextColours();
    ReadRegionalFormat();
    CreateMenus();
    CreateUpdateCheck();
    ConnectPanels();
    ConnectMenus();
    ConnectDefaults();
    // The window sees every key of its own widgets first, for Alt+letter.
    installEventFilter(this);
    for (QWidget *widget : findChildren<QWidget *>())
        widget->installEventFilter(this);

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    corvelle::TitleStrip::AddWhereTheDesktopDrawsNone(this);
    // The window's place on a first start; StartUp places it for good,
    // where the settings say (making its native window only then, with its
    // final flags).
    move(FirstStartPlace);

    try {
        StartUp();
    } catch (const std::exception &error) {
        corvelle::ReportError(error);
    }
}

MainWindow::~MainWindow()
{
    m_tray->Remove();
}

void MainWindow::SetCompanions(AboutWindow *aboutWindow, HelpWindow *helpWindow,
                               CheckingWindow *checkingWindow)
{
    m_aboutWindow = aboutWindow;
    m_helpWindow = helpWindow;
    m_checkingWindow = checkingWindow;
    m_updates->SetMessageWindow(checkingWindow);
    // Its activation tells the window to reset the display when it gets the
    // focus back.
    if (m_checkingWindow)
        m_checkingWindow->installEventFilter(this);
}

void MainWindow::CreatePanels()
{
    // In this order: of two controls at one place the later lies on top, and
    // the fields and the rate's cover lie above the captions and rows.
    m_results = new ResultPanel(m_face, this);
    m_buttons = new CalcButtons(m_face, this);
    m_entry = new EntryPanel(m_face, this);
    m_keypad = new Keypad(m_face, this);
    m_rate = new RatePanel(m_face, this);
    m_results->NameFields();
}

void MainWindow::CreateStatusBar()
{
    Controls &c = m_controls;
    c.statusBar = new QStatusBar(m_face);
    c.statusBar->setObjectName(parts::statusBar);
    c.statusBar->setSizeGripEnabled(false);
    c.statusBar->setGeometry(0, 220, 444, 28);
    c.statusBar->setFont(corvelle::UiFont(13));
    auto *title =
        new QLabel(tr("%1 \u00b7 Mossgrove Software").arg(corvelle::ProgramTitle()), c.statusBar);
    title->setObjectName(parts::titlePanel);
    title->setFixedWidth(234);
    title->setAlignment(Qt::AlignCenter);
    title->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.hintPanel = new QLabel(c.statusBar);
    c.hintPanel->setObjectName(parts::hintPanel);
    c.hintPanel->setAlignment(Qt::AlignCenter);
    c.hintPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    c.statusBar->addWidget(title);
    c.statusBar->addWidget(c.hintPanel, 1);
    c.resultAnnouncer = new Announcer(parts::resultAnnouncer, m_face);
}

void MainWindow::ApplyTextColours()
{
    // The face the texts lie on, as the window has it: a new palette of the
    // desktop reaches the window before the widgets in it.
    const QColor background = palette().color(m_face->backgroundRole());
    m_buttons->ApplyTextColours(background);
    m_results->ApplyTextColours(background);
}

void MainWindow::ConnectPanels()
{
    connect(m_keypad, &Keypad::digitPressed, this, [this](int digit) {
        RunHandler([this, digit] {
            PlayCueIfSoundOn(QStringLiteral("buttons"));
            m_entry->TypeDigit(digit);
            m_entry->FocusAmount();
        });
    });
    connect(m_keypad, &Keypad::pointPressed, this, [this] {
        RunHandler([this] {
            PlayCueIfSoundOn(QStringLiteral("buttons"));
            m_entry->TypePoint();
            m_entry->FocusAmount();
        });
    });
    connect(m_keypad, &Keypad::deletePressed, this, [this] {
        RunHandler([this] {
            PlayCueIfSoundOn(QStringLiteral("buttons"));
            m_entry->DeleteLast();
            m_entry->FocusAmount();
        });
    });
    const std::pair<void (CalcButtons::*)(), void (MainWindow::*)()> presses[] = {
        {&CalcButtons::addTaxPressed, &MainWindow::AddTax},
        {&CalcButtons::removeTaxPressed, &MainWindow::RemoveTax},
        {&CalcButtons::clearPressed, &MainWindow::ClearClicked},
        {&CalcButtons::findRatePressed, &MainWindow::FindRate},
        {&CalcButtons::pricePressed, &MainWindow::WorkOutPrice},
    };
    for (const auto &[signal, handler] : presses)
        connect(m_buttons, signal, this,
                [this, handler = handler] { RunHandler([&] { (this->*handler)(); }); });

    // A refusal's message stands until a field changes.
    connect(m_entry, &EntryPanel::changed, m_controls.statusBar, &QStatusBar::clearMessage);
    connect(m_entry, &EntryPanel::textOffered, this,
            [this](EntryPanel::Field field, const QString &text) {
                RunHandler([this, field, &text] { AmountOffered(field, text); });
            });
    connect(m_entry, &EntryPanel::findRateRequested, this,
            [this] { RunHandler([this] { FindRate(); }); });
    connect(m_entry, &EntryPanel::priceRequested, this,
            [this] { RunHandler([this] { WorkOutPrice(); }); });
    connect(m_entry, &EntryPanel::shareSwitchPressed, this,
            [this] { RunHandler([this] { SwitchShare(); }); });
    connect(m_entry, &EntryPanel::fieldChanged, this,
            [this](EntryPanel::Field field) { PriceFieldChanged(field); });
    connect(m_rate, &RatePanel::edited, this, [this] {
        RunHandler([this] {
            m_controls.statusBar->clearMessage();
            RateChanged();
        });
    });
    connect(m_rate, &RatePanel::rateEntered, this, [this] { m_entry->FocusAmount(); });
    connect(m_rate, &RatePanel::textOffered, this,
            [this](const QString &text) { RunHandler([this, &text] { RateOffered(text); }); });
    connect(m_entry, &EntryPanel::pasteRefused, this, &MainWindow::ShowPasteRefusal);
    connect(m_rate, &RatePanel::pasteRefused, this, &MainWindow::ShowPasteRefusal);
    connect(m_exitSave, &corvelle::ExitSave::progressShown, this, [this](const QString &message) {
        if (message.isEmpty())
            m_controls.statusBar->clearMessage();
        else
            m_controls.statusBar->showMessage(message);
    });
}

void MainWindow::SetFieldText(FilterEdit *field, const QString &text)
{
    if (m_rate->Holds(field)) {
        SetRate(text);
        return;
    }
    if (const std::optional<EntryPanel::Field> which = m_entry->FieldOf(field))
        m_entry->SetText(*which, text);
}

QAbstractButton *MainWindow::AcceleratorTarget(QChar ch) const
{
    // The calculation buttons first, then the keypad, then the rate's
    // cover, then price mode's margin / mark-up switch.
    if (QAbstractButton *button = m_buttons->AcceleratorTarget(ch))
        return button;
    if (QAbstractButton *button = m_keypad->AcceleratorTarget(ch))
        return button;
    if (QAbstractButton *button = m_rate->AcceleratorTarget(ch))
        return button;
    return m_entry->AcceleratorTarget(ch);
}

QLabel *MainWindow::HintPanel() const
{
    return m_controls.hintPanel;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (type == QEvent::Expose)
        LoadHistoryWhenPainted(watched, event);
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        auto *widget = qobject_cast<QWidget *>(watched);
        auto *key = static_cast<QKeyEvent *>(event);
        const auto mods = key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        if (widget && type == QEvent::KeyPress && CopyKeyPressed(widget, key))
            return true;
        if (widget && widget->window() == this && mods == Qt::AltModifier) {
            QChar ch;
            if (key->key() >= 0x20 && key->key() <= 0x7e)
                ch = QChar(char16_t(key->key()));
            else if (key->text().size() == 1)
                ch = key->text().front();
            if (QAbstractButton *button = AcceleratorTarget(ch)) {
                // The buttons are offered the letter before the menu bar.
                event->accept();
                if (type == QEvent::KeyPress)
                    button->click();
                return true;
            }
        }
    } else if (type == QEvent::WindowActivate && watched == m_checkingWindow) {
        m_nonModalWindowHadFocus = true;
    }
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
        LoadHistoryWhenPainted(this, event);
        DropHint();
        break;
    case QEvent::Hide:
        DropHint();
        break;
    case QEvent::Move:
        KeepFrameOnScreen();
        break;
    case QEvent::WindowActivate:
        // Activation resets the display the first time the window gets the
        // focus, and when the focus comes back from the checking window; not
        // after a modal window or another program.
        if (!m_everActivated || m_nonModalWindowHadFocus) {
            m_everActivated = true;
            m_nonModalWindowHadFocus = false;
            RunHandler([this] { ResetDisplay(); });
        }
        break;
    case QEvent::LocaleChange:
        ReadRegionalFormat();
        break;
    case QEvent::StatusTip:
        // Hints go to the status bar through the application's hint text.
        return true;
    default:
        break;
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // A close request from the desktop ends the program without the settings
    // that Exit stores.
    m_webUpdate->Cancel();
    event->accept();
    QCoreApplication::quit();
}

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_results)
        ApplyTextColours();
}
