#pragma once

#include "support/FormParts.h"
#include "support/TestSupport.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <utility>

namespace corvelle::test {

// The base of the main window's test classes: the program started in a
// fresh sandbox with the settings a test stores first, its main window shown
// and active, its controls found by name. A derived class calls StartWindow
// from its init() (or a test that needs other settings calls it again) and
// StopWindow from its cleanup().
class WindowTest : public QObject
{
protected:
    std::unique_ptr<ProgramFixture> p;
    MainWindow *f = nullptr;
    FormParts ui;

    // Ends any program of an earlier start, then starts one with these
    // values stored in the program's section as the program reads them: in
    // a fresh sandbox, or as a new start on the account of `home`. The boxes
    // whose texts contain `expectedBoxes` are expected at the start.
    bool StartWindow(const QList<std::pair<QString, QString>> &settings = {},
                     const QString &home = QString(), const QStringList &expectedBoxes = {})
    {
        StopWindow();
        p = std::make_unique<ProgramFixture>(home);
        if (!settings.isEmpty())
            StoreSettings(settings);
        for (const QString &box : expectedBoxes)
            p->messages.Expect(box);
        p->Start();
        f = p->form;
        ui = FormParts(f);
        return p->ShowAndActivate();
    }

    void StopWindow()
    {
        p.reset();
        f = nullptr;
        ui = FormParts();
    }

    // Puts an amount and a rate into their fields as the program does.
    void Enter(const QString &amount, const QString &rate)
    {
        f->SetFieldText(ui.amountField, amount);
        f->SetFieldText(ui.rateField, rate);
    }
};

} // namespace corvelle::test
