#pragma once

#include <QDialog>
#include <QStringList>

class QPushButton;
class QTextEdit;

// The Help window: a fixed page of instructions and a button back to the
// calculator. Made once, hidden, and shown modally on demand; whoever shows
// it places it first.
class THelpBox : public QDialog
{
    Q_OBJECT
public:
    explicit THelpBox(QWidget *parent = nullptr);

    QTextEdit *Memo1 = nullptr;
    QPushButton *CloseButton = nullptr;

    // The instructions, line by line.
    static QStringList HelpLines();

    void FormActivate();
    void Memo1MouseDown();

protected:
    bool event(QEvent *event) override;
};
