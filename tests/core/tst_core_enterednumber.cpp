// Texts that reach a field without being typed (pastes, saved rates,
// history entries): read as a person reads them in the window's form, or
// refused with the reason.
#include "core/calc/EnteredNumber.h"
#include "core/calc/VisibleText.h"

#include <QTest>

using corvelle::EntryField;
using corvelle::EntryForm;
using corvelle::EntryRefusal;

Q_DECLARE_METATYPE(corvelle::EntryRefusal)
Q_DECLARE_METATYPE(corvelle::EntryField)
Q_DECLARE_METATYPE(corvelle::EntryForm)

namespace {

const EntryForm English{QLatin1Char('.'), QLatin1Char(','), QString()};
const EntryForm German{QLatin1Char(','), QLatin1Char('.'), QString()};
const EntryForm French{QLatin1Char(','), QChar(0x202f), QString()};

constexpr qsizetype AmountLength = 10;
constexpr qsizetype RateLength = 6;

} // namespace

class EnteredNumberTest : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void longTexts();
    void visibleText_data();
    void visibleText();
};

void EnteredNumberTest::read_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<EntryForm>("form");
    QTest::addColumn<EntryField>("field");
    QTest::addColumn<QString>("fieldText"); // empty: refused
    QTest::addColumn<EntryRefusal>("refusal");

    const EntryField amount = EntryField::Amount;
    const EntryField rate = EntryField::Rate;
    const EntryRefusal none = EntryRefusal::None;
    const EntryRefusal nan = EntryRefusal::NotANumber;
    auto row = [](const char *name, const QString &text, const EntryForm &form, EntryField field,
                  const QString &fieldText, EntryRefusal refusal) {
        QTest::newRow(name) << text << form << field << fieldText << refusal;
    };

    // What was pasted into the English window and read wrongly.
    row("symbol after, blank", u"100.00 \u20ac"_qs, English, amount, "100.00", none);
    row("blanks around", " 99.5 ", English, amount, "99.5", none);
    row("comma grouping", "1,234.56", English, amount, "1234.56", none);
    row("no-break space grouping", u"1\u00a0234.50"_qs, English, amount, "1234.50", none);
    row("letter after", "12.5x", English, amount, "", nan);
    row("two points", "1.2.3", English, amount, "", nan);
    row("pound, grouping", u"\u00a31,234.56"_qs, English, amount, "1234.56", none);
    row("dollar and blank", "$ 20", English, amount, "20", none);
    row("code before", "EUR 250.00", English, amount, "250.00", none);

    // Blanks and line ends around; nothing at all.
    row("line ends around", "\r\n\t1234.5\r\n", English, amount, "1234.5", none);
    row("no-break spaces around", u"\u00a0\u202f42\u00a0"_qs, English, amount, "42", none);
    row("invisible marks around", u"\ufeff\u200e42\u200f"_qs, English, amount, "42", none);
    row("empty", "", English, amount, "", EntryRefusal::Empty);
    row("blanks only", " \t\r\n", English, amount, "", EntryRefusal::Empty);
    row("line end inside", "12\n34", English, amount, "", nan);
    row("two numbers", "12 3", English, amount, "", nan);
    row("tab between groups", "1\t234", English, amount, "", nan);

    // The point: at most once, digits on one side at least.
    row("point first", ".5", English, amount, ".5", none);
    row("point last", "5.", English, amount, "5", none);
    row("point alone", ".", English, amount, "", nan);
    row("leading zero dropped as typing does", "0.5", English, amount, ".5", none);
    row("zeros dropped", "007", English, amount, "7", none);
    row("zero stays", "0", English, amount, "0", none);
    row("zeros to one", "000", English, amount, "0", none);

    // Grouping: threes after a first group of one to three, one kind.
    row("comma as decimal", "5,5", English, amount, "", nan);
    row("group of four", "1,2345", English, amount, "", nan);
    row("group of two", "1,23,456", English, amount, "", nan);
    row("separator first", ",123", English, amount, "", nan);
    row("separator last", "123,", English, amount, "", nan);
    row("first group of four", "1234,567", English, amount, "", nan);
    row("first group starts with 0", "0,123", English, amount, "", nan);
    row("two groups", "1,234,567.89", English, amount, "1234567.89", none);
    row("blank grouping", "1 234 567", English, amount, "1234567", none);
    row("narrow no-break grouping", u"1\u202f234,5"_qs, German, amount, "1234,5", none);
    row("thin space grouping", u"12\u2009345"_qs, English, amount, "12345", none);
    row("apostrophe grouping", "1'234.50", English, amount, "1234.50", none);
    row("Swiss apostrophe grouping", u"1\u2019234.50"_qs, English, amount, "1234.50", none);
    row("mixed separators", "1,234 567", English, amount, "", nan);
    row("mixed blanks", u"1 234\u00a0567"_qs, English, amount, "", nan);
    row("grouped fraction", "1.234,5", English, amount, "", nan);
    row("grouping in the fraction", "1.234 5", English, amount, "", nan);
    row("German form in English", "1.234,56", English, amount, "", nan);
    row("German", "1.234,56", German, amount, "1234,56", none);
    row("English form in German", "1,234.56", German, amount, "", nan);
    row("German decimal comma", "12,5", German, amount, "12,5", none);
    row("German: point with two digits", "12.50", German, amount, "", nan);
    row("German: point grouping a thousand", "1.234", German, amount, "1234", none);
    row("German: symbol after", u"1.234,56\u00a0\u20ac"_qs, German, amount, "1234,56", none);
    row("French", u"1\u202f234,56 \u20ac"_qs, French, amount, "1234,56", none);
    row("French: no-break space too", u"1\u00a0234,56"_qs, French, amount, "1234,56", none);

    // Symbols and codes: the menu's, before or after, with or without a blank.
    for (const char16_t *symbol :
         {u"\u00a3", u"$", u"\u20ac", u"Fr", u"\u00a5", u"Bs", u"EUR", u"GBP", u"USD", u"CHF",
          u"JPY", u"chf", u"Fr.", u"US$", u"z\u0142", u"R$"}) {
        const QString s = QString::fromUtf16(symbol);
        QTest::addRow("%s before", qUtf8Printable(s))
            << s + QStringLiteral("12.5") << English << amount << "12.5" << none;
        QTest::addRow("%s blank before", qUtf8Printable(s))
            << s + QStringLiteral(" 12.5") << English << amount << "12.5" << none;
        QTest::addRow("%s after", qUtf8Printable(s))
            << QStringLiteral("12.5") + s << English << amount << "12.5" << none;
        QTest::addRow("%s blank after", qUtf8Printable(s))
            << QStringLiteral("12.5\u00a0") + s << English << amount << "12.5" << none;
    }
    row("Fr. takes its point", "Fr. 20.50", English, amount, "20.50", none);
    row("symbol alone", u"\u20ac"_qs, English, amount, "", nan);
    row("symbol on both sides", u"\u20ac 5 \u20ac"_qs, English, amount, "", nan);
    row("two symbols", "$5 USD", English, amount, "", nan);
    row("unknown code", "12 XYZ", English, amount, "", nan);
    row("cent sign", u"50\u00a2"_qs, English, amount, "", nan);
    row("window's own symbol", "kr 12,5", EntryForm{QLatin1Char(','), QLatin1Char('.'), "kr"},
        amount, "12,5", none);
    row("own symbol that is a digit ignored", "1 12", EntryForm{QLatin1Char('.'), QChar(), "1"},
        amount, "", nan);
    row("symbol in the rate field", u"\u20ac5"_qs, English, rate, "", nan);

    // The rate field: a "%" after it.
    row("rate with blank and %", "7.7 %", English, rate, "7.7", none);
    row("rate with %", "7.7%", English, rate, "7.7", none);
    row("rate in German", "7,7 %", German, rate, "7,7", none);
    row("rate: letter after", "12.5x", English, rate, "", nan);
    row("rate: two %", "7.7%%", English, rate, "", nan);
    row("rate: % first", "%7.7", English, rate, "", nan);
    row("rate: % alone", "%", English, rate, "", nan);
    row("rate keeps one zero", "0.5", English, rate, "0.5", none);
    row("rate drops the other zeros", "007.5", English, rate, "7.5", none);
    row("% in an amount field", "7.7%", English, amount, "", nan);

    // Signs: the fields hold none.
    row("minus", "-5", English, amount, "", EntryRefusal::Negative);
    row("minus sign", u"\u22125"_qs, English, amount, "", EntryRefusal::Negative);
    row("minus before the symbol", u"-\u20ac5"_qs, English, amount, "", EntryRefusal::Negative);
    row("minus after the symbol", u"\u20ac -5"_qs, English, amount, "", EntryRefusal::Negative);
    row("negative rate", "-7.5%", English, rate, "", EntryRefusal::Negative);
    row("two minuses", "--5", English, amount, "", nan);
    row("minus on both sides", u"-\u20ac-5"_qs, English, amount, "", nan);
    row("minus after", "5-", English, amount, "", nan);
    row("minus and blank", "- 5", English, amount, "", nan);
    row("plus", "+5", English, amount, "", nan);
    row("accounting brackets", "(5)", English, amount, "", nan);

    // Other ways of writing numbers that are no price.
    row("exponent", "1e5", English, amount, "", nan);
    row("exponent with point", "1.5E+3", English, amount, "", nan);
    row("hexadecimal", "0x10", English, amount, "", nan);
    row("full-width digits", u"\uff11\uff12"_qs, English, amount, "", nan);
    row("Arabic-Indic digits", u"\u0661\u0662"_qs, English, amount, "", nan);
    row("infinity", "inf", English, amount, "", nan);

    // The field's length, counted as the field would hold the text.
    row("ten digits fit", "1234567890", English, amount, "1234567890", none);
    row("eleven digits", "12345678901", English, amount, "", EntryRefusal::TooLong);
    row("grouping not counted", "1,234,567,890", English, amount, "1234567890", none);
    row("zeros of the fraction dropped to fit", "12,345,678.00", English, amount, "12345678", none);
    row("some zeros dropped to fit", "1234567.8900", English, amount, "1234567.89", none);
    row("fraction too long", "1234567.891", English, amount, "", EntryRefusal::TooLong);
    row("leading zeros not counted", "000000000000.5", English, amount, ".5", none);
    row("zeros alone", ".000000000000", English, amount, "0", none);
    row("rate fits six", "17.125%", English, rate, "17.125", none);
    row("rate of seven", "17.1255", English, rate, "", EntryRefusal::TooLong);
    row("too long and not a number", "12345678901x", English, amount, "", nan);
}

