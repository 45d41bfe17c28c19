// Start-up, activation and the window's place on the screen.
#include "ui/mainwindow/MainWindow.h"

#include "ui/app/Application.h"
#include "ui/app/Dialogs.h"
#include "ui/app/Translations.h"
#include "ui/panels/EntryPanel.h"
#include "ui/panels/Keypad.h"
#include "ui/panels/RatePanel.h"
#include "ui/panels/ResultPanel.h"
#include "ui/settings/CuePlayer.h"
#include "ui/rates/CashRoundingMenu.h"
#include "ui/settings/DefaultsMenu.h"
#include "ui/tray/TrayController.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>

using corvelle::Application;
using corvelle::RunHandler;

namespace {

// The window's place on a first start, its frame's top-left corner.
constexpr QPoint FirstStartPlace(466, 248);

} // namespace

void MainWindow::StartUp()
{
    // The standard mode as the panels start in it (its captions are the
    // first start's own until a mode is chosen).
    m_controls.standardModeItem->SetChecked(true);

    // Topmost, set before the window's native handle is taken below.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    m_tray->Setup();

    // The window's own event filter sees every key of its controls first;
    // it handles no key of its own besides Alt+letter and Ctrl+C.
    if (auto *app = Application::instance()) {
        connect(app, &Application::hintChanged, this, &MainWindow::DisplayHint);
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
        RunHandler([this] { PutStoredRate(); });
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
    m_cashRounding->MarkStep(m_prefs.CashStep());
    if (const QString movedAside = m_prefs.MovedAsideTo(); !movedAside.isEmpty())
        corvelle::MessageDlg(tr("The settings file could not be read. It has been moved "
                                "to %1, and Corvelle starts with its default settings.")
                                 .arg(QDir::toNativeSeparators(movedAside)),
                             corvelle::MessageKind::Warning);
}

void MainWindow::PutStoredRate()
{
    const QString stored = QString(m_prefs.TaxRate()).replace(QLatin1Char('.'), m_fieldPoint);
    if (stored.size() <= m_rate->Limit()) {
        SetRate(stored);
        return;
    }
    // A stored rate longer than the field can hold (written by hand) goes
    // in only as the number it is, when that fits; otherwise the field
    // stays empty and the store is not written back.
    const corvelle::EnteredNumber rate =
        StoredNumber(m_prefs.TaxRate(), corvelle::EntryField::Rate, m_rate->Limit());
    if (rate.accepted())
        SetRate(rate.fieldText);
    else
        ShowRefusal(rate.refusal, m_prefs.TaxRate());
}

void MainWindow::PlaceWindow(const QPoint &frameTopLeft)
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

QPoint MainWindow::OnAScreen(const QPoint &frameTopLeft)
{
    // The window has no title-bar buttons and a fixed size: a part of it off
    // the screen (a stored place from a larger monitor or another scaling, or
    // the first-start place on a small or scaled screen) could not be
    // reached. The window is moved in just enough to show it whole, on the
    // screen that shows most of it; one that shows less than a corner of it
    // counts as off screen, and then it goes to the first-start place on the
    // primary one.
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

void MainWindow::KeepFrameOnScreen()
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

void MainWindow::FollowDecorationButtons()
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

QPoint MainWindow::WindowPosition() const
{
    // A Wayland client can neither read nor set its window's position; what
    // was read at start is kept.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return m_startPosition;
    return pos();
}

void MainWindow::ResetDisplay()
{
    m_entry->SetText(EntryPanel::Field::Amount, QString());
    m_results->Clear();
    m_results->ResetCaptions();
    m_entry->ResetCaption();
}

void MainWindow::DisplayHint()
{
    if (auto *app = Application::instance())
        HintPanel()->setText(app->Hint());
}

void MainWindow::PlayCueIfSoundOn(const QString &name)
{
    if (m_defaults->SoundOn())
        m_cues->PlayCue(name);
}

void MainWindow::ReadRegionalFormat()
{
    // English keeps the form it always had; a translated window writes money
    // and takes numbers as the locale does, the symbol where the locale puts it.
    m_numberFormat = corvelle::CurrentNumberFormat();
    const bool translated = corvelle::InterfaceTranslated();
    m_numberFormat.symbolAfter = translated && corvelle::SymbolAfterAmount(QLocale());
    m_fieldPoint = translated && !m_numberFormat.decimalSeparator.isDigit()
                       ? m_numberFormat.decimalSeparator
                       : QLatin1Char('.');
    m_keypad->SetPoint(m_fieldPoint);
    m_entry->SetPoints(m_numberFormat.decimalSeparator, m_fieldPoint);
    m_rate->SetPoints(m_numberFormat.decimalSeparator, m_fieldPoint);
}
