<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>O avtorju in programu</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 je brezplačen program
Kalkulator DDV</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Napisano v C++ z zbirko orodij Qt. Pripombe in predlogi so dobrodošli na spodnjem naslovu.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Moja spletna stran:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Vpišite se v mojo knjigo gostov </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;V redu</translation>
    </message>
    <message>
        <source> Rule Britannia </source>
        <translation> Rule Britannia </translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Izdelano v Angliji</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;DDV</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Prištej DDV</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>DD&amp;V</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Izloči DDV</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>Po&amp;čisti</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Počisti zneske</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Izračunaj &amp;stopnjo DDV</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Izračunaj stopnjo DDV</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>uporaba: corvelle-calc [--symbol BESEDILO] [--decimal Z] [--thousands Z] (add ZNESEK STOPNJA | remove ZNESEK STOPNJA | rate BRUTO DDV | price [NABAVNA] [--margin ODSTOTEK|--markup ODSTOTEK] [--net CENA] STOPNJA | earned BRUTO NABAVNA STOPNJA | - | --rate STOPNJA [--column N] add|remove|price)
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
        <translation>uporaba: corvelle-calc [MOŽNOSTI] add ZNESEK STOPNJA
         corvelle-calc [MOŽNOSTI] remove ZNESEK STOPNJA
         corvelle-calc [MOŽNOSTI] rate BRUTO DDV
         corvelle-calc [MOŽNOSTI] price NABAVNA --margin|--markup ODSTOTEK STOPNJA
         corvelle-calc [MOŽNOSTI] price NABAVNA --net CENA STOPNJA
         corvelle-calc [MOŽNOSTI] price --net CENA --margin|--markup ODSTOTEK STOPNJA
         corvelle-calc [MOŽNOSTI] earned BRUTO NABAVNA STOPNJA
         corvelle-calc [MOŽNOSTI] -
         corvelle-calc [MOŽNOSTI] --rate STOPNJA [--column N] add|remove
         corvelle-calc [MOŽNOSTI] --rate STOPNJA [--column N] --margin|--markup ODSTOTEK price

add     neto ZNESKU prišteje davek po STOPNJI odstotkov; izpiše davek, nato skupaj
remove  iz bruto ZNESKA izloči davek po STOPNJI odstotkov; izpiše davek,
        nato neto znesek
rate    stopnja, zaračunana na BRUTO, ko je bil DDV plačani davek
price   prodajna cena brez DDV iz NABAVNA (nabavne cene) in marže (dobiček v
        odstotkih prodajne cene) ali pribitka (dobiček v odstotkih nabavne
        cene), ali tretje iz poljubnih dveh; nato DDV po STOPNJA odstotkih nanjo
earned  marža in pribitek, dosežena, ko je BRUTO z DDV po STOPNJA odstotkih
        prodajna cena blaga z nabavno ceno NABAVNA
        price in earned izpišeta sedem vrstic: nabavno ceno, prodajno ceno brez
        DDV, davek, ceno z DDV, dobiček, maržo in pribitek
-       bere izračune s standardnega vhoda, enega na vrstico z enakimi besedami
        (&quot;add 100 17.5&quot;), in za vsakega izpiše eno vrstico: vrstice,
        ločene s tabulatorjem
--rate  bere stolpec zneskov CSV s standardnega vhoda in vsakemu prišteje
        davek (add) ali ga izloči (remove); izpiše vsak zapis z davkom in
        skupnim (ali neto) zneskom, dodanima kot dve novi polji; s price stolpec
        vsebuje nabavne cene, dodanih pa je šest vrstic za nabavno ceno

