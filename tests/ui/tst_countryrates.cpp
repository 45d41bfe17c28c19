// Defaults > Rates of a Country and the notice of out-of-date saved rates,
// by keys as a user works them; "today" is the test's.
#include "support/FormParts.h"
#include "support/Named.h"
#include "support/TestSupport.h"

#include "ui/rates/CountryRatesWindow.h"
#include "ui/rates/RatesFromCatalogue.h"
#include "ui/widgets/Announcer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// The status bar tests compare this text whole, so the country, the new rate and its first day,
// and the saved rate must all be in it, in this wording and with these spaces before "%".
const QString EstoniaNotice =
    QStringLiteral("Estonia's standard rate is 24 % since 1 July 2025; your saved rate is 22 %.");

// A row's first two columns joined by a space, "standard" and "19 %" giving "standard 19 %". Rows
// stay in the order of the list, so a comparison with an expected list checks the order as well.
// Children of a row are not read.
QStringList Shown(const QTreeWidget *rates)
{
    QStringList rows;
    for (int i = 0; i < rates->topLevelItemCount(); ++i)
        rows << rates->topLevelItem(i)->text(0) + u' ' + rates->topLevelItem(i)->text(1);
    return rows;
}

} // namespace

// A test starts the program through Start() on a home directory of its own. A second Start() in
// the same test finds the settings the first one left, which is how a restart or the next day is
// played; cleanup() empties the directory between tests.
class CountryRatesTest : public QObject
{
    Q_OBJECT

private:
    // Owns the running program. f and the pointers in ui belong to its window, so they are good
    // until the next Start() or cleanup().
    std::unique_ptr<ProgramFixture> p;
    MainWindow *f = nullptr;
    FormParts ui;
    // Kept outside the fixture so that stored settings outlive one run of the program.
    QTemporaryDir m_home;
    // Records what the check for out-of-date rates reports, so that a test can wait for the check
    // even when nothing appears on the screen.
    std::unique_ptr<QSignalSpy> m_checks;

    // A start on the test's account with these settings, today being `today`
    // from before the window is first painted.
    bool Start(const QDate &today, const QList<std::pair<QString, QString>> &settings = {})
    {
        // The old program must be gone before the new one is made: make_unique alone would build
        // the second while the first still lived on the same home directory.
        p.reset();
        p = std::make_unique<ProgramFixture>(m_home.path());
        // With no settings given, nothing is written and what an earlier start stored stays in
        // force. Given ones are stored before p->Start(), so that the program finds them when it
        // starts.
        if (!settings.isEmpty())
            StoreSettings(settings);
        p->Start();
        f = p->form;
        // Looked up anew, as the widgets of the previous window went with it.
        ui = FormParts(f);
        auto *rates = Named<RatesFromCatalogue>(f, "RatesFromCatalogue");
        // The day is captured by value: the program may ask for it long after this call has
        // returned and the caller's temporary date is gone.
        rates->SetToday([today] { return today; });
        // Connected before the window is shown; a spy made later could miss the first report and
        // WaitForCheck() would wait in vain.
        m_checks = std::make_unique<QSignalSpy>(rates, &RatesFromCatalogue::outdatedFound);
        return p->ShowAndActivate();
    }

    MenuItem *Item(const char *name) const { return Named<MenuItem>(f, name); }

    // Alt+D, then the item's letter: as the user opens Defaults and picks it.
    void ChooseFromDefaults(Qt::Key letter)
    {
        // Keys and shortcuts need an active window, and a window opened earlier in the test may
        // have taken that from it.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_D, Qt::AltModifier);
        // The menu must be up before the letter is sent, since the next line sends it to whichever
        // popup is active.
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 10000);
        QTest::keyClick(QApplication::activePopupWidget(), letter);
        // Once the menu has closed, callers can go on to look at the window or the settings the
        // item changed.
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 10000);
    }

    // The check at start has run once it said what it found.
    void WaitForCheck(bool outdated)
    {
        // A test that expects no notice needs this wait: an empty status bar right after the start
        // would prove nothing, as the check might still be to come.
        QTRY_VERIFY_WITH_TIMEOUT(!m_checks->isEmpty(), 10000);
        // The first report's first argument. The menu item that updates the rates has to agree
        // with it, enabled just when something is out of date.
        QCOMPARE(m_checks->constFirst().constFirst().toBool(), outdated);
        QCOMPARE(ui.updateRatesItem->isEnabled(), outdated);
    }

