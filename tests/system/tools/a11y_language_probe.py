#!/usr/bin/python3
"""Reads the running program over the accessibility bus in the language it was
started in: the menu bar, the buttons and fields, a result in the locale's own
money form, and a Yes/No box with Qt's buttons in that language."""
import sys

import pyatspi
from gi.repository import GLib

from a11y_probe import find, find_app, main_window_showing, press, text_of, wait_for, walk

# What a German or French user hears: the menu bar's titles, the tax buttons
# and the decimal key by name, the field's hint, the results' captions.
EXPECTED = {
    "de": dict(
        menus=["Beenden", "Minimieren", "Modus", "Optionen", "Nach Updates suchen", "Hilfe"],
        add="MwSt. aufschlagen", remove="MwSt. herausrechnen", point="Dezimalzeichen",
        delete="Korrektur", amount_hint="Betrag hier eingeben",
        tax_row="zzgl. MwSt.", total_row="Bruttobetrag"),
    "fr": dict(
        menus=["Quitter", "Réduire", "Mode", "Options", "Rechercher des mises à jour", "Aide"],
        add="Ajouter la TVA", remove="Retirer la TVA", point="Séparateur décimal",
        delete="Corriger", amount_hint="Saisissez le montant ici",
        tax_row="TVA ajoutée", total_row="Total TTC"),
}

# Languages whose Qt buttons may come from the program's own catalogue: the
# menu bar, a sum of 10000 at the stored 17.5 % in the locale's grouping, and
# the history's Yes/No box. The grouping is a no-break space where the locale
# writes one.
NBSP = "\u00a0"
SUMS = {
    "cs": dict(
        menus=["Konec", "Minimalizovat", "Režim", "Předvolby", "Hledat aktualizace", "Nápověda"],
        amount_hint="Sem zadejte částku",
        add="Přičíst DPH", tax_row="DPH přičtená", total_row="Celkem s DPH", group=NBSP,
        history="Historie", clear="Vymazat...", question="Vymazat celou historii?",
        yes="Ano", no="Ne"),
    "sv": dict(
        menus=["Avsluta", "Minimiera", "Läge", "Inställningar", "Sök efter uppdateringar", "Hjälp"],
        amount_hint="Ange beloppet här",
        add="Lägg på momsen", tax_row="Tillagd moms", total_row="Att betala", group=NBSP,
        history="Historik", clear="Rensa...", question="Rensa hela historiken?",
        yes="Ja", no="Nej"),
    "hu": dict(
        menus=["Kilépés", "Kis méret", "Mód", "Beállítások", "Frissítések keresése", "Súgó"],
        amount_hint="Ide írja az összeget",
        add="Áfa hozzáadása", tax_row="Hozzáadott áfa", total_row="Bruttó", group=NBSP,
        history="Előzmények", clear="Törlés...", question="Törli az összes előzményt?",
        yes="Igen", no="Nem"),
    "el": dict(
        menus=["Έξοδος", "Σμίκρυνση", "Τρόπος", "Ρυθμίσεις", "Ενημερώσεις", "Βοήθεια"],
        amount_hint="Εισαγάγετε εδώ το ποσό",
        add="Προσθήκη του ΦΠΑ", tax_row="Προστιθέμενος ΦΠΑ", total_row="Σύνολο με ΦΠΑ", group=".",
        history="Ιστορικό", clear="Εκκαθάριση...", question="Εκκαθάριση όλου του ιστορικού;",
        yes="Ναι", no="Όχι"),
    "ro": dict(
        menus=["Ieșire", "Minimizează", "Mod", "Opțiuni", "Caută actualizări", "Ajutor"],
        amount_hint="Introduceți suma aici",
        add="Adaugă TVA", tax_row="TVA adăugat", total_row="Total cu TVA", group=".",
        history="Istoric", clear="Golește...", question="Goliți tot istoricul?",
        yes="Da", no="Nu"),
    "fi": dict(
        menus=["Lopeta", "Pienennä", "Tila", "Oletukset", "Etsi päivityksiä", "Ohje"],
        amount_hint="Syötä summa tähän",
        add="Lisää ALV", tax_row="Lisätty ALV", total_row="Verollinen", group=NBSP,
        history="Historia", clear="Tyhjennä...", question="Tyhjennetäänkö koko historia?",
        yes="Kyllä", no="Ei"),
}


