#pragma once

#include <QObject>

#include <memory>

class QSessionManager;

namespace corvelle {

// The end of the user's session, brought to the window's thread: SIGTERM,
// SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C), the X session
// manager's request to save, and Windows' end of session. The program saves
// what Exit saves on each, without asking anything. A second signal while
// the first is still handled ends the process at once.
class SessionEnd : public QObject
{
    Q_OBJECT
public:
    explicit SessionEnd(QObject *parent = nullptr);
    ~SessionEnd() override;

signals:
    // Save what Exit saves; the session manager ends the program itself
    // afterwards if the session ends (or it was only a checkpoint).
    void saveRequested();
    // Save what Exit saves, and end.
    void endRequested();

private:
    struct Platform;
    std::unique_ptr<Platform> d;
};

} // namespace corvelle
