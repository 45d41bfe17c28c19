#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QSystemTrayIcon>

class QMenu;
class MenuItem;
class SwayIpc;

// The main window's notification-area icon and what goes with it: hiding the
// window there instead of minimising (from the Minimize command, or when the
// desktop minimises the window), restoring it, and the tray menu, whose
// About and Exit it signals back to the window.
class TrayController : public QObject
{
    Q_OBJECT
public:
    // The window it hides and restores; the tray menu is made as its child.
    explicit TrayController(QWidget *window);

    // Gives the window its icon, makes the (hidden) tray icon and from then on follows
    // the window's minimise.
    void Setup();

    void MinimizeToTray();
    void RestoreFromTray();
    void ShowTrayMenu();
    void RestoreClick();
    void AboutClick();
    // Takes the icon off the tray as the window goes.
    void Remove();

    static bool TrayUnavailable();

signals:
    void aboutRequested();
    void exitRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void MakeIcon(const QIcon &icon);
    // Offers the icon to the desktop's tray as it is now.
    void FollowPanel();
    void Activated(QSystemTrayIcon::ActivationReason reason);
    void ShowTrayMenuOnWayland();

    QWidget *m_window;
    QSystemTrayIcon *m_icon = nullptr;
    SwayIpc *m_sway = nullptr;
    QMenu *m_trayMenu = nullptr;
    MenuItem *m_restoreItem = nullptr;
    MenuItem *m_trayAboutItem = nullptr;
    MenuItem *m_trayExitItem = nullptr;
};