Število je ves argument: števke z največ enim decimalnim ločilom, neobveznim
predznakom in eksponentom; ločilo je &quot;.&quot;, razen če --decimal poda drugega.
Vse drugo se zavrne. Napačna vrstica seznama dobi na svojem mestu lastno
vrstico z napako; ostale se izpišejo vse, izhodno stanje pa je 1. Rezultati
se izpišejo tako, kot jih kaže okno programa Corvelle.

  --symbol BESEDILO  simbol valute pred denarnimi rezultati (privzeto: brez)
  --decimal Z        decimalno ločilo prebranih in izpisanih števil (privzeto:
                     &quot;.&quot;, ne glede na področne nastavitve)
  --thousands Z      ločilo tisočic v rezultatih; &apos;&apos; za brez (privzeto: &quot;,&quot;,
                     brez pri --decimal , in v stolpcu CSV)
  --margin ODSTOTEK  marža cene, v odstotkih prodajne cene brez DDV
  --markup ODSTOTEK  pribitek cene, v odstotkih nabavne cene
  --net CENA         prodajna cena brez DDV
  --rate STOPNJA     davčna stopnja za stolpec CSV s standardnega vhoda
  --column N         stolpec CSV z zneski (privzeto: 1)
  -h, --help         prikaže to besedilo
  -v, --version      prikaže različico