void EnteredNumberTest::read()
{
    QFETCH(QString, text);
    QFETCH(EntryForm, form);
    QFETCH(EntryField, field);
    QFETCH(QString, fieldText);
    QFETCH(EntryRefusal, refusal);
    const qsizetype length = field == EntryField::Rate ? RateLength : AmountLength;
    const corvelle::EnteredNumber read = corvelle::ReadEnteredNumber(text, form, field, length);
    QCOMPARE(read.refusal, refusal);
    QCOMPARE(read.fieldText, fieldText);
    QCOMPARE(read.accepted(), refusal == EntryRefusal::None);
}

// A saved rate or a history entry of a megabyte is refused, not cut.
void EnteredNumberTest::longTexts()
{
    const QString digits(1 << 20, QLatin1Char('5'));
    QCOMPARE(corvelle::ReadEnteredNumber(digits, English, EntryField::Rate, RateLength).refusal,
             EntryRefusal::TooLong);
    QCOMPARE(corvelle::ReadEnteredNumber(digits + u'x', English, EntryField::Amount, AmountLength)
                 .refusal,
             EntryRefusal::NotANumber);
    QString grouped = QStringLiteral("1");
    for (int i = 0; i < 100000; ++i)
        grouped += QStringLiteral(",000");
    QCOMPARE(
        corvelle::ReadEnteredNumber(grouped, English, EntryField::Amount, AmountLength).refusal,
        EntryRefusal::TooLong);
}

