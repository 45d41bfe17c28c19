#include "ui/app/ExitSave.h"

#include "core/history/History.h"

#include <QEventLoop>
#include <QTimer>

#include <mutex>
#include <thread>
#include <utility>

namespace corvelle {

// A settings save, shared with its thread: a thread still inside a flush at
// the end of the program is left behind with it.
struct ExitSave::Job
{
    std::mutex mutex;
    SettingsState state = SettingsState::Saving;
    std::optional<Error> error;
};

ExitSave::ExitSave(HistoryLog &history, QObject *parent) : QObject(parent), m_history(history) {}

ExitSave::~ExitSave() = default;

void ExitSave::Start(const Preferences &prefs, const QPoint &position)
{
    m_history.Flush(0);
    if (m_job && Settings() == SettingsState::Saving)
        return;
    m_job = std::make_shared<Job>();
    // A copy: the window's own preferences stay with the window's thread.
    std::thread([job = m_job, prefs = Preferences(prefs), position]() mutable {
        std::optional<Error> error;
        try {
            prefs.StoreAtExit(position);
        } catch (const Error &failure) {
            error = failure;
        }
        const std::lock_guard<std::mutex> hold(job->mutex);
        job->error = std::move(error);
        job->state = job->error ? SettingsState::Failed : SettingsState::Saved;
    }).detach();
}

ExitSave::SettingsState ExitSave::Settings() const
{
    if (!m_job)
        return SettingsState::Saving;
    const std::lock_guard<std::mutex> hold(m_job->mutex);
    return m_job->state;
}

std::optional<Error> ExitSave::SettingsError() const
{
    if (!m_job)
        return std::nullopt;
    const std::lock_guard<std::mutex> hold(m_job->mutex);
    return m_job->error;
}

bool ExitSave::HistorySaved() const
{
    return !m_history.Unsaved();
}

bool ExitSave::Wait(int timeoutMs)
{
    // A history save that failed is not waited for again: the writer is idle.
    const auto done = [this] {
        return Settings() != SettingsState::Saving && !m_history.Saving();
    };
    if (done())
        return true;
    m_waiting = true;
    emit progressShown(tr("Saving\u2026"));
    QEventLoop loop;
    QTimer deadline;
    deadline.setSingleShot(true);
    connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // Neither save tells the window's thread when it ends; a look every few
    // milliseconds costs nothing beside a flush.
    QTimer look;
    connect(&look, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    deadline.start(timeoutMs);
    look.start(10);
    loop.exec();
    m_waiting = false;
    emit progressShown(QString());
    return done();
}

} // namespace corvelle