Izhodno stanje: 0, ko so vsi izračuni opravljeni, 1, ko kateri ni uspel,
2 ob napačni ukazni vrstici ali številu.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>ni število: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Vnesite zneske! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>vrstica daljša od %1 bajtov</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>vrstica %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>ni izračun: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>nezaprt narekovaj</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>ni stolpca %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: decimalno ločilo in ločilo tisočic sta oba &apos;%1&apos;; za --thousands podajte drugega ali &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznana možnost &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>možnost &apos;%1&apos; potrebuje vrednost</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>decimalno ločilo mora biti en natisljiv znak, ki ni števka, predznak, črka, kombinirajoči znak ali presledek: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>ločilo tisočic mora biti en natisljiv znak, ki ni števka, predznak, črka ali kombinirajoči znak, ali &apos;&apos; za nobeno: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>stolpec mora biti celo število od 1 do %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column gre skupaj z --rate, za seznam CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>ni podanega izračuna</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>neznan izračun &apos;%1&apos;: add, remove, rate, price ali earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 potrebuje dve števili</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- bere izračune s standardnega vhoda in ne sprejme nadaljnjih besed</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate za možnostmi sprejme eno besedo: add, remove ali price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>zapis daljši od %1 bajtov</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price sprejme dve od nabavne cene, --margin ali --markup in --net, nato stopnjo</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned sprejme tri števila: ceno z DDV, nabavno ceno in stopnjo</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup in --net sodijo k price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Nabavna cena mora biti večja od nič.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža mora biti manjša od 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Prodajna cena brez DDV mora biti večja od nič.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>korak zaokroževanja gotovine mora biti 0.05, 0.10, 0.50 ali 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Zaokroževanje &amp;gotovine</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Izklopljeno</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, kot v državi %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Stopnje države</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stopnja</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Stopnje</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Stopnje države na dan, po vrsti.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Zamenjaj shranjene stopnje</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Shrani te stopnje z njihovimi imeni namesto shranjenih stopenj.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>Dodaj &amp;shranjenim stopnjam</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Shrani te stopnje z njihovimi imeni poleg shranjenih stopenj.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Država:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>D&amp;atum:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Kataloga stopenj ni mogoče prebrati, zato stopenj nobene države ni mogoče prikazati. Preostali Corvelle deluje kot prej.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Stopnje iz %1 (%2), stanje na %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Katalog nima stopenj za %1 na ta dan.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Shranjene stopnje: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Shranjene stopnje: %1. Neshranjeno: %2, ker se hrani največ %3 stopenj.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - funt</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - dolar</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - evro</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - frank</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - jen</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - bolivar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Zvok vklopljen</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Hrani zgodovino</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Stopnje DDV</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Shrani &amp;trenutno stopnjo</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Odstrani trenutno stopnjo</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Poimenuj trenutno stopnjo...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Stop&amp;nje države...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Posodobi shranjene stopnje iz &amp;kataloga</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Osnova</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Sem vnesite znesek</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Sem vnesite plačani DDV</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Znesek z DDV</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Te aplikacije pišem v prostem času za hobi. Sem samouk in se ves čas učim z interneta, iz knjig in revij.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Znesek vnesite z miško na številskih gumbih ali s tipkovnico. Kliknite gumb Plus DDV, da osnovi prištejete DDV, ali gumb Minus DDV, da DDV izločite iz skupnega zneska. Gumb Počisti izbriše zneske.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Stopnjo lahko kadar koli spremenite in shranite. Tudi položaj okna lahko shranite kadar koli. Neobvezni zvok lahko vklopite in izklopite.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Trenutno lahko izbirate med funti, dolarji, evri, franki, jeni ali bolivarji. Sporočite mi, če želite, da dodam tudi vašo državo.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Vnesete lahko največ 10 znakov, vključno z decimalno vejico.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Novo v tej različici, na željo uporabnikov: od različice %1 lahko ugotovite stopnjo DDV, ko poznate skupno nakupno ceno z davkom. Preprosto vnesite skupni plačani znesek in plačani davek, program pa vam pokaže stopnjo DDV.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>NAVODILA ZA UPORABO CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Nazaj v program</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Vsak izračun se hrani v zgodovini. Ctrl+H odpre okno Zgodovina, trak izračunov obdobja s seštevki po stopnjah; izberite vrstice, da seštejete le te, Enter pa vrne izračun v kalkulator. Nov trak začne novo serijo. Trak lahko kopirate, izvozite v CSV, natisnete ali shranite kot PDF. Hrani zgodovino v meniju Nastavitve izklopi hranjenje.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Shrani trenutno stopnjo v meniju Nastavitve shrani prikazano stopnjo: hrani se do devet stopenj, Ctrl+1 do Ctrl+9 pa jih izberejo. Poimenuj trenutno stopnjo da shranjeni stopnji ime, na primer Splošna ali Znižana, ki ga pokažeta meni in seštevki traku. Odstrani trenutno stopnjo jo odstrani s seznama.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V prilepi znesek ali stopnjo v njeno polje, prebrano tako, kot bi jo prebrali vi: zraven je lahko simbol valute, združevanje tisočic ali znak %. Besedilo, ki ni število, je zavrnjeno s sporočilom in polje ostane, kakršno je bilo. Ctrl+C kopira rezultat.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Izvozi v CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Počisti...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Poišči stopnjo: %2 s plačanim DDV %3, stopnja %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Izvoz zgodovine</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Datoteke CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Zgodovine ni bilo mogoče zapisati v %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Počistim vso zgodovino?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Izloči DDV: %2 po %3 %, DDV %4, osnova %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Prištej DDV: %2 po %3 %, DDV %4, skupaj %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ta teden</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ta mesec</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>To četrtletje</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>To leto</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vse</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Od zadnjega novega traku</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Od datuma do datuma</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Obdobje:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Od</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Izračuni</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Seštevki</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stopnja</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Izračuni</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnova</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>DDV</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>DDV od skupne osnove</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Z DDV</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>S &amp;seštevki</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Natisni...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Shrani kot P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>Nov t&amp;rak</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Seštevki izbranih izračunov</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Seštevki obdobja</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>DDV sešteje davek izračunov, kot je bil prikazan; DDV od skupne osnove je skupna osnova vsake stopnje, obdavčena enkrat in zaokrožena enkrat.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, izbrani izračuni</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Trak Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Natisni trak</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Shrani trak kot PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Datoteke PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Traku ni bilo mogoče zapisati v %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Seštevki izbranih izračunov brez vrstic iskanja stopnje (%1): najdena stopnja ne doda denarja.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Seštevki obdobja brez vrstic iskanja stopnje (%1): najdena stopnja ne doda denarja.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Vse stopnje</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Kakšno datoteko CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Za preglednico tega računalnika</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Preprosta, za skripte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Ime stopnje</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Plačani DDV</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Datoteke z zgodovino ni bilo mogoče prebrati. Premaknjena je bila v %1, zgodovina pa se začne prazna.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Datoteke z zgodovino ni bilo mogoče prebrati v celoti. Nespremenjena je bila premaknjena v %1, zgodovina pa obdrži vrstice, ki jih je bilo mogoče prebrati. Neprebrane vrstice: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Pet</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sedem</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osem</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Devet</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Ena</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Decimalna vejica</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dve</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Štiri</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Šest</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nič</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Popravi</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Izbriši zadnjo števko</translation>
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
        <translation>*** Vnesite zneske! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Nimate dovoljenja za branje.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ni datoteka.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Ni datoteka zgodovine in je ni bilo mogoče premakniti na stran.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Datoteka je samo za branje.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>V njeno mapo ni mogoče pisati.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je poln.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Datoteke ni bilo mogoče zapisati.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Izračuni se ne shranjujejo v datoteko zgodovine %1. %2 Corvelle računa naprej in poskusi znova ob naslednjem izračunu.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Datoteke zgodovine %1 ni bilo mogoče prebrati. %2 Ostala je takšna, kot je, in izračuni se ne hranijo, dokler se Corvelle znova ne zažene.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Poimenuj stopnjo</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Ime za stopnjo %1 % (na primer Splošna ali Znižana); prazno za nobeno:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izhod</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Po&amp;manjšaj</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Nas&amp;tavitve</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Poišči posodobitve</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoč</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoč</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Način</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Običajni kalkulator DDV</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Poišči stopnjo DDV</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Zgodovina</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Nekaterih izračunov ni bilo mogoče shraniti v zgodovino.<byte value="xd"/>
