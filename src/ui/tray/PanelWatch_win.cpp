#include "ui/tray/PanelWatch.h"

// Windows' notification area is always there; when Explorer starts anew the
// icon is added again by the toolkit (it answers "TaskbarCreated").
PanelWatch::PanelWatch(QObject *parent) : QObject(parent) {}

void PanelWatch::trayChanged() {}
