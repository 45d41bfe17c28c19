/*
 * Shows the rates a catalogue holds for a chosen country and day, and asks for them to be saved. A
 * change of country or day runs ShowRates, which keeps the rates in m_shown as well as listing
 * them. The two save buttons turn m_shown into choices and emit saveRequested; the window itself
 * stores nothing. The receiver answers with ShowSaved, whose text goes through ShowOutcome to the
 * label and the announcer.
 */
#include "ui/rates/CountryRatesWindow.h"

#include "core/calc/NumberText.h"
#include "core/settings/SavedRates.h"
#include "ui/rates/RateWords.h"
#include "ui/widgets/Announcer.h"

#include <QCollator>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

// The catalogue is held by reference, so it must outlive the window. `today` is only the day shown
// first.
CountryRatesWindow::CountryRatesWindow(const corvelle::RateCatalogue &catalogue, const QDate &today,
                                       QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("CountryRatesWindow"));
    setWindowTitle(tr("Rates of a Country"));

    ui.countries = new QComboBox(this);
    ui.countries->setObjectName(QStringLiteral("Countries"));
    ui.day = new QDateEdit(this);
    ui.day->setObjectName(QStringLiteral("RatesDay"));
    ui.day->setCalendarPopup(true);
    ui.rates = new QTreeWidget(this);
    ui.rates->setObjectName(QStringLiteral("CountryRates"));
    ui.rates->setColumnCount(2);
    ui.rates->setHeaderLabels({tr("Kind"), tr("Rate")});
    ui.rates->setRootIsDecorated(false);
    ui.rates->setSelectionMode(QAbstractItemView::NoSelection);
    ui.rates->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    ui.rates->setAccessibleName(tr("Rates"));
    ui.rates->setAccessibleDescription(tr("The rates of the country on the day, by kind."));
    ui.outcome = new QLabel(this);
    ui.outcome->setObjectName(QStringLiteral("RatesOutcome"));
    ui.outcome->setWordWrap(true);
    ui.source = new QLabel(this);
    ui.source->setObjectName(QStringLiteral("RatesSource"));
    ui.source->setWordWrap(true);
    ui.replace = new QPushButton(tr("&Replace the Saved Rates"), this);
    ui.replace->setObjectName(QStringLiteral("ReplaceSavedRates"));
    ui.replace->setAccessibleDescription(
        tr("Saves these rates with their names in place of the saved rates."));
    ui.add = new QPushButton(tr("&Add to the Saved Rates"), this);
    ui.add->setObjectName(QStringLiteral("AddSavedRates"));
    ui.add->setAccessibleDescription(
        tr("Saves these rates with their names beside the saved rates."));
    ui.close = new QPushButton(tr("Close"), this);
    ui.close->setObjectName(QStringLiteral("CloseCountryRates"));
    ui.announcer = new Announcer(QStringLiteral("RatesAnnouncer"), this);

    auto *form = new QFormLayout;
    form->addRow(tr("&Country:"), ui.countries);
    form->addRow(tr("&Date:"), ui.day);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(ui.replace);
    buttons->addWidget(ui.add);
    buttons->addStretch();
    buttons->addWidget(ui.close);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(ui.rates);
    layout->addWidget(ui.outcome);
    layout->addWidget(ui.source);
    layout->addLayout(buttons);

    connect(ui.close, &QPushButton::clicked, this, &QDialog::close);
    connect(ui.replace, &QPushButton::clicked, this, [this] { RequestSave(true); });
    connect(ui.add, &QPushButton::clicked, this, [this] { RequestSave(false); });

    // With an unreadable catalogue the constructor ends here, before the lists are filled and
    // ShowRates is connected. The controls that need rates are switched off, and Close, connected
    // above, becomes the default button.
    if (catalogue.Fault() != corvelle::CatalogueFault::None) {
        ui.outcome->setText(tr("The rate catalogue cannot be read, so no country's rates can "
                               "be shown. The rest of Corvelle works as before."));
        for (QWidget *control :
             {static_cast<QWidget *>(ui.countries), static_cast<QWidget *>(ui.day),
              static_cast<QWidget *>(ui.rates), static_cast<QWidget *>(ui.replace),
              static_cast<QWidget *>(ui.add)})
            control->setEnabled(false);
        ui.close->setDefault(true);
        return;
    }
    ui.source->setText(tr("Rates from %1 (%2), as of %3.")
                           .arg(catalogue.SourceName(), catalogue.SourceUrl(),
                                RateWords::Day(catalogue.SourceDate())));

    // The locale's own country first, then the others by their names.
    QStringList codes = catalogue.Countries();
    QCollator collator;
    // Sorted by the names the user reads, not by the codes, and with the collator's language
    // rules, so that accented letters do not simply fall after z.
    std::sort(codes.begin(), codes.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(RateWords::CountryName(a), RateWords::CountryName(b)) < 0;
    });
    const QString own = QLocale::territoryToCode(QLocale().territory());
    // removeOne is false when the catalogue lacks the locale's country; the list then stays in
    // plain name order and no entry without rates is put in front.
    if (codes.removeOne(own))
        codes.prepend(own);
    // The code travels as the item's data. ShowRates and RequestSave read it back from there, so
    // the caption can be in any language.
    for (const QString &code : codes)
        ui.countries->addItem(RateWords::CountryName(code), code);
    // The minimum keeps the user from picking a day before the catalogue begins.
    ui.day->setMinimumDate(catalogue.FirstDate());
    ui.day->setDate(today);
    // Connected only after the box is filled and the day set, so that those steps do not each run
    // ShowRates; the one call below fills the list.
    connect(ui.countries, &QComboBox::currentIndexChanged, this, &CountryRatesWindow::ShowRates);
    connect(ui.day, &QDateEdit::dateChanged, this, &CountryRatesWindow::ShowRates);
    ShowRates();
    ui.countries->setFocus();
}

