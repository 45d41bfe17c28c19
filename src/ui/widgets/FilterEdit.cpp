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

FilterEdit::FilterEdit(const QString &objectName, int limit, QWidget *parent)
    : QLineEdit(parent), m_limit(limit)
{
    setObjectName(objectName);
    setMaxLength(limit);
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, &FilterEdit::TextSet);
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
        if (!isReadOnly())
            emit textOffered(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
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
    QMenu *menu = createStandardContextMenu();
    if (!menu)
        return;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste (the item of Qt's own caption, in the window's
    // language) offers the clipboard's text instead of inserting it.
    // Qt's catalogue translates it: the names are kept from lupdate, which
    // would copy Qt's text into the program's catalogues.
    static constexpr const char *QtContext = "QLineEdit";
    static constexpr const char *QtPaste = "&Paste";
    const QString pasteCaption = QCoreApplication::translate(QtContext, QtPaste);
    for (QAction *action : menu->actions()) {
        if (action->objectName() != QLatin1String("edit-paste") &&
            action->text().section(u'\t', 0, 0) != pasteCaption)
            continue;
        action->setObjectName(QStringLiteral("edit-paste"));
        disconnect(action, &QAction::triggered, this, nullptr);
        connect(action, &QAction::triggered, this, [this] {
            if (!isReadOnly())
                emit textOffered(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        });
    }
    menu->popup(event->globalPos());
    event->accept();
}

void FilterEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where the system has one.
    if (event->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        event->accept();
        if (!isReadOnly())
            emit textOffered(QGuiApplication::clipboard()->text(QClipboard::Selection));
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
