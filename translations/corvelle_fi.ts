<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Tietoja tekijästä ja ohjelmasta</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 on ilmaisohjelma
ALV-laskin</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Kirjoitettu C++:lla Qt-kirjastoa käyttäen. Kommentit ja ehdotukset ovat tervetulleita alla olevaan osoitteeseen.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Verkkosivuni:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Kirjoita vieraskirjaani </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Rule Britannia </source>
        <translation> Rule Britannia </translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Tehty Englannissa</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;ALV</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Lisää ALV</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>AL&amp;V</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Erota ALV</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Pyyhi</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Tyhjennä summat</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>La&amp;ske ALV-kanta</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Laske ALV-kanta</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>käyttö: corvelle-calc [--symbol TEKSTI] [--decimal M] [--thousands M] (add SUMMA KANTA | remove SUMMA KANTA | rate BRUTTO VERO | price [KUSTANNUS] [--margin PROSENTTI|--markup PROSENTTI] [--net HINTA] KANTA | earned BRUTTO KUSTANNUS KANTA | - | --rate KANTA [--column N] add|remove|price)
</translation>
    </message>
    <message>
        <source>usage: corvelle-calc [OPTIONS] add AMOUNT RATE
       corvelle-calc [OPTIONS] remove AMOUNT RATE
       corvelle-calc [OPTIONS] rate GROSS PAID
       corvelle-calc [OPTIONS] price COST --margin|--markup PCT RATE
       corvelle-calc [OPTIONS] price COST --net PRICE RATE
       corvelle-calc [OPTIONS] price --net PRICE --margin|--markup PCT RATE
       corvelle-calc [OPTIONS] earned GROSS COST RATE
       corvelle-calc [OPTIONS] -
       corvelle-calc [OPTIONS] --rate RATE [--column N] add|remove
       corvelle-calc [OPTIONS] --rate RATE [--column N] --margin|--markup PCT price

add     adds tax at RATE per cent to the net AMOUNT; prints the tax, then the total
remove  takes the tax at RATE per cent out of the gross AMOUNT; prints the tax,
        then the net amount
rate    the rate charged on GROSS when PAID was the tax
price   the net selling price from the COST and the margin (profit per cent of
        the selling price) or the mark-up (profit per cent of the cost), or
        the third from any two of them; then the tax at RATE per cent on it
earned  the margin and mark-up earned when GROSS, with tax at RATE per cent,
        is the selling price of what cost COST
        price and earned print seven rows: the cost, the net selling price,
        the tax, the gross price, the profit, the margin and the mark-up
-       reads sums from standard input, one a line in the same words
        (&quot;add 100 17.5&quot;), and writes one line for each: the rows, separated
        by a tab
--rate  reads a CSV column of amounts from standard input and adds the tax
        to each (add) or takes it out (remove); writes each record with the
        tax and the total (or net amount) appended as two more fields; with
        price, the column holds costs, and the six rows after the cost are
        appended

A number is the whole argument: digits with at most one decimal separator,
an optional sign and exponent; &quot;.&quot; is the separator unless --decimal gives
another. Anything else is refused. A bad line of a list gets an error line
of its own in its place; the others are all written, and the exit status
is 1. Results are printed as the Corvelle window shows them.

  --symbol TEXT  currency symbol put before money results (default: none)
  --decimal C    decimal separator of the numbers read and written (default:
                 &quot;.&quot;, whatever the regional settings)
  --thousands C  thousands separator of the results; &apos;&apos; for none (default:
                 &quot;,&quot;, none with --decimal , and in a CSV column)
  --margin PCT   the margin of a price, per cent of the net selling price
  --markup PCT   the mark-up of a price, per cent of the cost
  --net PRICE    the net selling price of a price
  --rate RATE    the tax rate for a CSV column read from standard input
  --column N     the CSV column that holds the amounts (default: 1)
  -h, --help     shows this text
  -v, --version  shows the version