Želite končati brez shranjevanja?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Položaja okna ter nastavitev zvoka in valute ni bilo mogoče shraniti.<byte value="xd"/>
Želite končati brez shranjevanja?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Ni števila za lepljenje.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Ni število: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negativnih števil ni mogoče vnesti: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Predolgo za to polje: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Datoteke z nastavitvami ni bilo mogoče prebrati. Premaknjena je bila v %1, Corvelle pa se zažene s privzetimi nastavitvami.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Odložišče se ni odzvalo.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Cena iz stroška</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Nabavna cena mora biti večja od nič.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža mora biti manjša od 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Prodajna cena brez DDV mora biti večja od nič.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Vnesite dve od vrednosti strošek, marža in neto cena ali strošek in bruto ceno.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Izguba</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Dobiček</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Pribitek %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marža %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Izračunaj &amp;ceno</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Izračuna ceno</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Vnesite nabavno ceno</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Strošek</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Vnesite ceno brez DDV</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Neto prodajna cena</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Vnesite ceno z DDV</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Cena z DDV</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Marža % &amp;od cene</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Dobiček v % od cene</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marža: dobiček kot odstotek neto prodajne cene. Kliknite za pribitek.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>P&amp;ribitek % na strošek</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Dobiček v % od stroška</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Pribitek: dobiček kot odstotek stroška. Kliknite za maržo.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>DDV</translation>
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
        <translation>&amp;Razveljavi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Uveljavi</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Izreži</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Prilepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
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
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izberi vse</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Stopnja DDV</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Vnesite stopnjo in pritisnite Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Spremeni stopnjo DDV</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Stopnja DDV</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Način: poišči stopnjo DDV</translation>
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
        <translation>splošna</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>super znižana</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>vmesna</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>znižana</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 splošna</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 super znižana</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 vmesna</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 znižana</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Splošna stopnja DDV v državi %1 je od %3 %2 %; vaša shranjena stopnja je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Super znižana stopnja DDV v državi %1 je od %3 %2 %; vaša shranjena stopnja je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Vmesna stopnja DDV v državi %1 je od %3 %2 %; vaša shranjena stopnja je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Znižana stopnja DDV v državi %1 je od %3 %2 %; vaša shranjena stopnja je %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>katalog stopenj manjka</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>katalog stopenj je poškodovan v vrstici %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>neznana država &apos;%1&apos;; katalog ima %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>katalog nima stopenj za %1 na dan %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>ni datum: &apos;%1&apos; (LLLL-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates sprejme največ eno državo</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>katalog nima stopenj pred %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 nima stopnje vrste &apos;%2&apos; na dan %3; njene vrste tedaj: %4</translation>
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
       corvelle-calc [MOŽNOSTI] rates [DRŽAVA]

rates   stopnje DDV DRŽAVE (DE) ali vseh držav na dan, ena v vrstici:
        država, vrsta, stopnja in dan uveljavitve, ločeni s tabulatorji
Stopnjo lahko zapišete tudi kot DE:standard ali DE:reduced@2020-08-15.
  --date DAN      dan stopenj, LLLL-MM-DD (privzeto: danes)
  --cash KORAK    doda znesek v gotovini, zaokrožen na KORAK (0.05, 0.10, 0.50 ali 1),
                  polovico stran od nič
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>DDV</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Plačani DDV</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Osnova/skupaj</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Stopnja DDV</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Stopnja DDV</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopiraj število</translation>
    </message>
</context>
<context>
    <name>TInfoCaption</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;V redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Prekliči</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Išči posodobitve tudi v prihodnje</translation>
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
        <translation>Prištej DDV</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Izloči DDV</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nov trak</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Poišči stopnjo</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nov trak</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum in čas</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Dejanje</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Znesek</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stopnja</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnova</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>DDV</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Z DDV</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Trak %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Trak %1 do %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mapa %1 ne obstaja.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>V mapo %1 nimate pravice pisati.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Na disku ni več prostora za datoteko.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Sistem navaja ta razlog: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Noben tiskalnik ni nastavljen. Želite trak raje shraniti kot PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Tiskalniški strežnik se ne odziva. Želite trak raje shraniti kot PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Traku ni bilo mogoče poslati na tiskalnik %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Trak je bil poslan na tiskalnik %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Trak je bil natisnjen na %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Tiskalnik %1 ne sprejema poslov: trak ni bil natisnjen.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Tiskalnik %1 je ustavljen: trak čaka v njegovi vrsti.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Tiskalnik %1 je preklical trak: ni bil natisnjen.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Trak po minuti še vedno ni natisnjen na %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Trak</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Obdobje: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Natisnjeno %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Stran %1 od %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Obnovi</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izhod</translation>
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
        <translation>Stran je predolga, da bi jo tukaj prikazali v celoti.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Iskanje posodobitve</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Imate najnovejšo različico, trenutno ni na voljo nobene posodobitve!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Uporabljate različico %1, na avtorjevi spletni strani pa je za <byte value="xd"/>
prenos na voljo različica %2.<byte value="xd"/>
Želite aplikacijo posodobiti zdaj?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Posodobitev bo prenesena v %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Posodobitev je prenesena.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Podatkov ni mogoče prenesti s spleta!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Na voljo je različica %1. To kopijo programa Corvelle posodablja upravitelj programja vašega sistema.<byte value="xd"/>
Novosti so opisane na %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Na voljo je različica %1, vendar ta izdaja programa Corvelle ne more nameščati posodobitev.<byte value="xd"/>
Novo različico dobite na avtorjevi spletni strani: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Ni bilo mogoče potrditi, da je prenesena posodobitev avtorjeva, zato je bila izbrisana in ni bila zagnana.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Prištet DDV</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Vsebovani DDV</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Osnova</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Skupaj z DDV</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, kalkulator DDV: znesku prišteje davek, ga iz zneska izloči ali poišče zaračunano stopnjo.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Prikaže to pomoč in konča.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Prikaže različico in konča.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Zažene se brez prikazanega okna: ikona čaka v obvestilnem področju (ali okno v opravilni vrstici, kjer namizje obvestilnega področja nima). Medtem ko Corvelle teče, nov zagon prikliče njegovo okno v ospredje, razen če je dobil to možnost: takrat ne naredi nič.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nepričakovan argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Odpre okno Zgodovina, trak izračunov, poleg glavnega okna. Medtem ko Corvelle teče, ga nov zagon s to možnostjo odpre tam.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Uporaba: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neveljavna operacija s plavajočo vejico</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Deljenje z nič s plavajočo vejico</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Prekoračitev s plavajočo vejico</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neveljavna vrsta podatkov za »%1«</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Ključa %1 ni bilo mogoče ustvariti</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Podatkov za »%1« ni bilo mogoče nastaviti</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Shranjevanje…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Napaka</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Opozorilo</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacije</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>zaslona ni mogoče odpreti</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle že teče, vendar se ne odziva, zato ga ni mogoče znova zagnati.<byte value="xd"/>
Počakajte trenutek in ga znova zaženite. Če se še vedno ne odziva, končajte delujoči Corvelle (v upravitelju opravil ali z ukazom kill) in ga znova zaženite.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Zapri</translation>
    </message>
</context>
</TS>
