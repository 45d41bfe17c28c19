#pragma once

#include <QFileDialog>

namespace corvelle {

// While it lives, Qt's settings for the user go under the program's own key
// (Windows); elsewhere it does nothing. FileDialog holds one while Qt reads
// and writes the dialog's state.
class DialogStateScope
{
protected:
    DialogStateScope();
    ~DialogStateScope();
    DialogStateScope(const DialogStateScope &) = delete;
    DialogStateScope &operator=(const DialogStateScope &) = delete;

    void Begin();
    void End();

private:
    void *m_previous = nullptr;
};

// Qt's file dialog, whose remembered state (the last folder, the view, the
// sidebar) is kept with the program's own settings. Qt keeps it for every Qt
// program alike (on Windows under the key Software\QtProject of the user),
// where the uninstaller could not remove it without removing other
// programs' too; under the program's key it goes with "remove settings".
//
// It is Qt's own dialog, not the desktop's: Qt reads the state as it builds
// its widgets, which it does when told not to use the desktop's.
class FileDialog : private DialogStateScope, public QFileDialog
{
public:
    // The scope is begun first (a base before QFileDialog), so Qt reads the
    // state from the program's key as it builds the dialog.
    FileDialog(QWidget *parent, const QString &caption) : QFileDialog(parent, caption)
    {
        setOption(QFileDialog::DontUseNativeDialog);
        End();
    }
    // Qt writes the state as QFileDialog goes, after this body and before the
    // scope's own end.
    ~FileDialog() override { Begin(); }
};

} // namespace corvelle
