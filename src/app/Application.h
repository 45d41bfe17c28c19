#pragma once

#include "app/Dialogs.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class TCalcForm;
class TAboutBox;
class THelpBox;
class Tform_Message;

namespace corvelle {

// The application object: its title, the application-wide hint text, the four
// windows made at start-up, and the report of errors that a handler leaves
// unhandled. It also holds the hooks through which tests answer message boxes
// and see what would be opened or started.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    static Application *instance();

    QString Title() const { return m_title; }
    void SetTitle(const QString &title);

    // The hint text; hintChanged() is emitted only when it really changes.
    QString Hint() const { return m_hint; }
    void SetHint(const QString &hint);
    // From now on, every time the program becomes idle the hint becomes the
    // one of the control under the mouse pointer.
    void StartHintTracking();
    // The hint of the widget under the pointer, or of the nearest enclosing
    // widget that has one; empty when none has.
    static QString HintAt(const QPoint &globalPos);
    static QString HintOf(const QWidget *widget);

    // The four windows, made once at start-up in this order.
    QPointer<TCalcForm> CalcForm;
    QPointer<TAboutBox> AboutBox;
    QPointer<THelpBox> HelpBox;
    QPointer<Tform_Message> form_Message;

    using MessageHook = std::function<QMessageBox::StandardButton(const MessageRequest &)>;
    using OpenUrlHook = std::function<bool(const QUrl &)>;
    using StartProgramHook = std::function<bool(const QString &, const QStringList &)>;
    void setMessageHook(MessageHook hook) { m_messageHook = std::move(hook); }
    const MessageHook &messageHook() const { return m_messageHook; }
    void setOpenUrlHook(OpenUrlHook hook) { m_openUrlHook = std::move(hook); }
    const OpenUrlHook &openUrlHook() const { return m_openUrlHook; }
    void setStartProgramHook(StartProgramHook hook) { m_startProgramHook = std::move(hook); }
    const StartProgramHook &startProgramHook() const { return m_startProgramHook; }

    // Shows the standard error box for an error that reached the event loop.
    static void ReportError(const std::exception &error);

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void hintChanged();
    // The whole application was minimised by the desktop.
    void minimized();

private:
    void UpdateHintFromPointer();

    QString m_title;
    QString m_hint;
    bool m_hintTracking = false;
    MessageHook m_messageHook;
    OpenUrlHook m_openUrlHook;
    StartProgramHook m_startProgramHook;
};

// Runs a handler and reports whatever error it leaves unhandled, as the event
// loop does for every handler; the program then goes on with the next event.
template <typename F> void RunHandler(F &&handler)
{
    try {
        handler();
    } catch (const std::exception &error) {
        Application::ReportError(error);
    }
}

} // namespace corvelle
