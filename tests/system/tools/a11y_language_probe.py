#!/usr/bin/python3
"""Reads the running program over the accessibility bus in the language it was
started in: the menu bar, the buttons and fields, and a result, in the
locale's own money form."""
import sys

from a11y_probe import find, find_app, press, text_of, wait_for, walk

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


def main():
    language = sys.argv[2]
    want = EXPECTED[language]
    app = find_app(sys.argv[1])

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
