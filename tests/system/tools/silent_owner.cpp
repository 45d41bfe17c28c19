// Holds the clipboard and the primary selection and never answers a request
// for them, as a program that hangs does. Prints "owner" once it holds both,
// then sleeps until it is ended.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <cstring>
#include <unistd.h>

int main()
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("silent_owner: no display\n", stderr);
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    const char name[] = "CLIPBOARD";
    xcb_intern_atom_reply_t *clipboard = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!clipboard)
        return 1;
    // A real time stamp: owners that give CurrentTime are refused by some.
    const uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
    xcb_change_window_attributes(connection, window, XCB_CW_EVENT_MASK, events);
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(connection);
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t *event = xcb_wait_for_event(connection)) {
        const bool property = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
        if (property)
            time = reinterpret_cast<xcb_property_notify_event_t *>(event)->time;
        std::free(event);
        if (property)
            break;
    }
    for (const xcb_atom_t selection : {clipboard->atom, xcb_atom_t(XCB_ATOM_PRIMARY)})
        xcb_set_selection_owner(connection, window, selection, time);
    for (const xcb_atom_t selection : {clipboard->atom, xcb_atom_t(XCB_ATOM_PRIMARY)}) {
        xcb_get_selection_owner_reply_t *owner = xcb_get_selection_owner_reply(
            connection, xcb_get_selection_owner(connection, selection), nullptr);
        if (!owner || owner->owner != window)
            return 1;
        std::free(owner);
    }
    std::puts("owner");
    std::fflush(stdout);
    // Requests arrive as events that are never read, so never answered.
    for (;;)
        pause();
}
