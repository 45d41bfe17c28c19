#pragma once

#include "core/rates/CatalogueSavedRates.h"
#include "core/rates/RateCatalogue.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeWidget;
class Announcer;

// Defaults > Rates of a Country: a country (by its name in the user's
// language, the locale's own first), a day (today at first), that country's
// rates on that day with their kinds, and the catalogue's source and date.
// Its buttons ask for the rates to be saved in place of the saved rates or
// added to them; whoever saves them says how it went with ShowSaved.
class CountryRatesWindow : public QDialog
{
    Q_OBJECT
public:
    CountryRatesWindow(const corvelle::RateCatalogue &catalogue, const QDate &today,
                       QWidget *parent);

    // Says in the window how many of the rates were saved and how many did
    // not fit.
    void ShowSaved(int saved, int notFitted);

signals:
    void saveRequested(const QList<corvelle::CatalogueChoice> &choices, bool replace);

private:
    void ShowRates();
    void RequestSave(bool replace);
    void ShowOutcome(const QString &text);

    struct Controls
    {
        QComboBox *countries = nullptr;
        QDateEdit *day = nullptr;
        QTreeWidget *rates = nullptr;
        QLabel *outcome = nullptr;
        QLabel *source = nullptr;
        QPushButton *replace = nullptr;
        QPushButton *add = nullptr;
        QPushButton *close = nullptr;
        // Says the outcome to a screen reader, away from the focus.
        Announcer *announcer = nullptr;
    } ui;
    const corvelle::RateCatalogue &m_catalogue;
    QList<corvelle::KindRate> m_shown;
};
