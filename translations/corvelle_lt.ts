<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Apie autorių ir programą</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 yra nemokama programa
PVM skaičiuoklė</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Parašyta C++ kalba su Qt įrankių rinkiniu. Pastabų ir pasiūlymų laukiu toliau nurodytu adresu.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Mano svetainė:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Pasirašykite mano svečių knygoje </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Gerai</translation>
    </message>
    <message>
        <source> Rule Britannia </source>
        <translation> Rule Britannia </translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Pagaminta Anglijoje</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;PVM</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Pridėti PVM</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>PV&amp;M</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Išskirti PVM</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Išvalyti</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Išvalyti sumas</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Apskaičiuoti PVM tarifą</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Apskaičiuoti PVM tarifą</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>naudojimas: corvelle-calc [--symbol TEKSTAS] [--decimal S] [--thousands S] (add SUMA TARIFAS | remove SUMA TARIFAS | rate BRUTO PVM | price [SAVIKAINA] [--margin PROCENTAI|--markup PROCENTAI] [--net KAINA] TARIFAS | earned BRUTO SAVIKAINA TARIFAS | - | --rate TARIFAS [--column N] add|remove|price)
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
        <translation>naudojimas: corvelle-calc [PARINKTYS] add SUMA TARIFAS
            corvelle-calc [PARINKTYS] remove SUMA TARIFAS
            corvelle-calc [PARINKTYS] rate BRUTO PVM
            corvelle-calc [PARINKTYS] price SAVIKAINA --margin|--markup PROCENTAI TARIFAS
            corvelle-calc [PARINKTYS] price SAVIKAINA --net KAINA TARIFAS
            corvelle-calc [PARINKTYS] price --net KAINA --margin|--markup PROCENTAI TARIFAS
            corvelle-calc [PARINKTYS] earned BRUTO SAVIKAINA TARIFAS
            corvelle-calc [PARINKTYS] -
            corvelle-calc [PARINKTYS] --rate TARIFAS [--column N] add|remove
            corvelle-calc [PARINKTYS] --rate TARIFAS [--column N] --margin|--markup PROCENTAI price

add     prideda prie SUMOS be PVM TARIFO procentų mokestį; išveda mokestį, paskui visą sumą
remove  išskiria iš SUMOS su PVM TARIFO procentų mokestį; išveda mokestį,
        paskui sumą be PVM
rate    BRUTO sumai taikytas tarifas, kai PVM buvo sumokėtas mokestis
price   pardavimo kaina be PVM pagal SAVIKAINA ir maržą (pelnas procentais nuo
        pardavimo kainos) arba antkainį (pelnas procentais nuo savikainos), arba
        trečias dydis iš bet kurių dviejų; tada PVM TARIFAS procentų nuo jos
earned  marža ir antkainis, gaunami, kai BRUTO su PVM TARIFAS procentų yra
        pardavimo kaina to, kas kainavo SAVIKAINA
        price ir earned išveda septynias eilutes: savikainą, pardavimo kainą be
        PVM, mokestį, kainą su PVM, pelną, maržą ir antkainį
-       skaito skaičiavimus iš standartinės įvesties, po vieną eilutėje tais
        pačiais žodžiais (&quot;add 100 17.5&quot;), ir kiekvienam išveda po eilutę:
        eilutes, atskirtas tabuliacija
--rate  skaito CSV sumų stulpelį iš standartinės įvesties ir prie kiekvienos
        prideda mokestį (add) arba jį išskiria (remove); išveda kiekvieną įrašą
        su mokesčiu ir visa suma (arba suma be PVM) kaip dviem papildomais
        laukais; su price stulpelyje yra savikainos, o pridedamos šešios eilutės
        po savikainos

Skaičius yra visas argumentas: skaitmenys su ne daugiau kaip vienu dešimtainiu
skyrikliu, nebūtinu ženklu ir laipsnio rodikliu; skyriklis yra &quot;.&quot;, nebent
--decimal nurodo kitą. Visa kita atmetama. Klaidinga sąrašo eilutė savo vietoje
gauna savo klaidos eilutę; kitos išvedamos visos, o išėjimo būsena yra 1.
Rezultatai išvedami taip, kaip juos rodo Corvelle langas.

  --symbol TEKSTAS  valiutos simbolis prieš pinigų rezultatus (numatyta: nėra)
  --decimal S       skaitomų ir išvedamų skaičių dešimtainis skyriklis
                    (numatyta: &quot;.&quot;, nepaisant regiono nuostatų)
  --thousands S     rezultatų tūkstančių skyriklis; &apos;&apos; – jokio (numatyta: &quot;,&quot;,
                    jokio su --decimal , ir CSV stulpelyje)
  --margin PROCENTAI
                    kainos marža procentais nuo pardavimo kainos be PVM
  --markup PROCENTAI
                    kainos antkainis procentais nuo savikainos
  --net KAINA       kainos pardavimo kaina be PVM
  --rate TARIFAS    mokesčio tarifas CSV stulpeliui iš standartinės įvesties
  --column N        CSV stulpelis su sumomis (numatyta: 1)
  -h, --help        parodo šį tekstą
  -v, --version     parodo versiją