private slots:
    void init() { QVERIFY(m_home.isValid()); }
    void cleanup()
    {
        // Done here too, so that a test which fails after changing the default locale does not
        // pass it on to the next one.
        PinLocale();
        m_checks.reset();
        // The program ends before its home directory is removed, so that it can neither hold files
        // there nor write settings into the emptied one.
        p.reset();
        QVERIFY(QDir(m_home.path()).removeRecursively());
        // Made again under the same path, because m_home goes on naming that path for the next
        // test.
        QVERIFY(QDir().mkpath(m_home.path()));
    }

    void germanyByKeys()
    {
        QVERIFY(Start(QDate(2026, 3, 1)));
        ChooseFromDefaults(Qt::Key_C);
        QWidget *window = nullptr;
        // The pointer is set inside the condition, so it is read afresh at each try. The name is
        // compared because the main window can still be the active one for a moment.
        QTRY_VERIFY_WITH_TIMEOUT((window = QApplication::activeWindow()) &&
                                     window->objectName() == QLatin1String("CountryRatesWindow"),
                                 10000);
        auto *countries = Named<QComboBox>(window, "Countries");
        // The list has the focus from the start, so a country can be typed without a Tab or a
        // click.
        QCOMPARE(QApplication::focusWidget(), countries);
        QCOMPARE(Named<QDateEdit>(window, "RatesDay")->date(), QDate(2026, 3, 1));
        QTest::keyClicks(countries, QStringLiteral("Germany"));
        QCOMPARE(countries->currentText(), QStringLiteral("Germany"));
        auto *rates = Named<QTreeWidget>(window, "CountryRates");
        QCOMPARE(Shown(rates), (QStringList{"standard 19 %", "reduced 7 %"}));
        QVERIFY(Named<QLabel>(window, "RatesSource")->text().contains("ibericode/vat-rates"));
        QVERIFY(Named<QLabel>(window, "RatesSource")->text().contains("12 August 2025"));

        // The summer of 2020, typed into the date field.
        auto *day = Named<QDateEdit>(window, "RatesDay");
        QTest::keyClick(countries, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), day);
        // Up and Down change just the current section: six steps down from 2026 give 2020, then
        // five up from March give August, the day staying the 1st.
        day->setCurrentSection(QDateTimeEdit::YearSection);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(day, Qt::Key_Down);
        QCOMPARE(day->date(), QDate(2020, 3, 1));
        day->setCurrentSection(QDateTimeEdit::MonthSection);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(day, Qt::Key_Up);
        QCOMPARE(day->date(), QDate(2020, 8, 1));
        // The list follows the date at once, with no button pressed: in August 2020 Germany's
        // rates were 16 and 5 %, not 19 and 7 %.
        QCOMPARE(Shown(rates), (QStringList{"standard 16 %", "reduced 5 %"}));
        // Back to today before saving, as the settings checked below are to hold 19 and 7.
        day->setDate(QDate(2026, 3, 1));

        // A button's Alt+letter clicks it a moment later, as it shows the press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(Named<QLabel>(window, "RatesOutcome")->text(),
                                  QStringLiteral("Rates saved: 2."), 10000);
        // Said to a screen reader too, the focus staying where it was.
        QCOMPARE(Named<Announcer>(window, "RatesAnnouncer")->Message(),
                 QStringLiteral("Rates saved: 2."));
        // The rates are stored in the order shown, separated by ";". Names and origins are keyed
        // by the rate itself, an origin being the country's code and the kind of rate, as in
        // "19=DE:standard".
        QCOMPARE(StoredSetting("Rates"), QStringLiteral("19;7"));
        QCOMPARE(StoredSetting("RateNames"),
                 QStringLiteral("19=Germany standard;7=Germany reduced"));
        QCOMPARE(StoredSetting("RateOrigins"), QStringLiteral("19=DE:standard;7=DE:reduced"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));

        // The focus is in the amount field on purpose: Ctrl and a digit must fill the rate field
        // from elsewhere. Taking the second rate before the first makes the field change both
        // times, to 7 and then to 19.
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("7"));
        QTest::keyClick(ui.amountField, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("19"));
        QCOMPARE(Item("savedRate1")->text(), QStringLiteral("Germany standard: 19 %"));
        QCOMPARE(Item("savedRate2")->text(), QStringLiteral("Germany reduced: 7 %"));
        // Today's rates: nothing out of date.
        QVERIFY(!ui.updateRatesItem->isEnabled());
    }

    // Added to eight saved rates, one of Germany's two fits.
    void addedPastNine()
    {
        // Eight rates without a 7, so that both of Germany's are new ones: 8 + 2 is one more than
        // the nine that are kept. 19 comes first in the list and takes the last place, and 7 is
        // turned away.
        QVERIFY(Start(QDate(2026, 3, 1), {{"Rates", "1;2;3;4;5;6;8;9"}}));
        ChooseFromDefaults(Qt::Key_C);
        QWidget *window = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((window = QApplication::activeWindow()) &&
                                     window->objectName() == QLatin1String("CountryRatesWindow"),
                                 10000);
        QTest::keyClicks(Named<QComboBox>(window, "Countries"), QStringLiteral("Germany"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(
            Named<QLabel>(window, "RatesOutcome")->text(),
            QStringLiteral("Rates saved: 1. Not saved: 1, as at most 9 rates are kept."), 10000);
        QCOMPARE(StoredSetting("Rates"), QStringLiteral("1;2;3;4;5;6;8;9;19"));
        // The eight rates from before have no origin and get none by the adding.
        QCOMPARE(StoredSetting("RateOrigins"), QStringLiteral("19=DE:standard"));
        // Replacing them all keeps Germany's only.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(StoredSetting("Rates"), QStringLiteral("19;7"), 10000);
        // Nine rates were saved a moment ago and two are left, so the third menu item has to
        // disappear again.
        QCOMPARE(Item("savedRate3")->isVisible(), false);
    }

    // A saved Estonian 22 %: after 1 July 2025 the status bar says so once a
    // day, and Defaults updates it; a typed rate beside it is never judged.
    void estonianNotice()
    {
        // 22 has an origin and can be compared with the catalogue; 20 has none and must come
        // through the update below unchanged.
        const QList<std::pair<QString, QString>> settings{{"Rates", "22;20"},
                                                          {"RateNames", "22=Estonia standard"},
                                                          {"RateOrigins", "22=EE:standard"}};
        QVERIFY(Start(QDate(2025, 7, 2), settings));
        QTRY_COMPARE_WITH_TIMEOUT(ui.statusBar->currentMessage(), EstoniaNotice, 10000);
        // The day of the notice is stored, so that the next start on the same day can keep quiet.
        QCOMPARE(StoredSetting("RateNoticeDay"), QStringLiteral("2025-07-02"));
        // The notice keeps to the status bar and does not stop the user with a message box.
        QCOMPARE(p->messages.boxes.size(), 0);
        // Nothing was changed for the user.
        QCOMPARE(StoredSetting("Rates"), QStringLiteral("22;20"));

        // Again the same day: no notice, the update still offered.
        QVERIFY(Start(QDate(2025, 7, 2)));
        // Waiting for the report first gives the empty status bar its meaning: the check found the
        // old rate and said nothing.
        WaitForCheck(true);
        QCOMPARE(ui.statusBar->currentMessage(), QString());

        // The next day it is said again; then the user updates the rate.
        QVERIFY(Start(QDate(2025, 7, 3)));
        QTRY_COMPARE_WITH_TIMEOUT(ui.statusBar->currentMessage(), EstoniaNotice, 10000);
        ChooseFromDefaults(Qt::Key_U);
        // 24 takes the place of 22 in the list, so Ctrl+1 still reaches the Estonian rate. Name
        // and origin move to the new key with it; left under 22, they would belong to no saved
        // rate.
        QCOMPARE(StoredSetting("Rates"), QStringLiteral("24;20"));
        QCOMPARE(StoredSetting("RateNames"), QStringLiteral("24=Estonia standard"));
        QCOMPARE(StoredSetting("RateOrigins"), QStringLiteral("24=EE:standard"));
        QCOMPARE(Item("savedRate1")->text(), QStringLiteral("Estonia standard: 24 %"));
        QVERIFY(!ui.updateRatesItem->isEnabled());
        ui.amountField->setFocus();
        QTest::keyClick(ui.amountField, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("24"));
    }

    void noNotice_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("origins");
        // The last day of the old rate, one day before the change on 1 July.
        QTest::newRow("before the change") << QDate(2025, 6, 30) << "22=EE:standard";
        QTest::newRow("clock before the catalogue") << QDate(2015, 12, 31) << "22=EE:standard";
        QTest::newRow("typed rate") << QDate(2025, 7, 2) << "";
        // An origin without a colon and a kind of rate is passed over and leads to no notice.
        QTest::newRow("origin that is no origin") << QDate(2025, 7, 2) << "22=Estonia";
    }
    void noNotice()
    {
        QFETCH(QDate, today);
        QFETCH(QString, origins);
        QVERIFY(Start(today, {{"Rates", "22"}, {"RateOrigins", origins}}));
        WaitForCheck(false);
        QCOMPARE(ui.statusBar->currentMessage(), QString());
        // A check that finds nothing notes no day.
        QCOMPARE(StoredSetting("RateNoticeDay"), QStringLiteral("<none>"));
    }

    // Removing a saved rate forgets where it came from: typed again later,
    // it is the user's own.
    void removedRateForgetsOrigin()
    {
        // Nothing is typed in this test: the 22 that is removed and then saved again comes from
        // the stored TaxRate.
        QVERIFY(Start(QDate(2025, 7, 2),
                      {{"Rates", "22"}, {"RateOrigins", "22=EE:standard"}, {"TaxRate", "22"}}));
        // Shows that 22 was judged while it had its origin, so the last check of this test owes
        // its result to the removal.
        QTRY_COMPARE_WITH_TIMEOUT(ui.statusBar->currentMessage(), EstoniaNotice, 10000);
        Trigger(ui.removeRateItem);
        QCOMPARE(StoredSetting("RateOrigins"), QString());
        Trigger(ui.saveRateItem);
        QCOMPARE(StoredSetting("Rates"), QStringLiteral("22"));
        // The same rate on the same day as before, but no longer tied to Estonia and so not out of
        // date.
        QVERIFY(!Named<RatesFromCatalogue>(f, "RatesFromCatalogue")->AnyOutdated());
    }

    // Defaults > Cash Rounding: off at first; the step of the user's
    // country first, named for it; the choice kept.
    void cashRounding_data()
    {
        // The texts of the menu follow the locale, "0,50" in Danish, while the stored step has a
        // point in any of these rows, "0.50".
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("firstStep"); // as stored
        QTest::newRow("Switzerland")
            << "de_CH" << QStringList{"&Off", "0.05, as in Schweiz", "0.10", "0.50", "1"} << "0.05";
        // The country's own step moves to the front and the others keep their rising order: 0,50,
        // then 0,05, 0,10 and 1.
        QTest::newRow("Denmark's 0.50")
            << "da_DK" << QStringList{"&Off", "0,50, as in Danmark", "0,05", "0,10", "1"} << "0.50";
        QTest::newRow("the Netherlands' own rule")
            << "nl_NL" << QStringList{"&Off", "0,05, as in Nederland", "0,10", "0,50", "1"}
            << "0.05";
        QTest::newRow("Czech whole crowns")
            << "cs_CZ" << QStringList{"&Off", "1, as in Česko", "0,05", "0,10", "0,50"} << "1";
        // With no step of the country's own, none is named and the list simply rises from 0,05.
        QTest::newRow("Germany to the cent")
            << "de_DE" << QStringList{"&Off", "0,05", "0,10", "0,50", "1"} << "0.05";
    }
    void cashRounding()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, items);
        QFETCH(QString, firstStep);
        // Set before the start, as the program is to build the menu for this locale.
        QLocale::setDefault(QLocale(locale));
        QVERIFY(Start(QDate(2026, 3, 1)));
        auto *menu = ui.cashRoundingMenu;
        QVERIFY(ui.cashOffItem->isChecked());
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        QTest::keyClick(f->focusWidget() ? f->focusWidget() : f, Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QMenu *>(QApplication::activePopupWidget()), 10000);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_O);
        // The submenu has to be the active popup before the arrow keys are sent to it.
        QTRY_VERIFY_WITH_TIMEOUT(QApplication::activePopupWidget() == menu, 10000);
        QStringList shown;
        for (const QAction *item : menu->actions())
            shown << item->text();
        QCOMPARE(shown, items);
        // Down past Off to the first step, and Enter.
        for (int i = 0; i < 3 && menu->activeAction() != menu->actions()[1]; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        // One Down is enough if the menu opened with Off active, two if it opened with nothing
        // active; the loop gives up after three, and this check then tells whether the first step
        // was reached.
        QCOMPARE(menu->activeAction(), menu->actions()[1]);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activePopupWidget(), 10000);
        // The name is kept rather than the action, which goes with its window when the program is
        // started again below.
        const QString chosen = menu->actions()[1]->objectName();
        QVERIFY(Item(qPrintable(chosen))->isChecked());
        QVERIFY(!ui.cashOffItem->isChecked());
        QCOMPARE(StoredSetting("CashStep"), firstStep);
        QVERIFY(Start(QDate(2026, 3, 1)));
        QVERIFY(Item(qPrintable(chosen))->isChecked());
        PinLocale();
    }

    // The window on its own: the locale's country first, named in its
    // language, and a catalogue that cannot be read.
    void ownCountryFirst()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_AT")));
        const RateCatalogue catalogue = RateCatalogue::Read(BuiltInCatalogueName());
        CountryRatesWindow window(catalogue, QDate(2026, 3, 1), nullptr);
        auto *countries = Named<QComboBox>(&window, "Countries");
        // The entry's data is the country's code, the same in any language; the text beside it is
        // the name in the locale's language.
        QCOMPARE(countries->itemData(0).toString(), QStringLiteral("AT"));
        QCOMPARE(countries->itemText(0), QString::fromUtf8("Österreich"));
        // After the user's own country the list goes on with the others, again under their German
        // names.
        QCOMPARE(countries->itemText(1), QStringLiteral("Belgien"));
        QCOMPARE(countries->count(), 28);
        PinLocale();
    }

    void damagedCatalogue()
    {
        // A line the parser does not accept. The window must still open and explain itself rather
        // than fail.
        const RateCatalogue catalogue = RateCatalogue::Parse("rate DE - standard\n");
        CountryRatesWindow window(catalogue, QDate(2026, 3, 1), nullptr);
        // The start of the message is enough here, so what follows it may be reworded freely. The
        // label is the one that otherwise tells how many rates were saved.
        QVERIFY(Named<QLabel>(&window, "RatesOutcome")
                    ->text()
                    .startsWith(QStringLiteral("The rate catalogue cannot be read")));
        // Without a catalogue there is nothing to choose or save, so those controls are off; Close
        // stays on to let the user out.
        QVERIFY(!Named<QComboBox>(&window, "Countries")->isEnabled());
        QVERIFY(!Named<QPushButton>(&window, "ReplaceSavedRates")->isEnabled());
        QVERIFY(!Named<QPushButton>(&window, "AddSavedRates")->isEnabled());
        QVERIFY(Named<QPushButton>(&window, "CloseCountryRates")->isEnabled());
    }
};

// The class is defined in a .cpp file, so the code moc generates for it has to be included here,
// after the class.
CORVELLE_TEST_MAIN(CountryRatesTest)
#include "tst_countryrates.moc"
