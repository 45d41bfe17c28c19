#include "core/settings/SavedRates.h"

#include "core/calc/NumberText.h"

#include <QDate>

namespace corvelle {

namespace {

// Digits with at most one point among or after them ("5", "5.", "5.25",
// ".5"), checked by hand: every start reads the saved rates, and a regular
// expression would be compiled for them each time.
bool IsRate(const QString &text)
{
    bool point = false;
    bool digit = false;
    for (const QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            digit = true;
        else if (ch == u'.' && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace

QStringList ParseSavedRates(const QString &setting)
{
    QStringList rates;
    for (const QString &part : setting.split(u';')) {
        const QString rate = part.trimmed();
        if (IsRate(rate) && !rates.contains(rate) && rates.size() < kSavedRatesMax)
            rates << rate;
    }
    return rates;
}

QString JoinSavedRates(const QStringList &rates)
{
    return rates.join(u';');
}

QString CleanRateName(const QString &typed)
{
    QString name;
    for (const QChar ch : typed) {
        if (ch.category() != QChar::Other_Control && ch.category() != QChar::Other_Format)
            name += ch;
    }
    name = name.simplified();
    if (name.size() > kRateNameMax)
        name = name.left(kRateNameMax).trimmed();
    return name;
}

QMap<QString, QString> ParseRateNames(const QString &setting, const QStringList &savedRates)
{
    QMap<QString, QString> names;
    QString rate;
    QString name;
    bool inName = false;
    const auto finish = [&] {
        const QString clean = CleanRateName(name);
        if (inName && savedRates.contains(rate.trimmed()) && !clean.isEmpty())
            names.insert(rate.trimmed(), clean);
        rate.clear();
        name.clear();
        inName = false;
    };
    for (qsizetype i = 0; i < setting.size(); ++i) {
        QChar ch = setting[i];
        if (ch == u'\\' && i + 1 < setting.size()) {
            ch = setting[++i];
        } else if (ch == u';') {
            finish();
            continue;
        } else if (ch == u'=' && !inName) {
            inName = true;
            continue;
        }
        (inName ? name : rate) += ch;
    }
    finish();
    return names;
}

QString JoinRateNames(const QMap<QString, QString> &names)
{
    QStringList parts;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        QString name;
        for (const QChar ch : it.value()) {
            if (ch == u'\\' || ch == u';' || ch == u'=')
                name += u'\\';
            name += ch;
        }
        parts << it.key() + u'=' + name;
    }
    return parts.join(u';');
}

TapeView ParseTapeView(const QString &setting)
{
    TapeView view;
    const QStringList parts = setting.split(u';');
    const auto number = [&parts](int i, int fallback, int low, int high) {
        bool ok = false;
        const int value = i < parts.size() ? parts[i].toInt(&ok) : 0;
        return ok && value >= low && value <= high ? value : fallback;
    };
    const auto date = [&parts](int i) {
        const QString text = i < parts.size() ? parts[i] : QString();
        return QDate::fromString(text, Qt::ISODate).isValid() ? text : QString();
    };
    constexpr int kFar = 1 << 20;
    view.period = number(0, view.period, 0, 7);
    view.rangeFrom = date(1);
    view.rangeTo = date(2);
    view.sortColumn = number(3, view.sortColumn, 0, 6);
    view.newestFirst = number(4, 1, 0, 1) == 1;
    view.x = number(5, 0, -kFar, kFar);
    view.y = number(6, 0, -kFar, kFar);
    view.width = number(7, 0, 0, kFar);
    view.height = number(8, 0, 0, kFar);
    view.exportTotals = number(9, 0, 0, 1) == 1;
    return view;
}

QString JoinTapeView(const TapeView &view)
{
    return QStringList{QString::number(view.period),
                       view.rangeFrom,
                       view.rangeTo,
                       QString::number(view.sortColumn),
                       QString::number(view.newestFirst ? 1 : 0),
                       QString::number(view.x),
                       QString::number(view.y),
                       QString::number(view.width),
                       QString::number(view.height),
                       QString::number(view.exportTotals ? 1 : 0)}
        .join(u';');
}

QString PlainRate(const QString &fieldText, QChar decimalSeparator)
{
    const QString plain = PlainNumber(fieldText.trimmed(), decimalSeparator);
    return IsRate(plain) ? plain : QString();
}

} // namespace corvelle
