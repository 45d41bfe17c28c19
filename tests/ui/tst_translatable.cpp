// Every text a user can see is marked for translation and found by lupdate:
// the windows are made under a translator that brackets whatever it is asked
// for, so a text shown without brackets never went through tr(); and every
// text the program asked to translate must be in the catalogue lupdate
// writes from the sources.
#include "support/Catalogue.h"
#include "support/FormParts.h"
#include "support/Named.h"
#include "support/TestSupport.h"

#include "core/Version.h"
#include "ui/history/HistoryBox.h"
#include "ui/update/UpdateInfoWindow.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/MenuItem.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/CheckingWindow.h"
#include "ui/windows/HelpWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QTableView>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>
#include <QTranslator>

using namespace corvelle;
using namespace corvelle::test;

namespace {

const QChar Open(u'\u27e6');
const QChar Close(u'\u27e7');

// Brackets every text it is asked for and remembers what was asked.
class BracketTranslator : public QTranslator
{
public:
    QSet<QPair<QString, QString>> asked;

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        const QString source = QString::fromUtf8(sourceText);
        const_cast<BracketTranslator *>(this)->asked.insert({QString::fromUtf8(context), source});
        return Open + source + Close;
    }
};

// What the user sees of a widget or menu item: captions, titles, hints and
// what a screen reader reads.
QStringList Shown(QObject *object)
{
    QStringList texts;
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        if (widget->isWindow())
            texts << widget->windowTitle();
        texts << widget->toolTip() << widget->statusTip() << widget->accessibleName()
              << widget->accessibleDescription();
        if (auto *label = qobject_cast<QLabel *>(widget))
            texts << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            texts << button->text();
        if (auto *menu = qobject_cast<QMenu *>(widget))
            texts << menu->title();
        // A page of text, paragraph by paragraph: one text each.
        if (auto *memo = qobject_cast<QTextEdit *>(widget))
            texts << memo->toPlainText().split(QStringLiteral("\n\n"));
    } else if (auto *action = qobject_cast<QAction *>(object)) {
        texts << action->text() << action->toolTip() << action->statusTip();
    }
    return texts;
}

// Texts that are data rather than words: numbers, symbols, the program's
// name and version, addresses. What remains has a word in it.
bool NeedsTranslation(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("^(https?://|mailto:|[^ ]+@[^ ]+$)"));
    const QString trimmed = text.trimmed();
    if (trimmed == ProgramTitle() || address.match(trimmed).hasMatch())
        return false;
    int letters = 0;
    for (const QChar ch : trimmed)
        letters += ch.isLetter() ? 1 : 0;
    return letters >= 2;
}

} // namespace

class TestTranslatable : public QObject
{
    Q_OBJECT

private:
    BracketTranslator *m_translator = nullptr;

    void checkShown(QWidget *window, const QString &where)
    {
        QList<QObject *> objects{window};
        for (QObject *child : window->findChildren<QObject *>())
            objects << child;
        for (QObject *object : objects) {
            for (const QString &text : Shown(object)) {
                if (NeedsTranslation(text) && !text.contains(Open))
                    QFAIL(qUtf8Printable(QStringLiteral("%1: \"%2\" (%3) is not marked for translation")
                                         .arg(where, text, object->objectName())));
            }
        }
    }

private slots:
    void initTestCase()
    {
        m_translator = new BracketTranslator;
        QCoreApplication::installTranslator(m_translator);
    }

    void cleanupTestCase()
    {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }

