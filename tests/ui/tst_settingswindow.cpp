// The stored settings as the main window reads and writes them, the rate
// field with its cover, the Defaults menu and the two calculator modes.
#include "support/TestSupport.h"

#include "core/settings/SettingsStore.h"
#include "ui/calcform/CalcForm.h"
#include "ui/settings/CuePlayer.h"
#include "ui/settings/Preferences.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FlatButton.h"
#include "ui/widgets/MenuItem.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using namespace corvelle;
using namespace corvelle::test;

namespace {

const QString kHeader = QStringLiteral("Windows Registry Editor Version 5.00\n\n"
                                       "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n");

QString Stored(const QString &name, const QString &fallback = QStringLiteral("<absent>"))
{
    SettingsStore store;
    return store.ReadSettingText(QStringLiteral("Corvelle"), name, fallback);
}

} // namespace

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramFixture> p;
    TCalcForm *f = nullptr;

    void start(const QString &stored = QString())
    {
        MoneySymbol.clear();
        SoundSetting = 0;
        p = std::make_unique<ProgramFixture>();
        if (!stored.isNull())
            WriteSettingsFile(p->config.settingsFile(), kHeader + stored);
        p->Start();
        f = p->form;
        QVERIFY(p->ShowAndActivate());
    }

private slots:
    void cleanup()
    {
        p.reset();
        f = nullptr;
    }

    void firstStartStoresOnlyTheRate()
    {
        start();
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("17.5"));
        QCOMPARE(f->pos(), QPoint(466, 248));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QStringLiteral("17.5"));
        for (const char *name : {"Left", "Top", "Sound", "MoneySym"})
            QCOMPARE(Stored(QString::fromLatin1(name)), QStringLiteral("<absent>"));
        QVERIFY(MoneySymbol.isEmpty());
        QCOMPARE(SoundSetting, 0);
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void storedValuesApplied()
    {
        start(QString::fromUtf8("\"TaxRate\"=\"20\"\n\"Left\"=\"30\"\n\"Top\"=\"500\"\n"
                                "\"Sound\"=\"1\"\n\"MoneySym\"=\"€\"\n"));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("20"));
        QCOMPARE(f->VATCover->text(), QStringLiteral("20 &%"));
        // Positions are applied without any check.
        QCOMPARE(f->pos(), QPoint(30, 500));
        QCOMPARE(SoundSetting, 1);
        QVERIFY(f->SoundOnOff->Checked());
        QCOMPARE(MoneySymbol, QString::fromUtf8("€"));
        QVERIFY(f->Sym3->Checked());
        for (MenuItem *item : {f->Sym1, f->Sym2, f->Sym4, f->Sym5, f->Sym6})
            QVERIFY(!item->Checked());
    }

    void oddStoredValues()
    {
        start(QStringLiteral("\"TaxRate\"=\"\"\n\"Left\"=\"abc\"\n\"Sound\"=\"2\"\n"
                             "\"MoneySym\"=\"fr\"\n"));
        // Empty text is no change: the cover stays blank and nothing is written.
        QVERIFY(f->EditVATRate->text().isEmpty());
        QVERIFY(f->VATCover->text().isEmpty());
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QString());
        QCOMPARE(f->x(), 466);
        QCOMPARE(SoundSetting, 2);
        QVERIFY(!f->SoundOnOff->Checked());
        QCOMPARE(MoneySymbol, QStringLiteral("fr"));
        for (MenuItem *item : {f->Sym1, f->Sym2, f->Sym3, f->Sym4, f->Sym5, f->Sym6})
            QVERIFY(!item->Checked());
        // Exit writes what was read back unchanged.
        f->Exit1Click();
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("2"));
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QStringLiteral("fr"));
        QCOMPARE(Stored(QStringLiteral("Left")), QStringLiteral("466"));
    }

    // A hand edit the store cannot read costs the user nothing: the other
    // values apply, no box is shown, and Exit writes around the odd lines.
    void handEditedFileStillApplies()
    {
        MoneySymbol.clear();
        SoundSetting = 0;
        p = std::make_unique<ProgramFixture>();
        const QByteArray edited = "Windows Registry Editor Version 5.00\n\n"
                                  "[HKEY_CURRENT_USER\\Software\\Mossgrove\\Corvelle]\n"
                                  "; my rate\n\"TaxRate\"=\"20\"\n\"Sound\"=1\n"
                                  "\"Left\"=\"30\"\n\"MoneySym\"=\"\xA3\"\n";
        QVERIFY(QDir().mkpath(QFileInfo(p->config.settingsFile()).path()));
        QFile file(p->config.settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(edited), edited.size());
        file.close();
        p->Start();
        f = p->form;
        QVERIFY(p->ShowAndActivate());

        QVERIFY(p->messages.boxes.isEmpty());
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("20"));
        QCOMPARE(f->x(), 30);
        QCOMPARE(SoundSetting, 0);
        QCOMPARE(MoneySymbol, QString::fromUtf8("£"));
        QVERIFY(f->Sym1->Checked());
        f->Exit1Click();
        QFile in(p->config.settingsFile());
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QByteArray saved = in.readAll();
        QVERIFY2(saved.contains("; my rate\n\"TaxRate\"=\"20\"\n\"Sound\"=1\n"), saved);
        QVERIFY2(saved.contains("\"MoneySym\"=\"\xA3\"\n"), saved);
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("0"));
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QString::fromUtf8("£"));
    }

    // A file that is no registry export at all is moved aside, and the user is
    // told where, once.
    void foreignFileIsMovedAsideAndTold()
    {
        MoneySymbol.clear();
        SoundSetting = 0;
        p = std::make_unique<ProgramFixture>();
        WriteSettingsFile(p->config.settingsFile(), QStringLiteral("TaxRate=20\n"));
        p->Start();
        f = p->form;
        QVERIFY(p->ShowAndActivate());

        const QString folder = QFileInfo(p->config.settingsFile()).path();
        const QStringList aside =
            QDir(folder).entryList({QStringLiteral("Corvelle.reg.corrupt-*")}, QDir::Files);
        QCOMPARE(aside.size(), 1);
        QCOMPARE(p->messages.boxes.size(), 1);
        QCOMPARE(p->messages.boxes.first().kind, MessageKind::Warning);
        QCOMPARE(p->messages.boxes.first().title, QStringLiteral("Warning"));
        QVERIFY2(p->messages.boxes.first().text.contains(folder + u'/' + aside.first()),
                 qPrintable(p->messages.boxes.first().text));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("17.5"));
        QCOMPARE(f->pos(), QPoint(466, 248));

        // The next start finds the new file and says nothing.
        f->Exit1Click();
        p->windows = {};
        p->messages.clear();
        p->Start();
        f = p->form;
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void storedRateIsFilteredBackAtOnce()
    {
        start(QStringLiteral("\"TaxRate\"=\"a17,5.2.b\"\n"));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("a17,5.2.b"));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QStringLiteral("175.2"));
    }

    void numericLeftStopsTheSettingsStep()
    {
        start(QStringLiteral("\"TaxRate\"=\"20\"\n\"Left\"=dword:00000010\n\"Top\"=\"10\"\n"
                             "\"Sound\"=\"1\"\n\"MoneySym\"=\"$\"\n"));
        QCOMPARE(p->messages.texts(), QStringList{"Invalid data type for 'Left'"});
        QCOMPARE(p->messages.boxes.first().title, QStringLiteral("Corvelle v3.0"));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("20"));
        QCOMPARE(f->pos(), QPoint(466, 248));
        QCOMPARE(SoundSetting, 0);
        QVERIFY(MoneySymbol.isEmpty());
        QVERIFY(!f->SoundOnOff->Checked());
        QVERIFY(!f->Sym2->Checked());
        // The window still works and the next Exit rewrites the values as text.
        f->Exit1Click();
        QCOMPARE(Stored(QStringLiteral("Left")), QStringLiteral("466"));
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QString());
    }

    void typingStoresEveryChange()
    {
        start();
        QTest::mouseClick(f->VATCover, Qt::LeftButton);
        QVERIFY(f->VATCover->isHidden());
        QCOMPARE(QApplication::focusWidget(), f->EditVATRate);
        QCOMPARE(f->EditVATRate->selectedText(), QStringLiteral("17.5"));
        // "." first is refused: the selected text holds one.
        QTest::keyClicks(f->EditVATRate, QStringLiteral("."));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("17.5"));
        QTest::keyClick(f->EditVATRate, Qt::Key_Delete);
        QCOMPARE(f->VATCover->text(), QStringLiteral(" &%"));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QString());

        QStringList seen;
        for (const QChar ch : QStringLiteral("12.5")) {
            QTest::keyClicks(f->EditVATRate, QString(ch));
            seen << Stored(QStringLiteral("TaxRate"));
        }
        QCOMPARE(seen, (QStringList{"1", "12", "12.", "12.5"}));
        QCOMPARE(f->VATCover->text(), QStringLiteral("12.5 &%"));
        // Letters, a second point and a seventh character are refused.
        QTest::keyClicks(f->EditVATRate, QStringLiteral("a.-99"));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("12.599"));
        QTest::keyClicks(f->EditVATRate, QStringLiteral("9"));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("12.599"));

        QTest::keyClick(f->EditVATRate, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), f->MemoInput);
        QVERIFY(!f->VATCover->isHidden());
        QCOMPARE(f->VATCover->text(), QStringLiteral("12.599 &%"));
    }

    void pastedRateIsStoredFiltered()
    {
        start();
        QTest::mouseClick(f->VATCover, Qt::LeftButton);
        QGuiApplication::clipboard()->setText(QStringLiteral("a17.5"));
        f->EditVATRate->paste();
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("a17.5"));
        QCOMPARE(f->VATCover->text(), QStringLiteral("a17.5 &%"));
        QCOMPARE(Stored(QStringLiteral("TaxRate")), QStringLiteral("17.5"));
    }

    void typedRateWriteFailureShowsTheError()
    {
        start();
        QFile::remove(p->config.settingsFile());
        QVERIFY(QDir().mkpath(p->config.settingsFile()));
        p->messages.clear();
        QTest::mouseClick(f->VATCover, Qt::LeftButton);
        QTest::keyClicks(f->EditVATRate, QStringLiteral("2"));
        QCOMPARE(p->messages.texts(), QStringList{"Failed to set data for 'TaxRate'"});
        QCOMPARE(f->VATCover->text(), QStringLiteral("2 &%"));
    }

    void selectSymbol()
    {
        start();
        f->LabelVATOutput->setText(QStringLiteral(" 1.00"));
        QSignalSpy cues(f->Cues(), &CuePlayer::cueStarted);
        f->Sym4->trigger();
        QCOMPARE(MoneySymbol, QStringLiteral("Fr"));
        QVERIFY(f->Sym4->Checked());
        f->Sym4->trigger();
        QVERIFY(f->Sym4->Checked());
        QCOMPARE(MoneySymbol, QStringLiteral("Fr"));
        f->Sym1->trigger();
        QCOMPARE(MoneySymbol, QString::fromUtf8("£"));
        QVERIFY(f->Sym1->Checked());
        QVERIFY(!f->Sym4->Checked());
        QCOMPARE(f->LabelVATOutput->text(), QStringLiteral(" 1.00"));
        QCOMPARE(cues.count(), 0);
        // Nothing is stored before Exit.
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QStringLiteral("<absent>"));
        f->SetFieldText(f->MemoInput, QStringLiteral("100"));
        f->SpeedButtonPlusVATClick();
        QCOMPARE(f->LabelVATOutput->text(), QString::fromUtf8("£ 17.50"));
    }

    void soundSwitch()
    {
        start(QStringLiteral("\"Sound\"=\"2\"\n"));
        QVERIFY(!f->SoundOnOff->Checked());
        f->SoundOnOff->trigger();
        QVERIFY(f->SoundOnOff->Checked());
        QCOMPARE(SoundSetting, 1);
        f->SoundOnOff->trigger();
        QVERIFY(!f->SoundOnOff->Checked());
        QCOMPARE(SoundSetting, 0);
        f->Exit1Click();
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("0"));
    }

    void exitStoresFourValues()
    {
        start();
        f->move(100, 120);
        f->Sym5->trigger();
        f->SoundOnOff->trigger();
        f->Exit1Click();
        QCOMPARE(Stored(QStringLiteral("Left")), QStringLiteral("100"));
        QCOMPARE(Stored(QStringLiteral("Top")), QStringLiteral("120"));
        QCOMPARE(Stored(QStringLiteral("Sound")), QStringLiteral("1"));
        QCOMPARE(Stored(QStringLiteral("MoneySym")), QString::fromUtf8("¥"));
        QVERIFY(p->messages.boxes.isEmpty());
    }

    void modes()
    {
        start();
        f->StdVatCalcModeClick();
        QCOMPARE(f->Label5->text(), QStringLiteral("Tax Percentage Rate @"));
        QCOMPARE(f->Label5->font().pixelSize(), 16);
        QVERIFY(!f->Label5->font().bold());

        f->SetFieldText(f->MemoInput, QStringLiteral("100"));
        f->SpeedButtonPlusVATClick();
        QTest::mouseClick(f->VATCover, Qt::LeftButton);
        f->FindVatRateMode->trigger();
        QCOMPARE(f->Label5->text(), QStringLiteral("Find the Vat Percentage Rate Mode"));
        QCOMPARE(f->Label5->font().pixelSize(), 15);
        QVERIFY(f->Label5->font().bold());
        QCOMPARE(f->LabelNetAmount->text(), QStringLiteral("Amount paid with Vat"));
        QCOMPARE(f->LabelVAT->text(), QStringLiteral("Tax Paid"));
        QCOMPARE(f->LabelTotal->text(), QStringLiteral("Tax %"));
        QVERIFY(!f->VatInput->isHidden());
        QVERIFY(!f->FindRateButton->isHidden());
        QVERIFY(f->EditVATRate->isHidden());
        QVERIFY(f->VATCover->isHidden());
        QVERIFY(!f->StdVatCalcMode->Checked());
        QVERIFY(f->FindVatRateMode->Checked());
        // Results stay until the next calculation; the tax buttons keep their flag.
        QCOMPARE(f->MemoInput->text(), QStringLiteral("100"));
        QCOMPARE(f->LabelGrandTotal->text(), QStringLiteral(" 117.50"));
        QVERIFY(!f->SpeedButtonPlusVAT->isHidden());
        QVERIFY(!f->SpeedButtonMinusVAT->isHidden());
        // The wide button takes clicks where the tax buttons lie.
        QCOMPARE(f->centralWidget()->childAt(f->SpeedButtonPlusVAT->geometry().center()),
                 f->FindRateButton);

        f->SetFieldText(f->VatInput, QStringLiteral("15"));
        f->SpeedButtonClearClick();
        QCOMPARE(f->LabelTotal->text(), QStringLiteral("Tax%"));
        f->FindVatRateModeClick();
        QCOMPARE(f->LabelTotal->text(), QStringLiteral("Tax %"));
        QCOMPARE(f->LabelNetAmount->text(), QStringLiteral("Amount paid with Vat"));

        f->SetFieldText(f->VatInput, QStringLiteral("15"));
        f->StdVatCalcMode->trigger();
        QVERIFY(f->VatInput->isHidden());
        QVERIFY(!f->VATCover->isHidden());
        QVERIFY(!f->EditVATRate->isHidden());
        QCOMPARE(f->centralWidget()->childAt(f->EditVATRate->geometry().center()), f->VATCover);
        f->FindVatRateMode->trigger();
        QCOMPARE(f->VatInput->text(), QStringLiteral("15"));
    }

    void standardModeCoversAnOpenField()
    {
        start();
        QTest::mouseClick(f->VATCover, Qt::LeftButton);
        f->StdVatCalcMode->trigger();
        QVERIFY(!f->VATCover->isHidden());
        // The focus stays in the field: typing still reaches it through the filter.
        QCOMPARE(QApplication::focusWidget(), f->EditVATRate);
        QTest::keyClicks(f->EditVATRate, QStringLiteral("8x"));
        QCOMPARE(f->EditVATRate->text(), QStringLiteral("8"));
        QCOMPARE(f->VATCover->text(), QStringLiteral("8 &%"));
    }
};

CORVELLE_TEST_MAIN(TestSettingsWindow)
#include "tst_settingswindow.moc"
