// The stored settings as the main window reads and writes them, the rate
// field with its cover, the Defaults menu and the two calculator modes.
#include "support/FormParts.h"
#include "support/TestSupport.h"

#include "core/Version.h"

#include "core/settings/SettingsStore.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/settings/CuePlayer.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// Runs the main window against settings files written beforehand and checks both what it shows and
// what it writes back. Most tests go through start(), which builds the fixture, writes the stored
// lines under this header, registers any expected box, starts the program and only then picks up
// the form and its parts. Tests that need a malformed or foreign file do those steps by hand in
// the same order. The tests then drive the rate field, the menus and Exit, and Stored() reads the
// outcome from the store and not from the window. cleanup() drops the fixture between tests.
const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                       "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n");

// The fallback tells a missing value from an empty one. Comparing with "<absent>" proves the name
// was never written, while comparing with QString() passes only when the value is there and empty,
// since Qt treats null and empty strings as equal.
QString Stored(const QString &name, const QString &fallback = QStringLiteral("<absent>"))
{
    SettingsStore store;
    return store.ReadSettingText(QStringLiteral("Corvelle"), name, fallback);
}

} // namespace

// In a table of window places: against the screen's right or bottom edge.
constexpr int Flush = -99999;

// Qt Test runs each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. cleanup() follows every run, so rows do not share a fixture.
class TestSettingsWindow : public QObject
{
    Q_OBJECT

private:
    // Owns the running program. f and ui only point into it, so both must be taken again after
    // each Start().
    std::unique_ptr<ProgramFixture> p;
    MainWindow *f = nullptr;
    FormParts ui;

    // Starts the program on these stored settings; `expectedBox` is a box
    // it is expected to show as it starts.
    void start(const QString &stored = QString(), const QString &expectedBox = QString())
    {
        // cleanup() has already emptied p, so only one fixture exists at a time. If p were still
        // set, the new fixture would be built before the old one was destroyed.
        p = std::make_unique<ProgramFixture>();
        // Null, not empty, is what means a first start: no file is written then. An empty but
        // non-null string would still write a file holding the header alone.
        if (!stored.isNull())
            WriteSettingsFile(p->config.settingsFile(), kHeader + stored);
        // This has to be registered before Start(), because the box comes up while the program is
        // starting.
        if (!expectedBox.isEmpty())
            p->messages.Expect(expectedBox);
        p->Start();
        f = p->form;
        ui = FormParts(f);
        QVERIFY(p->ShowAndActivate());
    }

private slots:
    // Runs after failed tests too. f is cleared along with the fixture, so that it does not point
    // at a window that is gone.
    void cleanup()
    {
        p.reset();
        f = nullptr;
    }

    void firstStartStoresOnlyTheRate()
    {
        start();
        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        QCOMPARE(f->pos(), QPoint(466, 248));
        // The rate is the one value a first start writes. The other four names stay absent until
        // Exit, which is why the loop below looks for "<absent>" and not for empty text.
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QStringLiteral("17.5"));
        for (const char *name : {"Left", "Top", "Sound", "MoneySym"})
            QCOMPARE(Stored(QString::fromLatin1(name)), QStringLiteral("<absent>"));
        QVERIFY(f->Prefs().MoneySymbol.isEmpty());
        QCOMPARE(f->Prefs().SoundSetting, 0);
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void storedValuesApplied()
    {
        start(QString::fromUtf8("\"TaxRate\"=\"20\"\n\"Left\"=\"30\"\n\"Top\"=\"500\"\n"
                                "\"Sound\"=\"1\"\n\"MoneySym\"=\"€\"\n"));
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(ui.rateCover->text(), QStringLiteral("20 &%"));
        // Positions are applied without any check.
        QCOMPARE(f->pos(), QPoint(30, 500));
        QCOMPARE(f->Prefs().SoundSetting, 1);
        QVERIFY(ui.soundItem->Checked());
        QCOMPARE(f->Prefs().MoneySymbol, QString::fromUtf8("€"));
        // The stored symbol alone decides the tick: the item whose symbol equals it is checked,
        // and the other five must stay clear.
        QVERIFY(ui.euroItem->Checked());
        for (MenuItem *item :
             {ui.poundItem, ui.dollarItem, ui.francItem, ui.yenItem, ui.bolivarItem})
            QVERIFY(!item->Checked());
    }

