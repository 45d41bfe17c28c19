#include "ui/calcform/CalcForm.h"

#include "core/Version.h"
#include "core/calc/EntryRules.h"
#include "core/calc/RegionalFormat.h"
#include "ui/app/Application.h"
#include "ui/app/Dialogs.h"
#include "ui/app/Fonts.h"
#include "ui/app/Translations.h"
#include "ui/history/HistoryBox.h"
#include "ui/settings/CuePlayer.h"
#include "ui/settings/DefaultsMenu.h"
#include "ui/tray/TrayController.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FitLabel.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"
#include "ui/widgets/TextContrast.h"
#include "ui/widgets/TitleStrip.h"
#include "ui/widgets/WidgetHelpers.h"
#include "ui/windows/FormMessage.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using corvelle::Application;
using corvelle::RunHandler;

namespace {

// The window's place on a first start, its frame's top-left corner.
constexpr QPoint FirstStartPlace(466, 248);

// Captions and results are plain text: a symbol such as "<b>" is shown as it is.
QLabel *MakePlainLabel(const QString &name, QWidget *parent, const QRect &box,
                       const QString &caption, const QFont &font)
{
    QLabel *label = corvelle::MakeLabel(name, caption, box, font, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

TCalcForm::TCalcForm(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("CalcForm"));
    setWindowTitle(corvelle::ProgramTitle());
    // Single fixed border and no title-bar buttons at all: Minimise and Exit
    // are commands of the menu bar.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(corvelle::UiFont(11));
    setToolTipDuration(-1);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("ClientArea"));
    m_client->setFixedSize(444, 248);
    m_client->setAutoFillBackground(true);
    m_client->setBackgroundRole(QPalette::Button);
    setCentralWidget(m_client);

    m_cues = new CuePlayer(this);
    m_cues->setObjectName(QStringLiteral("Cues"));
    m_tray = new TrayController(this);
    m_history =
        new corvelle::HistoryLog(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                                     QStringLiteral("/history.txt"),
                                 this);
    m_history->setObjectName(QStringLiteral("History"));

    CreateControls();
    ReadRegionalFormat();
    CreateMenus();
    CreateUpdateCheck();
    ConnectHandlers();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
    corvelle::TitleStrip::AddWhereTheDesktopDrawsNone(this);
    // The window's place on a first start; FormCreate places it for good,
    // where the settings say (making its native window only then, with its
    // final flags).
    move(FirstStartPlace);

    try {
        FormCreate();
    } catch (const std::exception &error) {
        corvelle::ReportError(error);
    }
}

TCalcForm::~TCalcForm()
{
    FormDestroy();
}

void TCalcForm::SetCompanions(TAboutBox *aboutBox, THelpBox *helpBox, Tform_Message *formMessage)
{
    m_aboutBox = aboutBox;
    m_helpBox = helpBox;
    m_formMessage = formMessage;
    m_updates->SetMessageWindow(formMessage);
    // Its activation tells the window to reset the display when it gets the
    // focus back.
    if (m_formMessage)
        m_formMessage->installEventFilter(this);
}

void TCalcForm::CreateControls()
{
    using corvelle::UiFont;
    QWidget *c = m_client;

    // Flat controls first, in creation order: of two at the same place the
    // later one lies on top. Edit fields and push buttons come last, above them.
    Bevel1 = new QFrame(c);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Bevel1->setLineWidth(1);
    Bevel1->setGeometry(144, 138, 289, 35);

    auto makeFlat = [c](const QString &name, const QRect &box, const QString &caption,
                        const QString &hint, const QFont &font) {
        auto *button = new FlatButton(name, c);
        button->SetCaption(caption);
        button->setStatusTip(hint);
        button->setAccessibleDescription(hint);
        button->setFont(font);
        button->setGeometry(box);
        return button;
    };

    SpeedButtonPlusVAT = makeFlat(QStringLiteral("SpeedButtonPlusVAT"), {145, 179, 90, 35},
                                  tr("&Tax"), tr("Add the Tax on"), UiFont(16, true));
    SpeedButtonPlusVAT->SetGlyph(QStringLiteral(":/pictures/plusvat.png"),
                                 QStringLiteral(":/pictures/plusvat_disabled.png"));
    SpeedButtonMinusVAT = makeFlat(QStringLiteral("SpeedButtonMinusVAT"), {246, 179, 90, 35},
                                   tr("T&ax"), tr("Take the Tax off"), UiFont(16, true));
    SpeedButtonMinusVAT->SetGlyph(QStringLiteral(":/pictures/minusvat.png"),
                                  QStringLiteral(":/pictures/minusvat_disabled.png"));
    // Both tax buttons read "Tax"; a screen reader names each by its hint.
    SpeedButtonPlusVAT->setAccessibleName(tr("Add the Tax on"));
    SpeedButtonMinusVAT->setAccessibleName(tr("Take the Tax off"));
    SpeedButtonClear = makeFlat(QStringLiteral("SpeedButtonClear"), {344, 179, 90, 35},
                                tr("&Clear"), tr("Clear Amounts"), UiFont(16, true));
    SpeedButtonClear->SetGlyph(QStringLiteral(":/pictures/clear.png"),
                               QStringLiteral(":/pictures/clear_disabled.png"));
    // The one control of the window that shows its hint as a tooltip.
    SpeedButtonClear->setToolTip(tr("Clear Amounts"));

    LabelVAT =
        MakePlainLabel(QStringLiteral("LabelVAT"), c, {150, 102, 25, 20}, tr("Tax"), UiFont(16));
    LabelNetAmount = MakePlainLabel(QStringLiteral("LabelNetAmount"), c, {150, 58, 68, 20},
                                    tr("Sub Total"), UiFont(16));
    Label5 = MakePlainLabel(QStringLiteral("Label5"), c, {150, 15, 174, 20},
                            tr("Tax Percentage Rate  @"), UiFont(16));

    // The keypad, in creation order; digit -1 is the decimal point.
    struct Key
    {
        int digit;
        QRect box;
        const char *hint;
    };
    static const Key keys[] = {
        {5, {50, 50, 35, 35}, QT_TR_NOOP("Five")},
        {7, {8, 8, 35, 35}, QT_TR_NOOP("Seven")},
        {8, {50, 7, 35, 35}, QT_TR_NOOP("Eight")},
        {9, {94, 7, 35, 35}, QT_TR_NOOP("Nine")},
        {1, {8, 95, 35, 35}, QT_TR_NOOP("One")},
        {-1, {94, 138, 35, 35}, QT_TR_NOOP("Decimal Point")},
        {2, {50, 95, 35, 35}, QT_TR_NOOP("Two")},
        {3, {94, 95, 35, 35}, QT_TR_NOOP("Three")},
        {4, {8, 50, 35, 35}, QT_TR_NOOP("Four")},
        {6, {94, 50, 35, 35}, QT_TR_NOOP("Six")},
        {0, {8, 138, 76, 35}, QT_TR_NOOP("Zero")},
    };
    for (const Key &key : keys) {
        const QString hint = tr(key.hint);
        if (key.digit < 0) {
            SpeedButtonDot = makeFlat(QStringLiteral("SpeedButtonDot"), key.box,
                                      QStringLiteral("."), hint, UiFont(21, true));
            SpeedButtonDot->setAccessibleName(hint);
            m_keypadKeys << SpeedButtonDot;
            continue;
        }
        const QString digit = QString::number(key.digit);
        FlatButton *button = makeFlat(QStringLiteral("SpeedButton") + digit, key.box, digit, hint,
                                      UiFont(16, true));
        m_digitKeys[key.digit] = button;
        m_keypadKeys << button;
    }

    // The results keep their boxes; a long one is drawn smaller, never cut.
    auto makeResult = [c](const QString &name, const QRect &box) {
        auto *label = new FitLabel(c);
        label->setObjectName(name);
        label->setGeometry(box);
        label->setFont(UiFont(16, true));
        return label;
    };
    LabelVATOutput = makeResult(QStringLiteral("LabelVATOutput"), {256, 102, 169, 22});
    LabelVATOutput->setAlignment(Qt::AlignRight | Qt::AlignTop);
    LabelGrandTotal = makeResult(QStringLiteral("LabelGrandTotal"), {248, 146, 177, 23});
    LabelGrandTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    BackSpace = makeFlat(QStringLiteral("BackSpace"), {8, 182, 121, 30}, tr("Delete"),
                         tr("Delete last digit"), UiFont(13, true));

    QFont totalFont = UiFont(16);
    totalFont.setUnderline(true);
    LabelTotal = MakePlainLabel(QStringLiteral("LabelTotal"), c, {150, 147, 117, 20},
                                tr("Sub/Grand Total"), totalFont);

    FindRateButton =
        makeFlat(QStringLiteral("FindRateButton"), {145, 179, 192, 35},
                 tr("&Calculate the Vat Rate"), tr("Calculate the Vat Rate"), UiFont(13, true));
    FindRateButton->SetGlyph(QStringLiteral(":/pictures/plusvat.png"),
                             QStringLiteral(":/pictures/plusvat_disabled.png"));

    // A caption wider than its button in the fonts at hand takes the room up
    // to the next button, or the window's edge.
    SpeedButtonPlusVAT->WidenToFit(SpeedButtonMinusVAT->x());
    SpeedButtonMinusVAT->WidenToFit(SpeedButtonClear->x());
    SpeedButtonClear->WidenToFit(c->width());
    FindRateButton->WidenToFit(SpeedButtonClear->x());

    // The caption labels take the size of their captions.
    for (QLabel *label : {LabelVAT, LabelNetAmount, Label5, LabelTotal})
        label->adjustSize();

    EditVATRate = new FilterEdit(QStringLiteral("EditVATRate"), 6, c);
    EditVATRate->setGeometry(336, 12, 96, 28);
    EditVATRate->setFont(UiFont(16));
    EditVATRate->setStatusTip(tr("Input Rate & press Enter"));
    EditVATRate->setAccessibleDescription(EditVATRate->statusTip());
    EditVATRate->setFocusPolicy(Qt::ClickFocus);

    StatusBar1 = new QStatusBar(c);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->setGeometry(0, 220, 444, 28);
    StatusBar1->setFont(UiFont(13));
    auto *panel0 =
        new QLabel(tr("%1 \u00b7 Mossgrove Software").arg(corvelle::ProgramTitle()), StatusBar1);
    panel0->setObjectName(QStringLiteral("StatusBar1Panel0"));
    panel0->setFixedWidth(234);
    panel0->setAlignment(Qt::AlignCenter);
    panel0->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto *panel1 = new QLabel(StatusBar1);
    panel1->setObjectName(QStringLiteral("StatusBar1Panel1"));
    panel1->setAlignment(Qt::AlignCenter);
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar1->addWidget(panel0);
    StatusBar1->addWidget(panel1, 1);

    const QFont fieldFont = UiFont(16);
    auto fieldPalette = [](QWidget *field) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        return palette;
    };
    MemoInput = new FilterEdit(QStringLiteral("MemoInput"), 10, c);
    MemoInput->setGeometry(328, 56, 104, 25);
    MemoInput->setFont(fieldFont);
    MemoInput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    MemoInput->setPalette(fieldPalette(MemoInput));
    MemoInput->setStatusTip(tr("Enter Total Amount Here"));
    MemoInput->setAccessibleDescription(MemoInput->statusTip());
    MemoInput->setFocusPolicy(Qt::StrongFocus);

