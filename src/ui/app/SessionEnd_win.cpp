#include "ui/app/SessionEnd.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <windows.h>

namespace corvelle {

void ConnectSessionManager(SessionEnd *sessionEnd);

namespace {

// Windows ends a session by asking every top-level window
// (WM_QUERYENDSESSION) and then telling it (WM_ENDSESSION); once the
// program returns from the second, the system may end it at any moment. So
// the saving runs inside that message, before it returns.
class EndSessionFilter : public QAbstractNativeEventFilter
{
public:
    explicit EndSessionFilter(SessionEnd *sessionEnd) : m_sessionEnd(sessionEnd) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        if (eventType != "windows_generic_MSG")
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message == WM_QUERYENDSESSION) {
            // The session may end: nothing is asked, so it may.
            *result = TRUE;
            return false;
        }
        if (msg->message == WM_ENDSESSION && msg->wParam && !m_ended) {
            m_ended = true;
            emit m_sessionEnd->endRequested();
            *result = 0;
            return true;
        }
        return false;
    }

private:
    SessionEnd *m_sessionEnd;
    bool m_ended = false;
};

} // namespace

struct SessionEnd::Platform
{
    std::unique_ptr<EndSessionFilter> filter;
};

SessionEnd::SessionEnd(QObject *parent) : QObject(parent), d(std::make_unique<Platform>())
{
    ConnectSessionManager(this);
    d->filter = std::make_unique<EndSessionFilter>(this);
    QCoreApplication::instance()->installNativeEventFilter(d->filter.get());
}

SessionEnd::~SessionEnd()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(d->filter.get());
}

} // namespace corvelle