void CountryRatesWindow::ShowRates()
{
    const QString country = ui.countries->currentData().toString();
    // Kept for RequestSave, so that what is saved is what the list shows, without a second lookup.
    m_shown = m_catalogue.RatesOn(country, ui.day->date());
    ui.rates->clear();
    const QChar decimal = QLocale().decimalPoint().front();
    for (const corvelle::KindRate &rate : m_shown) {
        auto *item = new QTreeWidgetItem(ui.rates);
        item->setText(0, RateWords::KindName(rate.kind));
        item->setText(1, tr("%1 %").arg(corvelle::LocalNumber(rate.rate, decimal)));
    }
    // With rates to show, the empty text wipes an earlier outcome, such as a "Rates saved" line
    // that belonged to another country or day.
    ShowOutcome(
        m_shown.isEmpty()
            ? tr("The catalogue has no rates of %1 on this day.").arg(ui.countries->currentText())
            : QString());
    // Without rates there is nothing to save, and a replace request would carry an empty list.
    ui.replace->setEnabled(!m_shown.isEmpty());
    ui.add->setEnabled(!m_shown.isEmpty());
}

void CountryRatesWindow::RequestSave(bool replace)
{
    const QString country = ui.countries->currentData().toString();
    QList<corvelle::CatalogueChoice> choices;
    for (const corvelle::KindRate &rate : m_shown) {
        // A rate that FromPlain cannot turn into a Rate is left out, and the others still go. Each
        // choice carries its country and kind as its origin beside the name it is saved under.
        if (const std::optional<corvelle::Rate> value = corvelle::Rate::FromPlain(rate.rate))
            choices.append(
                {*value, RateWords::SavedName(country, rate.kind), {country, rate.kind}});
    }
    emit saveRequested(choices, replace);
}

// With 3 saved and 2 not fitted the text gives both counts and the limit kSavedRatesMax; with 0
// not fitted it gives the saved count alone.
void CountryRatesWindow::ShowSaved(int saved, int notFitted)
{
    if (notFitted == 0)
        ShowOutcome(tr("Rates saved: %1.").arg(saved));
    else
        ShowOutcome(tr("Rates saved: %1. Not saved: %2, as at most %3 rates are kept.")
                        .arg(saved)
                        .arg(notFitted)
                        .arg(corvelle::kSavedRatesMax));
}

void CountryRatesWindow::ShowOutcome(const QString &text)
{
    ui.outcome->setText(text);
    // An empty text clears the label in silence, as there is nothing for a screen reader to say.
    if (!text.isEmpty())
        ui.announcer->Announce(text);
}
