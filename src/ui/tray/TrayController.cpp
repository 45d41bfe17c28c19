#include "ui/tray/TrayController.h"

#include "core/Version.h"
#include "ui/mainwindow/PartNames.h"
#include "ui/tray/PanelWatch.h"
#include "ui/tray/SwayIpc.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>
#include <QWindow>

namespace {

bool OnWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

TrayController::TrayController(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(corvelle::parts::tray);
    m_trayMenu = new QMenu(window);
    m_trayMenu->setObjectName(corvelle::parts::trayMenu);
    m_restoreItem = new MenuItem(corvelle::parts::restoreItem, tr("Restore"), m_trayMenu);
    m_trayAboutItem = new MenuItem(corvelle::parts::trayAboutItem, tr("About"), m_trayMenu);
    m_trayExitItem = new MenuItem(corvelle::parts::trayExitItem, tr("Exit"), m_trayMenu);
    m_trayMenu->addAction(m_restoreItem);
    m_trayMenu->addAction(m_trayAboutItem);
    m_trayMenu->addAction(m_trayExitItem);
    m_restoreItem->OnClick(this, [this] { RestoreClick(); });
    m_trayAboutItem->OnClick(this, [this] { AboutClick(); });
    m_trayExitItem->OnClick(this, [this] { emit exitRequested(); });
    m_trayMenu->installEventFilter(this);
    m_sway = new SwayIpc(this);
    // A chosen command closes the menu also where it is a window of its own.
    connect(m_trayMenu, &QMenu::triggered, m_trayMenu, [this] {
        if (m_trayMenu->windowType() != Qt::Popup)
            m_trayMenu->hide();
    });
}

void TrayController::Setup()
{
    QIcon icon(QStringLiteral(":/icons/mainicon32.png"));
    icon.addFile(QStringLiteral(":/icons/mainicon16.png"), QSize(16, 16));
    // Sharp on scaled screens and large panels too.
    for (const int size : {48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/%2.png")
                         .arg(size)
                         .arg(corvelle::ApplicationId()),
                     QSize(size, size));
    m_window->setWindowIcon(icon);

    MakeIcon(icon);
    auto *panel = new PanelWatch(this);
    connect(panel, &PanelWatch::changed, this, &TrayController::FollowPanel);

    m_window->installEventFilter(this);
    // A Wayland compositor may minimise the window (a key of its own, its
    // title bar's button) without the program ever being told: the icon is
    // there from the start to bring it back.
    if (OnWayland() && !TrayUnavailable())
        m_icon->show();
}

void TrayController::MakeIcon(const QIcon &icon)
{
    m_icon = new QSystemTrayIcon(icon, this);
    m_icon->setObjectName(corvelle::parts::trayIcon);
    m_icon->setToolTip(corvelle::ProgramTitle());
    // A status-notifier panel (KDE, XFCE, GNOME's AppIndicator, most Wayland
    // desktops) draws the menu itself from what the icon exports over D-Bus;
    // an XEmbed tray gets it from the icon's own right-click.
    m_icon->setContextMenu(m_trayMenu);
    // Queued: the icon reports a press from inside its own event handling,
    // and Restore takes the icon away, which must not happen under its feet.
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayController::Activated,
            Qt::QueuedConnection);
}

void TrayController::FollowPanel()
{
    const bool shown = m_icon->isVisible();
    if (TrayUnavailable()) {
        // The tray the window was hidden in is gone: the window comes back
        // rather than be left with no way to it.
        if (shown && !m_window->isVisible())
            RestoreFromTray();
        return;
    }
    // The icon registers with a panel only as it is shown, and never again
    // by itself: made anew, it is offered to the panel that is there now.
    const QIcon icon = m_icon->icon();
    delete m_icon;
    MakeIcon(icon);
    // On Wayland the icon is there from the start (see Setup), and now also
    // where no tray was at the start.
    if (shown || OnWayland())
        m_icon->show();
}

bool TrayController::eventFilter(QObject *watched, QEvent *event)
{
    // A minimise by the desktop (its task bar, a window manager's button or
    // key) puts the window in the tray, as the Minimize command does.
    if (watched == m_window && event->type() == QEvent::WindowStateChange &&
        m_window->isMinimized())
        corvelle::RunHandler([this] { MinimizeToTray(); });
    // The menu shown as a window of its own goes when the user turns away.
    if (watched == m_trayMenu && event->type() == QEvent::WindowDeactivate &&
        m_trayMenu->windowType() != Qt::Popup)
        m_trayMenu->hide();
    return QObject::eventFilter(watched, event);
}

bool TrayController::TrayUnavailable()
{
    return !QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayController::Activated(QSystemTrayIcon::ActivationReason reason)
{
    // The desktop's tray reports a left press as Trigger and a right press as
    // Context; double-clicks and the middle button do nothing here.
    corvelle::RunHandler([this, reason] {
        if (reason == QSystemTrayIcon::Trigger)
            RestoreFromTray();
        else if (reason == QSystemTrayIcon::Context)
            ShowTrayMenu();
    });
}

void TrayController::MinimizeToTray()
{
    if (TrayUnavailable()) {
        // With no notification area, hiding would leave no way back: the
        // window goes to the task bar instead. A Wayland compositor need have
        // no task bar, and a minimised client can neither tell nor undo it
        // itself, so there the window stays, or is shown on a minimised start.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
            if (!m_window->isVisible()) {
                m_window->show();
                m_window->activateWindow();
            }
            return;
        }
        if (!m_window->isMinimized())
            m_window->showMinimized();
        return;
    }
    m_icon->show();
    m_window->hide();
}

void TrayController::RestoreFromTray()
{
    if (OnWayland() && m_window->isVisible()) {
        // Shown, perhaps minimised by the compositor, which a client can
        // neither see nor undo: mapped anew, the window comes back.
        m_window->hide();
        m_window->show();
        m_window->activateWindow();
        return;
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (m_window->isMinimized())
        m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) |
                                 Qt::WindowActive);
    if (!OnWayland())
        m_icon->hide();
}

