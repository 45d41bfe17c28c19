#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace corvelle {

// A plain number ("." before the decimals, no grouping: see NumberText.h)
// held exactly: its digits as a count, how many of them are decimals, and the
// form it was written in (leading zeros, a bare point, a lone sign, nothing
// at all), so that it is written again as it came. Equality is of the form.
class Decimal
{
public:
    // The most digits one holds.
    static constexpr int kMaxDigits = 18;

    Decimal() = default; // written as nothing, worth 0
    // -?[0-9]*(\.[0-9]*)? with at most kMaxDigits digits; nothing otherwise.
    static std::optional<Decimal> FromPlain(QStringView text);

    QString Plain() const;
    // Written as nothing.
    bool IsEmpty() const { return !m_negative && !m_point && m_wholeWidth == 0; }
    qint64 Digits() const { return m_digits; }

    // The value as the calculations read the text (ReadNumberText).
    long double Value() const;
    // The cents the value comes to: exact for two decimals or fewer, else as
    // a result of the value would be shown; nothing past 64 bits of cents.
    std::optional<qint64> Cents() const;

    friend bool operator==(const Decimal &, const Decimal &) = default;

private:
    qint64 m_digits = 0; // all of them, the decimals included
    qint8 m_decimals = 0;
    qint8 m_wholeWidth = 0; // digits written before the point
    bool m_point = false;
    bool m_negative = false;
};

// A tax rate, used or found, saved or named. Two rates are one when their
// values are ("20", "20.0" and "20.00"), whichever form each was written in;
// each keeps its own form for where it is stored. A rate is exact at any
// length: a saved rate far too long for the field is still that rate, and
// is refused only when it is put in the field.
class Rate
{
public:
    Rate() = default;
    // -?[0-9]*(\.[0-9]*)?; nothing otherwise.
    static std::optional<Rate> FromPlain(QStringView text);

    // As written ("20.0").
    QString Plain() const { return m_plain; }
    // One form for every way of writing it: no leading zeros, no trailing
    // decimal zeros, no bare point ("20", "17.5", "0.5").
    QString Canonical() const { return m_canonical; }
    bool IsEmpty() const { return m_plain.isEmpty(); }
    // The value as the calculations read the text (ReadNumberText).
    long double Value() const { return m_value; }

    friend bool operator==(const Rate &a, const Rate &b) { return a.m_canonical == b.m_canonical; }
    friend std::strong_ordering operator<=>(const Rate &a, const Rate &b);

private:
    QString m_plain;
    QString m_canonical = QStringLiteral("0");
    long double m_value = 0;
};

} // namespace corvelle
