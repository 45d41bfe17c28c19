/*
 * Converts saved rates, their names and the History window's state between single setting texts
 * and typed values. Reading is lenient: a part that cannot be used is dropped or replaced by its
 * default, and the rest is still read. Lists are separated by semicolons, and names escape the
 * characters that would break them apart. Each Parse function has to stay in step with its Join
 * counterpart, in the escapes as well as in the order of fields. Rates from settings and from a
 * typed field pass the same check, RateOf.
 */
#include "core/settings/SavedRates.h"

#include "core/calc/NumberText.h"

#include <QDate>

#include <algorithm>

namespace corvelle {

namespace {

// Digits with at most one point, and a digit on at least one side of it
// ("5", "5.", "5.25", ".5"), checked by hand: every start reads the saved
// rates, and a regular expression would be compiled for them each time.
std::optional<Rate> RateOf(const QString &text)
{
    bool point = false;
    bool digit = false;
    for (const QChar ch : text) {
        if (ch >= u'0' && ch <= u'9')
            digit = true;
        else if (ch == u'.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // Refuses the empty text and a lone ".", which the loop lets through.
    if (!digit)
        return std::nullopt;
    return Rate::FromPlain(text);
}

} // namespace

// The order of the text is kept, and the first rates win: repeats and those beyond kSavedRatesMax
// are skipped. An empty setting splits into one empty part, which RateOf refuses, so the list is
// empty.
QList<Rate> ParseSavedRates(const QString &setting)
{
    QList<Rate> rates;
    for (const QString &part : setting.split(u';')) {
        const std::optional<Rate> rate = RateOf(part.trimmed());
        if (rate && !rates.contains(*rate) && rates.size() < kSavedRatesMax)
            rates << *rate;
    }
    return rates;
}

QString JoinSavedRates(const QList<Rate> &rates)
{
    QStringList texts;
    for (const Rate &rate : rates)
        texts << rate.Plain();
    return texts.join(u';');
}

QString CleanRateName(const QString &typed)
{
    QString name;
    for (const QChar ch : typed) {
        // Control characters are removed rather than turned into blanks, so a tab between "a" and
        // "b" leaves "ab". This happens before simplified, which would otherwise make the tab a
        // space.
        if (ch.category() != QChar::Other_Control && ch.category() != QChar::Other_Format)
            name += ch;
    }
    name = name.simplified();
    // The cut can fall just after a space, hence the second trim.
    if (name.size() > kRateNameMax)
        name = name.left(kRateNameMax).trimmed();
    return name;
}

// Reads "rate=name" parts character by character, because splitting at each semicolon would also
// cut at escaped ones. If a rate occurs twice, the later name replaces the earlier.
QMap<Rate, QString> ParseRateNames(const QString &setting, const QList<Rate> &savedRates)
{
    QMap<Rate, QString> names;
    QString rate;
    QString name;
    bool inName = false;
    const auto finish = [&] {
        const QString clean = CleanRateName(name);
        const std::optional<Rate> named = RateOf(rate.trimmed());
        // A part without "=" is dropped here, as are unsaved rates and names that are empty once
        // cleaned.
        if (inName && named && savedRates.contains(*named) && !clean.isEmpty())
            names.insert(*named, clean);
        rate.clear();
        name.clear();
        inName = false;
    };
    for (qsizetype i = 0; i < setting.size(); ++i) {
        QChar ch = setting[i];
        // The character after a backslash is taken literally: "5=Food\;Drink" gives the name
        // "Food;Drink" for 5. A backslash at the very end has nothing to escape and stays in the
        // text.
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
    // The last part has no semicolon after it to finish it.
    finish();
    return names;
}

QString JoinRateNames(const QMap<Rate, QString> &names)
{
    // In the order of the rates' texts, as the setting has always been written.
    QList<QMap<Rate, QString>::const_iterator> order;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        order << it;
    // Texts sort differently from numbers: "10" comes before "5". Sorting iterators leaves the map
    // itself untouched.
    std::sort(order.begin(), order.end(),
              [](const auto &a, const auto &b) { return a.key().Plain() < b.key().Plain(); });
    QStringList parts;
    for (const auto &it : std::as_const(order)) {
        QString name;
        for (const QChar ch : it.value()) {
            // The name "A;B=C" is written as "A\;B\=C", which ParseRateNames reads back unchanged.
            if (ch == u'\\' || ch == u';' || ch == u'=')
                name += u'\\';
            name += ch;
        }
        parts << it.key().Plain() + u'=' + name;
    }
    return parts.join(u';');
}

TapeView ParseTapeView(const QString &setting)
{
    TapeView view;
    const QStringList parts = setting.split(u';');
    // A part that is missing, not a number or out of range gives the fallback for that field
    // alone, so a shorter text still loads.
    const auto number = [&parts](int i, int fallback, int low, int high) {
        bool ok = false;
        const int value = i < parts.size() ? parts[i].toInt(&ok) : 0;
        return ok && value >= low && value <= high ? value : fallback;
    };
    const auto date = [&parts](int i) {
        const QString text = i < parts.size() ? parts[i] : QString();
        return QDate::fromString(text, Qt::ISODate).isValid() ? text : QString();
    };
    // Bounds positions and sizes to 1048576, so a damaged number cannot reach the window.
    constexpr int kFar = 1 << 20;
    view.period = number(0, view.period, 0, 7);
    view.rangeFrom = date(1);
    view.rangeTo = date(2);
    view.sortColumn = number(3, view.sortColumn, 0, 6);
    // Missing or unusable, this one defaults to true, unlike the two switches at the end.
    view.newestFirst = number(4, 1, 0, 1) == 1;
    view.x = number(5, 0, -kFar, kFar);
    view.y = number(6, 0, -kFar, kFar);
    view.width = number(7, 0, 0, kFar);
    view.height = number(8, 0, 0, kFar);
    view.exportTotals = number(9, 0, 0, 1) == 1;
    view.plainCsv = number(10, 0, 0, 1) == 1;
    return view;
}

// Fields are known by place alone, in the order of the indexes 0 to 10 in ParseTapeView. A new one
// belongs at the end, or settings already stored would be read into the wrong fields.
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
                       QString::number(view.exportTotals ? 1 : 0),
                       QString::number(view.plainCsv ? 1 : 0)}
        .join(u';');
}

// The field's text is first brought to plain form with the given separator, then has to pass the
// same check as a stored rate.
std::optional<Rate> PlainRate(const QString &fieldText, QChar decimalSeparator)
{
    return RateOf(PlainNumber(fieldText.trimmed(), decimalSeparator));
}

} // namespace corvelle