// A refused text as its message shows it: what cannot be seen by its code.
void EnteredNumberTest::visibleText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("shown");
    const QChar ellipsis(0x2026);
    QTest::newRow("plain, accents and symbols kept")
        << u"Caf\u00e9 \u20ac 1.5 \U0001F600"_qs << -1 << u"Caf\u00e9 \u20ac 1.5 \U0001F600"_qs;
    QTest::newRow("zero-width space") << u"1\u200b00"_qs << -1 << "1<U+200B>00";
    QTest::newRow("controls, escape and NUL")
        << QString::fromLatin1("1\x1b[2J\t", 6) + QChar(0) << -1 << "1<U+001B>[2J<U+0009><U+0000>";
    QTest::newRow("no-break space, line separator")
        << u"1\u00a0000\u2028"_qs << -1 << "1<U+00A0>000<U+2028>";
    QTest::newRow("combining mark, byte order mark")
        << u"5\u0301\ufeff"_qs << -1 << "5<U+0301><U+FEFF>";
    QTest::newRow("lone surrogate, private use")
        << QString(QChar(0xd800)) + u"\ue000"_qs << -1 << "<U+D800><U+E000>";
    QTest::newRow("code beyond the BMP") << u"\U000E0041"_qs << -1 << "<U+E0041>";
    QTest::newRow("fits exactly") << "12345" << 5 << "12345";
    QTest::newRow("cut") << "123456" << 5 << "1234" + QString(ellipsis);
    QTest::newRow("code not split") << u"12\u200b45"_qs << 5 << "12" + QString(ellipsis);
    QTest::newRow("code at the end fits") << u"1\u200b"_qs << 9 << "1<U+200B>";
    QTest::newRow("no room") << "12" << 0 << "";
}

void EnteredNumberTest::visibleText()
{
    QFETCH(QString, text);
    QFETCH(int, maxLength);
    QFETCH(QString, shown);
    QCOMPARE(corvelle::VisibleText(text, maxLength), shown);
}

QTEST_GUILESS_MAIN(EnteredNumberTest)
#include "tst_core_enterednumber.moc"
