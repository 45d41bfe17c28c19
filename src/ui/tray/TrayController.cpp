#include "ui/tray/TrayController.h"

#include "core/Version.h"
#include "ui/widgets/MenuItem.h"
#include "ui/widgets/RunHandler.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QWidget>

TrayController::TrayController(QWidget *window) : QObject(window), m_window(window)
{
    setObjectName(QStringLiteral("Tray"));
    PopupMenu1 = new QMenu(window);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Restore1 = new MenuItem(QStringLiteral("Restore1"), tr("Restore"), PopupMenu1);
    About3 = new MenuItem(QStringLiteral("About3"), tr("About"), PopupMenu1);
    Exit2 = new MenuItem(QStringLiteral("Exit2"), tr("Exit"), PopupMenu1);
    PopupMenu1->addAction(Restore1);
    PopupMenu1->addAction(About3);
    PopupMenu1->addAction(Exit2);
    Restore1->OnClick(this, [this] { Restore1Click(); });
    About3->OnClick(this, [this] { About3Click(); });
    Exit2->OnClick(this, [this] { emit exitRequested(); });
}

void TrayController::Setup()
{
    TrayIconData.hWnd = m_window;
    TrayIconData.hIcon = QIcon(QStringLiteral(":/icons/mainicon32.png"));
    TrayIconData.hIcon.addFile(QStringLiteral(":/icons/mainicon16.png"), QSize(16, 16));
    TrayIconData.szTip = corvelle::ProgramTitle();
    m_window->setWindowIcon(TrayIconData.hIcon);

    m_icon = new QSystemTrayIcon(TrayIconData.hIcon, this);
    m_icon->setObjectName(QStringLiteral("TrayIcon"));
    m_icon->setToolTip(TrayIconData.szTip);
    // A status-notifier panel (KDE, XFCE, GNOME's AppIndicator, most Wayland
    // desktops) draws the menu itself from what the icon exports over D-Bus;
    // an XEmbed tray gets it from the icon's own right-click.
    m_icon->setContextMenu(PopupMenu1);
    // Queued: the icon reports a press from inside its own event handling,
    // and Restore takes the icon away, which must not happen under its feet.
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayController::Activated,
            Qt::QueuedConnection);

    m_window->installEventFilter(this);
}

bool TrayController::eventFilter(QObject *watched, QEvent *event)
{
    // A minimise by the desktop (its task bar, a window manager's button or
    // key) puts the window in the tray, as the Minimize command does.
    if (watched == m_window && event->type() == QEvent::WindowStateChange &&
        m_window->isMinimized())
        corvelle::RunHandler([this] { MinimizeToTray(); });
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
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    if (m_window->isMinimized())
        m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) |
                                 Qt::WindowActive);
    m_icon->hide();
}

void TrayController::ShowTrayMenu()
{
    // An XEmbed icon opens the menu itself on the press it then reports.
    if (PopupMenu1->isVisible())
        return;
    // Opened without a nested event loop: the command chosen from it (Restore
    // takes the icon away, Exit ends the program) runs from the main loop,
    // with nothing of the icon or the menu still waiting on the stack.
    PopupMenu1->popup(QCursor::pos());
}

void TrayController::Restore1Click()
{
    RestoreFromTray();
}

void TrayController::About3Click()
{
    emit aboutRequested();
}

void TrayController::Remove()
{
    if (m_icon)
        m_icon->hide();
}
