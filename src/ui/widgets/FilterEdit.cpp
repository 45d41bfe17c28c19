#include "ui/widgets/FilterEdit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QMimeData>
#include <QSignalBlocker>
#include <QStyleHints>

FilterEdit::FilterEdit(const QString &objectName, int limit, QWidget *parent)
    : QLineEdit(parent), m_limit(limit)
{
    setObjectName(objectName);
    setMaxLength(limit);
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, &FilterEdit::TextSet);
    m_paste = new PasteReader(this);
    connect(m_paste, &PasteReader::textRead, this, [this](const QString &text) {
        if (!isReadOnly())
            emit textOffered(text);
    });
    connect(m_paste, &PasteReader::refused, this, &FilterEdit::pasteRefused);
}

void FilterEdit::Paste(QClipboard::Mode mode)
{
    if (!isReadOnly())
        m_paste->Read(mode);
}

void FilterEdit::SetProgramText(const QString &text)
{
    const QSignalBlocker blocker(this);
    if (text.size() > maxLength())
        setMaxLength(int(text.size()));
    setText(text);
    TextSet();
}

void FilterEdit::TextSet()
{
    // A longer text set by the program keeps its length until the user has
    // shortened it; from then on the limit holds again.
    if (maxLength() != m_limit && text().size() <= m_limit)
        setMaxLength(m_limit);
}

QChar FilterEdit::TypedChar(const QKeyEvent *event)
{
    const auto mods = event->modifiers();
    const int key = event->key();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 1));
    switch (key) {
    case Qt::Key_Backspace:
        return QChar(char16_t(8));
    case Qt::Key_Tab:
        return QChar(char16_t(9));
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(char16_t(13));
    case Qt::Key_Escape:
        return QChar(char16_t(27));
    default:
        break;
    }
    // The keypad's decimal key comes as Key_Period (KP_Decimal) or Key_Comma
    // (KP_Separator, as in German layouts), sending "." or "," or another
    // separator; on the keypad it is the decimal point all the same.
    if ((mods & Qt::KeypadModifier) && (key == Qt::Key_Period || key == Qt::Key_Comma))
        return QLatin1Char('.');
    const QString text = event->text();
    if (text.size() == 1)
        return text.front();
    return QChar();
}

void FilterEdit::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+V and Shift+Insert (and a keyboard's own Paste key) paste; every
    // other control key goes through the key handler like a typed character.
    if (event->matches(QKeySequence::Paste)) {
        event->accept();
        Paste(QClipboard::Clipboard);
        return;
    }
    QChar key = TypedChar(event);
    if (key.isNull() || !isSignalConnected(QMetaMethod::fromSignal(&FilterEdit::keyTyped))) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = key;
    emit keyTyped(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key != typed || (key.isPrint() && event->text() != QString(key))) {
        // The field takes the character the handler let through, not what
        // the key sent.
        QKeyEvent replaced(event->type(), event->key(), event->modifiers(), QString(key),
                           event->isAutoRepeat(), ushort(event->count()));
        QLineEdit::keyPressEvent(&replaced);
        event->setAccepted(replaced.isAccepted());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FilterEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // The field's own menu, made as Qt's standard one but without asking
    // the clipboard whether it holds text (Qt's asks its owner, and waits
    // on one that does not answer): Paste is there whenever the field can
    // be changed, and offers the clipboard's text instead of inserting it.
    // Qt's catalogue translates the captions: the names are kept from
    // lupdate, which would copy Qt's texts into the program's catalogues.
    static constexpr const char *QtContext = "QLineEdit";
    static constexpr const char *Captions[] = {"&Undo", "&Redo", "Cu&t", "&Copy",
                                               "&Paste", "Delete", "Select All"};
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const bool editable = !isReadOnly();
    const bool showKeys = QGuiApplication::styleHints()->showShortcutsInContextMenus();
    const auto add = [&](int caption, const char *name, QKeySequence::StandardKey key,
                         bool enabled, auto slot) {
        QString text = QCoreApplication::translate(QtContext, Captions[caption]);
        if (showKeys && key != QKeySequence::UnknownKey)
            text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
        QAction *action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
    };
    const bool selected = hasSelectedText();
    if (editable) {
        add(0, "edit-undo", QKeySequence::Undo, isUndoAvailable(), &QLineEdit::undo);
        add(1, "edit-redo", QKeySequence::Redo, isRedoAvailable(), &QLineEdit::redo);
        menu->addSeparator();
        add(2, "edit-cut", QKeySequence::Cut, selected && echoMode() == Normal, &QLineEdit::cut);
    }
    add(3, "edit-copy", QKeySequence::Copy, selected && echoMode() == Normal, &QLineEdit::copy);
    if (editable) {
        add(4, "edit-paste", QKeySequence::Paste, true, [this] { Paste(QClipboard::Clipboard); });
        add(5, "edit-delete", QKeySequence::UnknownKey, selected, &QLineEdit::del);
    }
    menu->addSeparator();
    add(6, "select-all", QKeySequence::SelectAll, !text().isEmpty() && selectedText() != text(),
        &QLineEdit::selectAll);
    menu->popup(event->globalPos());
    event->accept();
}

void FilterEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        Paste(QClipboard::Selection);
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilterEdit::dropEvent(QDropEvent *event)
{
    // Text moved within the field stays the field's own editing.
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    // The field's drop caret goes as when the drag leaves.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    event->acceptProposedAction();
    if (!isReadOnly())
        emit textOffered(event->mimeData()->text());
}