Exit status: 0 when every sum was done, 1 when a sum failed, 2 for a bad
command line or number.
</source>
        <translation>käyttö: corvelle-calc [VALITSIMET] add SUMMA KANTA
        corvelle-calc [VALITSIMET] remove SUMMA KANTA
        corvelle-calc [VALITSIMET] rate BRUTTO VERO
        corvelle-calc [VALITSIMET] price KUSTANNUS --margin|--markup PROSENTTI KANTA
        corvelle-calc [VALITSIMET] price KUSTANNUS --net HINTA KANTA
        corvelle-calc [VALITSIMET] price --net HINTA --margin|--markup PROSENTTI KANTA
        corvelle-calc [VALITSIMET] earned BRUTTO KUSTANNUS KANTA
        corvelle-calc [VALITSIMET] -
        corvelle-calc [VALITSIMET] --rate KANTA [--column N] add|remove
        corvelle-calc [VALITSIMET] --rate KANTA [--column N] --margin|--markup PROSENTTI price

add     lisää verottomaan SUMMAan KANTA prosentin arvonlisäveron; tulostaa veron, sitten kokonaissumman
remove  erottaa verollisesta SUMMAsta KANTA prosentin veron; tulostaa veron,
        sitten verottoman summan
rate    verokanta BRUTTO-summassa, kun VERO oli maksettu vero
price   veroton myyntihinta KUSTANNUKSESTA ja katteesta (voitto prosentteina
        myyntihinnasta) tai lisästä (voitto prosentteina kustannuksesta), tai
        kolmas mistä tahansa kahdesta; sitten ALV KANTA prosenttia siitä
earned  kate ja lisä, jotka saadaan, kun BRUTTO, ALV KANTA prosenttia, on sen
        myyntihinta, minkä kustannus oli KUSTANNUS
        price ja earned tulostavat seitsemän riviä: kustannuksen, verottoman
        myyntihinnan, veron, verollisen hinnan, voiton, katteen ja lisän
-       lukee laskut vakiosyötteestä, yhden riviltä samoin sanoin
        (&quot;add 100 17.5&quot;), ja kirjoittaa kustakin yhden rivin: rivit
        sarkaimin erotettuina
--rate  lukee vakiosyötteestä CSV-sarakkeen summia ja lisää kuhunkin veron
        (add) tai erottaa sen (remove); kirjoittaa jokaisen tietueen veron
        ja kokonaissumman (tai verottoman summan) kanssa kahtena lisäkenttänä;
        price-toiminnolla sarakkeessa ovat kustannukset, ja kustannuksen
        jälkeiset kuusi riviä lisätään

Luku on koko argumentti: numeroita ja enintään yksi desimaalierotin,
valinnainen etumerkki ja eksponentti; erotin on &quot;.&quot;, ellei --decimal anna
muuta. Kaikki muu hylätään. Luettelon virheellinen rivi saa paikalleen oman
virherivinsä; muut kirjoitetaan kaikki, ja paluuarvo on 1. Tulokset
tulostetaan niin kuin Corvellen ikkuna ne näyttää.

  --symbol TEKSTI  rahatulosten eteen tuleva valuuttasymboli (oletus: ei mitään)
  --decimal M      luettujen ja kirjoitettujen lukujen desimaalierotin (oletus:
                   &quot;.&quot;, alueasetuksista riippumatta)
  --thousands M    tulosten tuhaterotin; &apos;&apos; ei erotinta (oletus: &quot;,&quot;, ei
                   erotinta, kun --decimal on , ja CSV-sarakkeessa)
  --margin PROSENTTI
                   hinnan kate prosentteina verottomasta myyntihinnasta
  --markup PROSENTTI
                   hinnan lisä prosentteina kustannuksesta
  --net HINTA      hinnan veroton myyntihinta
  --rate KANTA     verokanta vakiosyötteestä luettavalle CSV-sarakkeelle
  --column N       summat sisältävä CSV-sarake (oletus: 1)
  -h, --help       näyttää tämän tekstin
  -v, --version    näyttää version

