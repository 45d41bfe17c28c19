#pragma once

#include <QObject>
#include <QSystemTrayIcon>

class TCalcForm;

// The main window's notification-area icon and what goes with it: hiding the
// window there instead of minimising, restoring it, the tray menu, and Exit,
// which stores the window's settings before the program ends.
class TrayController : public QObject
{
    Q_OBJECT
public:
    explicit TrayController(TCalcForm &form);

    // Fills the form's TrayIconData, makes the (hidden) icon and follows the
    // application's minimise notification.
    void Setup();

    void MinimizeToTray();
    void RestoreFromTray();
    void ShowTrayMenu();
    // Stores position, sound and symbol; ends the program only when all
    // four writes succeeded.
    void Exit();
    // Takes the icon off the tray as the window goes.
    void Remove();

    QSystemTrayIcon *Icon() const { return m_icon; }
    static bool TrayUnavailable();

private:
    void Activated(QSystemTrayIcon::ActivationReason reason);

    TCalcForm &m_form;
    QSystemTrayIcon *m_icon = nullptr;
};
