#include "ui/app/Application.h"

#include "ui/app/Dialogs.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QWidget>

namespace corvelle {

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

Application::~Application() = default;

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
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
    if (QApplication::activePopupWidget())
        return;
    SetHint(HintAt(QCursor::pos()));
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        ReportError(error);
        return false;
    }
}

} // namespace corvelle
