// Every language's captions, hints, buttons and menu titles fit where the
// windows put them, drawn in the program's own fonts: the windows are made
// under each catalogue in turn, each mode of the main window shown with
// results in their rows, and every visible text measured against the room it
// has. The main window keeps its English size in every language, and the keys
// Alt opens stay unique.
#include "support/FormParts.h"
#include "support/Named.h"
#include "support/TestSupport.h"

#include "core/calc/EntryRules.h"
#include "ui/app/Translations.h"
#include "ui/rates/CountryRatesWindow.h"
#include "ui/update/UpdateInfoWindow.h"
#include "ui/update/UpdateMessages.h"
#include "ui/update/WebUpdate.h"
#include "ui/widgets/FilterEdit.h"
#include "ui/widgets/FitLabel.h"
#include "ui/widgets/FlatButton.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/CheckingWindow.h"
#include "ui/windows/HelpWindow.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>

using namespace corvelle;
using namespace corvelle::test;

namespace {

// A caption as drawn: without its accelerator marks.
QString Drawn(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

int Advance(const QWidget *widget, const QString &text)
{
    int widest = 0;
    for (const QString &line : Drawn(text).split(QLatin1Char('\n')))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

QString Name(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// What a button's text needs beside its icon or check box, and the room the
// button gives it.
int ButtonNeeds(const QAbstractButton *button)
{
    int needed = Advance(button, button->text());
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    if (qobject_cast<const QCheckBox *>(button))
        needed += button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, button) +
                  button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, button);
    else
        needed += 4; // the frame, a pixel or two each side
    return needed;
}

bool Shown(const QWidget *widget)
{
    return widget->isVisibleTo(widget->window()) && widget->width() > 0;
}

bool RowsOverlap(const QRect &a, const QRect &b)
{
    return a.top() < b.bottom() && b.top() < a.bottom();
}

} // namespace

class TestCaptionsFit : public QObject
{
    Q_OBJECT

private:
    QStringList m_faults;
    QSize m_englishSize;
    QSize m_historySize;

    void fault(const QString &where, const QWidget *widget, const QString &text, int needed,
               int room)
    {
        m_faults << QStringLiteral("%1 %2 \"%3\": needs %4 px, has %5")
                        .arg(where, Name(widget), Drawn(text))
                        .arg(needed)
                        .arg(room);
    }