def label_reads(app, name, description):
    return any(n.getRoleName() == "label" and n.name == name and n.description == description
               for n in walk(app))


def button_named(app, name):
    """Whether a push button of that name is in the tree; None when the tree
    changed under the walk (a closing box takes its buttons' objects along)."""
    try:
        return any(n.getRoleName() == "push button" and n.name == name for n in walk(app))
    except GLib.Error:
        return None


def sums(language, app):
    want = SUMS[language]
    bar = find(app, "menu bar")
    titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    if titles != want["menus"]:
        raise SystemExit(f"FAIL: menu bar reads {titles!r}")
    print(f"ok - {language}: the menu bar reads {titles!r}")

    find(app, "push button", "17,5 %")
    amount = find(app, "text", None, want["amount_hint"])
    for digit in "10000":
        press(find(app, "push button", digit))
    wait_for(lambda: text_of(amount) == "10000", f"amount field reads {text_of(amount)!r}")
    press(find(app, "push button", want["add"], want["add"]))
    tax, total = f"1{want['group']}750,00 €", f"11{want['group']}750,00 €"
    wait_for(lambda: label_reads(app, total, want["total_row"]),
             f"no result reads {total!r} described as {want['total_row']!r}")
    find(app, "label", tax, want["tax_row"])
    print(f"ok - {language}: results read {tax!r} ({want['tax_row']}) and {total!r} ({want['total_row']})")

    press(find(app, "menu item", want["history"]))
    wait_for(lambda: button_named(app, want["clear"]) is True, f"no {want['clear']!r} button")
    # The press opens a modal box and is answered only when the box closes:
    # its answer is not waited for (libatspi's own timeouts are put back).
    pyatspi.setTimeout(1500, 15000)
    try:
        press(find(app, "push button", want["clear"]))
    except Exception:
        pass
    pyatspi.setTimeout(800, 15000)
    wait_for(lambda: button_named(app, want["yes"]) is True
             and button_named(app, want["no"]) is True,
             f"no box with {want['yes']!r} and {want['no']!r}")
    find(app, "label", want["question"])
    press(find(app, "push button", want["no"]))
    wait_for(lambda: button_named(app, want["yes"]) is False, "the Yes/No box stays open")
    print(f"ok - {language}: \"{want['question']}\" asks with {want['yes']!r} and {want['no']!r}")


def main():
    language = sys.argv[2]
    app = find_app(sys.argv[1])
    # The program is on the bus before its window is.
    wait_for(lambda: main_window_showing(app),
             "the program is on the accessibility bus, its main window never showing there")
    if language in SUMS:
        sums(language, app)
        return
    want = EXPECTED[language]

    bar = find(app, "menu bar")
    titles = [bar.getChildAtIndex(i).name for i in range(bar.childCount)]
    if titles != want["menus"]:
        raise SystemExit(f"FAIL: menu bar reads {titles!r}")
    print(f"ok - {language}: the menu bar reads {titles!r}")

    tax = find(app, "push button", want["add"], want["add"])
    find(app, "push button", want["remove"], want["remove"])
    point = find(app, "push button", want["point"], want["point"])
    delete = find(app, "push button", want["delete"])
    amount = find(app, "text", None, want["amount_hint"])
    digits = {d: find(app, "push button", d) for d in "015"}
    # The rate's cover shows the stored 17.5 with the locale's comma.
    find(app, "push button", "17,5 %")
    print(f"ok - {language}: buttons, the amount field and the rate's cover are named in {language}")

    # The decimal key types the comma, the form the field shows.
    for key in (digits["1"], digits["0"], digits["0"], point, digits["5"]):
        press(key)
    wait_for(lambda: text_of(amount) == "100,5", f"amount field reads {text_of(amount)!r}, not 100,5")
    press(delete)
    press(delete)
    wait_for(lambda: text_of(amount) == "100", f"amount field reads {text_of(amount)!r}, not 100")
    print(f"ok - {language}: the decimal key types a comma into the amount field")

    press(tax)
    wait_for(lambda: any(n.getRoleName() == "label" and n.name == "117,50 €"
                         and n.description == want["total_row"] for n in walk(app)),
             f"no result reads '117,50 €' described as {want['total_row']!r}")
    find(app, "label", "17,50 €", want["tax_row"])
    print(f"ok - {language}: results read '17,50 €' ({want['tax_row']}) and '117,50 €' ({want['total_row']})")


if __name__ == "__main__":
    main()
