#include "ui/app/DesktopIdentity.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xproto.h>

namespace corvelle {

void SetWindowClass(QWindow *window, const QString &windowClass)
{
    // Qt takes the class from the application name, which also names the
    // program's data folder; the class alone is changed here.
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const QByteArray instance =
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toLocal8Bit();
    const QByteArray value = instance + '\0' + windowClass.toLocal8Bit() + '\0';
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window->winId()), XCB_ATOM_WM_CLASS,
                        XCB_ATOM_STRING, 8, static_cast<uint32_t>(value.size()), value.constData());
}

} // namespace corvelle
