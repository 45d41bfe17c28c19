#pragma once

#include <QApplication>
#include <QString>

#include <exception>

namespace corvelle {

// The application object: its title, the application-wide hint text, the
// minimise notification, and the report of errors that a handler leaves
// unhandled.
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
    // Empties the hint as a window is hidden or shown again; the pointer's
    // last known place (all a Wayland client knows once the pointer has left
    // its windows) gives no hint until the pointer moves over a window again.
    void DropHint();
    static QString HintOf(const QWidget *widget);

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
    bool m_pointerStale = false;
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
