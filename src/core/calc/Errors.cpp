/*
 * Turns an ErrorId and its argument into message text. The English form is built once, when the
 * Error is constructed, while message() looks up the translation at each call and so follows the
 * translation loaded at that moment. Both start from SourceText, whose strings serve as the
 * translation keys.
 */
#include "core/calc/Errors.h"

#include <QCoreApplication>

namespace corvelle {

namespace {

// The context named in each QT_TRANSLATE_NOOP must match the one message() passes to translate, or
// the lookup finds nothing and English is shown.
const char *SourceText(ErrorId id)
{
    switch (id) {
    case ErrorId::InvalidOperation:
        return QT_TRANSLATE_NOOP("corvelle::Error", "Invalid floating point operation");
    case ErrorId::DivisionByZero:
        return QT_TRANSLATE_NOOP("corvelle::Error", "Floating point division by zero");
    case ErrorId::Overflow:
        return QT_TRANSLATE_NOOP("corvelle::Error", "Floating point overflow");
    case ErrorId::InvalidDataType:
        return QT_TRANSLATE_NOOP("corvelle::Error", "Invalid data type for '%1'");
    case ErrorId::CreateKeyFailed:
        return QT_TRANSLATE_NOOP("corvelle::Error", "Failed to create key %1");
    case ErrorId::SetDataFailed:
        return QT_TRANSLATE_NOOP("corvelle::Error", "Failed to set data for '%1'");
    }
    return "";
}

QString Filled(const QString &text, const QString &argument)
{
    // Calling arg() on a text without a placeholder would make Qt print a warning, so such texts
    // are returned as they are.
    return text.contains(QLatin1String("%1")) ? text.arg(argument) : text;
}

} // namespace

// The English text is filled from m_argument, since the parameter has been moved from by then;
// this relies on m_argument being declared before m_english.
Error::Error(ErrorId id, QString argument)
    : m_id(id), m_argument(std::move(argument)),
      m_english(Filled(QString::fromLatin1(SourceText(id)), m_argument).toUtf8())
{}

QString Error::message() const
{
    return Filled(QCoreApplication::translate("corvelle::Error", SourceText(m_id)), m_argument);
}

QString WithFullStop(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

} // namespace corvelle
