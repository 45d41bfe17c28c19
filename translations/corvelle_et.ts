<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Autorist ja programmist</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 on vabavara
Käibemaksukalkulaator</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Kirjutatud C++-is Qt tööriistakomplektiga. Kommentaarid ja ettepanekud on oodatud allolevale aadressile.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Minu veebisait:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Kirjutage mu külalisraamatusse </translation>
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
        <translation>Valmistatud Inglismaal</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;KM</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Lisa käibemaks</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>K&amp;M</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Arvuta käibemaks välja</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Puhasta</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Puhasta summad</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Arvuta KM-i määr</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Arvuta käibemaksumäär</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>kasutus: corvelle-calc [--symbol TEKST] [--decimal M] [--thousands M] (add SUMMA MÄÄR | remove SUMMA MÄÄR | rate BRUTO KM | price [OMAHIND] [--margin PROTSENT|--markup PROTSENT] [--net HIND] MÄÄR | earned BRUTO OMAHIND MÄÄR | - | --rate MÄÄR [--column N] add|remove|price)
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
        <translation>kasutus: corvelle-calc [VALIKUD] add SUMMA MÄÄR
         corvelle-calc [VALIKUD] remove SUMMA MÄÄR
         corvelle-calc [VALIKUD] rate BRUTO KM
         corvelle-calc [VALIKUD] price OMAHIND --margin|--markup PROTSENT MÄÄR
         corvelle-calc [VALIKUD] price OMAHIND --net HIND MÄÄR
         corvelle-calc [VALIKUD] price --net HIND --margin|--markup PROTSENT MÄÄR
         corvelle-calc [VALIKUD] earned BRUTO OMAHIND MÄÄR
         corvelle-calc [VALIKUD] -
         corvelle-calc [VALIKUD] --rate MÄÄR [--column N] add|remove
         corvelle-calc [VALIKUD] --rate MÄÄR [--column N] --margin|--markup PROTSENT price

add     lisab maksuta SUMMAle MÄÄR protsenti käibemaksu; väljastab maksu, siis kogusumma
remove  arvutab maksuga SUMMAst välja MÄÄR protsenti käibemaksu; väljastab
        maksu, siis maksuta summa
rate    BRUTO summalt arvestatud määr, kui KM oli makstud maks
price   müügihind ilma KM-ta OMAHIND ja marginaali (kasum protsendina
        müügihinnast) või juurdehindluse (kasum protsendina omahinnast) põhjal,
        või kolmas suvalise kahe põhjal; seejärel KM MÄÄR protsenti sellelt
earned  marginaal ja juurdehindlus, mis saadakse, kui BRUTO koos KM-ga MÄÄR
        protsenti on müügihind kaubal, mille omahind on OMAHIND
        price ja earned kirjutavad seitse rida: omahinna, müügihinna ilma KM-ta,
        maksu, hinna koos KM-ga, kasumi, marginaali ja juurdehindluse
-       loeb arvutusi standardsisendist, ühe rea kohta samade sõnadega
        (&quot;add 100 17.5&quot;), ja kirjutab igaühe kohta ühe rea: read
        tabeldusmärgiga eraldatult
--rate  loeb standardsisendist CSV-veeru summasid ja lisab igaühele maksu
        (add) või arvutab selle välja (remove); kirjutab iga kirje koos maksu
        ja kogusummaga (või maksuta summaga) kahe lisaväljana; price puhul on
        veerus omahinnad ja lisatakse kuus rida omahinna järel

Arv on kogu argument: numbrid ja kõige rohkem üks kümnenderaldaja, soovi
korral märk ja astendaja; eraldaja on &quot;.&quot;, kui --decimal ei anna muud. Kõik
muu lükatakse tagasi. Loendi vigane rida saab oma kohale oma veateate rea;
ülejäänud kirjutatakse kõik ja lõpetamise olek on 1. Tulemused kirjutatakse
nii, nagu Corvelle&apos;i aken neid näitab.

  --symbol TEKST  rahatulemuste ette pandav valuutasümbol (vaikimisi: puudub)
  --decimal M     loetavate ja kirjutatavate arvude kümnenderaldaja (vaikimisi:
                  &quot;.&quot;, piirkonnasätetest olenemata)
  --thousands M   tulemuste tuhandeliste eraldaja; &apos;&apos; tähendab puudub
                  (vaikimisi: &quot;,&quot;, puudub --decimal , korral ja CSV-veerus)
  --margin PROTSENT
                  hinna marginaal protsendina müügihinnast ilma KM-ta
  --markup PROTSENT
                  hinna juurdehindlus protsendina omahinnast
  --net HIND      hinna müügihind ilma KM-ta
  --rate MÄÄR     maksumäär standardsisendist loetava CSV-veeru jaoks
  --column N      summasid sisaldav CSV-veerg (vaikimisi: 1)
  -h, --help      näitab seda teksti
  -v, --version   näitab versiooni