    VATCover = new QPushButton(c);
    VATCover->setObjectName(QStringLiteral("VATCover"));
    VATCover->setGeometry(336, 12, 97, 28);
    VATCover->setFont(UiFont(15, true));
    // Windows 10 and 11 draw a push button flat and white, like the edit field
    // it covers; the rate stays on a raised button face, as on other desktops.
    if (style()->name().startsWith(QLatin1String("windows"), Qt::CaseInsensitive)) {
        if (QStyle *raised = QStyleFactory::create(QStringLiteral("Fusion"))) {
            raised->setParent(this);
            VATCover->setStyle(raised);
        }
    }
    VATCover->setStatusTip(tr("Change VAT rate"));
    VATCover->setAccessibleDescription(VATCover->statusTip());
    VATCover->setCursor(Qt::PointingHandCursor);
    VATCover->setFocusPolicy(Qt::ClickFocus);
    VATCover->setAutoDefault(false);

    VatInput = new FilterEdit(QStringLiteral("VatInput"), 10, c);
    VatInput->setGeometry(328, 96, 104, 25);
    VatInput->setFont(fieldFont);
    VatInput->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VatInput->setPalette(fieldPalette(VatInput));
    VatInput->setStatusTip(tr("Enter Tax Paid Here"));
    VatInput->setAccessibleDescription(VatInput->statusTip());
    VatInput->setFocusPolicy(Qt::StrongFocus);