namespace {

// A shown window of the program's own that a Wayland popup can hang from.
QWidget *ShownWindow(const QWidget *except)
{
    QWidget *active = QApplication::activeWindow();
    if (active && active != except && active->isVisible())
        return active;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != except && window->isVisible() && window->windowType() != Qt::Popup &&
            window->windowType() != Qt::ToolTip && window->windowHandle())
            return window;
    }
    return nullptr;
}

} // namespace

void TrayController::ShowTrayMenu()
{
    // An XEmbed icon opens the menu itself on the press it then reports.
    if (m_trayMenu->isVisible())
        return;
    if (OnWayland()) {
        ShowTrayMenuOnWayland();
        return;
    }
    // Opened without a nested event loop: the command chosen from it (Restore
    // takes the icon away, Exit ends the program) runs from the main loop,
    // with nothing of the icon or the menu still waiting on the stack.
    m_trayMenu->popup(QCursor::pos());
}

void TrayController::ShowTrayMenuOnWayland()
{
    // A Wayland popup hangs from a shown surface of the program's; from a
    // hidden one Qt would make a toplevel window of the menu, which a tiling
    // compositor spreads over the screen. With no window shown, the menu is
    // a small window of its own size instead (a compositor floats a window
    // whose size is fixed), closed when it loses the focus or a command is
    // chosen. A Wayland client can neither tell where the pointer is outside
    // its windows nor place a window: where the compositor is sway (whose
    // bar asks the icon for its menu), sway is asked to move the menu to
    // the pointer; elsewhere it opens where the compositor puts it.
    QWidget *anchor = ShownWindow(m_trayMenu);
    const Qt::WindowFlags wanted =
        anchor ? Qt::WindowFlags(Qt::Popup)
               : Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (m_trayMenu->windowFlags() != wanted) {
        m_trayMenu->setWindowFlags(wanted);
        m_trayMenu->setFixedSize(anchor ? QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX)
                                        : m_trayMenu->sizeHint());
        if (anchor)
            m_trayMenu->setMinimumSize(0, 0);
    }
    if (!anchor) {
        m_trayMenu->setWindowTitle(corvelle::ProgramTitle());
        m_trayMenu->show();
        m_trayMenu->raise();
        m_trayMenu->activateWindow();
        // The menu is the program's only window shown.
        if (SwayIpc::Available())
            m_sway->MoveToPointer();
        return;
    }
    m_trayMenu->winId();
    m_trayMenu->windowHandle()->setTransientParent(anchor->windowHandle());
    const QRect shown = anchor->frameGeometry();
    const QPoint pointer = QCursor::pos();
    m_trayMenu->popup(shown.contains(pointer) ? pointer : shown.center());
}

void TrayController::RestoreClick()
{
    RestoreFromTray();
}

void TrayController::AboutClick()
{
    emit aboutRequested();
}

void TrayController::Remove()
{
    if (m_icon)
        m_icon->hide();
}