Paluuarvo: 0, kun kaikki laskut onnistuivat, 1, kun jokin lasku epäonnistui,
2 virheellisestä komentorivistä tai luvusta.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>ei luku: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Syötä summat! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>rivi on yli %1 tavua pitkä</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>rivi %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>ei lasku: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>sulkematon lainausmerkki</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>saraketta %1 ei ole</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: desimaalierotin ja tuhaterotin ovat molemmat &apos;%1&apos;; anna --thousands-valitsimelle toinen, tai &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>tuntematon valitsin &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>valitsin &apos;%1&apos; tarvitsee arvon</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>desimaalierottimen on oltava yksi tulostettava merkki, joka ei ole numero, etumerkki, kirjain, yhdistyvä merkki eikä tyhjä merkki: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>tuhaterottimen on oltava yksi tulostettava merkki, joka ei ole numero, etumerkki, kirjain eikä yhdistyvä merkki, tai &apos;&apos;, jos erotinta ei ole: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>sarakkeen on oltava kokonaisluku väliltä 1–%1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column käytetään --rate-valitsimen kanssa CSV-luettelolle</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>laskua ei annettu</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>tuntematon lasku &apos;%1&apos;: add, remove, rate, price tai earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 tarvitsee kaksi lukua</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- lukee laskut vakiosyötteestä eikä ota muita sanoja</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate ottaa valitsinten jälkeen yhden sanan: add, remove tai price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>tietue on yli %1 tavua pitkä</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price ottaa kaksi näistä: kustannus, --margin tai --markup ja --net, sitten kannan</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned ottaa kolme lukua: verollisen hinnan, kustannuksen ja kannan</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup ja --net kuuluvat price-toimintoon</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Kustannuksen on oltava suurempi kuin nolla.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Katteen on oltava alle 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Verottoman myyntihinnan on oltava suurempi kuin nolla.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>käteisen pyöristysaskeleen on oltava 0.05, 0.10, 0.50 tai 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Kät&amp;eisen pyöristys</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Pois</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, kuten maassa %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Maan verokannat</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Laji</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kannat</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Maan verokannat päivänä lajeittain.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Korvaa tallennetut kannat</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Tallentaa nämä kannat nimineen tallennettujen kantojen tilalle.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Lisää tallennettuihin</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Tallentaa nämä kannat nimineen tallennettujen kantojen rinnalle.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Maa:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Päivä:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Verokantaluetteloa ei voi lukea, joten minkään maan kantoja ei voi näyttää. Muu Corvelle toimii kuten ennenkin.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Kannat: %1 (%2), tilanne %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Luettelossa ei ole maan %1 kantoja tältä päivältä.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Tallennetut kannat: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Tallennetut kannat: %1. Tallentamatta: %2, koska kantoja säilytetään enintään %3.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - punta</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - dollari</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - euro</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - frangi</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - jeni</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - bolívar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>Ää&amp;net päällä</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Säilytä historia</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>ALV-&amp;kannat</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Tallenna nykyinen kanta</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Poista nykyinen kanta</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>Ni&amp;meä nykyinen kanta...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>M&amp;aan verokannat...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>P&amp;äivitä tallennetut kannat luettelosta</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Veroton</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Syötä summa tähän</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Syötä maksettu ALV tähän</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Verollinen summa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Kirjoitan näitä ohjelmia vapaa-ajallani harrastuksena. Olen itseoppinut ja opin koko ajan lisää internetistä, kirjoista ja lehdistä.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Syötä summa hiirellä numeropainikkeista tai näppäimistöltä. Napsauta Plus ALV -painiketta lisätäksesi ALV:n verottomaan summaan, tai Miinus ALV -painiketta erottaaksesi ALV:n verollisesta summasta. Pyyhi-painike pyyhkii summat.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Verokantaa voi muuttaa ja sen voi tallentaa milloin tahansa. Myös ikkunan sijainnin voi tallentaa milloin vain. Valinnaiset äänet voi kytkeä päälle ja pois.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Tällä hetkellä voit valita puntien, dollarien, eurojen, frangien, jenien ja bolívarien välillä. Kerro minulle, jos haluat oman maasi mukaan.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Syötteessä voi olla enintään 10 merkkiä desimaalierotin mukaan lukien.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Uutta tässä versiossa käyttäjien pyynnöstä: versiosta %1 alkaen voit selvittää ALV-kannan, kun tiedät ostoksen kokonaishinnan veroineen. Syötä vain maksettu kokonaissumma ja maksetun veron määrä, niin ohjelma näyttää ALV-kannan.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>CORVELLEN KÄYTTÖOHJE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Takaisin</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Jokainen laskelma säilytetään historiassa. Ctrl+H avaa Historia-ikkunan, nauhan jakson laskelmista ja niiden summista kannoittain; valitse rivejä laskeaksesi vain ne yhteen, ja Enter palauttaa laskelman laskimeen. Uusi nauha aloittaa uuden erän. Nauhan voi kopioida, viedä CSV-tiedostoon, tulostaa tai tallentaa PDF:nä. Oletukset-valikon Säilytä historia lopettaa säilyttämisen.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Oletukset-valikon Tallenna nykyinen kanta tallentaa näkyvän kannan: enintään yhdeksän kantaa säilytetään, ja Ctrl+1–Ctrl+9 valitsevat ne. Nimeä nykyinen kanta antaa tallennetulle kannalle nimen, kuten Yleinen tai Alennettu, jonka valikko ja nauhan summat näyttävät. Poista nykyinen kanta poistaa sen luettelosta.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V liittää summan tai kannan sen kenttään luettuna niin kuin itse lukisit sen: mukana saa olla valuuttasymboli, tuhaterottimet tai %-merkki. Teksti, joka ei ole luku, hylätään ilmoituksella, ja kenttä jää ennalleen. Ctrl+C kopioi tuloksen.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopioi</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Vie CSV:ksi...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Tyhjennä...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Etsi kanta: %2, maksettu ALV %3, kanta %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Vie historia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-tiedostot (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Historiaa ei voitu kirjoittaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Tyhjennetäänkö koko historia?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Erota ALV: %2, %3 %, ALV %4, veroton %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Lisää ALV: %2, %3 %, ALV %4, yhteensä %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Tänään</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Tällä viikolla</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Tässä kuussa</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Tällä neljänneksellä</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tänä vuonna</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kaikki</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Viimeisimmän uuden nauhan jälkeen</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Päivästä päivään</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Jakso:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alkaen</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Asti</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Laskut</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summat</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Laskut</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Veroton</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ALV</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>ALV verottomasta yhteensä</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Verollinen</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>&amp;Summineen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>T&amp;ulosta...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Tallenna P&amp;DF:nä...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>Uusi &amp;nauha</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Valittujen laskujen summat</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Jakson summat</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>ALV laskee yhteen laskujen verot sellaisina kuin ne näytettiin; ALV verottomasta yhteensä on kunkin kannan veroton summa yhteensä verotettuna kerran ja pyöristettynä kerran.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, valitut laskut</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle-nauha</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Tulosta nauha</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Tallenna nauha PDF:nä</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-tiedostot (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Nauhaa ei voitu kirjoittaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Valittujen laskujen summat ilman kannan etsinnän rivejä (%1): löydetty kanta ei lisää rahaa.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Jakson summat ilman kannan etsinnän rivejä (%1): löydetty kanta ei lisää rahaa.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Kaikki kannat</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Millainen CSV-tiedosto?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Tämän tietokoneen taulukkolaskentaan</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Pelkkä, skripteille</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Päivämäärä</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellonaika</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Kannan nimi</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Maksettu ALV</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Historiatiedostoa ei voitu lukea. Se on siirretty kohteeseen %1, ja historia alkaa tyhjänä.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Historiatiedostoa ei voitu lukea kokonaan. Se on siirretty sellaisenaan kohteeseen %1, ja historia säilyttää rivit, jotka voitiin lukea. Lukukelvottomia rivejä: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Viisi</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Seitsemän</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Kahdeksan</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Yhdeksän</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Yksi</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desimaalierotin</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Kaksi</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Kolme</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Neljä</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Kuusi</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Korjaa</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Poista viimeinen numero</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>%1 · Mossgrove Software</source>
        <translation>%1 · Mossgrove Software</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Syötä summat! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Sinulla ei ole oikeutta lukea sitä.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Se ei ole tiedosto.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Se ei ole historiatiedosto, eikä sitä voitu siirtää syrjään.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Tiedosto on vain luku -tilassa.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Sen kansioon ei voi kirjoittaa.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Levy on täynnä.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Tiedostoa ei voitu kirjoittaa.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Laskuja ei tallenneta historiatiedostoon %1. %2 Corvelle laskee edelleen ja yrittää uudelleen seuraavan laskun kohdalla.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Historiatiedostoa %1 ei voitu lukea. %2 Se jätettiin ennalleen, eikä laskuja säilytetä ennen kuin Corvelle käynnistetään uudelleen.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Nimeä kanta</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Nimi kannalle %1 % (esimerkiksi Yleinen tai Alennettu); tyhjä, jos nimeä ei ole:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Pie&amp;nennä</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Oletu&amp;kset</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Etsi päivityksiä</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ohje</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Tietoja</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>T&amp;ila</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Tavallinen ALV-laskin</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Etsi ALV-kanta</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Joitakin laskuja ei voitu tallentaa historiaan.<byte value="xd"/>
Lopetetaanko tallentamatta?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Ikkunan sijaintia sekä ääni- ja valuutta-asetuksia ei voitu tallentaa.<byte value="xd"/>
Lopetetaanko tallentamatta?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Liitettävää lukua ei ole.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Ei ole luku: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negatiivisia lukuja ei voi syöttää: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Liian pitkä tähän kenttään: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Asetustiedostoa ei voitu lukea. Se on siirretty kohteeseen %1, ja Corvelle käynnistyy oletusasetuksin.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Leikepöytä ei vastannut.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>Hinta &amp;kustannuksesta</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Kustannuksen on oltava suurempi kuin nolla.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Katteen on oltava alle 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Verottoman myyntihinnan on oltava suurempi kuin nolla.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Anna kaksi: kustannus, kate ja veroton hinta, tai kustannus ja verollinen hinta.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Tappio</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Voitto</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Lisäys %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Kate %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Laske &amp;hinta</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Laskee hinnan</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Anna tuotteen kustannus</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kustannus</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Anna veroton myyntihinta</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Veroton myyntihinta</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Anna verollinen hyllyhinta</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Verollinen hyllyhinta</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Ka&amp;te % hinnasta</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Voitto % hinnasta</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Kate: voitto prosentteina verottomasta myyntihinnasta. Napsauta: lisäys.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Lis&amp;äys % kustannukseen</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Voitto % kustannuksesta</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Lisäys: voitto prosentteina kustannuksesta. Napsauta: kate.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Veroton</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ALV</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Verollinen</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Kumoa</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uudelleen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>L&amp;eikkaa</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Liitä</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opioi</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Valitse kaikki</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>ALV-kanta</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Syötä kanta ja paina Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Muuta ALV-kantaa</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>ALV-kanta</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Tila: etsi ALV-kanta</translation>
    </message>
    <message>
        <source>%1 &amp;%</source>
        <translation>%1 &amp;%</translation>
    </message>
</context>
<context>
    <name>RateWords</name>
    <message>
        <source>standard</source>
        <translation>yleinen</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>erittäin alennettu</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>välikanta</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>alennettu</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 yleinen</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 erittäin alennettu</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 välikanta</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 alennettu</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Maan %1 yleinen ALV-kanta on %3 alkaen %2 %; tallentamasi kanta on %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Maan %1 erittäin alennettu ALV-kanta on %3 alkaen %2 %; tallentamasi kanta on %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Maan %1 ALV:n välikanta on %3 alkaen %2 %; tallentamasi kanta on %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Maan %1 alennettu ALV-kanta on %3 alkaen %2 %; tallentamasi kanta on %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>verokantaluettelo puuttuu</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>verokantaluettelo on vioittunut rivillä %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>tuntematon maa &apos;%1&apos;; luettelossa on %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>luettelossa ei ole maan %1 kantoja päivältä %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>ei päivämäärä: &apos;%1&apos; (VVVV-KK-PP)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates ottaa enintään yhden maan</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>luettelossa ei ole kantoja ennen päivää %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>maalla %1 ei ole lajin &apos;%2&apos; kantaa päivänä %3; sen lajit silloin: %4</translation>
    </message>
    <message>
        <source>
       corvelle-calc [OPTIONS] rates [COUNTRY]

rates   the VAT rates of COUNTRY (DE) or of every country on the day, one a
        line: country, kind, rate and the day it took effect, between tabs
A rate may also be written DE:standard or DE:reduced@2020-08-15.
  --date DAY     the day of the rates, YYYY-MM-DD (default: today)
  --cash STEP    adds the cash total, rounded to STEP (0.05, 0.10, 0.50 or 1)
                 with a half away from zero
</source>
        <translation>
       corvelle-calc [VALITSIMET] rates [MAA]

rates   MAAN (DE) tai kaikkien maiden ALV-kannat päivänä, yksi riville:
        maa, laji, kanta ja voimaantulopäivä sarkaimin erotettuina
Kannan voi kirjoittaa myös DE:standard tai DE:reduced@2020-08-15.
  --date PÄIVÄ    kantojen päivä, VVVV-KK-PP (oletus: tänään)
  --cash ASKEL    lisää käteissumman pyöristettynä ASKELEEN (0.05, 0.10, 0.50 tai 1),
                  puolikas poispäin nollasta
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>ALV</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Maksettu ALV</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Veroton/verollinen</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>ALV-kanta</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>ALV-kanta</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopioi</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopioi luku</translation>
    </message>
</context>
<context>
    <name>TInfoCaption</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Peruuta</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Etsi päivityksiä myös jatkossa</translation>
    </message>
</context>
<context>
    <name>TapeModel</name>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Add tax</source>
        <translation>Lisää ALV</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Erota ALV</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Uusi nauha</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Etsi kanta</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Uusi nauha</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Päivä ja aika</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Toiminto</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kanta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Veroton</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ALV</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Verollinen</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Nauha %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Nauha %1–%2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Kansiota %1 ei ole.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Sinulla ei ole oikeutta kirjoittaa kansioon %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Levyllä ei ole enää tilaa tiedostolle.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Järjestelmä ilmoittaa syyksi: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Tulostinta ei ole asetettu. Tallennetaanko nauha sen sijaan PDF:nä?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Tulostuspalvelin ei vastaa. Tallennetaanko nauha sen sijaan PDF:nä?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Nauhaa ei voitu lähettää tulostimelle %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Nauha lähti tulostimelle %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Nauha tulostettiin tulostimella %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Tulostin %1 ei ota vastaan töitä: nauhaa ei tulostettu.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Tulostin %1 on pysäytetty: nauha odottaa sen jonossa.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Tulostin %1 peruutti nauhan: sitä ei tulostettu.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Nauhaa ei ole minuutin jälkeenkään tulostettu tulostimella %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Nauha</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Jakso: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Tulostettu %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sivu %1/%2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Palauta</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Lopeta</translation>
    </message>
</context>
<context>
    <name>UpdateInfoWindow</name>
    <message>
        <source>mxWebUpdate</source>
        <translation>mxWebUpdate</translation>
    </message>
    <message>
        <source>The page is too long to be shown here in full.</source>
        <translation>Sivu on liian pitkä näytettäväksi tässä kokonaan.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Etsitään päivitystä</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Sinulla on uusin versio, päivitystä ei ole tällä hetkellä saatavilla!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Käytät versiota %1, mutta versio %2 on ladattavissa <byte value="xd"/>
tekijän verkkosivuilta.<byte value="xd"/>
Haluatko päivittää sovelluksen nyt?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Päivitys ladataan kohteeseen %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Päivitys on ladattu.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Tietoja ei voi ladata verkosta!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Versio %1 on saatavilla. Tämän Corvelle-kopion päivittää järjestelmäsi ohjelmistonhallinta.<byte value="xd"/>
Uutuudet on kuvattu osoitteessa %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Versio %1 on saatavilla, mutta tämä Corvelle-käännös ei voi asentaa päivityksiä.<byte value="xd"/>
Uuden version saat tekijän verkkosivuilta: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Ladattua päivitystä ei voitu varmistaa tekijän omaksi, joten se on poistettu eikä sitä käynnistetty.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Lisätty ALV</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Sisältyvä ALV</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Veroton</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Verollinen</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, ALV-laskin: lisää veron summaan, erottaa sen summasta tai selvittää, mitä verokantaa käytettiin.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Näyttää tämän ohjeen ja lopettaa.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Näyttää version ja lopettaa.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Käynnistyy näyttämättä ikkunaa: kuvake odottaa ilmoitusalueella (tai ikkuna tehtäväpalkissa, jos työpöydällä ei ole ilmoitusaluetta). Kun Corvelle on jo käynnissä, uusi käynnistys tuo sen ikkunan esiin, paitsi jos sille annettiin tämä valitsin: silloin se ei tee mitään.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>odottamaton argumentti &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Avaa Historia-ikkunan, laskujen nauhan, pääikkunan viereen. Kun Corvelle on käynnissä, uusi käynnistys tällä valitsimella avaa sen sinne.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Käyttö: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Virheellinen liukulukutoiminto</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Liukulukujako nollalla</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Liukulukuylivuoto</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Virheellinen tietotyyppi kohteelle ”%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Avainta %1 ei voitu luoda</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Tietoja kohteelle ”%1” ei voitu asettaa</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Tallennetaan…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Virhe</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Tiedote</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>näyttöä ei voi avata</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle on jo käynnissä mutta ei vastaa, joten sitä ei voi käynnistää uudelleen.<byte value="xd"/>
Odota hetki ja käynnistä se uudelleen. Jos se ei vieläkään vastaa, lopeta käynnissä oleva Corvelle (tehtävienhallinnassa tai kill-komennolla) ja käynnistä se uudelleen.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
</context>
</TS>
