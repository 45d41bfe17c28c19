#include "ui/app/Application.h"

#include "core/Version.h"
#include "ui/app/DesktopIdentity.h"
#include "ui/app/Dialogs.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QPlatformSurfaceEvent>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

namespace corvelle {

Application::Application(int &argc, char **argv) : QApplication(argc, argv)
{
    // The desktop file's name: Wayland's app id, by which a desktop finds the
    // program's icon and name for its windows.
    setDesktopFileName(ApplicationId());
    // Status-notifier panels title the tray icon with the application's name,
    // which is otherwise the file's, in lower case. Qt names the program's
    // folders after it too: DataFolder() keeps the file's name for them.
    m_fileName = applicationName();
    setApplicationName(QStringLiteral("Corvelle"));
}

Application::~Application() = default;

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
}

QString Application::DataFolder()
{
    // Qt's folder ends in the application's name; the environment (XDG_DATA_HOME,
    // a test's own folders) is read each time, as Qt does.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const Application *app = instance();
    const QString name = applicationName();
    if (app && folder.endsWith(u'/' + name))
        folder.replace(folder.size() - name.size(), name.size(), app->m_fileName);
    return folder;
}

void Application::SetTitle(const QString &title)
{
    // Kept as the program's own title only: as the application display name
    // it would be appended to every window title (" — Corvelle vX.Y") once a
    // window manager shows the titles.
    m_title = title;
}

void Application::SetHint(const QString &hint)
{
    if (hint == m_hint)
        return;
    m_hint = hint;
    emit hintChanged();
}

void Application::DropHint()
{
    m_pointerStale = true;
    SetHint(QString());
}

void Application::StartHintTracking()
{
    if (m_hintTracking)
        return;
    m_hintTracking = true;
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &Application::UpdateHintFromPointer);
}

QString Application::HintOf(const QWidget *widget)
{
    for (; widget; widget = widget->parentWidget()) {
        QString hint = widget->statusTip();
        if (!hint.isEmpty()) {
            // A two-part hint contributes the part after the bar.
            const qsizetype bar = hint.indexOf(QLatin1Char('|'));
            return bar >= 0 ? hint.mid(bar + 1) : hint;
        }
        if (widget->isWindow())
            break;
    }
    return QString();
}

QString Application::HintAt(const QPoint &globalPos)
{
    return HintOf(QApplication::widgetAt(globalPos));
}

void Application::UpdateHintFromPointer()
{
    // A menu on screen owns the hint: highlighting its items has emptied it.
    if (QApplication::activePopupWidget() || m_pointerStale)
        return;
    SetHint(HintAt(QCursor::pos()));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // Only a move says where the pointer is now: a window shown again is
    // entered where the pointer was last seen, wherever it is.
    if (m_pointerStale && event->type() == QEvent::MouseMove)
        m_pointerStale = false;
    // Each native window, as it is made, gets the program's window class.
    if (event->type() == QEvent::PlatformSurface && receiver->isWindowType() &&
        static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceCreated)
        SetWindowClass(static_cast<QWindow *>(receiver), ApplicationId());
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ReportError(error);
        return false;
    }
}

} // namespace corvelle