    // Each value is odd in its own way. The empty rate is kept and not replaced by 17.5, which is
    // for a missing one. "abc" is no number, so the window takes the first-start x of 466. Sound 2
    // is kept as 2 but does not tick the item, which needs 1. "fr" differs from the franc item's
    // "Fr" only in case, and that is enough for no symbol to be ticked.
    void oddStoredValues()
    {
        start(QStringLiteral("\"TaxRate\"=\"\"\n\"Left\"=\"abc\"\n\"Sound\"=\"2\"\n"
                             "\"MoneySym\"=\"fr\"\n"));
        // Empty text is no change: the cover stays blank and nothing is written.
        QVERIFY(ui.rateField->text().isEmpty());
        QVERIFY(ui.rateCover->text().isEmpty());
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QString());
        QCOMPARE(f->x(), 466);
        QCOMPARE(f->Prefs().SoundSetting, 2);
        QVERIFY(!ui.soundItem->Checked());
        QCOMPARE(f->Prefs().MoneySymbol, QStringLiteral("fr"));
        for (MenuItem *item :
             {ui.poundItem, ui.dollarItem, ui.euroItem, ui.francItem, ui.yenItem, ui.bolivarItem})
            QVERIFY(!item->Checked());
        // Exit writes what was read back unchanged.
        Trigger(ui.exitItem);
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("2"));
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QStringLiteral("fr"));
        // Left is the exception to values going back unchanged: Exit writes where the window
        // stands, so "abc" is replaced.
        QCOMPARE(Stored(QStringLiteral("Left")), QStringLiteral("466"));
    }

    // A position stored on a monitor since unplugged brings the window back
    // onto the screen, at the first-start place; one that still shows a good
    // part of the window is moved in just enough to show it whole; Exit
    // stores where it is now.
    void storedPositionOffEveryScreen_data()
    {
        // The expected place may hold Flush in one coordinate, because a place against an edge
        // depends on the size of the window's frame, which is not known until the window is up.
        // The test replaces it then.
        QTest::addColumn<QPoint>("stored");
        QTest::addColumn<QPoint>("expected");
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint firstStart = screen.topLeft() + QPoint(466, 248);
        QTest::newRow("far left") << QPoint(-4000, 100) << firstStart;
        QTest::newRow("far below") << QPoint(100, 5000) << firstStart;
        // QRect::right() is the last column inside the screen, so a window at right() - 20 shows
        // 21 columns, too few to keep its place. The next row shows 121 and is moved in instead.
        // The limit lies somewhere between the two.
        QTest::newRow("a sliver at the right")
            << QPoint(screen.right() - 20, screen.top() + 100) << firstStart;
        QTest::newRow("a good part at the right")
            << QPoint(screen.right() - 120, screen.top() + 100)
            << QPoint(Flush, screen.top() + 100);
        QTest::newRow("a good part below")
            << QPoint(screen.left() + 200, screen.bottom() - 120)
            << QPoint(screen.left() + 200, Flush);
        // Both coordinates are out by less than the window's size, so each is moved in on its own
        // and the window ends in the corner.
        QTest::newRow("above and left")
            << QPoint(screen.left() - 100, screen.top() - 60) << screen.topLeft();
        QTest::newRow("inside") << QPoint(screen.left() + 30, screen.top() + 40)
                                << QPoint(screen.left() + 30, screen.top() + 40);
    }

    void storedPositionOffEveryScreen()
    {
        QFETCH(QPoint, stored);
        QFETCH(QPoint, expected);
        start(QStringLiteral("\"Left\"=\"%1\"\n\"Top\"=\"%2\"\n").arg(stored.x()).arg(stored.y()));
        QVERIFY2(f->screen()->availableGeometry().contains(f->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2").arg(f->x()).arg(f->y())));
        const QRect screen = f->screen()->availableGeometry();
        // On a screen 800 wide starting at 0, a frame 444 wide gives 0 + 800 - 444 = 356, and its
        // last column is 799. Using left() + width() avoids the one lost by right(). The frame's
        // width is the right one to take off, because pos() is the frame's corner too.
        if (expected.x() == Flush)
            expected.setX(screen.left() + screen.width() - f->frameGeometry().width());
        if (expected.y() == Flush)
            expected.setY(screen.top() + screen.height() - f->frameGeometry().height());
        QCOMPARE(f->pos(), expected);
        Trigger(ui.exitItem);
        QCOMPARE(Stored(QStringLiteral("Left")), QString::number(f->x()));
        QCOMPARE(Stored(QStringLiteral("Top")), QString::number(f->y()));
    }

    // A hand edit the store cannot read costs the user nothing: the other
    // values apply, no box is shown, and Exit writes around the odd lines.
    void handEditedFileStillApplies()
    {
        // The file is written byte by byte here because it holds a lone \xA3, which is not valid
        // UTF-8, and start() takes its lines as a QString.
        p = std::make_unique<ProgramFixture>();
        const QByteArray edited = "Windows Registry Editor Version 5.00\n\n"
                                  "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"
                                  "; my rate\n\"TaxRate\"=\"20\"\n\"Sound\"=1\n"
                                  "\"Left\"=\"30\"\n\"MoneySym\"=\"\xA3\"\n";
        // QFile creates the file but not its folder, and the program has not started yet to make
        // one.
        QVERIFY(QDir().mkpath(QFileInfo(p->config.settingsFile()).path()));
        QFile file(p->config.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(edited), edited.size());
        file.close();
        p->Start();
        f = p->form;
        ui = FormParts(f);
        QVERIFY(p->ShowAndActivate());

        QVERIFY(p->messages.boxes.isEmpty());
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(f->x(), 30);
        // Sound=1 has no quotes, so it is one of the odd lines: the setting stays at 0 as if
        // nothing were stored.
        QCOMPARE(f->Prefs().SoundSetting, 0);
        QCOMPARE(f->Prefs().MoneySymbol, QString::fromUtf8("£"));
        QVERIFY(ui.poundItem->Checked());
        Trigger(ui.exitItem);
        QFile in(p->config.settingsFile());
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray saved = in.readAll();
        // The odd Sound line is still there word for word, yet the store now reads "0" below. Exit
        // therefore added a line of its own and did not rewrite the user's.
        QVERIFY2(saved.contains("; my rate\n\"TaxRate\"=\"20\"\n\"Sound\"=1\n"), saved);
        // The symbol is still the single byte, so saving did not re-encode a value that had not
        // changed.
        QVERIFY2(saved.contains("\"MoneySym\"=\"\xA3\"\n"), saved);
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("0"));
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QString::fromUtf8("£"));
    }

    // A file that is no registry export at all is moved aside, and the user is
    // told where, once.
    void foreignFileIsMovedAsideAndTold()
    {
        // The text has no registry header, and that is what makes the whole file foreign, unlike
        // the odd lines under a good header in the test before. The rate of 20 in it is not used:
        // the window starts with 17.5.
        p = std::make_unique<ProgramFixture>();
        WriteSettingsFile(p->config.settingsFile(), QStringLiteral("TaxRate=20\n"));
        p->messages.Expect(QStringLiteral("The settings file could not be read."));
        p->Start();
        f = p->form;
        ui = FormParts(f);
        QVERIFY(p->ShowAndActivate());

        const QString folder = QFileInfo(p->config.settingsFile()).path();
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("Corvelle.reg.corrupt-*")}, QDir::Files);
        // The sizes are checked before first() is called on either list, as first() must not be
        // used on an empty one. The end of the file's name is not fixed, so it is taken from the
        // folder and then looked for in the box's text.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(p->messages.boxes.size(), 1);
        QCOMPARE(p->messages.boxes.first().kind, MessageKind::Warning);
        QCOMPARE(p->messages.boxes.first().title, QStringLiteral("Warning"));
        QVERIFY2(p->messages.boxes.first().text.contains(folder + u'/' + aside.first()),
                 qUtf8Printable(p->messages.boxes.first().text));
        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        QCOMPARE(f->pos(), QPoint(466, 248));

        // The next start finds the new file and says nothing.
        Trigger(ui.exitItem);
        // The fixture is kept so that the second start reads the same settings file. The old
        // windows go first, the messages are cleared so that the last check counts only this
        // start, and f and ui are taken from the new form.
        p->windows = {};
        p->messages.clear();
        p->Start();
        f = p->form;
        ui = FormParts(f);
        QVERIFY(p->messages.boxes.isEmpty());
    }

    // The field shows the stored text as it is, while the store gets the filtered form: from
    // "a1,5.2" the letter and the comma are dropped, which leaves "15.2".
    void storedRateIsFilteredBackAtOnce()
    {
        start(QStringLiteral("\"TaxRate\"=\"a1,5.2\"\n"));
        QCOMPARE(ui.rateField->text(), QStringLiteral("a1,5.2"));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QStringLiteral("15.2"));
    }

    // The settings are taken in order, and the error at Left ends the step. The rate came before
    // it and applies; Top, Sound and MoneySym come after it and are ignored although they are well
    // formed. The window therefore stands at its first-start place with no symbol.
    void numericLeftStopsTheSettingsStep()
    {
        start(QStringLiteral("\"TaxRate\"=\"20\"\n\"Left\"=dword:00000010\n\"Top\"=\"10\"\n"
                             "\"Sound\"=\"1\"\n\"MoneySym\"=\"$\"\n"),
              QStringLiteral("Invalid data type for 'Left'"));
        QCOMPARE(p->messages.texts(), QStringList{"Invalid data type for 'Left'"});
        QCOMPARE(p->messages.boxes.first().title, ProgramTitle());
        QCOMPARE(ui.rateField->text(), QStringLiteral("20"));
        QCOMPARE(f->pos(), QPoint(466, 248));
        QCOMPARE(f->Prefs().SoundSetting, 0);
        QVERIFY(f->Prefs().MoneySymbol.isEmpty());
        QVERIFY(!ui.soundItem->Checked());
        QVERIFY(!ui.dollarItem->Checked());
        // The window still works and the next Exit rewrites the values as text.
        Trigger(ui.exitItem);
        QCOMPARE(Stored(QStringLiteral("Left")), QStringLiteral("466"));
        // The symbol was never read, so Exit stores the empty one in memory over the "$".
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QString());
    }

    void typingStoresEveryChange()
    {
        start();
        // Clicking the cover hides it, gives the field the focus and selects the whole rate, so
        // the next accepted key replaces it.
        QTest::mouseClick(ui.rateCover, Qt::LeftButton);
        QVERIFY(ui.rateCover->isHidden());
        QCOMPARE(QApplication::focusWidget(), ui.rateField);
        QCOMPARE(ui.rateField->selectedText(), QStringLiteral("17.5"));
        // "." first is refused: the selected text holds one.
        QTest::keyClicks(ui.rateField, QStringLiteral("."));
        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        QTest::keyClick(ui.rateField, Qt::Key_Delete);
        QCOMPARE(ui.rateCover->text(), QStringLiteral(" &%"));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QString());

        // The store is read after every key, so a write delayed until the field is left would fail
        // here. The half-typed "12." is stored as it stands.
        QStringList seen;
        for (const QChar ch : QStringLiteral("12.5")) {
            QTest::keyClicks(ui.rateField, QString(ch));
            seen << Stored(QStringLiteral("TaxRate"));
        }
        QCOMPARE(seen, (QStringList{"1", "12", "12.", "12.5"}));
        QCOMPARE(ui.rateCover->text(), QStringLiteral("12.5 &%"));
        // Letters, a second point and a seventh character are refused.
        QTest::keyClicks(ui.rateField, QStringLiteral("a.-99"));
        // Of "a.-99" only the two nines get in, which makes "12.599", six characters long and so
        // full.
        QCOMPARE(ui.rateField->text(), QStringLiteral("12.599"));
        QTest::keyClicks(ui.rateField, QStringLiteral("9"));
        QCOMPARE(ui.rateField->text(), QStringLiteral("12.599"));

        QTest::keyClick(ui.rateField, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), ui.amountField);
        QVERIFY(!ui.rateCover->isHidden());
        QCOMPARE(ui.rateCover->text(), QStringLiteral("12.599 &%"));
    }

    // A pasted rate is stored as the field reads it; one that is no number
    // changes neither the field nor the store.
    void pastedRateIsReadOrRefused()
    {
        start();
        QTest::mouseClick(ui.rateCover, Qt::LeftButton);
        QGuiApplication::clipboard()->setText(QStringLiteral(" 17.5 %\n"));
        QTest::keyClick(ui.rateField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        QCOMPARE(ui.rateCover->text(), QStringLiteral("17.5 &%"));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QStringLiteral("17.5"));
        // A paste is taken or refused as a whole. "a20" is not cut down to "20", whereas typing
        // the same keys would drop just the letter.
        QGuiApplication::clipboard()->setText(QStringLiteral("a20"));
        QTest::keyClick(ui.rateField, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(ui.rateField->text(), QStringLiteral("17.5"));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QStringLiteral("17.5"));
    }

    void typedRateWriteFailureShowsTheError()
    {
        start();
        QFile::remove(p->config.settingsFile());
        // A folder in the file's place makes every write fail. The file has to be removed first,
        // since mkpath() cannot create a folder where a file of that name exists.
        QVERIFY(QDir().mkpath(p->config.settingsFile()));
        p->messages.clear();
        p->messages.Expect(QStringLiteral("Failed to set data for 'TaxRate'"));
        QTest::mouseClick(ui.rateCover, Qt::LeftButton);
        QTest::keyClicks(ui.rateField, QStringLiteral("2"));
        QCOMPARE(p->messages.texts(), QStringList{"Failed to set data for 'TaxRate'"});
        // The field and its cover take the new rate even though it could not be stored.
        QCOMPARE(ui.rateCover->text(), QStringLiteral("2 &%"));
    }

    void selectSymbol()
    {
        start();
        ui.taxResult->setText(QStringLiteral(" 1.00"));
        QSignalSpy cues(ui.cues, &CuePlayer::cueStarted);
        ui.francItem->trigger();
        QCOMPARE(f->Prefs().MoneySymbol, QStringLiteral("Fr"));
        QVERIFY(ui.francItem->Checked());
        // Choosing the ticked symbol again leaves it ticked; these items do not toggle as the
        // sound item does.
        ui.francItem->trigger();
        QVERIFY(ui.francItem->Checked());
        QCOMPARE(f->Prefs().MoneySymbol, QStringLiteral("Fr"));
        ui.poundItem->trigger();
        QCOMPARE(f->Prefs().MoneySymbol, QString::fromUtf8("£"));
        QVERIFY(ui.poundItem->Checked());
        QVERIFY(!ui.francItem->Checked());
        QCOMPARE(ui.taxResult->text(), QStringLiteral(" 1.00"));
        QCOMPARE(cues.count(), 0);
        // Nothing is stored before Exit.
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QStringLiteral("<absent>"));
        // The new symbol shows only from the next calculation on: 17.5 % of 100 gives "£ 17.50",
        // while the result set above kept its blank symbol.
        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        Press(ui.addTaxButton);
        QCOMPARE(ui.taxResult->text(), QString::fromUtf8("£ 17.50"));
    }

    // The first trigger turns anything but 1 into 1, here from 2, and the second goes to 0. An odd
    // value thus survives Exit only if the switch is left alone.
    void soundSwitch()
    {
        start(QStringLiteral("\"Sound\"=\"2\"\n"));
        QVERIFY(!ui.soundItem->Checked());
        ui.soundItem->trigger();
        QVERIFY(ui.soundItem->Checked());
        QCOMPARE(f->Prefs().SoundSetting, 1);
        ui.soundItem->trigger();
        QVERIFY(!ui.soundItem->Checked());
        QCOMPARE(f->Prefs().SoundSetting, 0);
        Trigger(ui.exitItem);
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("0"));
    }

    // The rate is not among the four, as it is stored on each change and does not wait for Exit.
    void exitStoresFourValues()
    {
        start();
        f->move(100, 120);
        ui.yenItem->trigger();
        ui.soundItem->trigger();
        Trigger(ui.exitItem);
        QCOMPARE(Stored(QStringLiteral("Left")), QStringLiteral("100"));
        QCOMPARE(Stored(QStringLiteral("Top")), QStringLiteral("120"));
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("1"));
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QString::fromUtf8("¥"));
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void modes()
    {
        start();
        Trigger(ui.standardModeItem);
        QCOMPARE(ui.rateCaption->text(), QStringLiteral("Tax Percentage Rate @"));
        QCOMPARE(ui.rateCaption->font().pixelSize(), 16);
        QVERIFY(!ui.rateCaption->font().bold());

        f->SetFieldText(ui.amountField, QStringLiteral("100"));
        Press(ui.addTaxButton);
        // The rate field is opened first, so that the mode switch has to hide both the field and
        // its cover, whichever of the two was showing.
        QTest::mouseClick(ui.rateCover, Qt::LeftButton);
        ui.findRateModeItem->trigger();
        QCOMPARE(ui.rateCaption->text(), QStringLiteral("Find the Vat Percentage Rate Mode"));
        QCOMPARE(ui.rateCaption->font().pixelSize(), 15);
        QVERIFY(ui.rateCaption->font().bold());
        QCOMPARE(ui.amountCaption->text(), QStringLiteral("Amount paid with Vat"));
        QCOMPARE(ui.taxCaption->text(), QStringLiteral("Tax Paid"));
        QCOMPARE(ui.totalCaption->text(), QStringLiteral("Tax %"));
        QVERIFY(!ui.taxPaidField->isHidden());
        QVERIFY(!ui.findRateButton->isHidden());
        QVERIFY(ui.rateField->isHidden());
        QVERIFY(ui.rateCover->isHidden());
        QVERIFY(!ui.standardModeItem->Checked());
        QVERIFY(ui.findRateModeItem->Checked());
        // Results stay until the next calculation; the tax buttons keep their flag.
        QCOMPARE(ui.amountField->text(), QStringLiteral("100"));
        // 100 plus 17.50. The leading blank stands where the symbol would be, and none is chosen
        // here.
        QCOMPARE(ui.totalResult->text(), QStringLiteral(" 117.50"));
        // isHidden() tells only whether a widget was itself hidden, not whether another lies over
        // it. The tax buttons are covered by the wide one, so what takes the click is asked of
        // childAt().
        QVERIFY(!ui.addTaxButton->isHidden());
        QVERIFY(!ui.removeTaxButton->isHidden());
        // The wide button takes clicks where the tax buttons lie.
        QCOMPARE(f->centralWidget()->childAt(ui.addTaxButton->geometry().center()),
                 ui.findRateButton);

        f->SetFieldText(ui.taxPaidField, QStringLiteral("15"));
        // Clear leaves the caption as "Tax%" without the blank. Choosing the mode again, though it
        // is already on, sets its captions afresh.
        Press(ui.clearButton);
        QCOMPARE(ui.totalCaption->text(), QStringLiteral("Tax%"));
        Trigger(ui.findRateModeItem);
        QCOMPARE(ui.totalCaption->text(), QStringLiteral("Tax %"));
        QCOMPARE(ui.amountCaption->text(), QStringLiteral("Amount paid with Vat"));

        // Leaving the mode hides the tax paid field but does not empty it, so the 15 is back when
        // the mode returns.
        f->SetFieldText(ui.taxPaidField, QStringLiteral("15"));
        ui.standardModeItem->trigger();
        QVERIFY(ui.taxPaidField->isHidden());
        QVERIFY(!ui.rateCover->isHidden());
        QVERIFY(!ui.rateField->isHidden());
        // The rate field is shown again as well, but the cover lies over it and takes the click.
        QCOMPARE(f->centralWidget()->childAt(ui.rateField->geometry().center()), ui.rateCover);
        ui.findRateModeItem->trigger();
        QCOMPARE(ui.taxPaidField->text(), QStringLiteral("15"));
    }

    void standardModeCoversAnOpenField()
    {
        start();
        QTest::mouseClick(ui.rateCover, Qt::LeftButton);
        ui.standardModeItem->trigger();
        QVERIFY(!ui.rateCover->isHidden());
        // The focus stays in the field: typing still reaches it through the filter.
        QCOMPARE(QApplication::focusWidget(), ui.rateField);
        // The click selected the old rate, so "8" replaces it and "x" is refused. The cover
        // follows the text even while the field lies beneath it.
        QTest::keyClicks(ui.rateField, QStringLiteral("8x"));
        QCOMPARE(ui.rateField->text(), QStringLiteral("8"));
        QCOMPARE(ui.rateCover->text(), QStringLiteral("8 &%"));
    }
};

CORVELLE_TEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
