#include "ui/tray/TrayController.h"

#include "core/Version.h"
#include "core/settings/SettingNames.h"
#include "core/settings/SettingsStore.h"
#include "ui/app/Application.h"
#include "ui/calcform/CalcForm.h"
#include "ui/settings/Preferences.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>

using corvelle::Application;
namespace setting = corvelle::setting;

TrayController::TrayController(TCalcForm &form) : QObject(&form), m_form(form) {}

void TrayController::Setup()
{
    TTrayIconData &data = m_form.TrayIconData;
    data.hWnd = &m_form;
    data.hIcon = QIcon(QStringLiteral(":/icons/mainicon32.png"));
    data.hIcon.addFile(QStringLiteral(":/icons/mainicon16.png"), QSize(16, 16));
    data.szTip = corvelle::ProgramTitle();
    m_form.setWindowIcon(data.hIcon);

    m_icon = new QSystemTrayIcon(data.hIcon, this);
    m_icon->setObjectName(QStringLiteral("TrayIcon"));
    m_icon->setToolTip(data.szTip);
    // Queued: the icon reports a press from inside its own event handling,
    // and Restore takes the icon away, which must not happen under its feet.
    connect(m_icon, &QSystemTrayIcon::activated, this, &TrayController::Activated,
            Qt::QueuedConnection);

    if (auto *app = Application::instance())
        connect(app, &Application::minimized, &m_form, &TCalcForm::MinimizeToTray);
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
            m_form.RestoreFromTray();
        else if (reason == QSystemTrayIcon::Context)
            m_form.ShowTrayMenu();
    });
}

void TrayController::MinimizeToTray()
{
    if (TrayUnavailable()) {
        // With no notification area, hiding would leave no way back: the
        // window goes to the task bar instead. A Wayland compositor need have
        // no task bar, and a minimised client can neither tell nor undo it
        // itself, so there the window stays as it is.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            return;
        if (!m_form.isMinimized())
            m_form.showMinimized();
        return;
    }
    m_icon->show();
    m_form.hide();
}

void TrayController::RestoreFromTray()
{
    m_form.show();
    m_form.raise();
    m_form.activateWindow();
    if (m_form.isMinimized())
        m_form.setWindowState((m_form.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    m_icon->hide();
}

void TrayController::ShowTrayMenu()
{
    // Opened without a nested event loop: the command chosen from it (Restore
    // takes the icon away, Exit ends the program) runs from the main loop,
    // with nothing of the icon or the menu still waiting on the stack.
    m_form.PopupMenu1->popup(QCursor::pos());
}

void TrayController::Exit()
{
    {
        SettingsStore store;
        const QPoint position = m_form.WindowPosition();
        store.WriteSettingNumber(setting::Section, setting::Left, position.x());
        store.WriteSettingNumber(setting::Section, setting::Top, position.y());
        store.WriteSettingNumber(setting::Section, setting::Sound, SoundSetting);
        store.WriteSettingText(setting::Section, setting::MoneySym, MoneySymbol);
    }
    QCoreApplication::quit();
}

void TrayController::Remove()
{
    if (m_icon)
        m_icon->hide();
}