    // Tab order: the amount field, then the tax-paid field when it is shown.
    setTabOrder(MemoInput, VatInput);

    LabelVATOutput->setAccessibleDescription(LabelVAT->text());
    LabelGrandTotal->setAccessibleDescription(LabelTotal->text());
    // A field is named by the caption of its row, whatever that reads at the
    // moment; its text is its value.
    LabelNetAmount->setBuddy(MemoInput);
    LabelVAT->setBuddy(VatInput);
    Label5->setBuddy(EditVATRate);
    ResultAnnouncer = new Announcer(QStringLiteral("ResultAnnouncer"), c);

    ApplyTextColours();
    CreateResultMenu();

    // Alt+letter goes to the flat buttons in creation order, then the others.
    m_acceleratorOrder = {SpeedButtonPlusVAT, SpeedButtonMinusVAT, SpeedButtonClear};
    m_acceleratorOrder << m_keypadKeys;
    m_acceleratorOrder << QList<QAbstractButton *>{BackSpace, FindRateButton, VATCover};
}

void TCalcForm::ApplyTextColours()
{
    // The face the texts lie on, as the window has it: a new palette of the
    // desktop reaches the window before the widgets in it.
    const QColor background = palette().color(m_client->backgroundRole());
    corvelle::SetTextColour(SpeedButtonMinusVAT, corvelle::ReadableTextColour(Qt::red, background));
    corvelle::SetTextColour(LabelGrandTotal, corvelle::ReadableTextColour(Qt::red, background));
    corvelle::SetTextColour(LabelTotal, corvelle::ReadableTextColour(Qt::blue, background));
}

