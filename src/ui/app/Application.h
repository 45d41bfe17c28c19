#pragma once

#include <QApplication>
#include <QString>

namespace corvelle {

// The application object: its title, the application-wide hint text, and
// the report of errors that a handler leaves unhandled (ReportError).
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    static Application *instance();

    // The user's folder for the history: where Qt puts an application's data
    // (QStandardPaths::AppDataLocation) under the program's file name
    // ("corvelle"), as it always was, though the application is named
    // "Corvelle" for the desktop.
    static QString DataFolder();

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

    bool notify(QObject *receiver, QEvent *event) override;

signals:
    void hintChanged();

private:
    void UpdateHintFromPointer();

    QString m_title;
    QString m_hint;
    QString m_fileName; // the application's name before it was given its own
    bool m_hintTracking = false;
    bool m_pointerStale = false;
};

} // namespace corvelle
