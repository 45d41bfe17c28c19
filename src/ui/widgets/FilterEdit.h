#pragma once

#include "ui/widgets/PasteReader.h"

#include <QLineEdit>

// A one-line field whose typed characters are offered through keyTyped()
// first: a receiver may replace the character with the null character, and
// the field then ignores the key press, or with another character, which the
// field then takes in its place. Its length limit acts on what the user
// types, never on text the program sets.
//
// The field inserts no text it is given whole: a paste (the context menu's
// Paste, the paste keys, on X11 the middle button's selection) and a text
// dropped from elsewhere are offered through textOffered() instead, for the
// owner to read and set. The clipboard is read without waiting on its owner:
// the text is offered when it comes, or pasteRefused() says why none came.
class FilterEdit : public QLineEdit
{
    Q_OBJECT
public:
    FilterEdit(const QString &objectName, int limit, QWidget *parent);

    // The number of characters the user can type into the field.
    int Limit() const { return m_limit; }

    // Sets the text without cutting it to the limit and without signals; the
    // caller runs the change handling.
    void SetProgramText(const QString &text);

    // The character a key press types, or a null character for keys that type
    // none (arrows, Delete, function keys). The numeric keypad's decimal key
    // types the decimal point ".", whatever the keyboard layout makes it send.
    static QChar TypedChar(const QKeyEvent *event);

signals:
    // A character typed, before the field takes it; connected directly, the
    // receiver may change it (see above).
    void keyTyped(QChar &key);
    // A text given to the field whole; the field itself is left unchanged.
    void textOffered(const QString &text);
    // A paste that brought no text: its owner did not answer, or the text
    // is far longer than a field (`start` is its beginning).
    void pasteRefused(PasteReader::Refusal why, const QString &start);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void TextSet();
    void Paste(QClipboard::Mode mode);
    int m_limit;
    PasteReader *m_paste = nullptr;
};