void TCalcForm::CreateMenus()
{
    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    MainMenu1->setNativeMenuBar(false);
    setMenuBar(MainMenu1);

    Exit1 = new MenuItem(QStringLiteral("Exit1"), tr("E&xit"), this);
    Minimize1 = new MenuItem(QStringLiteral("Minimize1"), tr("Minimi&ze"), this);
    MainMenu1->addAction(Exit1);
    MainMenu1->addAction(Minimize1);

    Mode1 = MainMenu1->addMenu(tr("&Mode"));
    Mode1->setObjectName(QStringLiteral("Mode1"));
    StdVatCalcMode =
        new MenuItem(QStringLiteral("StdVatCalcMode"), tr("&Standard Vat Calculator Mode"), this);
    FindVatRateMode =
        new MenuItem(QStringLiteral("FindVatRateMode"), tr("&Find out the Vat Rate Mode"), this);
    Mode1->addAction(StdVatCalcMode);
    Mode1->addAction(FindVatRateMode);
    Mode1->addSeparator();
    History1 = new MenuItem(QStringLiteral("History1"), tr("&History"), this);
    History1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    Mode1->addAction(History1);

    Default1 = MainMenu1->addMenu(tr("&Defaults"));
    Default1->setObjectName(QStringLiteral("Default1"));
    m_defaults = new DefaultsMenu(Default1, this);

    Checkforupdates1 =
        new MenuItem(QStringLiteral("Checkforupdates1"), tr("Check for updates"), this);
    MainMenu1->addAction(Checkforupdates1);

    About1 = MainMenu1->addMenu(tr("&Help"));
    About1->setObjectName(QStringLiteral("About1"));
    VatHelp1 = new MenuItem(QStringLiteral("VatHelp1"), tr("Help"), this);
    About2 = new MenuItem(QStringLiteral("About2"), tr("&About"), this);
    About1->addAction(VatHelp1);
    About1->addAction(About2);

    // Highlighting a menu item shows its hint; no item has one, so browsing
    // the menu empties the status bar's hint panel.
    auto emptyHint = [](QAction *action) {
        if (auto *app = Application::instance())
            app->SetHint(action ? action->statusTip() : QString());
    };
    connect(MainMenu1, &QMenuBar::hovered, this, emptyHint);
    for (QMenu *menu : {Mode1, Default1, About1})
        connect(menu, &QMenu::hovered, this, emptyHint);
}

