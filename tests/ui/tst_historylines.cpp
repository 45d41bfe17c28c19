// The History window's line names a sum's second result by what it is: the
// net amount when the tax was taken out, the total when it was added, in
// every language the program speaks.
#include "support/PlainNumbers.h"
#include "support/TestSupport.h"

#include "core/history/History.h"
#include "ui/app/Application.h"
#include "ui/app/Translations.h"
#include "ui/history/HistoryBox.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using corvelle::HistoryEntry;

// One data row is one language: lines() switches the whole process to it, asks a HistoryBox for
// the text of the same sum worked both ways, and compares only the ends of the two lines.
class HistoryLinesTest : public QObject
{
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
    void cleanup();
};

void HistoryLinesTest::lines_data()
{
    // Amounts keep their decimal point in every row, German and French too: the entry carries its
    // results as ready texts, which the line has to repeat and not format anew for the locale.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("removed"); // the line's end after taking the tax out
    QTest::addColumn<QString>("added");   // and after adding it

    QTest::newRow("English") << "en_GB"
                             << ", net 100.00"
                             << ", total 117.50";
    QTest::newRow("German") << "de_DE"
                            << ", netto 100.00"
                            << ", gesamt 117.50";
    QTest::newRow("French") << "fr_FR"
                            << ", net 100.00"
                            << ", total 117.50";
    QTest::newRow("Spanish") << "es_ES"
                             << ", neto 100.00"
                             << ", total 117.50";
    QTest::newRow("Italian") << "it_IT"
                             << ", netto 100.00"
                             << ", totale 117.50";
    QTest::newRow("Dutch") << "nl_NL"
                           << ", netto 100.00"
                           << ", totaal 117.50";
    QTest::newRow("Polish") << "pl_PL"
                            << ", netto 100.00"
                            << ", razem 117.50";
    QTest::newRow("Portuguese") << "pt_PT" << u", l\u00edquido 100.00"_qs << ", total 117.50";
    QTest::newRow("Bulgarian") << "bg_BG" << u", нето 100.00"_qs << u", общо 117.50"_qs;
    QTest::newRow("Croatian") << "hr_HR" << ", osnovica 100.00" << ", ukupno 117.50";
    QTest::newRow("Czech") << "cs_CZ" << ", bez DPH 100.00" << ", celkem 117.50";
    QTest::newRow("Danish") << "da_DK" << ", netto 100.00" << ", i alt 117.50";
    QTest::newRow("Estonian") << "et_EE" << ", maksuta 100.00" << ", kokku 117.50";
    QTest::newRow("Finnish") << "fi_FI" << ", veroton 100.00" << u", yhteensä 117.50"_qs;
    QTest::newRow("Greek") << "el_GR" << u", καθαρό 100.00"_qs << u", σύνολο 117.50"_qs;
    QTest::newRow("Hungarian") << "hu_HU" << u", nettó 100.00"_qs << u", összesen 117.50"_qs;
    QTest::newRow("Irish") << "ga_IE" << ", glan 100.00" << u", iomlán 117.50"_qs;
    QTest::newRow("Latvian") << "lv_LV" << ", bez PVN 100.00" << u", kopā 117.50"_qs;
    QTest::newRow("Lithuanian") << "lt_LT" << ", be PVM 100.00" << u", iš viso 117.50"_qs;
    QTest::newRow("Maltese") << "mt_MT" << ", nett 100.00" << ", total 117.50";
    QTest::newRow("Romanian") << "ro_RO" << ", net 100.00" << ", total 117.50";
    QTest::newRow("Slovak") << "sk_SK" << ", bez DPH 100.00" << ", spolu 117.50";
    QTest::newRow("Slovenian") << "sl_SI" << ", osnova 100.00" << ", skupaj 117.50";
    QTest::newRow("Swedish") << "sv_SE" << ", netto 100.00" << ", summa 117.50";
}

void HistoryLinesTest::lines()
{
    QFETCH(QString, locale);
    QFETCH(QString, removed);
    QFETCH(QString, added);
    // InstallTranslations is given the application but no language, so the row's locale has to be
    // the default before the call.
    QLocale::setDefault(QLocale(locale));
    corvelle::InstallTranslations(*corvelle::Application::instance());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The log is never loaded or written here. HistoryBox needs one, but the entry goes straight
    // to EntryLine().
    corvelle::HistoryLog log(dir.filePath(QStringLiteral("history.txt")));
    HistoryBox box(log, corvelle::TapeView(), nullptr);

    HistoryEntry entry;
    entry.time = QDateTime(QDate(2027, 1, 1), QTime(12, 0), Qt::UTC);
    entry.operation = HistoryEntry::Operation::RemoveTax;
    // 117.5 with 17.5 % tax inside is 100 net and 17.50 tax, so the two shown texts fit the
    // amount.
    entry.amount = NumberFrom(QStringLiteral("117.5"));
    entry.rate = RateFrom(QStringLiteral("17.5"));
    entry.taxShown = QStringLiteral(" 17.50");
    entry.totalShown = QStringLiteral(" 100.00");
    const QString removeLine = box.EntryLine(entry);
    QVERIFY2(removeLine.endsWith(removed), qUtf8Printable(removeLine));

    entry.operation = HistoryEntry::Operation::AddTax;
    // Rate and tax text stay from the first sum, since 17.5 % of 100 is 17.50 as well; only the
    // operation, the amount and the second result change.
    entry.amount = NumberFrom(QStringLiteral("100"));
    entry.totalShown = QStringLiteral(" 117.50");
    const QString addLine = box.EntryLine(entry);
    QVERIFY2(addLine.endsWith(added), qUtf8Printable(addLine));
    // The net amount is never called the total.
    const QString total = added.section(u' ', 0, 1);
    // Fields 0 to 1 between spaces are the comma and the first word after it: ", total 117.50"
    // gives ", total". Of a name in two words only the first is kept, so Danish ", i alt 117.50"
    // gives ", i".
    QVERIFY2(!removeLine.contains(total), qUtf8Printable(removeLine));
}

void HistoryLinesTest::cleanup()
{
    // Default locale and installed translations belong to the process, not to a row. QTest calls
    // this after each row, also after a failed one, so the next language does not start on top of
    // the last.
    corvelle::RemoveTranslations(*corvelle::Application::instance());
    corvelle::test::PinLocale();
}

CORVELLE_TEST_MAIN(HistoryLinesTest)
#include "tst_historylines.moc"
