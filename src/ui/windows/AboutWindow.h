#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class UrlLabel;

// The About window: the program's name and version, that it is freeware, a
// link to the maker's web site and a link that prepares a mail to the
// support address. Made once, hidden, and shown modally on demand; whoever
// shows it places it first. The links keep their colours between showings.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

protected:
    void setVisible(bool visible) override;
    void changeEvent(QEvent *event) override;

private:
    void SpeedButton1Click();
    // The blue captions, in a lighter blue where the face is dark.
    void ApplyTextColours();

    QFrame *Panel1 = nullptr;
    QLabel *Label3 = nullptr;
    QFrame *Panel2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Comments1 = nullptr;
    QFrame *Panel3 = nullptr;
    QLabel *Image2 = nullptr;
    UrlLabel *JDUrlLabel1 = nullptr;
    QLabel *Label1 = nullptr;
    UrlLabel *JDUrlLabel2 = nullptr;
    QPushButton *SpeedButton1 = nullptr;
    QLabel *Image1 = nullptr;
    QLabel *StaticText3 = nullptr;
};
