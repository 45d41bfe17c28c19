#pragma once

#include "ui/mainwindow/PartNames.h"

#include <QObject>
#include <QString>

// Forward declarations are enough because only pointers are held. A test that calls into one of
// these classes has to include its header itself.
class QAbstractButton;
class QFrame;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QSystemTrayIcon;
class QWidget;

class Announcer;
class CuePlayer;
class FilterEdit;
class FlatButton;
class MenuItem;
class WebUpdate;
class TrayController;
class UpdateMessages;

namespace corvelle::test {

// The main window's controls, menu items and collaborators, found by their
// object names (the window's own list, PartNames.h) as a user's tools would
// find them; a name that is missing fails the test that built this.
struct FormParts
{
    FormParts() = default;
    explicit FormParts(QWidget *form);

#define CORVELLE_PART_MEMBER(Type, name) Type *name = nullptr;
    CORVELLE_MAIN_WINDOW_PARTS(CORVELLE_PART_MEMBER)
#undef CORVELLE_PART_MEMBER

    // The status bar's two panels: the title, then the hint.
    QLabel *StatusPanel(int index) const;
};

} // namespace corvelle::test
