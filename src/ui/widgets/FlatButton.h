#pragma once

#include <QToolButton>

// A flat button: no frame until the pointer is over it, a hand pointer, and
// it never takes the keyboard focus. It covers what lies beneath it. Its
// Alt+letter is handled by the window (the window decides which of several
// buttons takes a letter), so the button itself registers no shortcut.
class FlatButton : public QToolButton
{
    Q_OBJECT
public:
    FlatButton(const QString &objectName, QWidget *parent);

    void SetCaption(const QString &caption);
    QString Caption() const { return text(); }
    // A picture with its greyed twin for the disabled state.
    void SetGlyph(const QString &picture, const QString &disabledPicture);
    // Where the font draws the caption wider than the button (a translation
    // in Windows' whole-pixel letter widths), the button grows to the right
    // as far as `right`, so that the caption is never cut short.
    void WidenToFit(int right);

    // A flat button at `box` with its caption and font, its hint in the
    // status bar and to a screen reader.
    static FlatButton *Make(const QString &objectName, const QRect &box, const QString &caption,
                            const QString &hint, const QFont &font, QWidget *parent);
};