void TCalcForm::ConnectHandlers()
{
    // The ten digit keys share one handler, told apart by their digit.
    m_keypad = new QButtonGroup(this);
    m_keypad->setExclusive(false);
    for (int digit = 0; digit < 10; ++digit)
        m_keypad->addButton(m_digitKeys[digit], digit);
    connect(m_keypad, &QButtonGroup::idClicked, this,
            [this](int digit) { RunHandler([this, digit] { SpeedButtonDigitClick(digit); }); });

    const std::pair<FlatButton *, void (TCalcForm::*)()> clicks[] = {
        {SpeedButtonDot, &TCalcForm::SpeedButtonDotClick},
        {BackSpace, &TCalcForm::BackSpaceClick},
        {SpeedButtonClear, &TCalcForm::SpeedButtonClearClick},
        {SpeedButtonPlusVAT, &TCalcForm::SpeedButtonPlusVATClick},
        {SpeedButtonMinusVAT, &TCalcForm::SpeedButtonMinusVATClick},
        {FindRateButton, &TCalcForm::FindRateButtonClick},
    };
    for (const auto &[button, handler] : clicks) {
        connect(button, &QAbstractButton::clicked, this,
                [this, handler = handler] { RunHandler([&] { (this->*handler)(); }); });
    }
    connect(VATCover, &QAbstractButton::clicked, this,
            [this] { RunHandler([this] { VATCoverClick(); }); });

    // Directly: the handlers change the typed character in place.
    connect(MemoInput, &FilterEdit::keyTyped, this,
            [this](QChar &key) { MemoInputKeyPress(key); }, Qt::DirectConnection);
    connect(VatInput, &FilterEdit::keyTyped, this,
            [this](QChar &key) { VatInputKeyPress(key); }, Qt::DirectConnection);
    connect(EditVATRate, &FilterEdit::keyTyped, this,
            [this](QChar &key) { EnterKeyPress(key); }, Qt::DirectConnection);
    // Text changed by the user; text set by the program runs its change
    // handling through SetFieldText instead.
    for (FilterEdit *field : {MemoInput, VatInput, EditVATRate}) {
        connect(field, &QLineEdit::textChanged, this,
                [this, field] { RunHandler([this, field] { ChangeHandled(field); }); });
        connect(field, &FilterEdit::textOffered, this, [this, field](const QString &text) {
            RunHandler([this, field, &text] { FieldTextOffered(field, text); });
        });
    }

    Exit1->OnClick(this, [this] { Exit1Click(); });
    Minimize1->OnClick(this, [this] { Minimize1Click(); });
    StdVatCalcMode->OnClick(this, [this] { StdVatCalcModeClick(); });
    FindVatRateMode->OnClick(this, [this] { FindVatRateModeClick(); });
    Checkforupdates1->OnClick(this, [this] { Checkforupdates1Click(); });
    VatHelp1->OnClick(this, [this] { VatHelp1Click(); });
    About2->OnClick(this, [this] { About2Click(); });
    History1->OnClick(this, [this] { History1Click(); });

    // The collaborators report back.
    connect(m_tray, &TrayController::aboutRequested, this,
            [this] { corvelle::RunHandler([this] { About2Click(); }); });
    connect(m_tray, &TrayController::exitRequested, this,
            [this] { corvelle::RunHandler([this] { Exit1Click(); }); });
    connect(m_defaults, &DefaultsMenu::symbolChosen, this,
            [this](const QString &symbol) {
                m_prefs.MoneySymbol = symbol;
                // An open tape's totals are written in the money the window now shows.
                if (m_historyBox)
                    m_historyBox->SetMoneyForm(NumberFormat(), symbol);
            });
    connect(m_defaults, &DefaultsMenu::soundSwitched, this,
            [this](qint32 sound) { m_prefs.SoundSetting = sound; });
    connect(m_defaults, &DefaultsMenu::keepHistorySwitched, this, [this](bool keep) {
        RunHandler([this, keep] {
            m_history->SetKeeping(keep);
            m_prefs.SetKeepHistory(keep);
        });
    });
    connect(m_defaults, &DefaultsMenu::rateChosen, this,
            [this](const QString &rate) { RunHandler([this, &rate] { RateChosen(rate); }); });
    connect(m_defaults, &DefaultsMenu::saveRateRequested, this,
            [this] { RunHandler([this] { SaveRateClick(); }); });
    connect(m_defaults, &DefaultsMenu::removeRateRequested, this,
            [this] { RunHandler([this] { RemoveRateClick(); }); });
    connect(m_defaults, &DefaultsMenu::nameRateRequested, this,
            [this] { RunHandler([this] { NameRate1Click(); }); });

    // F1 opens Help, as in other programs; the menu item keeps its caption.
    auto *help = new QShortcut(QKeySequence::HelpContents, this);
    help->setObjectName(QStringLiteral("HelpKey"));
    connect(help, &QShortcut::activated, this, [this] { RunHandler([this] { VatHelp1Click(); }); });

    // The window sees every key of its own widgets first, for Alt+letter.
    installEventFilter(this);
    for (QWidget *widget : findChildren<QWidget *>())
        widget->installEventFilter(this);
}

