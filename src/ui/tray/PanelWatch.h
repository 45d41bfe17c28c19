#pragma once

#include <QObject>

// Tells when the desktop's notification area may have changed under the
// program: a status-notifier watcher (the D-Bus tray of KDE, XFCE, LXQt and
// most Wayland panels) appears, goes or changes hands, a host registers with
// it, or an XEmbed tray window appears or goes. The icon then has to be
// offered again to whatever is there now, and a window hidden in a tray that
// is gone has to come back.
class PanelWatch : public QObject
{
    Q_OBJECT
public:
    explicit PanelWatch(QObject *parent);

signals:
    // Emitted once for a burst of changes (a panel replaced by another
    // drops and takes the watcher's name in quick succession).
    void changed();

private slots:
    // A slot, as the bus's signals and the X11 platform's reach it only by
    // name.
    void trayChanged();

private:
    bool m_pending = false;
};