    // Each visible label and button of a window against its own box, and a
    // label's text against the fields and buttons to its right in its row.
    void checkWindow(QWidget *window, const QString &where)
    {
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (!Shown(label) || dynamic_cast<FitLabel *>(label) || label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                const int height = label->heightForWidth(label->width());
                if (height > label->height())
                    fault(where + QStringLiteral(" (height)"), label, label->text(), height,
                          label->height());
            } else {
                const int needed = Advance(label, label->text());
                if (needed > room.width())
                    fault(where, label, label->text(), needed, room.width());
                const int lines = int(label->text().count(QLatin1Char('\n'))) + 1;
                const int height = lines * label->fontMetrics().height();
                if (height > room.height() + 2)
                    fault(where + QStringLiteral(" (height)"), label, label->text(), height,
                          room.height());
            }
            if (label->alignment() & (Qt::AlignRight | Qt::AlignHCenter))
                continue;
            const int textRight = label->x() + room.x() + Advance(label, label->text());
            for (QWidget *sibling : label->parentWidget()->findChildren<QWidget *>(
                     QString(), Qt::FindDirectChildrenOnly)) {
                const bool input =
                    qobject_cast<QAbstractButton *>(sibling) || qobject_cast<FilterEdit *>(sibling);
                if (!input || !Shown(sibling) || sibling->x() <= label->x() ||
                    !RowsOverlap(sibling->geometry(), label->geometry()))
                    continue;
                if (textRight > sibling->x())
                    fault(where + QStringLiteral(" (runs into ") + Name(sibling) + QLatin1Char(')'),
                          label, label->text(), textRight - label->x(), sibling->x() - label->x());
            }
        }
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
            if (!Shown(button) || button->text().isEmpty())
                continue;
            const int needed = ButtonNeeds(button);
            if (needed > button->width())
                fault(where, button, button->text(), needed, button->width());
        }
    }

    // A caption and the result in its row share the row: the caption ends
    // before the result's text begins.
    void checkResultRow(QLabel *caption, QLabel *result, const QString &where)
    {
        if (!Shown(caption) || result->text().trimmed().isEmpty())
            return;
        const int captionRight = caption->x() + Advance(caption, caption->text());
        const int resultLeft = result->geometry().right() - Advance(result, result->text());
        if (captionRight + 4 > resultLeft)
            fault(where + QStringLiteral(" (meets ") + Name(result) + QLatin1Char(')'), caption,
                  caption->text(), captionRight - caption->x() + 4, resultLeft - caption->x());
    }

    // The menu bar stays one line inside the window.
    void checkMenuBar(QMenuBar *bar, const QString &where)
    {
        const QList<QAction *> actions = bar->actions();
        const QRect first = bar->actionGeometry(actions.constFirst());
        for (QAction *action : actions) {
            const QRect box = bar->actionGeometry(action);
            if (box.top() != first.top() || box.right() >= bar->width())
                m_faults << QStringLiteral("%1: menu %2 \"%3\" does not fit the menu bar's line")
                                .arg(where, action->objectName(), Drawn(action->text()));
        }
    }

    // The characters Alt opens among the given captions are all different.
    void checkAccelerators(const QStringList &captions, const QString &where)
    {
        QHash<QChar, QString> taken;
        for (const QString &caption : captions) {
            const QChar key = AcceleratorChar(caption).toLower();
            if (key.isNull())
                continue;
            if (taken.contains(key))
                m_faults << QStringLiteral("%1: \"%2\" and \"%3\" both take Alt+%4")
                                .arg(where, taken.value(key), caption, key);
            taken.insert(key, caption);
        }
    }

    // A table's column headers and cells are not cut: each column is as wide
    // as its header and its widest cell need.
    void checkTable(QTableView *table, const QString &where)
    {
        const QHeaderView *header = table->horizontalHeader();
        const QAbstractItemView *view = table;
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            if (table->isColumnHidden(column))
                continue;
            const QString caption = table->model()->headerData(column, Qt::Horizontal).toString();
            const int needed = std::max(header->sectionSizeHint(column), view->sizeHintForColumn(column));
            if (needed > table->columnWidth(column))
                fault(where + QStringLiteral(" (column)"), table, caption, needed,
                      table->columnWidth(column));
        }
    }

    // A table's columns side by side in the room the table has: none needs
    // the scroll bar to be read.
    void checkColumns(QTableView *table, const QString &where)
    {
        const int needed = table->horizontalHeader()->length();
        const int room = table->viewport()->width();
        if (needed > room)
            m_faults << QStringLiteral("%1: the columns of %2 need %3 px, the table has %4")
                            .arg(where, table->objectName())
                            .arg(needed)
                            .arg(room);
    }

    // Each name a combo box offers fits its field.
    void checkChoices(QComboBox *box, const QString &where)
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.frame = true;
        const int room =
            box->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box)
                .width();
        for (int i = 0; i < box->count(); ++i) {
            const int needed = Advance(box, box->itemText(i));
            if (needed > room)
                fault(where, box, box->itemText(i), needed, room);
        }
    }

    // The History window opens at the size the English one has: when a row
    // of its controls widened it, the rows' widths say which.
    void checkHistorySize(QWidget *history)
    {
        if (m_historySize.isEmpty()) {
            m_historySize = history->size();
            return;
        }
        if (history->size() == m_historySize)
            return;
        QStringList rows;
        for (int i = 0; i < history->layout()->count(); ++i) {
            if (QLayout *row = history->layout()->itemAt(i)->layout())
                rows << QString::number(row->minimumSize().width());
        }
        m_faults << QStringLiteral("History: the window opens at %1x%2, not at English's %3x%4 "
                                   "(its rows of controls need %5 px)")
                        .arg(history->width())
                        .arg(history->height())
                        .arg(m_historySize.width())
                        .arg(m_historySize.height())
                        .arg(rows.join(QStringLiteral(" and ")));
    }

    static QStringList Captions(const QList<QAction *> &actions)
    {
        QStringList captions;
        for (const QAction *action : actions)
            captions << action->text();
        return captions;
    }

