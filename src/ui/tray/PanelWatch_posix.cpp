#include "ui/tray/PanelWatch.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QGuiApplication>
#include <QMetaMethod>
#include <QMetaObject>
#include <QTimer>

namespace {

const QString WatcherService = QStringLiteral("org.kde.StatusNotifierWatcher");

} // namespace

PanelWatch::PanelWatch(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto *watcher = new QDBusServiceWatcher(WatcherService, bus,
                                                QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &PanelWatch::trayChanged);
        // A watcher may come up before its panel's host does; an icon
        // offered in between is only shown once the host is there.
        bus.connect(WatcherService, QStringLiteral("/StatusNotifierWatcher"), WatcherService,
                    QStringLiteral("StatusNotifierHostRegistered"), this, SLOT(trayChanged()));
    }
    // The X11 platform tells of the XEmbed tray's window through a signal of
    // its native interface, a QObject whose header is not public: reached as
    // a QObject and found by the signal's name.
    if (auto *native = reinterpret_cast<QObject *>(QGuiApplication::platformNativeInterface())) {
        const int index = native->metaObject()->indexOfSignal("systemTrayWindowChanged(QScreen*)");
        if (index >= 0)
            connect(native, native->metaObject()->method(index), this,
                    metaObject()->method(metaObject()->indexOfSlot("trayChanged()")));
    }
}

void PanelWatch::trayChanged()
{
    if (m_pending)
        return;
    m_pending = true;
    QTimer::singleShot(0, this, [this] {
        m_pending = false;
        emit changed();
    });
}
