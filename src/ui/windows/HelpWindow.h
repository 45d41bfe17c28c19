#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTextEdit;

// The Help window: a fixed page of instructions and a button back to the
// calculator. Made once, hidden, and shown modally on demand; whoever shows
// it places it first.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The instructions, line by line.
    static QStringList HelpLines();

protected:
    bool event(QEvent *event) override;

private:
    void FormActivate();
    void HelpTextPressed();

    // The window's controls.
    struct Controls
    {
        QTextEdit *helpText = nullptr;
        QPushButton *closeButton = nullptr;
    };
    Controls m_controls;
};