QLabel *TCalcForm::StatusPanel(int index) const
{
    return StatusBar1->findChild<QLabel *>(QStringLiteral("StatusBar1Panel%1").arg(index));
}

void TCalcForm::FormCreate()
{
    // Initial mode: only part of the standard mode is applied here.
    VatInput->hide();
    StdVatCalcMode->SetChecked(true);
    FindRateButton->hide();

    // Topmost, set before the window's native handle is taken below.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    m_tray->Setup();

    // The window's own event filter sees every key of its controls first;
    // it handles no key of its own besides Alt+letter and Ctrl+C.
    if (auto *app = Application::instance()) {
        connect(app, &Application::hintChanged, this, &TCalcForm::DisplayHint);
        app->StartHintTracking();
    }

    // The stored rate goes into the field as if typed; the other values
    // wait for Exit. Reading stops at a value that cannot be read, as the
    // rest of start-up does, with what was read before it in place.
    std::exception_ptr failure;
    try {
        m_prefs.Read(pos());
    } catch (...) {
        failure = std::current_exception();
    }
    if (m_prefs.TaxRateRead())
        RunHandler([this] {
            const QString stored =
                QString(m_prefs.TaxRate()).replace(QLatin1Char('.'), m_fieldPoint);
            if (stored.size() <= EditVATRate->Limit()) {
                SetFieldText(EditVATRate, stored);
                return;
            }
            // A stored rate longer than the field can hold (written by hand)
            // goes in only as the number it is, when that fits; otherwise
            // the field stays empty and the store is not written back.
            const corvelle::EnteredNumber rate = StoredNumber(m_prefs.TaxRate(), EditVATRate);
            if (rate.accepted())
                SetFieldText(EditVATRate, rate.fieldText);
            else
                ShowRefusal(rate.refusal, m_prefs.TaxRate());
        });
    PlaceWindow(OnAScreen(m_prefs.Position()));
    m_startPosition = pos();
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        m_frameToPlace = pos();
    FollowDecorationButtons();
    // The history and the saved rates do not depend on the settings above
    // being whole; a damaged history file is moved aside with a notice.
    ShowSavedRates();
    StartHistory();
    if (failure)
        std::rethrow_exception(failure);

    m_defaults->MarkDefaults(m_prefs.MoneySymbol, m_prefs.SoundSetting);
    if (const QString movedAside = m_prefs.MovedAsideTo(); !movedAside.isEmpty())
        corvelle::MessageDlg(tr("The settings file could not be read. It has been moved "
                                "to %1, and Corvelle starts with its default settings.")
                                 .arg(QDir::toNativeSeparators(movedAside)),
                             corvelle::MessageKind::Warning);
}

