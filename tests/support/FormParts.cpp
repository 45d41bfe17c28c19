#include "support/FormParts.h"

#include "ui/settings/CuePlayer.h"
#include "ui/tray/TrayController.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QSystemTrayIcon>

namespace corvelle::test {

namespace {

template <typename T> void Find(QWidget *form, T *&part, QLatin1String name)
{
    part = form->findChild<T *>(name);
    if (!part)
        qFatal("the main window has no %s", name.data());
}

} // namespace

FormParts::FormParts(QWidget *form)
{
#define CORVELLE_FIND_PART(Type, name) Find(form, name, corvelle::parts::name);
    CORVELLE_MAIN_WINDOW_PARTS(CORVELLE_FIND_PART)
#undef CORVELLE_FIND_PART
}

QLabel *FormParts::StatusPanel(int index) const
{
    return index == 0 ? titlePanel : hintPanel;
}

} // namespace corvelle::test
