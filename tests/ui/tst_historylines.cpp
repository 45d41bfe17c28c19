// The History window's line names a sum's second result by what it is: the
// net amount when the tax was taken out, the total when it was added, in
// every language the program speaks.
#include "support/TestSupport.h"

#include "core/history/History.h"
#include "ui/app/Application.h"
#include "ui/app/Translations.h"
#include "ui/history/HistoryBox.h"

#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

using corvelle::HistoryEntry;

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
}

void HistoryLinesTest::lines()
{
    QFETCH(QString, locale);
    QFETCH(QString, removed);
    QFETCH(QString, added);
    QLocale::setDefault(QLocale(locale));
    corvelle::InstallTranslations(*corvelle::Application::instance());

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    corvelle::HistoryLog log(dir.filePath(QStringLiteral("history.txt")));
    HistoryBox box(log, corvelle::TapeView(), nullptr);

    HistoryEntry entry;
    entry.time = QDateTime(QDate(2027, 1, 1), QTime(12, 0), Qt::UTC);
    entry.operation = HistoryEntry::Operation::RemoveTax;
    entry.amount = QStringLiteral("117.5");
    entry.rate = QStringLiteral("17.5");
    entry.taxShown = QStringLiteral(" 17.50");
    entry.totalShown = QStringLiteral(" 100.00");
    const QString removeLine = box.EntryLine(entry);
    QVERIFY2(removeLine.endsWith(removed), qUtf8Printable(removeLine));

    entry.operation = HistoryEntry::Operation::AddTax;
    entry.amount = QStringLiteral("100");
    entry.totalShown = QStringLiteral(" 117.50");
    const QString addLine = box.EntryLine(entry);
    QVERIFY2(addLine.endsWith(added), qUtf8Printable(addLine));
    // The net amount is never called the total.
    const QString total = added.section(u' ', 0, 1);
    QVERIFY2(!removeLine.contains(total), qUtf8Printable(removeLine));
}

void HistoryLinesTest::cleanup()
{
    corvelle::RemoveTranslations(*corvelle::Application::instance());
    corvelle::test::PinLocale();
}

CORVELLE_TEST_MAIN(HistoryLinesTest)
#include "tst_historylines.moc"