Išėjimo būsena: 0, kai visi skaičiavimai atlikti, 1, kai kuris nors nepavyko,
2 esant klaidingai komandų eilutei ar skaičiui.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>ne skaičius: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Įveskite sumas! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>eilutė ilgesnė nei %1 baitai</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>%1 eilutė: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>ne skaičiavimas: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>neuždarytos kabutės</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>nėra %1 stulpelio</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: dešimtainis ir tūkstančių skyrikliai abu yra &apos;%1&apos;; nurodykite kitą su --thousands arba &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nežinomas parametras &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>parametrui &apos;%1&apos; reikia reikšmės</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>dešimtainis skyriklis turi būti vienas spausdinamas simbolis, kuris nėra skaitmuo, ženklas, raidė, jungiamasis ženklas ar tarpas: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>tūkstančių skyriklis turi būti vienas spausdinamas simbolis, kuris nėra skaitmuo, ženklas, raidė ar jungiamasis ženklas, arba &apos;&apos;, jei jo nėra: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>stulpelis turi būti sveikasis skaičius nuo 1 iki %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column naudojamas su --rate, CSV sąrašui</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nenurodytas skaičiavimas</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>nežinomas skaičiavimas &apos;%1&apos;: add, remove, rate, price arba earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 reikia dviejų skaičių</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- skaito skaičiavimus iš standartinės įvesties ir daugiau žodžių nepriima</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate po parametrų priima vieną žodį: add, remove arba price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>įrašas ilgesnis nei %1 baitai</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price priima du iš šių: savikaina, --margin arba --markup ir --net, tada tarifą</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned priima tris skaičius: kainą su PVM, savikainą ir tarifą</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup ir --net naudojami su price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Savikaina turi būti didesnė už nulį.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža turi būti mažesnė nei 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Pardavimo kaina be PVM turi būti didesnė už nulį.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>grynųjų apvalinimo žingsnis turi būti 0.05, 0.10, 0.50 arba 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>G&amp;rynųjų apvalinimas</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Išjungta</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, kaip šalyje %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Šalies tarifai</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rūšis</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarifas</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tarifai</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Šalies tarifai tą dieną pagal rūšį.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Pakeisti įrašytus tarifus</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Įrašo šiuos tarifus su pavadinimais vietoje įrašytų tarifų.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>Pridėti prie &amp;įrašytų tarifų</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Įrašo šiuos tarifus su pavadinimais šalia įrašytų tarifų.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Šalis:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Tarifų katalogo perskaityti nepavyksta, todėl šalių tarifų parodyti negalima. Kita Corvelle dalis veikia kaip anksčiau.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Tarifai iš %1 (%2), %3 duomenimis.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Kataloge nėra šalies %1 tarifų šiai datai.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Įrašyti tarifai: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Įrašyti tarifai: %1. Neįrašyta: %2, nes laikoma ne daugiau kaip %3 tarifų.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - svaras</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - doleris</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - euras</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - frankas</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - jena</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - bolivaras</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Garsas įjungtas</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Saugoti istoriją</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>PVM &amp;tarifai</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Įrašyti &amp;dabartinį tarifą</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>Pa&amp;šalinti dabartinį tarifą</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>Pa&amp;vadinti dabartinį tarifą...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Ša&amp;lies tarifai...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Atnaujinti įrašytus tarifus &amp;iš katalogo</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Be PVM</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Čia įveskite sumą</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Čia įveskite sumokėtą PVM</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Suma su PVM</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Šias programas rašau laisvalaikiu, savo malonumui. Esu savamokslis ir nuolat mokausi iš interneto, knygų ir žurnalų.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Sumą įveskite pele skaičių mygtukais arba klaviatūra. Spustelėkite mygtuką Plius PVM, kad pridėtumėte PVM prie sumos be PVM, arba mygtuką Minus PVM, kad išskirtumėte PVM iš visos sumos. Mygtukas Išvalyti ištrina sumas.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Tarifą galima bet kada pakeisti ir įrašyti. Lango padėtį taip pat galima įrašyti bet kada. Pasirenkamą garsą galima įjungti ir išjungti.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Šiuo metu galite rinktis svarus, dolerius, eurus, frankus, jenas arba bolivarus. Praneškite, jei norite, kad įtraukčiau jūsų šalį.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Galima įvesti ne daugiau kaip 10 ženklų, įskaitant dešimtainį kablelį.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nauja šioje versijoje naudotojų prašymu: nuo %1 versijos galite sužinoti PVM tarifą, kai žinote visą pirkinio kainą su mokesčiu. Tiesiog įveskite visą sumokėtą sumą ir sumokėtą mokestį, ir programa parodys PVM tarifą.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>CORVELLE NAUDOJIMO INSTRUKCIJA</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Grįžti į programą</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Kiekvienas skaičiavimas saugomas istorijoje. Ctrl+H atveria langą Istorija – laikotarpio skaičiavimų juostą su sumomis pagal tarifus; pažymėkite eilutes, kad sudėtumėte tik jas, o Enter grąžina skaičiavimą į skaičiuotuvą. Nauja juosta pradeda naują paketą. Juostą galima kopijuoti, eksportuoti į CSV, spausdinti ar įrašyti kaip PDF. Saugoti istoriją meniu Nuostatos išjungia saugojimą.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Įrašyti dabartinį tarifą meniu Nuostatos išsaugo rodomą tarifą: saugoma iki devynių tarifų, o Ctrl+1–Ctrl+9 juos parenka. Pavadinti dabartinį tarifą suteikia išsaugotam tarifui pavadinimą, pavyzdžiui, Standartinis ar Lengvatinis, kurį rodo meniu ir juostos sumos. Pašalinti dabartinį tarifą išima jį iš sąrašo.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V įklijuoja sumą ar tarifą į jo lauką, perskaitytą taip, kaip perskaitytumėte jūs: gali būti valiutos simbolis, tūkstančių grupavimas ar ženklas %. Tekstas, kuris nėra skaičius, atmetamas pranešimu, o laukas lieka koks buvo. Ctrl+C nukopijuoja rezultatą.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Istorija</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Eksportuoti į CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Išvalyti...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Rasti tarifą: %2, sumokėtas PVM %3, tarifas %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Istorijos eksportas</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV failai (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Istorijos nepavyko įrašyti į %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Išvalyti visą istoriją?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Išskirti PVM: %2 pagal %3 %, PVM %4, be PVM %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Pridėti PVM: %2 pagal %3 %, PVM %4, iš viso %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ši savaitė</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Šis mėnuo</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Šis ketvirtis</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Šie metai</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Nuo paskutinės naujos juostos</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Nuo datos iki datos</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Laikotarpis:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nuo</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Iki</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Skaičiavimai</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Sumos</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarifas</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Skaičiavimai</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Be PVM</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PVM</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>PVM nuo visos sumos be PVM</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Su PVM</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Su &amp;sumomis</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>S&amp;pausdinti...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Įrašyti kaip P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nauja juosta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Pasirinktų skaičiavimų sumos</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Laikotarpio sumos</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>PVM sudeda skaičiavimų mokestį taip, kaip jis buvo parodytas; PVM nuo visos sumos be PVM yra kiekvieno tarifo visa suma be PVM, apmokestinta vieną kartą ir suapvalinta vieną kartą.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, pasirinkti skaičiavimai</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle juosta</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Spausdinti juostą</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Įrašyti juostą kaip PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF failai (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Juostos nepavyko įrašyti į %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Pasirinktų skaičiavimų sumos be tarifo radimo eilučių (%1): rastas tarifas pinigų neprideda.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Laikotarpio sumos be tarifo radimo eilučių (%1): rastas tarifas pinigų neprideda.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Visi tarifai</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Kokio CSV failo?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Šio kompiuterio skaičiuoklei</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Paprastas, scenarijams</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laikas</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Tarifo pavadinimas</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Sumokėtas PVM</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Istorijos failo nepavyko perskaityti. Jis perkeltas į %1, o istorija pradedama tuščia.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Istorijos failo nepavyko perskaityti visiškai. Jis nepakeistas perkeltas į %1, o istorija išlaiko eilutes, kurias pavyko perskaityti. Neperskaitytos eilutės: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Penki</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Septyni</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Aštuoni</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Devyni</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Vienas</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dešimtainis kablelis</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trys</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Keturi</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Šeši</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulis</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Taisyti</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Ištrinti paskutinį skaitmenį</translation>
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
        <translation>*** Įveskite sumas! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Neturite teisės jo skaityti.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Tai ne failas.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Tai ne istorijos failas, ir jo nepavyko perkelti į šalį.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Failas tik skaitomas.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Į jo aplanką negalima rašyti.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Diskas pilnas.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Failo nepavyko įrašyti.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Skaičiavimai neįrašomi į istorijos failą %1. %2 Corvelle skaičiuoja toliau ir bandys dar kartą su kitu skaičiavimu.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Istorijos failo %1 nepavyko perskaityti. %2 Jis paliktas toks, koks buvo, ir skaičiavimai nesaugomi, kol Corvelle nebus paleista iš naujo.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Pavadinti tarifą</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Tarifo %1 % pavadinimas (pavyzdžiui, Standartinis arba Lengvatinis); tuščia, jei be pavadinimo:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Baigti</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>&amp;Sumažinti</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Nuostatos</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Ieškoti naujinimų</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Žinynas</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Žinynas</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Apie</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Veiksena</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>Į&amp;prasta PVM skaičiuoklė</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Rasti PVM tarifą</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Istorija</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Kai kurių skaičiavimų nepavyko įrašyti į istoriją.<byte value="xd"/>
Baigti jų neįrašius?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Lango padėties, garso ir valiutos nuostatų nepavyko įrašyti.<byte value="xd"/>
Baigti jų neįrašius?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Nėra skaičiaus, kurį būtų galima įklijuoti.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Ne skaičius: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Neigiamų skaičių įvesti negalima: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Per ilgas šiam laukui: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Nuostatų failo nepavyko perskaityti. Jis perkeltas į %1, o Corvelle pradeda su numatytosiomis nuostatomis.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Iškarpinė neatsakė.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Kaina iš savikainos</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Savikaina turi būti didesnė už nulį.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža turi būti mažesnė nei 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Pardavimo kaina be PVM turi būti didesnė už nulį.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Įveskite du iš savikainos, maržos ir kainos be PVM, arba savikainą ir kainą su PVM.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Nuostolis</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Pelnas</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Antkainis %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marža %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Apskaičiuoti &amp;kainą</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Apskaičiuoja kainą</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Įveskite prekės savikainą</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Savikaina</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Įveskite kainą be PVM</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Pardavimo kaina be PVM</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Įveskite kainą su PVM</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Kaina su PVM</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Ma&amp;rža % nuo kainos</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Pelnas % nuo kainos</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marža: pelnas procentais nuo pardavimo kainos be PVM. Spustelėkite antkainiui.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>An&amp;tkainis % savikainai</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Pelnas % nuo savikainos</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Antkainis: pelnas procentais nuo savikainos. Spustelėkite maržai.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Be PVM</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PVM</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Su PVM</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atšaukti</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Grąžinti</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>I&amp;škirpti</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Į&amp;dėti</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Šalinti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopijuoti</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Žymėti viską</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>PVM tarifas</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Įveskite tarifą ir spauskite Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Keisti PVM tarifą</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>PVM tarifas</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Veiksena: rasti PVM tarifą</translation>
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
        <translation>standartinis</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>ypač lengvatinis</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>tarpinis</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>lengvatinis</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 standartinis</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 ypač lengvatinis</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 tarpinis</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 lengvatinis</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Šalies %1 standartinis PVM tarifas nuo %3 yra %2 %; jūsų įrašytas tarifas yra %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Šalies %1 ypač lengvatinis PVM tarifas nuo %3 yra %2 %; jūsų įrašytas tarifas yra %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Šalies %1 tarpinis PVM tarifas nuo %3 yra %2 %; jūsų įrašytas tarifas yra %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Šalies %1 lengvatinis PVM tarifas nuo %3 yra %2 %; jūsų įrašytas tarifas yra %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>tarifų katalogo nėra</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>tarifų katalogas sugadintas %1 eilutėje</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>nežinoma šalis &apos;%1&apos;; kataloge yra %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>kataloge nėra šalies %1 tarifų %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>ne data: &apos;%1&apos; (MMMM-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates priima ne daugiau kaip vieną šalį</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>kataloge nėra tarifų iki %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 neturi rūšies &apos;%2&apos; tarifo %3; jos rūšys tada: %4</translation>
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
       corvelle-calc [PARINKTYS] rates [ŠALIS]

rates   ŠALIES (DE) arba visų šalių PVM tarifai tą dieną, po vieną eilutėje:
        šalis, rūšis, tarifas ir įsigaliojimo diena, atskirti tabuliacijomis
Tarifą galima užrašyti ir DE:standard arba DE:reduced@2020-08-15.
  --date DIENA    tarifų diena, MMMM-MM-DD (numatyta: šiandien)
  --cash ŽINGSNIS prideda grynųjų sumą, suapvalintą iki ŽINGSNIO (0.05, 0.10, 0.50 arba 1),
                  pusę tolyn nuo nulio
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>PVM</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Sumokėtas PVM</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Be PVM/su PVM</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>PVM tarifas</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>PVM tarifas</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopijuoti</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopijuoti skaičių</translation>
    </message>
</context>
<context>
    <name>TInfoCaption</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Gerai</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Atsisakyti</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Tikrinti naujinimus ir ateityje</translation>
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
        <translation>Pridėti PVM</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Išskirti PVM</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nauja juosta</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Rasti tarifą</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nauja juosta</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data ir laikas</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Veiksmas</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarifas</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Be PVM</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PVM</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Su PVM</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Juosta %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Juosta %1–%2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Aplanko %1 nėra.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Jums neleidžiama rašyti į aplanką %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Diske nebeliko vietos failui.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Sistema nurodo šią priežastį: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nenustatytas joks spausdintuvas. Įrašyti juostą kaip PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Spausdinimo serveris neatsako. Įrašyti juostą kaip PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Juostos nepavyko nusiųsti į spausdintuvą %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Juosta nusiųsta į spausdintuvą %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Juosta išspausdinta spausdintuvu %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Spausdintuvas %1 nepriima užduočių: juosta neišspausdinta.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Spausdintuvas %1 sustabdytas: juosta laukia jo eilėje.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Spausdintuvas %1 atšaukė juostą: ji neišspausdinta.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Juosta po minutės vis dar neišspausdinta spausdintuvu %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Juosta</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Laikotarpis: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Išspausdinta %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1 puslapis iš %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Atkurti</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Apie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Baigti</translation>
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
        <translation>Puslapis per ilgas, kad būtų čia parodytas visas.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Ieškoma naujinimo</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Turite naujausią versiją, šiuo metu naujinimų nėra!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Naudojate %1 versiją, bet autoriaus svetainėje galima <byte value="xd"/>
atsisiųsti %2 versiją.<byte value="xd"/>
Ar norite atnaujinti programą dabar?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Naujinimas bus atsiųstas į %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Naujinimas atsiųstas.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Nepavyksta atsiųsti duomenų iš interneto!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Yra %1 versija. Šią Corvelle kopiją atnaujina jūsų sistemos programinės įrangos tvarkyklė.<byte value="xd"/>
Naujovės aprašytos adresu %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Yra %1 versija, bet šis Corvelle darinys negali įdiegti naujinimų.<byte value="xd"/>
Naują versiją rasite autoriaus svetainėje: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Nepavyko patvirtinti, kad atsiųstas naujinimas yra autoriaus, todėl jis ištrintas ir nepaleistas.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Pridėtas PVM</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Įskaičiuotas PVM</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Be PVM</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Iš viso su PVM</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, PVM skaičiuoklė: prideda mokestį prie sumos, išskiria jį iš sumos arba randa taikytą tarifą.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Parodo šį žinyną ir baigia darbą.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Parodo versiją ir baigia darbą.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Paleidžiama be matomo lango: piktograma laukia pranešimų srityje (arba langas užduočių juostoje, kai darbalaukis neturi pranešimų srities). Kol Corvelle veikia, naujas paleidimas iškelia jos langą į priekį, nebent gavo šią parinktį: tada nieko nedaro.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>netikėtas argumentas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Atveria langą Istorija, skaičiavimų juostą, šalia pagrindinio lango. Kol Corvelle veikia, naujas paleidimas su šia parinktimi jį ten atveria.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Naudojimas: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Netinkama slankiojo kablelio operacija</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Slankiojo kablelio dalyba iš nulio</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Slankiojo kablelio perpildymas</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Netinkamas duomenų tipas „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nepavyko sukurti rakto %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nepavyko nustatyti duomenų „%1“</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Įrašoma…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Klaida</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Įspėjimas</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacija</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>nepavyksta atverti ekrano</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle jau veikia, bet neatsako, todėl jos negalima paleisti dar kartą.<byte value="xd"/>
Palaukite šiek tiek ir paleiskite ją dar kartą. Jei ji vis tiek neatsako, užbaikite veikiančią Corvelle (užduočių tvarkytuvėje arba komanda kill) ir paleiskite ją dar kartą.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Užverti</translation>
    </message>
</context>
</TS>
