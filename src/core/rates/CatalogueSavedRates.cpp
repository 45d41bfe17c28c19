/*
 * Saves rates chosen from the catalogue along with their origins, and later replaces those for
 * which the catalogue has another rate. Each change works on a copy of the state and returns it,
 * so the caller has to keep the result. OutdatedRates reads the stored origins back through
 * ParseRateOrigin, and its list is what UpdateOutdatedRates works through. Names and origins are
 * keyed by rate, so they must move whenever a rate changes.
 */
#include "core/rates/CatalogueSavedRates.h"

#include "core/calc/TaxMath.h"
#include "core/settings/SavedRates.h"

#include <QRegularExpression>

namespace corvelle {

std::optional<RateOrigin> ParseRateOrigin(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([A-Z]{2}):([a-z0-9-]+)$"));
    const QRegularExpressionMatch match = form.match(text);
    // The form alone is not enough, IsRateKind must know the kind too: "EE:standard" gives "EE"
    // and "standard", "ee:standard" nothing.
    if (!match.hasMatch() || !IsRateKind(match.captured(2)))
        return std::nullopt;
    return RateOrigin{match.captured(1), match.captured(2)};
}

QString RateOriginText(const RateOrigin &origin)
{
    return origin.country + u':' + origin.kind;
}

SavedRatesState SaveCatalogueRates(const SavedRatesState &current,
                                   const QList<CatalogueChoice> &choices, bool replace)
{
    SavedRatesState next = replace ? SavedRatesState() : current;
    // The copied state may still carry the counts of an earlier change.
    next.saved = 0;
    next.notFitted = 0;
    QList<Rate> chosen;
    for (const CatalogueChoice &choice : choices) {
        // The first choice of a rate wins. It is noted before the limit is checked, so a repeated
        // rate that does not fit is counted once.
        if (chosen.contains(choice.rate))
            continue;
        chosen << choice.rate;
        if (!next.rates.contains(choice.rate)) {
            // The limit stops new rates only. The loop goes on, as a later choice may be a rate
            // saved already that just takes a new name and origin.
            if (next.rates.size() >= kSavedRatesMax) {
                ++next.notFitted;
                continue;
            }
            next.rates << choice.rate;
        }
        const QString name = CleanRateName(choice.name);
        // A name that is empty after cleaning also removes the one saved before.
        if (name.isEmpty())
            next.names.remove(choice.rate);
        else
            next.names.insert(choice.rate, name);
        next.origins.insert(choice.rate, RateOriginText(choice.origin));
        ++next.saved;
    }
    return next;
}

QList<OutdatedRate> OutdatedRates(const RateCatalogue &catalogue, const SavedRatesState &saved,
                                  const QDate &today)
{
    QList<OutdatedRate> outdated;
    for (const Rate &rate : saved.rates) {
        // A typed rate has no origin; the empty text looked up for it does not parse, and the rate
        // is passed over.
        const std::optional<RateOrigin> origin = ParseRateOrigin(saved.origins.value(rate));
        if (!origin)
            continue;
        const std::optional<KindRate> current =
            catalogue.RateOn(origin->country, origin->kind, today);
        // "22" and "22.0" are one rate; a change needs its day to be told.
        if (current && current->since.isValid() && Rate::FromPlain(current->rate) != rate)
            outdated.append({rate, *origin, *current});
    }
    return outdated;
}

SavedRatesState UpdateOutdatedRates(const SavedRatesState &current,
                                    const QList<OutdatedRate> &outdated)
{
    SavedRatesState next = current;
    next.saved = 0;
    next.notFitted = 0;
    for (const OutdatedRate &old : outdated) {
        // Looked up anew each time, since an earlier replacement may have removed a rate and
        // shifted the rest.
        const qsizetype at = next.rates.indexOf(old.savedRate);
        if (at < 0)
            continue;
        // Taken out under the old rate before the new one is stored, so that no name or origin is
        // left for a rate that is gone.
        const QString name = next.names.take(old.savedRate);
        next.origins.remove(old.savedRate);
        const std::optional<Rate> catalogueRate = Rate::FromPlain(old.current.rate);
        if (!catalogueRate)
            continue;
        const Rate fresh = *catalogueRate;
        // With 20 and 22 saved and 20 now 22, the 20 is removed and 22 keeps its own name. Were 22
        // not saved, it would take the place and the name of 20.
        if (next.rates.contains(fresh)) {
            next.rates.removeAt(at);
        } else {
            next.rates[at] = fresh;
            if (!name.isEmpty())
                next.names.insert(fresh, name);
        }
        next.origins.insert(fresh, RateOriginText(old.origin));
        ++next.saved;
    }
    return next;
}

} // namespace corvelle