void TCalcForm::PlaceWindow(const QPoint &frameTopLeft)
{
    // The position is the frame's outer top-left, as Exit stores it. Where Qt
    // knows the frame, move() places the frame. On X11 the frame is known
    // only once the window is on screen, and until then move() would place
    // the client area: under a window manager the window would creep by the
    // frame's size at every start. There the native window is made now, with
    // its final size, and asks the window manager to put its frame at that
    // point (without a window manager there is no frame, and the two agree).
    const bool frameUnknown =
        !isVisible() && QGuiApplication::platformName() == QLatin1String("xcb");
    if (frameUnknown) {
        layout()->activate();
        winId();
    }
    move(frameTopLeft);
    if (frameUnknown)
        windowHandle()->setFramePosition(frameTopLeft);
}

QPoint TCalcForm::OnAScreen(const QPoint &frameTopLeft)
{
    // The window has no title-bar buttons and a fixed size: a part of it off
    // the screen (a stored place from a larger monitor or another scaling, or
    // the designed place on a small or scaled screen) could not be reached.
    // The window is moved in just enough to show it whole, on the screen that
    // shows most of it; one that shows less than a corner of it counts as
    // off screen, and then it goes to the designed place on the primary one.
    constexpr int Visible = 50;
    layout()->activate();
    // The frame is counted where the platform knows it once the native
    // window exists (an X11 window manager tells it only when the window is
    // shown).
    winId();
    const QMargins frame = windowHandle()->frameMargins();
    const QRect window(frameTopLeft, size().grownBy(frame));
    const QScreen *best = nullptr;
    qint64 bestArea = 0;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect seen = window & screen->availableGeometry();
        const qint64 area = qint64(seen.width()) * seen.height();
        if (seen.width() >= Visible && seen.height() >= Visible && area > bestArea) {
            best = screen;
            bestArea = area;
        }
    }
    QPoint place = frameTopLeft;
    if (!best) {
        best = QGuiApplication::primaryScreen();
        if (!best)
            return frameTopLeft;
        place = best->availableGeometry().topLeft() + FirstStartPlace;
    }
    // Within the screen's free area; a window larger than it keeps its
    // top-left corner, with the menu bar, on the screen.
    const QRect area = best->availableGeometry();
    auto inside = [](int at, int length, int first, int span) {
        return std::max(first, std::min(at, first + span - length));
    };
    return {inside(place.x(), window.width(), area.left(), area.width()),
            inside(place.y(), window.height(), area.top(), area.height())};
}

void TCalcForm::KeepFrameOnScreen()
{
    // The frame is known once the window manager has put the shown window
    // into it (a move of the window tells; with no window manager there is
    // none, and the start's placement was right). The window may not have
    // reached its place yet, or a busy window manager may still apply the
    // place the window was made at after it: the place asked for, moved in
    // by the frame, is asked for again at each move until the window is
    // there, a few times at most.
    constexpr int Tries = 5;
    if (!m_frameToPlace || !isVisible() || !windowHandle())
        return;
    // While the window manager is still putting the window into its frame,
    // the margins read can be nothing or less than nothing.
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull() || frame.left() < 0 || frame.top() < 0 || frame.right() < 0 ||
        frame.bottom() < 0)
        return;
    const QPoint place = OnAScreen(*m_frameToPlace);
    if (place == pos() || ++m_frameTries > Tries) {
        m_frameToPlace.reset();
        return;
    }
    move(place);
}

