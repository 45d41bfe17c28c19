#include "ui/app/DesktopIdentity.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QWindow>

#include <wayland-client.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>

#include <cstring>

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

namespace {

void NoteGlobal(void *data, wl_registry *, uint32_t, const char *interface, uint32_t)
{
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        *static_cast<bool *>(data) = true;
}

void NoteGlobalRemoved(void *, wl_registry *, uint32_t) {}

} // namespace

bool ProgramDrawsTitleBars()
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    // The compositor's globals, read on a connection of this function's own
    // (one round trip): a compositor that decorates windows offers the
    // xdg-decoration manager, and the toolkit then asks it to.
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return false;
    bool decorates = false;
    static constexpr wl_registry_listener Listener{&NoteGlobal, &NoteGlobalRemoved};
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &Listener, &decorates);
    const bool answered = wl_display_roundtrip(display) >= 0;
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return answered && !decorates;
}

} // namespace corvelle