private slots:
    void cleanup()
    {
        RemoveTranslations(*Application::instance());
        PinLocale();
    }

    void everyCaptionFits_data()
    {
        QTest::addColumn<QString>("language");
        // English first: the size every other language keeps. Then each
        // language of translations/.
        QTest::newRow("en") << QStringLiteral("en");
        const QDir translations(qEnvironmentVariable("CORVELLE_SOURCE_DIR") +
                                QStringLiteral("/translations"));
        for (const QString &name : translations.entryList({QStringLiteral("corvelle_*.ts")})) {
            const QString language = QFileInfo(name).completeBaseName().section(u'_', 1);
            if (language != QLatin1String("en"))
                QTest::newRow(qUtf8Printable(language)) << language;
        }
    }

    void everyCaptionFits()
    {
        QFETCH(QString, language);
        QLocale::setDefault(QLocale(language));
        InstallTranslations(*Application::instance());
        QCOMPARE(InterfaceTranslated(), language != QLatin1String("en"));
        if (language != QLatin1String("en")) {
            QVERIFY(QCoreApplication::translate("MainWindow", "E&xit") != QLatin1String("E&xit"));
            // Qt's standard buttons, which the message boxes show, and the
            // fields' context menus come in the same language, from Qt's
            // catalogue or, where Qt has none, from the program's.
            for (const auto &[context, text] :
                 {std::pair{"QPlatformTheme", "Cancel"}, std::pair{"QPlatformTheme", "&Yes"},
                  std::pair{"QLineEdit", "&Paste"}, std::pair{"QWidgetTextControl", "Select All"}})
                QVERIFY2(QCoreApplication::translate(context, text) != QLatin1String(text),
                         text);
        }

        ProgramFixture p;
        p.Start();
        QVERIFY(p.ShowAndActivate());
        const FormParts ui(p.form);
        m_faults.clear();

        // Standard mode, a sum done both ways.
        p.form->SetFieldText(ui.amountField, QStringLiteral("1234567"));
        Press(ui.addTaxButton);
        checkWindow(p.form, QStringLiteral("add tax"));
        checkResultRow(ui.taxCaption, ui.taxResult, QStringLiteral("add tax"));
        checkResultRow(ui.totalCaption, ui.totalResult, QStringLiteral("add tax"));
        Press(ui.removeTaxButton);
        checkWindow(p.form, QStringLiteral("remove tax"));
        checkResultRow(ui.taxCaption, ui.taxResult, QStringLiteral("remove tax"));
        checkResultRow(ui.totalCaption, ui.totalResult, QStringLiteral("remove tax"));
        Press(ui.clearButton);
        checkWindow(p.form, QStringLiteral("cleared"));

        // The rate being typed: the field shows instead of its cover.
        Press(ui.rateCover);
        checkWindow(p.form, QStringLiteral("rate field"));
        p.form->SetFieldText(ui.amountField, QString());

        // Find-rate mode, before and after a rate is found.
        Trigger(ui.findRateModeItem);
        checkWindow(p.form, QStringLiteral("find-rate mode"));
        p.form->SetFieldText(ui.amountField, QStringLiteral("117"));
        p.form->SetFieldText(ui.taxPaidField, QStringLiteral("17"));
        Press(ui.findRateButton);
        checkWindow(p.form, QStringLiteral("rate found"));
        checkResultRow(ui.totalCaption, ui.totalResult, QStringLiteral("rate found"));

        // Price mode: a large price from the cost and a margin, then as a
        // mark-up, then a loss, each row beside its caption.
        Trigger(ui.priceModeItem);
        checkWindow(p.form, QStringLiteral("price mode"));
        const std::pair<QLabel *, QLabel *> priceRows[] = {
            {ui.priceNetCaption, ui.priceNetResult},     {ui.priceTaxCaption, ui.priceTaxResult},
            {ui.priceGrossCaption, ui.priceGrossResult}, {ui.profitCaption, ui.profitResult},
            {ui.otherShareCaption, ui.otherShareResult},
        };
        auto checkPrice = [&](const QString &where) {
            checkWindow(p.form, where);
            for (const auto &[caption, result] : priceRows)
                checkResultRow(caption, result, where);
        };
        p.form->SetFieldText(ui.costField, QStringLiteral("1234567"));
        p.form->SetFieldText(ui.shareField, QStringLiteral("20"));
        Press(ui.priceButton);
        checkPrice(QStringLiteral("price found"));
        Press(ui.shareSwitch);
        checkPrice(QStringLiteral("price found from a mark-up"));
        p.form->SetFieldText(ui.shareField, QString());
        p.form->SetFieldText(ui.netPriceField, QStringLiteral("1000000"));
        Press(ui.priceButton);
        QVERIFY(!ui.profitResult->text().isEmpty());
        checkPrice(QStringLiteral("price at a loss"));
        Press(ui.shareSwitch);
        checkPrice(QStringLiteral("loss as a margin"));
        Press(ui.clearButton);
        Trigger(ui.standardModeItem);

        checkMenuBar(ui.mainMenu, QStringLiteral("menu bar"));
        // Alt+letter: the menu bar's titles and the window's buttons. (The
        // English window, as it always was, gives Clear and the find-rate
        // button the same letter.)
        QStringList altKeys = Captions(ui.mainMenu->actions());
        for (QAbstractButton *button : {static_cast<QAbstractButton *>(ui.addTaxButton),
                                        static_cast<QAbstractButton *>(ui.removeTaxButton),
                                        static_cast<QAbstractButton *>(ui.clearButton),
                                        static_cast<QAbstractButton *>(ui.findRateButton),
                                        static_cast<QAbstractButton *>(ui.priceButton)})
            altKeys << button->text();
        // Price mode's switch, either way it stands.
        altKeys << QCoreApplication::translate("PricePanel", "Mar&gin % of the price")
                << QCoreApplication::translate("PricePanel", "Mark-&up % on the cost");
        if (language != QLatin1String("en"))
            checkAccelerators(altKeys, QStringLiteral("main window"));
        // (The English Defaults menu's captions, as they are given, share S
        // between "Sound On" and "Save the Current Rate" and R between "Tax
        // Rates" and "Remove the Current Rate"; pressing the letter goes from
        // one to the other. Translations choose letters of their own.)
        for (QMenu *menu :
             {ui.modeMenu, ui.defaultsMenu, ui.helpMenu, ui.trayMenu, ui.resultMenu}) {
            if (menu && !(menu == ui.defaultsMenu && language == QLatin1String("en")))
                checkAccelerators(Captions(menu->actions()), menu->objectName());
        }

        // Every hint of the window in the status bar's hint panel.
        auto *hintPanel = p.form->findChild<QLabel *>(QStringLiteral("hintPanel"));
        QVERIFY(hintPanel);
        for (QWidget *widget : p.form->findChildren<QWidget *>()) {
            const int needed = Advance(hintPanel, widget->statusTip());
            if (needed > hintPanel->contentsRect().width())
                fault(QStringLiteral("hint of ") + Name(widget), hintPanel, widget->statusTip(),
                      needed, hintPanel->contentsRect().width());
        }

        // The window keeps its English size.
        if (language == QLatin1String("en"))
            m_englishSize = p.form->size();
        else
            QCOMPARE(p.form->size(), m_englishSize);

        // The keys of a Yes/No box and of the context menus of a field and
        // of the Help text.
        checkAccelerators({QCoreApplication::translate("QPlatformTheme", "&Yes"),
                           QCoreApplication::translate("QPlatformTheme", "&No")},
                          QStringLiteral("Yes/No box"));
        const std::unique_ptr<QMenu> fieldMenu(ui.amountField->createStandardContextMenu());
        checkAccelerators(Captions(fieldMenu->actions()), QStringLiteral("amount field's menu"));
        auto *helpText = p.windows.helpWindow->findChild<QTextEdit *>(QStringLiteral("helpText"));
        QVERIFY(helpText);
        const std::unique_ptr<QMenu> helpMenu(helpText->createStandardContextMenu());
        checkAccelerators(Captions(helpMenu->actions()), QStringLiteral("Help text's menu"));

        checkWindow(p.windows.aboutWindow.get(), QStringLiteral("About"));
        checkWindow(p.windows.helpWindow.get(), QStringLiteral("Help"));
        emit ui.webUpdate->beforeGetInfo();
        checkWindow(p.windows.checkingWindow.get(), QStringLiteral("checking window"));
        UpdateInfoWindow info;
        info.SetCaptions(TInfoCaption());
        info.show();
        checkWindow(&info, QStringLiteral("information window"));
        checkAccelerators({Named<QPushButton>(&info, "btn_OK")->text(),
                           Named<QPushButton>(&info, "btn_Cancel")->text(),
                           Named<QCheckBox>(&info, "chk_FutureUpdate")->text()},
                          QStringLiteral("information window"));

        // The History window with sums at the window's rate whose taxes,
        // rounded one by one, add up to another figure than the tax of their
        // total net: the tape, the totals with both figures and their note.
        Trigger(ui.historyItem);
        auto *history = p.form->findChild<QDialog *>(QStringLiteral("HistoryBox"));
        QVERIFY(history);
        QTRY_VERIFY(history->isVisible());
        auto *period = history->findChild<QComboBox *>(QStringLiteral("PeriodBox"));
        QVERIFY(period);
        period->setCurrentIndex(period->count() - 2); // since the last new tape
        Press(history->findChild<QPushButton *>(QStringLiteral("NewTapeButton")));
        for (int i = 0; i < 3; ++i) {
            p.form->SetFieldText(ui.amountField, QStringLiteral("0.13"));
            Press(ui.addTaxButton);
        }
        auto *totals = history->findChild<QTableView *>(QStringLiteral("TotalsTable"));
        QVERIFY(totals);
        QVERIFY(!totals->isColumnHidden(4)); // the tax of the total net, differing
        QCoreApplication::processEvents(); // laid out as the user then sees it
        checkWindow(history, QStringLiteral("History"));
        checkTable(history->findChild<QTableView *>(QStringLiteral("TapeTable")),
                   QStringLiteral("History"));
        checkTable(totals, QStringLiteral("History totals"));
        auto *tape = history->findChild<QTableView *>(QStringLiteral("TapeTable"));
        checkColumns(tape, QStringLiteral("History"));
        checkColumns(totals, QStringLiteral("History"));
        checkChoices(period, QStringLiteral("History period"));
        checkHistorySize(history);
        period->setCurrentIndex(period->count() - 1); // from a date to a date
        checkWindow(history, QStringLiteral("History, two dates"));
        // Two sums chosen: their totals under a caption of their own.
        tape->selectionModel()->select(
            QItemSelection(tape->model()->index(0, 0), tape->model()->index(1, 0)),
            QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QCoreApplication::processEvents();
        checkWindow(history, QStringLiteral("History, two sums chosen"));
        checkColumns(tape, QStringLiteral("History, two sums chosen"));
        checkColumns(totals, QStringLiteral("History, two sums chosen"));
        QStringList historyKeys;
        for (QAbstractButton *button : history->findChildren<QAbstractButton *>())
            historyKeys << button->text();
        for (QLabel *label : history->findChildren<QLabel *>())
            historyKeys << label->text();
        checkAccelerators(historyKeys, QStringLiteral("History"));
        history->close();

        // Defaults > Rates of a Country with the country of the most kinds,
        // then the longest outcome a save gives.
        Trigger(ui.countryRatesItem);
        auto *countryRates = p.form->findChild<QDialog *>(QStringLiteral("CountryRatesWindow"));
        QVERIFY(countryRates);
        QTRY_VERIFY(countryRates->isVisible());
        auto *countries = Named<QComboBox>(countryRates, "Countries");
        countries->setCurrentIndex(countries->findData(QStringLiteral("IE")));
        QCoreApplication::processEvents();
        checkWindow(countryRates, QStringLiteral("Rates of a Country"));
        checkChoices(countries, QStringLiteral("Rates of a Country"));
        QStringList countryRatesKeys;
        for (QAbstractButton *button : countryRates->findChildren<QAbstractButton *>())
            countryRatesKeys << button->text();
        for (QLabel *label : countryRates->findChildren<QLabel *>())
            countryRatesKeys << label->text();
        checkAccelerators(countryRatesKeys, QStringLiteral("Rates of a Country"));
        qobject_cast<CountryRatesWindow *>(countryRates)->ShowSaved(1, 1);
        QCoreApplication::processEvents();
        checkWindow(countryRates, QStringLiteral("Rates of a Country, saved"));
        countryRates->close();

        QVERIFY2(m_faults.isEmpty(), qUtf8Printable(m_faults.join(u'\n')));
    }
};

CORVELLE_TEST_MAIN(TestCaptionsFit)
#include "tst_captionsfit.moc"