void TCalcForm::FollowDecorationButtons()
{
    // Where Qt draws the title bar itself on Wayland, its minimise goes to
    // the compositor, which never says so to the window: the state Qt sets
    // puts the window into the tray (the tray follows every minimise). Its
    // maximise only moves a window of fixed size: undone.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) || !windowHandle())
        return;
    connect(windowHandle(), &QWindow::windowStateChanged, this, [this](Qt::WindowState state) {
        if (state == Qt::WindowMaximized || state == Qt::WindowFullScreen)
            QTimer::singleShot(0, this, [this] { showNormal(); });
    });
}

QPoint TCalcForm::WindowPosition() const
{
    // A Wayland client can neither read nor set its window's position; what
    // was read at start is kept.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return m_startPosition;
    return pos();
}

void TCalcForm::FormActivate()
{
    ResetDisplay();
}

void TCalcForm::DisplayHint()
{
    if (auto *app = Application::instance())
        StatusPanel(1)->setText(app->Hint());
}

void TCalcForm::PlayCueIfSoundOn(const QString &name)
{
    if (m_defaults->SoundOn())
        m_cues->PlayCue(name);
}

void TCalcForm::ReadRegionalFormat()
{
    // English keeps the form it always had; a translated window writes money
    // and takes numbers as the locale does, the symbol where the locale puts it.
    m_numberFormat = corvelle::CurrentNumberFormat();
    const bool translated = corvelle::InterfaceTranslated();
    m_numberFormat.symbolAfter = translated && corvelle::SymbolAfterAmount(QLocale());
    m_fieldPoint = translated && !m_numberFormat.decimalSeparator.isDigit()
                       ? m_numberFormat.decimalSeparator
                       : QLatin1Char('.');
    SpeedButtonDot->SetCaption(QString(m_fieldPoint));
}

QString TCalcForm::FieldNumber(const FilterEdit *field) const
{
    return corvelle::FieldNumberText(field->text(), m_fieldPoint);
}

void TCalcForm::SetFieldText(FilterEdit *field, const QString &text)
{
    if (field->text() == text)
        return;
    field->SetProgramText(text);
    ChangeHandled(field);
}

void TCalcForm::ChangeHandled(FilterEdit *field)
{
    // A refusal's message stands until a field changes.
    StatusBar1->clearMessage();
    if (field == MemoInput)
        MemoInputChange();
    else if (field == VatInput)
        VatInputChange();
    else if (field == EditVATRate)
        EditVATRateChange();
}

void TCalcForm::SetCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->adjustSize();
    // The two result labels are described by the caption of their row.
    if (label == LabelVAT)
        LabelVATOutput->setAccessibleDescription(caption);
    else if (label == LabelTotal)
        LabelGrandTotal->setAccessibleDescription(caption);
}

QAbstractButton *TCalcForm::AcceleratorTarget(QChar ch) const
{
    if (ch.isNull())
        return nullptr;
    for (QAbstractButton *button : m_acceleratorOrder) {
        const QChar marked = corvelle::AcceleratorChar(button->text());
        if (!marked.isNull() && marked.toCaseFolded() == ch.toCaseFolded() && !button->isHidden())
            return button;
    }
    return nullptr;
}

bool TCalcForm::eventFilter(QObject *watched, QEvent *event)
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
    } else if (type == QEvent::WindowActivate && watched == m_formMessage) {
        m_nonModalWindowHadFocus = true;
    }
    return QMainWindow::eventFilter(watched, event);
}

namespace {

// The hint of a control the pointer left as the window went (into the tray,
// say) is no hint for the window that comes back.
void DropHint()
{
    if (auto *app = Application::instance())
        app->DropHint();
}

} // namespace

bool TCalcForm::event(QEvent *event)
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
            RunHandler([this] { FormActivate(); });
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

void TCalcForm::closeEvent(QCloseEvent *event)
{
    // A close request from the desktop ends the program without the settings
    // that Exit stores.
    mxWebUpdate1->Cancel();
    event->accept();
    QCoreApplication::quit();
}

void TCalcForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && LabelTotal)
        ApplyTextColours();
}

void TCalcForm::FormDestroy()
{
    m_tray->Remove();
}
