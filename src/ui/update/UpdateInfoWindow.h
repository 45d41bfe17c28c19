#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class QTextBrowser;

// Captions of the information window, set before each showing.
struct TInfoCaption
{
    QString OkButton = QCoreApplication::translate("TInfoCaption", "&OK");
    QString CancelButton = QCoreApplication::translate("TInfoCaption", "&Cancel");
    QString CheckForUpdate =
        QCoreApplication::translate("TInfoCaption", "C&heck for updates in the future");
};

// The information window of the web update component: the update page above,
// the check box and the two buttons below. The page is shown as rich text with
// nothing loaded from anywhere (no pictures, style sheets or links followed)
// and no scripts run.
class UpdateInfoWindow : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateInfoWindow(QWidget *parent = nullptr);

    // Shows the page modally; true when the user pressed OK. CheckForUpdate
    // ticks the check box on entry and carries its state back.
    bool ShowPage(const QByteArray &page, const TInfoCaption &captions, bool &CheckForUpdate);
    // Puts the captions on the buttons and the check box.
    void SetCaptions(const TInfoCaption &captions);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void PlaceControls();

    QTextBrowser *WebBrowser = nullptr;
    QCheckBox *chk_FutureUpdate = nullptr;
    QPushButton *btn_OK = nullptr;
    QPushButton *btn_Cancel = nullptr;
};
