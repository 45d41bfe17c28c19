#!/usr/bin/python3
"""A status-notifier panel in miniature, for the session bus it is started on:

  sni_host.py serve         the watcher and a host, as KDE's, XFCE's or GNOME's
                            AppIndicator panels run them; prints "ready"
  sni_host.py show          waits for an icon; prints its title, its tooltip
                            title and its menu's labels, as the panel reads them
  sni_host.py click LABEL   picks that item of the icon's menu
  sni_host.py gone          waits until no icon is left on the panel
  sni_host.py exit PID      picks Exit and prints how many milliseconds later
                            the process PID was gone
  sni_host.py contextmenu   asks the icon to show its menu itself, as swaybar
                            does (the item's ContextMenu method)
"""
import os
import sys
import time

from gi.repository import Gio, GLib

WATCHER = "org.kde.StatusNotifierWatcher"
WATCHER_PATH = "/StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"
WAIT_SECONDS = 60

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""


def bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def call(conn, name, path, interface, method, args, reply):
    return conn.call_sync(name, path, interface, method, args, GLib.VariantType(reply),
                          Gio.DBusCallFlags.NONE, 10000, None).unpack()


def serve():
    conn = bus()
    items = []  # "service/path" strings, as the panels' own watchers keep them

    def on_call(_conn, sender, _path, _iface, method, params, invocation):
        if method == "RegisterStatusNotifierItem":
            service = params.unpack()[0]
            # A path means an object of the caller's own; a name, the item's
            # usual place under it.
            entry = sender + service if service.startswith("/") else service + "/StatusNotifierItem"
            items.append(entry)
            conn.emit_signal(None, WATCHER_PATH, WATCHER, "StatusNotifierItemRegistered",
                             GLib.Variant("(s)", (entry,)))
        invocation.return_value(None)

    def on_get(_conn, _sender, _path, _iface, prop):
        if prop == "RegisteredStatusNotifierItems":
            return GLib.Variant("as", items)
        if prop == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        return GLib.Variant("i", 0)

    info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
    conn.register_object(WATCHER_PATH, info, on_call, on_get, None)
    call(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
         "RequestName", GLib.Variant("(su)", (WATCHER, 4)), "(u)")
    print("ready", flush=True)
    GLib.MainLoop().run()


def live_items(conn):
    """The registered icons whose owners are still on the bus, newest first."""
    (registered,) = call(conn, WATCHER, WATCHER_PATH, "org.freedesktop.DBus.Properties", "Get",
                         GLib.Variant("(ss)", (WATCHER, "RegisteredStatusNotifierItems")), "(v)")
    alive = []
    for entry in reversed(registered):
        service, _, path = entry.partition("/")
        (has_owner,) = call(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                            "org.freedesktop.DBus", "NameHasOwner", GLib.Variant("(s)", (service,)),
                            "(b)")
        if not has_owner:
            continue
        # The name may stay while the icon behind it is taken away.
        try:
            call(conn, service, "/" + path, "org.freedesktop.DBus.Properties", "Get",
                 GLib.Variant("(ss)", (ITEM, "Id")), "(v)")
        except GLib.Error:
            continue
        alive.append((service, "/" + path))
    return alive


def wait_for(check, what, pause=0.05):
    end = time.time() + WAIT_SECONDS
    while time.time() < end:
        result = check()
        if result:
            return result
        time.sleep(pause)
    raise SystemExit(f"FAIL: {what}")


def gone(pid):
    """The process has ended: no longer there, or a zombie not yet reaped."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] in ("Z", "X")
    except (FileNotFoundError, ProcessLookupError):
        # Gone before its file could be opened, or while it was read.
        return True


def item_property(conn, item, name):
    (value,) = call(conn, item[0], item[1], "org.freedesktop.DBus.Properties", "Get",
                    GLib.Variant("(ss)", (ITEM, name)), "(v)")
    return value


def menu_items(conn, item):
    """(id, label) of each entry of the icon's menu, as a panel reads them."""
    menu = item_property(conn, item, "Menu")
    if menu in ("", "/", "/NO_DBUSMENU"):
        raise SystemExit(f"FAIL: the icon exports no menu (Menu={menu})")
    _revision, (_root, _props, children) = call(conn, item[0], menu, MENU, "GetLayout",
                                                GLib.Variant("(iias)", (0, -1, [])),
                                                "(u(ia{sv}av))")
    entries = []
    for child_id, props, _grandchildren in children:
        if props.get("visible", True) and props.get("type", "standard") != "separator":
            # A mnemonic is marked by "_" over D-Bus.
            entries.append((child_id, props.get("label", "").replace("_", "")))
    return menu, entries


def main():
    command = sys.argv[1]
    if command == "serve":
        serve()
        return
    conn = bus()
    if command == "gone":
        wait_for(lambda: not live_items(conn), "the icon stays on the panel")
        print("ok - no icon on the panel")
        return
    item = wait_for(lambda: (live_items(conn) or [None])[0], "no icon came to the panel")
    if command == "contextmenu":
        call(conn, item[0], item[1], ITEM, "ContextMenu", GLib.Variant("(ii)", (640, 10)), "()")
        print("ok - the icon was asked for its menu")
        return
    menu, entries = menu_items(conn, item)
    if command == "show":
        print(f"title: {item_property(conn, item, 'Title')}")
        _icon, _pixmaps, title, _text = item_property(conn, item, "ToolTip")
        print(f"tooltip: {title}")
        print(f"menu: {menu}: {', '.join(label for _, label in entries)}")
    elif command == "exit":
        pid = int(sys.argv[2])
        ids = [entry_id for entry_id, text in entries if text == "Exit"]
        if not ids:
            raise SystemExit(f"FAIL: no Exit in the menu {entries}")
        start = time.monotonic()
        call(conn, item[0], menu, MENU, "Event",
             GLib.Variant("(isvu)", (ids[0], "clicked", GLib.Variant("i", 0), 0)), "()")
        wait_for(lambda: gone(pid), f"process {pid} still runs after Exit", pause=0.001)
        print(f"exit ms: {(time.monotonic() - start) * 1000:.1f}")
    elif command == "click":
        label = sys.argv[2]
        ids = [entry_id for entry_id, text in entries if text == label]
        if not ids:
            raise SystemExit(f"FAIL: no {label!r} in the menu {entries}")
        call(conn, item[0], menu, MENU, "Event",
             GLib.Variant("(isvu)", (ids[0], "clicked", GLib.Variant("i", 0), 0)), "()")
        print(f"ok - {label} clicked")


if __name__ == "__main__":
    main()
