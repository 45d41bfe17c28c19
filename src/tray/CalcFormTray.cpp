// The notification-area icon, minimise, restore and Exit.
#include "app/CalcForm.h"

#include "app/Application.h"
#include "settings/Preferences.h"
#include "settings/SettingsStore.h"
#include "windows/AboutBox.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QSystemTrayIcon>

using corvelle::Application;

void TCalcForm::SetupTray()
{
    // TrayIconData is filled first because the window icon and the tray icon below are both built
    // from it.
    TrayIconData.hWnd = this;
    TrayIconData.hIcon = QIcon(QStringLiteral(":/icons/mainicon32.png"));
    TrayIconData.hIcon.addFile(QStringLiteral(":/icons/mainicon16.png"), QSize(16, 16));
    TrayIconData.szTip = QStringLiteral("Corvelle v3.0");
    setWindowIcon(TrayIconData.hIcon);

    // The icon is created hidden; MinimizeToTray shows it and RestoreFromTray hides it again.
    m_trayIcon = new QSystemTrayIcon(TrayIconData.hIcon, this);
    m_trayIcon->setObjectName(QStringLiteral("TrayIcon"));
    m_trayIcon->setToolTip(TrayIconData.szTip);
    connect(m_trayIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) { TrayActivated(int(reason)); });

    // changeEvent emits this signal, so minimising the window from the desktop ends in
    // MinimizeToTray too.
    if (auto *app = Application::instance())
        connect(app, &Application::minimized, this, &TCalcForm::MinimizeToTray);
}

bool TCalcForm::TrayUnavailable() const
{
    return !QSystemTrayIcon::isSystemTrayAvailable();
}

void TCalcForm::TrayActivated(int reason)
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

void TCalcForm::MinimizeToTray()
{
    // Without a tray, showMinimized() leads through changeEvent back into this method; the
    // isMinimized() test ends that second call.
    if (TrayUnavailable()) {
        // With no notification area, hiding would leave no way back: the
        // window goes to the task bar instead.
        if (!isMinimized())
            showMinimized();
        return;
    }
    // The icon comes first, so the window is not hidden before there is a way back to it.
    m_trayIcon->show();
    hide();
}

void TCalcForm::RestoreFromTray()
{
    // A window hidden while minimised keeps that state, so show() alone would bring it back
    // minimised; the mask below clears only that bit and leaves, say, a maximised state in place.
    show();
    raise();
    activateWindow();
    if (isMinimized())
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_trayIcon->hide();
}

void TCalcForm::ShowTrayMenu()
{
    const QPoint position = QCursor::pos();
    PopupMenu1->exec(position);
}

void TCalcForm::Minimize1Click()
{
    MinimizeToTray();
}

void TCalcForm::Restore1Click()
{
    RestoreFromTray();
}

void TCalcForm::About3Click()
{
    About2Click();
}

void TCalcForm::Exit1Click()
{
    {
        // The block destroys the store before quit() is called.
        SettingsStore store;
        const QString section = QStringLiteral("Corvelle");
        store.WriteSettingNumber(section, QStringLiteral("Left"), x());
        store.WriteSettingNumber(section, QStringLiteral("Top"), y());
        store.WriteSettingNumber(section, QStringLiteral("Sound"), SoundSetting);
        store.WriteSettingText(section, QStringLiteral("MoneySym"), MoneySymbol);
    }
    QCoreApplication::quit();
}

void TCalcForm::FormDestroy()
{
    // The icon is a child of the window, which deletes it; here it only leaves the notification
    // area.
    if (m_trayIcon)
        m_trayIcon->hide();
}

void TCalcForm::changeEvent(QEvent *event)
{
    // The same event type comes when the window is restored or maximised, so isMinimized() picks
    // out the one case that matters.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        if (auto *app = Application::instance())
            emit app->minimized();
    }
}