Lõpetamise olek: 0, kui kõik arvutused tehti, 1, kui mõni ebaõnnestus,
2 vigase käsurea või arvu korral.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>pole arv: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Palun sisestage summad! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>rida on pikem kui %1 baiti</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>rida %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>pole arvutus: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>sulgemata jutumärk</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>veergu %1 pole</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: kümnenderaldaja ja tuhandeliste eraldaja on mõlemad &apos;%1&apos;; andke --thousands jaoks muu või &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>tundmatu võti &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>võti &apos;%1&apos; vajab väärtust</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>kümnenderaldaja peab olema üks prinditav märk, mis pole number, märk, täht, kombineeruv märk ega tühik: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>tuhandeliste eraldaja peab olema üks prinditav märk, mis pole number, märk, täht ega kombineeruv märk, või &apos;&apos;, kui eraldajat pole: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>veerg peab olema täisarv 1 kuni %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column käib koos võtmega --rate, CSV-loendi jaoks</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>arvutust pole antud</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>tundmatu arvutus &apos;%1&apos;: add, remove, rate, price või earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 vajab kaht arvu</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- loeb arvutused standardsisendist ega võta rohkem sõnu</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate võtab pärast võtmeid ühe sõna: add, remove või price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>kirje on pikem kui %1 baiti</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price võtab kaks järgmistest: omahind, --margin või --markup ja --net, seejärel määra</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned võtab kolm arvu: hinna koos KM-ga, omahinna ja määra</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup ja --net käivad koos price&apos;iga</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Omahind peab olema suurem kui null.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marginaal peab olema alla 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Müügihind ilma KM-ta peab olema suurem kui null.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>sularaha ümardussamm peab olema 0.05, 0.10, 0.50 või 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Sularaha &amp;ümardamine</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Väljas</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, nagu riigis %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Riigi määrad</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Liik</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Määr</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Määrad</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Riigi määrad sel kuupäeval, liigi järgi.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Asenda salvestatud määrad</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Salvestab need määrad koos nimedega salvestatud määrade asemele.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Lisa salvestatud määradele</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Salvestab need määrad koos nimedega salvestatud määrade kõrvale.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Riik:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Kuupäev:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Määrade kataloogi ei saa lugeda, seega ei saa ühegi riigi määrasid näidata. Ülejäänud Corvelle töötab nagu enne.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Määrad: %1 (%2), seisuga %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Kataloogis pole riigi %1 määrasid sel kuupäeval.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Salvestatud määrad: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Salvestatud määrad: %1. Salvestamata: %2, sest hoitakse kuni %3 määra.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - nael</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - dollar</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - euro</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - frank</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - jeen</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - bolívar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Heli sees</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Säilita ajalugu</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>KM-i &amp;määrad</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Salvesta &amp;praegune määr</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Eemalda praegune määr</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Nimeta praegune määr...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>R&amp;iigi määrad...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Uuenda salvestatud määrad &amp;kataloogist</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Maksuta</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Sisestage siia summa</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Sisestage siia makstud KM</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Summa koos KM-ga</translation>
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
        <translation>Kirjutan neid rakendusi vabal ajal hobi korras. Olen iseõppija ja õpin pidevalt internetist, raamatutest ja ajakirjadest.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Sisestage summa hiirega numbrinuppudel või klaviatuurilt. Klõpsake nuppu Pluss KM, et lisada maksuta summale käibemaks, või nuppu Miinus KM, et arvutada käibemaks kogusummast välja. Nupp Puhasta kustutab summad.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Maksumäära saab igal ajal muuta ja salvestada. Ka akna asukohta saab salvestada millal tahes. Valikulise heli saab sisse ja välja lülitada.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Praegu saate valida naela, dollari, euro, frangi, jeeni või bolívari vahel. Andke teada, kui soovite, et lisaksin teie riigi.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Sisestada saab kuni 10 märki koos kümnenderaldajaga.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Uus selles versioonis kasutajate soovil: alates versioonist %1 saate teada käibemaksumäära, kui teate ostu kogumaksumust koos maksuga. Sisestage lihtsalt makstud kogusumma ja makstud maks ning programm näitab käibemaksumäära.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>CORVELLE&apos;I KASUTUSJUHEND</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Tagasi programmi</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Iga arvutus säilitatakse ajaloos. Ctrl+H avab akna Ajalugu, lindi perioodi arvutuste ja nende summadega määrade kaupa; valige read, et liita ainult need, ja vajutage Enter, et viia arvutus kalkulaatorisse tagasi. Uus lint alustab uut kogumit. Linti saab kopeerida, eksportida CSV-na, printida või salvestada PDF-ina. Säilita ajalugu menüüs Sätted lülitab säilitamise välja.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Salvesta praegune määr menüüs Sätted salvestab näidatud määra: säilitatakse kuni üheksa määra ja Ctrl+1 kuni Ctrl+9 valivad need. Nimeta praegune määr annab salvestatud määrale nime, näiteks Tavamäär või Vähendatud, mida näitavad menüü ja lindi summad. Eemalda praegune määr võtab selle loendist ära.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V kleebib summa või määra selle väljale, loetuna nii, nagu te seda ise loeksite: kaasas võib olla valuutasümbol, tuhandete rühmitus või %-märk. Tekst, mis pole arv, lükatakse teatega tagasi ja väli jääb endiseks. Ctrl+C kopeerib tulemuse.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Ajalugu</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Ekspordi CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Tühjenda...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Leia määr: %2, makstud KM %3, määr %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Ajaloo eksport</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-failid (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Ajalugu ei õnnestunud kirjutada asukohta %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Kas tühjendada kogu ajalugu?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Arvuta KM välja: %2, %3 %, KM %4, maksuta %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Lisa KM: %2, %3 %, KM %4, kokku %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Täna</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>See nädal</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>See kuu</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>See kvartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>See aasta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Alates viimasest uuest lindist</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Kuupäevast kuupäevani</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Periood:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Alates</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Kuni</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Arvutused</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summad</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Määr</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Arvutused</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Maksuta</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>KM kogu maksuta summalt</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Koos KM-ga</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>&amp;Summadega</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Pr&amp;indi...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salvesta P&amp;DF-ina...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Uus lint</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Valitud arvutuste summad</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Perioodi summad</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>KM liidab arvutuste maksu nii, nagu see näidati; KM kogu maksuta summalt on iga määra maksuta summa kokku, maksustatud üks kord ja ümardatud üks kord.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, valitud arvutused</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle&apos;i lint</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Lindi printimine</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Lindi salvestamine PDF-ina</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-failid (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Linti ei õnnestunud kirjutada asukohta %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Valitud arvutuste summad ilma määra leidmise ridadeta (%1): leitud määr ei lisa raha.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Perioodi summad ilma määra leidmise ridadeta (%1): leitud määr ei lisa raha.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Kõik määrad</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Millist CSV-faili?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Selle arvuti tabelarvutusele</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Lihtne, skriptidele</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Kuupäev</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Kellaaeg</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Määra nimi</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Makstud KM</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Ajaloofaili ei õnnestunud lugeda. See teisaldati asukohta %1 ja ajalugu algab tühjana.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Ajaloofaili ei õnnestunud tervenisti lugeda. See teisaldati muutmata kujul asukohta %1 ja ajalugu säilitab read, mida õnnestus lugeda. Loetamatuid ridu: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Viis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Seitse</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Kaheksa</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Üheksa</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Üks</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Kümnenderaldaja</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Kaks</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Kolm</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Neli</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Kuus</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Paranda</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Kustuta viimane number</translation>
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
        <translation>*** Palun sisestage summad! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Teil pole õigust seda lugeda.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>See pole fail.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>See pole ajaloofail ja seda ei õnnestunud kõrvale tõsta.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Fail on kirjutuskaitstud.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Selle kausta ei saa kirjutada.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Ketas on täis.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Faili ei õnnestunud kirjutada.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Arvutusi ei salvestata ajaloofaili %1. %2 Corvelle arvutab edasi ja proovib järgmise arvutusega uuesti.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Ajaloofaili %1 ei õnnestunud lugeda. %2 See jäeti nii, nagu see oli, ja arvutusi ei säilitata enne, kui Corvelle uuesti käivitatakse.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Määra nimetamine</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Nimi määrale %1 % (näiteks Standard või Vähendatud); tühi, kui nime pole:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Välju</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimeeri</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Sätted</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Otsi uuendusi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;bi</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Abi</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Teave</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Režiim</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Tavaline KM-i kalkulaator</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Leia KM-i määr</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Ajalugu</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Mõnda arvutust ei õnnestunud ajalukku salvestada.<byte value="xd"/>
Kas väljuda salvestamata?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Akna asukohta ning heli- ja valuutasätteid ei õnnestunud salvestada.<byte value="xd"/>
Kas väljuda salvestamata?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Kleepimiseks pole ühtegi arvu.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Pole arv: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negatiivseid arve ei saa sisestada: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Selle välja jaoks liiga pikk: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Sätete faili ei õnnestunud lugeda. See teisaldati asukohta %1 ja Corvelle alustab vaikesätetega.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Lõikelaud ei vastanud.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Hind omahinnast</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Omahind peab olema suurem kui null.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marginaal peab olema alla 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Müügihind ilma KM-ta peab olema suurem kui null.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Sisestage kaks: omahind, marginaal ja netohind, või omahind ja brutohind.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Kahjum</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Kasum</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Juurdehindlus %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marginaal %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Arvuta &amp;hind</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Arvutab hinna</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Sisestage kauba omahind</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Omahind</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Sisestage hind ilma KM-ita</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Netomüügihind</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Sisestage hind koos KM-ga</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Hind koos KM-ga</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Mar&amp;ginaal % hinnast</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Kasum % hinnast</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marginaal: kasum protsendina netomüügihinnast. Klõpsake juurdehindluse jaoks.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>&amp;Juurdehindlus % omahinnale</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Kasum % omahinnast</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Juurdehindlus: kasum protsendina omahinnast. Klõpsake marginaali jaoks.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Võta tagasi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Tee uuesti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Lõika</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Aseta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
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
        <translation>Loobu</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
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
        <translation>&amp;Kopeeri</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vali kõik</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>KM-i määr</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Sisestage määr ja vajutage Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Muuda KM-i määra</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>KM-i määr</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Režiim: leia KM-i määr</translation>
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
        <translation>standardmäär</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>eriti vähendatud</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>vahemäär</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>vähendatud</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 standardmäär</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 eriti vähendatud</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 vahemäär</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 vähendatud</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Riigi %1 KM-i standardmäär on alates %3 %2 %; teie salvestatud määr on %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Riigi %1 eriti vähendatud KM-i määr on alates %3 %2 %; teie salvestatud määr on %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Riigi %1 KM-i vahemäär on alates %3 %2 %; teie salvestatud määr on %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Riigi %1 vähendatud KM-i määr on alates %3 %2 %; teie salvestatud määr on %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>määrade kataloog puudub</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>määrade kataloog on real %1 vigane</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>tundmatu riik &apos;%1&apos;; kataloogis on %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>kataloogis pole riigi %1 määrasid kuupäeval %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>pole kuupäev: &apos;%1&apos; (AAAA-KK-PP)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates võtab kõige rohkem ühe riigi</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>kataloogis pole määrasid enne %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>riigil %1 pole kuupäeval %3 liigi &apos;%2&apos; määra; liigid siis: %4</translation>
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
       corvelle-calc [VALIKUD] rates [RIIK]

rates   RIIGI (DE) või kõigi riikide KM-i määrad sel päeval, üks real:
        riik, liik, määr ja jõustumise päev, tabeldusmärkidega eraldatud
Määra võib kirjutada ka DE:standard või DE:reduced@2020-08-15.
  --date PÄEV     määrade päev, AAAA-KK-PP (vaikimisi: täna)
  --cash SAMM     lisab sularahasumma, ümardatud SAMMUNI (0.05, 0.10, 0.50 või 1),
                  pool nullist eemale
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Makstud KM</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Maksuta/maksuga</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>KM-i määr</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>KM-i määr</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopeeri</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopeeri arv</translation>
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
        <translation>&amp;Loobu</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>Otsi uuendusi ka &amp;edaspidi</translation>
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
        <translation>Lisa KM</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Arvuta KM välja</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Uus lint</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Leia määr</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Uus lint</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Kuupäev ja kellaaeg</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Toiming</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Määr</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Maksuta</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>KM</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Koos KM-ga</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Lint %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Lint %1 kuni %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Kausta %1 ei ole olemas.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Teil pole lubatud kausta %1 kirjutada.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Kettal pole failile enam ruumi.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Süsteem annab põhjuseks: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Ühtegi printerit pole seadistatud. Kas salvestada lint hoopis PDF-ina?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Prindiserver ei vasta. Kas salvestada lint hoopis PDF-ina?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Linti ei õnnestunud printerisse %1 saata.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Lint saadeti printerisse %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Lint prinditi printeris %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Printer %1 ei võta töid vastu: linti ei prinditud.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Printer %1 on peatatud: lint ootab selle järjekorras.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Printer %1 tühistas lindi: seda ei prinditud.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Lint pole minuti pärast printeris %1 ikka veel prinditud.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Lint</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Periood: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Prinditud %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Lehekülg %1/%2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Taasta</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Teave</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Välju</translation>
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
        <translation>Leht on liiga pikk, et seda siin täielikult näidata.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Uuenduse otsimine</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Teil on uusim versioon, praegu pole ühtegi uuendust saadaval!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Kasutate versiooni %1, kuid autori veebisaidilt saab <byte value="xd"/>
alla laadida versiooni %2.<byte value="xd"/>
Kas soovite rakendust kohe uuendada?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Uuendus laaditakse asukohta %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Uuendus on alla laaditud.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Veebist ei saa andmeid alla laadida!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Saadaval on versioon %1. Seda Corvelle&apos;i koopiat uuendab teie süsteemi tarkvarahaldur.<byte value="xd"/>
Uuendused on kirjeldatud aadressil %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Saadaval on versioon %1, kuid see Corvelle&apos;i järk ei saa uuendusi paigaldada.<byte value="xd"/>
Uue versiooni saate autori veebisaidilt: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Allalaaditud uuendust ei õnnestunud kinnitada autori omaks, seega see kustutati ja jäeti käivitamata.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Lisatud KM</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Sisalduv KM</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Maksuta summa</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Kokku koos KM-ga</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, käibemaksukalkulaator: lisab summale maksu, arvutab selle summast välja või leiab arvestatud maksumäära.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Näitab seda abi ja lõpetab.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Näitab versiooni ja lõpetab.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Käivitub nähtava aknata: ikoon ootab teavitusalal (või aken tegumiribal, kui töölaual pole teavitusala). Kui Corvelle juba töötab, toob uus käivitamine selle akna esile, välja arvatud juhul, kui talle anti see valik: siis ei tee see midagi.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>ootamatu argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Avab akna Ajalugu, arvutuste lindi, põhiakna kõrval. Kui Corvelle töötab, avab uus käivitamine selle valikuga akna seal.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Kasutus: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Vigane ujukomatehe</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Ujukomajagamine nulliga</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Ujukomaületäitumine</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Vigane andmetüüp: „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Võtit %1 ei õnnestunud luua</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Andmeid „%1“ jaoks ei õnnestunud määrata</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Salvestamine…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Viga</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Hoiatus</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Teave</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>kuva ei saa avada</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle juba töötab, kuid ei vasta, seega ei saa seda uuesti käivitada.<byte value="xd"/>
Oodake hetk ja käivitage see uuesti. Kui see ikka ei vasta, lõpetage töötav Corvelle (tegumihalduris või käsuga kill) ja käivitage see uuesti.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Sulge</translation>
    </message>
</context>
</TS>
