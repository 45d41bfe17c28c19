#!/usr/bin/env python3
"""Writes the rate catalogue, eu-vat-rates.txt beside this script, from the
ibericode/vat-rates data (MIT licence, eu-vat-rates.LICENSE beside it).

    python3 make_rates.py [vat-rates.json]

The default input is the copy in tests/data/eu-vat-rates. Running the script
again on the same input gives the same bytes.

The catalogue is plain UTF-8 text, one fact a line, fields separated by one
blank; "#" begins a comment line:

    source NAME URL          where the facts come from
    date YYYY-MM-DD          the day of their last change
    first YYYY-MM-DD         the first day the catalogue speaks for
    rate CC FROM KIND RATE   a rate of country CC from day FROM on (or "-":
                             from before the first dated change) until the
                             country's next FROM
    cash CC FROM STEP        cash sums in CC are rounded to STEP from FROM on

KIND is standard, reduced, super-reduced or parking; a period with two
reduced rates names them reduced1 and reduced2, the lower first. RATE and
STEP are plain decimals with "." before the decimals.
"""

import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(HERE)))
DEFAULT_INPUT = os.path.join(ROOT, "tests", "data", "eu-vat-rates", "vat-rates.json")

# The first day the program offers. The source's undated periods are the
# rates before the first change it records, and it records the changes of
# recent years only, not the earlier ones (Germany's 16 % until 2006, Italy's
# 21 % until September 2013, Cyprus's 18 % until January 2014): before 2016
# an undated rate may not have been in force, so the catalogue does not speak
# for those days.
FIRST = "2016-01-01"

# Euro countries whose law rounds cash totals to five cents (the coins of
# one and two cents stay legal tender), with the day the rule took effect.
CASH_RULES = [
    ("BE", "2019-12-01", "0.05"),
    ("FI", "2002-01-01", "0.05"),
    ("IE", "2015-10-28", "0.05"),
    ("IT", "2018-01-01", "0.05"),
    ("NL", "2004-09-01", "0.05"),
    ("SK", "2022-07-01", "0.05"),
]

REDUCED = ("reduced", "reduced1", "reduced2", "press_publications")


def plain(number):
    text = repr(float(number))
    if text.endswith(".0"):
        text = text[:-2]
    return text


def period_lines(country, period):
    start = period["effective_from"]
    start = "-" if start.startswith("0000") else start
    rates = period["rates"]
    lines = []
    unknown = set(rates) - set(REDUCED) - {"standard", "super_reduced", "parking"}
    if unknown:
        sys.exit("%s %s: unknown kinds %s" % (country, start, sorted(unknown)))
    lines.append((country, start, "standard", plain(rates["standard"])))
    reduced = sorted(float(rates[k]) for k in REDUCED if k in rates)
    if len(reduced) == 1:
        lines.append((country, start, "reduced", plain(reduced[0])))
    else:
        for i, rate in enumerate(reduced):
            lines.append((country, start, "reduced%d" % (i + 1), plain(rate)))
    if "super_reduced" in rates:
        lines.append((country, start, "super-reduced", plain(rates["super_reduced"])))
    if "parking" in rates:
        lines.append((country, start, "parking", plain(rates["parking"])))
    return lines


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_INPUT
    with open(source, encoding="utf-8") as f:
        data = json.load(f)
    out = [
        "# VAT rates of the EU member states and the United Kingdom by the day",
        "# they took effect, made by make_rates.py from ibericode/vat-rates.",
        "# Copyright 2019 Danny van Kooten, MIT licence: see eu-vat-rates.LICENSE.",
        "source ibericode/vat-rates https://github.com/ibericode/vat-rates",
        "date 2025-08-12",
        "first " + FIRST,
    ]
    for country in sorted(data["items"]):
        periods = sorted(data["items"][country], key=lambda p: p["effective_from"], reverse=True)
        for period in periods:
            out.extend("rate " + " ".join(line) for line in period_lines(country, period))
    out.extend("cash %s %s %s" % rule for rule in CASH_RULES)
    with open(os.path.join(HERE, "eu-vat-rates.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
