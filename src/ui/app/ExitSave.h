#pragma once

#include "core/calc/Errors.h"
#include "core/settings/Preferences.h"

#include <QObject>
#include <QPoint>

#include <memory>
#include <optional>

namespace corvelle {

class HistoryLog;

// What Exit saves, saved without holding the window: the history's last
// save and the settings' save at Exit run on threads of their own while the
// window goes on answering. A disk that hangs in a flush keeps only these
// threads waiting; the window is free to ask the user, and the program to
// end, whatever the disk does. Each save replaces its file whole, so one
// left unfinished at the end loses nothing saved before.
class ExitSave : public QObject
{
    Q_OBJECT
public:
    ExitSave(HistoryLog &history, QObject *parent);
    ~ExitSave() override;

    // Starts both saves: the four settings of Exit (position, sound and
    // symbol from `prefs`, the window at `position`) and what the history
    // still holds. A start while a settings save runs only hands the
    // history over again.
    void Start(const Preferences &prefs, const QPoint &position);
    // Runs the event loop until both saves are done or `timeoutMs` passed;
    // true when both ended (the settings' save may have failed).
    bool Wait(int timeoutMs);
    // Whether a wait is running now (a handler reached from inside it).
    bool Waiting() const { return m_waiting; }

    enum class SettingsState { Saving, Saved, Failed };
    SettingsState Settings() const;
    // Why the settings' save failed; only for Failed.
    std::optional<Error> SettingsError() const;
    bool HistorySaved() const;

signals:
    // What the window shows while it waits ("Saving..."), and an empty
    // text when the wait ends.
    void progressShown(const QString &message);

private:
    struct Job;
    HistoryLog &m_history;
    std::shared_ptr<Job> m_job;
    bool m_waiting = false;
};

} // namespace corvelle