    void everyShownTextIsMarkedAndFoundByLupdate()
    {
        ProgramFixture p;
        // A damaged history file, for the notice that it was moved aside.
        WriteSettingsFile(p.config.historyFile(), QStringLiteral("damaged"));
        // Every message the program can give is shown on purpose.
        p.messages.ExpectAny();
        p.Start();
        QVERIFY(p.ShowAndActivate());
        const FormParts ui(p.form);

        // Both modes, a calculation and the messages the window can give.
        p.form->SetFieldText(ui.amountField, QStringLiteral("100"));
        Press(ui.addTaxButton);
        Trigger(ui.saveRateItem);
        checkShown(p.form, QStringLiteral("standard mode"));
        QVERIFY(!QTest::currentTestFailed());
        Trigger(ui.findRateModeItem);
        Press(ui.findRateButton);
        p.form->SetFieldText(ui.taxPaidField, QStringLiteral("10"));
        Press(ui.findRateButton);
        checkShown(p.form, QStringLiteral("find-rate mode"));
        QVERIFY(!QTest::currentTestFailed());
        Trigger(ui.standardModeItem);
        Press(ui.clearButton);
        checkShown(p.form, QStringLiteral("after Clear"));
        QVERIFY(!QTest::currentTestFailed());
        emit ui.webUpdate->beforeGetInfo();
        emit ui.webUpdate->noUpdateFound();
        ui.webUpdate->Questions()->DownloadUpdate(ProgramVersion(), QStringLiteral("9.0"));
        const QString fileName = ui.webUpdate->Questions()->ClientFileName(QStringLiteral("/tmp/x"));
        emit ui.webUpdate->afterDownload(fileName);
        emit ui.webUpdate->downloadError();
        emit ui.webUpdate->verificationFailed(fileName);
        emit ui.webUpdate->updateAnnounced(ProgramVersion(), QStringLiteral("9.0"),
                                           QStringLiteral("https://example/"));
        RunHandler([] { throw Error(ErrorId::SetDataFailed, QStringLiteral("Left")); });

        // The History window, with an entry of each kind, and its messages.
        Trigger(ui.historyItem);
        auto *history = p.form->findChild<HistoryBox *>(QStringLiteral("HistoryBox"));
        QVERIFY(history);
        checkShown(history, QStringLiteral("History"));
        QVERIFY(!QTest::currentTestFailed());
        const QAbstractItemModel *tape =
            history->findChild<QTableView *>(QStringLiteral("TapeTable"))->model();
        QVERIFY(tape->rowCount() >= 2);
        for (int row = 0; row < tape->rowCount(); ++row) {
            // The operation's name, and the row's line as a screen reader reads it.
            for (const QString &text : {tape->index(row, 1).data().toString(),
                                        tape->index(row, 0).data(Qt::AccessibleTextRole).toString()})
                QVERIFY2(text.contains(Open), qUtf8Printable(text));
        }
        for (int column = 0; column < tape->columnCount(); ++column) {
            const QString header = tape->headerData(column, Qt::Horizontal).toString();
            QVERIFY2(header.contains(Open), qUtf8Printable(header));
        }
        history->ExportTo(QStringLiteral("/nonexistent/folder/history.csv"));
        history->SavePdfTo(QStringLiteral("/nonexistent/folder/tape.pdf"));
        p.messages.answers = {QMessageBox::No};
        Press(history->findChild<QPushButton *>(QStringLiteral("ClearButton")));

        checkShown(p.windows.aboutWindow.get(), QStringLiteral("About"));
        checkShown(p.windows.helpWindow.get(), QStringLiteral("Help"));
        checkShown(p.windows.checkingWindow.get(), QStringLiteral("checking window"));
        UpdateInfoWindow info;
        info.SetCaptions(TInfoCaption());
        checkShown(&info, QStringLiteral("information window"));
        QVERIFY(!QTest::currentTestFailed());

        QVERIFY(p.messages.boxes.size() >= 10);
        for (const MessageRequest &box : std::as_const(p.messages.boxes)) {
            for (const QString &text : {box.title, box.text}) {
                if (NeedsTranslation(text) && !text.contains(Open))
                    QFAIL(qUtf8Printable(QStringLiteral("message box: \"%1\" is not marked for "
                                                    "translation")
                                         .arg(text)));
            }
        }

        // Qt's own texts (standard buttons and the like) come with Qt's
        // catalogues; the program's own must be in its catalogue.
        QTemporaryDir dir;
        const Catalogue catalogue = LupdateCatalogue(dir);
        QVERIFY(catalogue.entries.size() > 50);
        for (const auto &[context, source] : std::as_const(m_translator->asked)) {
            if (context.startsWith(QLatin1Char('Q')))
                continue;
            if (!catalogue.entries.contains({context, source}))
                QFAIL(qUtf8Printable(
                    QStringLiteral("lupdate does not find \"%1\" (%2)").arg(source, context)));
        }
    }
};

CORVELLE_TEST_MAIN(TestTranslatable)
#include "tst_translatable.moc"
