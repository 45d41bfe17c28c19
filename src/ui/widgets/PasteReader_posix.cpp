#include "ui/widgets/PasteReader.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>

void ReadFromClipboard(PasteReader *reader, QClipboard::Mode mode);

namespace {

// How long an owner may take to answer. Owners answer in milliseconds; one
// that takes a second has hung, and the paste is refused.
constexpr int AnswerWaitMs = 1000;

xcb_atom_t Atom(xcb_connection_t *connection, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(qstrlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

} // namespace

// Under X the selection's owner sends the text to a window of the reader's
// own, and says so with an event; Qt's own clipboard would wait for that
// event with the window's thread stopped.
struct PasteReader::Native : QAbstractNativeEventFilter
{
    PasteReader *reader = nullptr;
    xcb_connection_t *connection = nullptr;
    xcb_window_t window = 0;
    xcb_atom_t property = 0, utf8 = 0, incr = 0, clipboard = 0;
    xcb_atom_t selection = 0, target = 0;
    bool pending = false;
    QTimer answerWait;

    bool Open()
    {
        if (connection)
            return true;
        auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        if (!x11 || QGuiApplication::platformName() != QLatin1String("xcb"))
            return false;
        connection = x11->connection();
        MakeWindow();
        property = Atom(connection, "CORVELLE_PASTE");
        utf8 = Atom(connection, "UTF8_STRING");
        incr = Atom(connection, "INCR");
        clipboard = Atom(connection, "CLIPBOARD");
        QCoreApplication::instance()->installNativeEventFilter(this);
        return true;
    }

    void MakeWindow()
    {
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        window = xcb_generate_id(connection);
        xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    }

    ~Native() override
    {
        if (!connection)
            return;
        QCoreApplication::instance()->removeNativeEventFilter(this);
        xcb_destroy_window(connection, window);
        xcb_flush(connection);
    }

    void Ask(xcb_atom_t wanted)
    {
        target = wanted;
        pending = true;
        xcb_delete_property(connection, window, property);
        xcb_convert_selection(connection, window, selection, target, property, XCB_CURRENT_TIME);
        xcb_flush(connection);
        answerWait.start(AnswerWaitMs);
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) != XCB_SELECTION_NOTIFY)
            return false;
        const auto *notify = reinterpret_cast<const xcb_selection_notify_event_t *>(event);
        if (notify->requestor != window)
            return false;
        // An answer to a request given up on, or replaced, is dropped.
        if (pending && notify->selection == selection && notify->target == target)
            Answered(notify->property);
        return true;
    }

    void Answered(xcb_atom_t answer)
    {
        pending = false;
        answerWait.stop();
        if (answer == XCB_ATOM_NONE) {
            // An owner that has no UTF-8 may still have Latin-1 text.
            if (target == utf8) {
                Ask(XCB_ATOM_STRING);
                return;
            }
            emit reader->textRead(QString());
            return;
        }
        // The property's type and its first bytes only: the server tells how
        // much more there is without sending it.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, window, answer, XCB_GET_PROPERTY_TYPE_ANY, 0,
                             PasteReader::MaxBytes / 4),
            nullptr);
        const bool incremental = reply && reply->type == incr;
        if (incremental) {
            // The owner would go on sending part after part into the window
            // as each is taken; a window of its own for the next paste, and
            // this one gone, end that.
            xcb_destroy_window(connection, window);
            MakeWindow();
        } else {
            xcb_delete_property(connection, window, answer);
        }
        xcb_flush(connection);
        if (!reply) {
            emit reader->textRead(QString());
            return;
        }
        const QByteArray bytes(static_cast<const char *>(xcb_get_property_value(reply)),
                               xcb_get_property_value_length(reply));
        const bool more = reply->bytes_after > 0;
        std::free(reply);
        const QString text = target == utf8 ? QString::fromUtf8(bytes) : QString::fromLatin1(bytes);
        // Data sent in parts is larger than the server takes at once: far
        // more than any field holds.
        if (incremental)
            emit reader->refused(Refusal::TooLong, QString(QChar(0x2026)));
        else if (more)
            emit reader->refused(Refusal::TooLong, text);
        else
            emit reader->textRead(text);
    }
};

PasteReader::PasteReader(QObject *parent) : QObject(parent), d(std::make_unique<Native>())
{
    d->reader = this;
    d->answerWait.setSingleShot(true);
    connect(&d->answerWait, &QTimer::timeout, this, [this] {
        d->pending = false;
        emit refused(Refusal::NoAnswer, QString());
    });
}

PasteReader::~PasteReader() = default;

void PasteReader::Read(QClipboard::Mode mode)
{
    if (!d->Open()) {
        ReadFromClipboard(this, mode);
        return;
    }
    d->selection = mode == QClipboard::Selection ? xcb_atom_t(XCB_ATOM_PRIMARY) : d->clipboard;
    d->Ask(d->utf8);
}
