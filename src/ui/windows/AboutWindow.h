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
    void OkClick();
    // The blue captions, in a lighter blue where the face is dark.
    void ApplyTextColours();

    // The window's controls.
    struct Controls
    {
        QFrame *framePanel = nullptr;
        QLabel *titleLabel = nullptr;
        QFrame *freewarePanel = nullptr;
        QLabel *freewareLabel = nullptr;
        QLabel *commentsLabel = nullptr;
        QFrame *mailPanel = nullptr;
        QLabel *mailPicture = nullptr;
        UrlLabel *mailLink = nullptr;
        QLabel *webSiteCaption = nullptr;
        UrlLabel *webSiteLink = nullptr;
        QPushButton *okButton = nullptr;
        QLabel *flagPicture = nullptr;
        QLabel *madeInLabel = nullptr;
    };
    Controls m_controls;
};
