#include "ui/widgets/FilterEdit.h"

#include <QKeyEvent>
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
    QChar key = TypedChar(event);
    if (key.isNull() || !OnKeyPress) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const QChar typed = key;
    OnKeyPress(key);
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
