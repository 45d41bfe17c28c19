// Print... under Windows on a system with no printer installed (as under
// Wine, which has none): through the real print module, the window says so
// and offers Save as PDF instead of doing nothing.
#include "support/WindowTest.h"

#include "ui/widgets/FilterEdit.h"

#include <QMessageBox>
#include <QPushButton>

using namespace corvelle::test;

class TapePrintWindowsTest : public WindowTest
{
    Q_OBJECT

private slots:
    void cleanup() { StopWindow(); }

    void noPrinterIsSaid()
    {
        QVERIFY(StartWindow({{QStringLiteral("Rates"), QStringLiteral("20")}}));
        ui.amountField->setFocus();
        QTest::keyClicks(ui.amountField, QStringLiteral("100"));
        QTest::keyClick(ui.amountField, Qt::Key_T, Qt::AltModifier);
        QTest::keyClick(ui.amountField, Qt::Key_H, Qt::ControlModifier);
        QWidget *box = f->findChild<QWidget *>(QStringLiteral("HistoryBox"));
        QVERIFY(box && QTest::qWaitForWindowActive(box));
        p->messages.Expect(QStringLiteral("No printer is set up. Save the tape as PDF instead?"));
        p->messages.answers << QMessageBox::No;
        Press(box->findChild<QPushButton *>(QStringLiteral("PrintButton")));
        QTRY_COMPARE_WITH_TIMEOUT(p->messages.texts().size(), 1, 10000);
        QCOMPARE(p->messages.boxes.first().buttons, QMessageBox::Yes | QMessageBox::No);
    }
};

CORVELLE_TEST_MAIN(TapePrintWindowsTest)
#include "tst_tapeprint_win.moc"
