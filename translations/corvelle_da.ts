<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Om forfatteren og programmet</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 er freeware
En momsberegner</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Skrevet i C++ med Qt-værktøjssættet. Kommentarer og forslag modtages gerne på adressen nedenfor.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Min hjemmeside:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Skriv gerne i min gæstebog </translation>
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
        <translation>Fremstillet i England</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;Moms</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Læg momsen til</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>M&amp;oms</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Træk momsen fra</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Ryd</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Ryd beløbene</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Beregn momssatsen</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Beregn momssatsen</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>brug: corvelle-calc [--symbol TEKST] [--decimal T] [--thousands T] (add BELØB SATS | remove BELØB SATS | rate BRUTTO MOMS | price [KOSTPRIS] [--margin PROCENT|--markup PROCENT] [--net PRIS] SATS | earned BRUTTO KOSTPRIS SATS | - | --rate SATS [--column N] add|remove|price)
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
        <translation>brug: corvelle-calc [TILVALG] add BELØB SATS
      corvelle-calc [TILVALG] remove BELØB SATS
      corvelle-calc [TILVALG] rate BRUTTO MOMS
      corvelle-calc [TILVALG] price KOSTPRIS --margin|--markup PROCENT SATS
      corvelle-calc [TILVALG] price KOSTPRIS --net PRIS SATS
      corvelle-calc [TILVALG] price --net PRIS --margin|--markup PROCENT SATS
      corvelle-calc [TILVALG] earned BRUTTO KOSTPRIS SATS
      corvelle-calc [TILVALG] -
      corvelle-calc [TILVALG] --rate SATS [--column N] add|remove
      corvelle-calc [TILVALG] --rate SATS [--column N] --margin|--markup PROCENT price

add     lægger moms med SATS procent til nettobeløbet BELØB; skriver momsen, derefter totalen
remove  trækker momsen med SATS procent ud af bruttobeløbet BELØB; skriver
        momsen, derefter nettobeløbet
rate    momssatsen på BRUTTO, når MOMS var den betalte moms
price   salgsprisen ekskl. moms ud fra KOSTPRIS og dækningsgraden (fortjenesten
        i procent af salgsprisen) eller avancen (fortjenesten i procent af
        kostprisen), eller den tredje ud fra to af dem; derefter momsen med SATS
        procent af den
earned  dækningsgraden og avancen, der tjenes, når BRUTTO med moms på SATS
        procent er salgsprisen for det, der kostede KOSTPRIS
        price og earned skriver syv rækker: kostprisen, salgsprisen ekskl. moms,
        momsen, bruttoprisen, fortjenesten, dækningsgraden og avancen
-       læser beregninger fra standardinput, én pr. linje med de samme ord
        (&quot;add 100 17.5&quot;), og skriver én linje for hver: rækkerne, adskilt
        af en tabulator
--rate  læser en CSV-kolonne med beløb fra standardinput og lægger momsen
        til hvert (add) eller trækker den ud (remove); skriver hver post med
        momsen og totalen (eller nettobeløbet) tilføjet som to felter mere; med
        price indeholder kolonnen kostpriser, og de seks rækker efter kostprisen
        tilføjes

Et tal er hele argumentet: cifre med højst ét decimaltegn, et valgfrit
fortegn og en eksponent; &quot;.&quot; er decimaltegnet, medmindre --decimal angiver et
andet. Alt andet afvises. En forkert linje i en liste får sin egen fejllinje
på sin plads; de øvrige skrives alle, og afslutningsstatus er 1. Resultaterne
skrives, som Corvelles vindue viser dem.

  --symbol TEKST  valutasymbol foran pengeresultater (standard: intet)
  --decimal T     decimaltegn for tal, der læses og skrives (standard: &quot;.&quot;,
                  uanset de regionale indstillinger)
  --thousands T   tusindtalsseparator i resultaterne; &apos;&apos; for ingen (standard:
                  &quot;,&quot;, ingen med --decimal , og i en CSV-kolonne)
  --margin PROCENT
                  dækningsgraden for en pris, i procent af salgsprisen ekskl.
                  moms
  --markup PROCENT
                  avancen for en pris, i procent af kostprisen
  --net PRIS      salgsprisen ekskl. moms for en pris
  --rate SATS     momssatsen for en CSV-kolonne fra standardinput
  --column N      CSV-kolonnen med beløbene (standard: 1)
  -h, --help      viser denne tekst
  -v, --version   viser versionen

Afslutningsstatus: 0, når alle beregninger lykkedes, 1, når en mislykkedes,
2 ved en forkert kommandolinje eller et forkert tal.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>ikke et tal: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Indtast beløb! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>linje længere end %1 byte</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>linje %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>ikke en beregning: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>anførselstegn ikke afsluttet</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>ingen kolonne %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: decimaltegnet og tusindtalsseparatoren er begge &apos;%1&apos;; angiv en anden til --thousands, eller &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ukendt tilvalg &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>tilvalget &apos;%1&apos; kræver en værdi</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>decimaltegnet skal være ét synligt tegn, som ikke er et ciffer, et fortegn, et bogstav, et kombinerende tegn eller et blanktegn: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>tusindtalsseparatoren skal være ét synligt tegn, som ikke er et ciffer, et fortegn, et bogstav eller et kombinerende tegn, eller &apos;&apos; for ingen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>kolonnen skal være et helt tal fra 1 til %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column hører til --rate, for en CSV-liste</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>ingen beregning angivet</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>ukendt beregning &apos;%1&apos;: add, remove, rate, price eller earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 kræver to tal</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- læser beregningerne fra standardinput og tager ikke flere ord</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate tager ét ord efter tilvalgene: add, remove eller price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>post længere end %1 byte</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price tager to af kostprisen, --margin eller --markup og --net, derefter satsen</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned tager tre tal: bruttoprisen, kostprisen og satsen</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup og --net hører til price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Kostprisen skal være over nul.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Dækningsgraden skal være under 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Salgsprisen ekskl. moms skal være over nul.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>kontanttrinnet skal være 0.05, 0.10, 0.50 eller 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>&amp;Kontantafrunding</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Fra</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, som i %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Et lands satser</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sats</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Satser</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Landets satser på datoen, efter art.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Erstat de gemte satser</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Gemmer disse satser med deres navne i stedet for de gemte satser.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Føj til de gemte satser</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Gemmer disse satser med deres navne ved siden af de gemte satser.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Dato:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Satskataloget kan ikke læses, så intet lands satser kan vises. Resten af Corvelle virker som før.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Satser fra %1 (%2), pr. %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Kataloget har ingen satser for %1 på denne dato.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Gemte satser: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Gemte satser: %1. Ikke gemt: %2, da der højst gemmes %3 satser.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - pund</translation>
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
        <translation>Fr - franc</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - yen</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - bolívar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Lyd til</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Gem historik</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>Moms&amp;satser</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Gem &amp;aktuel sats</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Fjern aktuel sats</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Navngiv aktuel sats...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>E&amp;t lands satser...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Opdater &amp;de gemte satser fra kataloget</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Ekskl. moms</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Indtast beløbet her</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Indtast betalt moms her</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Beløb inkl. moms</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Jeg skriver disse programmer i min fritid som en hobby. Jeg er selvlært og lærer hele tiden af internettet, bøger og blade.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Indtast beløbet med musen på talknapperne eller med tastaturet. Klik på knappen Plus moms for at lægge moms til beløbet ekskl. moms, eller på knappen Minus moms for at trække momsen fra totalen. Knappen Ryd sletter beløbene.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Momssatsen kan til enhver tid ændres og gemmes. Vinduets placering kan også gemmes når som helst. Lyden er valgfri og kan slås til og fra.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Lige nu kan du vælge mellem pund, dollar, euro, franc, yen og bolívar. Skriv til mig, hvis du vil have dit land med.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Der kan højst indtastes 10 tegn inklusive decimaltegnet.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nyt i denne version, efter ønske fra brugerne: med version %1 kan du finde momssatsen, når du kender den samlede købspris inklusive moms. Indtast blot det samlede betalte beløb og den betalte moms, så viser programmet momssatsen.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>VEJLEDNING TIL CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Tilbage</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Hver beregning gemmes i historikken. Ctrl+H åbner vinduet Historik, en strimmel med en periodes beregninger og deres totaler pr. sats; markér rækker for kun at lægge dem sammen, og tryk Enter for at sætte en beregning tilbage i regnemaskinen. Ny strimmel starter en ny omgang. Strimlen kan kopieres, eksporteres til CSV, udskrives eller gemmes som PDF. Gem historik i menuen Indstillinger slår gemningen fra.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Gem aktuel sats i menuen Indstillinger gemmer den viste sats: op til ni satser gemmes, og Ctrl+1 til Ctrl+9 vælger dem. Navngiv aktuel sats giver en gemt sats et navn, for eksempel Standard eller Nedsat, som menuen og strimlens totaler viser. Fjern aktuel sats tager den af listen.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V indsætter et beløb eller en sats i feltet, læst som du selv ville læse det: et valutasymbol, tusindtalsadskillelse eller et %-tegn må følge med. En tekst, der ikke er et tal, afvises med en besked, og feltet forbliver som det var. Ctrl+C kopierer et resultat.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Eksportér til CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Ryd...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Find sats: %2 med %3 betalt moms, sats %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Eksportér historikken</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Historikken kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Ryd hele historikken?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Træk moms fra: %2 med %3 %, moms %4, netto %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Læg moms til: %2 med %3 %, moms %4, i alt %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Denne uge</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Denne måned</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dette kvartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dette år</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Siden den sidste nye strimmel</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Fra en dato til en dato</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Fra</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Til</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Beregninger</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaler</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sats</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Beregninger</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>Moms af samlet netto</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Med &amp;totaler</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Udskriv...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Gem som P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Ny strimmel</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Totaler for de valgte beregninger</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Totaler for perioden</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>Moms lægger beregningernes moms sammen, som den blev vist; moms af samlet netto er hver sats&apos; samlede netto beskattet én gang og afrundet én gang.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, de valgte beregninger</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle-strimmel</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Udskriv strimlen</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Gem strimlen som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Strimlen kunne ikke skrives til %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totaler for de valgte beregninger uden deres rækker med Find sats (%1): en fundet sats lægger ingen penge til.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totaler for perioden uden dens rækker med Find sats (%1): en fundet sats lægger ingen penge til.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Alle satser</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Hvilken slags CSV-fil?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Til denne computers regneark</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Enkel, til scripts</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Klokkeslæt</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Satsens navn</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Betalt moms</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Historikfilen kunne ikke læses. Den er flyttet til %1, og historikken starter tom.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Historikfilen kunne ikke læses helt. Den er flyttet uændret til %1, og historikken beholder de linjer, der kunne læses. Linjer, der ikke kunne læses: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Fem</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Syv</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otte</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Ni</translation>
    </message>
    <message>
        <source>One</source>
        <translation>En</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Decimaltegn</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Fire</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seks</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Slet sidste ciffer</translation>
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
        <translation>*** Indtast beløb! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Du har ikke tilladelse til at læse den.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det er ikke en fil.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Det er ikke en historikfil, og den kunne ikke flyttes til side.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Filen er skrivebeskyttet.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Der kan ikke skrives i dens mappe.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken er fuld.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Filen kunne ikke skrives.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Beregninger gemmes ikke i historikfilen %1. %2 Corvelle regner videre og prøver igen ved næste beregning.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Historikfilen %1 kunne ikke læses. %2 Den er ladet, som den er, og ingen beregninger gemmes, før Corvelle startes igen.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Navngiv satsen</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Et navn til satsen på %1 % (for eksempel Standard eller Nedsat); tomt for intet:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimer</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Søg efter opdateringer</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Tilstand</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Almindelig momsberegner</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Find momssatsen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historik</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Nogle beregninger kunne ikke gemmes i historikken.<byte value="xd"/>
Afslut uden at gemme dem?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Vinduets placering og indstillingerne for lyd og valuta kunne ikke gemmes.<byte value="xd"/>
Afslut uden at gemme dem?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Der er intet tal at indsætte.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Ikke et tal: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negative tal kan ikke indtastes: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>For langt til dette felt: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Indstillingsfilen kunne ikke læses. Den er flyttet til %1, og Corvelle starter med standardindstillingerne.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Udklipsholderen svarede ikke.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Pris ud fra kostpris</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Kostprisen skal være over nul.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Dækningsgraden skal være under 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Salgsprisen ekskl. moms skal være over nul.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Angiv to af kostpris, avance og nettopris, eller kostpris og bruttopris.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Fortjeneste</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Avance % af kost</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Dækningsgrad %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Beregn &amp;prisen</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Beregner prisen</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Angiv varens kostpris</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostpris</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Angiv salgsprisen ekskl. moms</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Salgspris ekskl. moms</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Angiv hyldeprisen inkl. moms</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Hyldepris inkl. moms</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>&amp;Dækningsgrad % af pris</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Fortjeneste i % af prisen</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Dækningsgrad: fortjenesten i procent af nettosalgsprisen. Klik for avance.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Avance % af &amp;kostprisen</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Fortjeneste i % af kostprisen</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Avance: fortjenesten i procent af kostprisen. Klik for dækningsgrad.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Fortryd</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Omgør</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>K&amp;lip</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Sæt ind</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiér</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markér alt</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Momssats</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Indtast sats, og tryk Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Skift momssats</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Momssats</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Tilstand: find momssatsen</translation>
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
        <translation>normal</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>supernedsat</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>mellemsats</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>nedsat</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 normal</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 supernedsat</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 mellemsats</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 nedsat</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Den normale momssats i %1 er %2 % siden %3; din gemte sats er %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Den supernedsatte momssats i %1 er %2 % siden %3; din gemte sats er %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Mellemsatsen for moms i %1 er %2 % siden %3; din gemte sats er %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Den nedsatte momssats i %1 er %2 % siden %3; din gemte sats er %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>satskataloget mangler</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>satskataloget er beskadiget i linje %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>ukendt land &apos;%1&apos;; kataloget har %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>kataloget har ingen satser for %1 den %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>ikke en dato: &apos;%1&apos; (ÅÅÅÅ-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates tager højst ét land</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>kataloget har ingen satser før %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 har ingen sats af arten &apos;%2&apos; den %3; dets arter da: %4</translation>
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
       corvelle-calc [TILVALG] rates [LAND]

rates   momssatserne for LAND (DE) eller alle lande på dagen, én pr. linje:
        land, art, sats og dagen den trådte i kraft, adskilt af tabulatorer
En sats kan også skrives DE:standard eller DE:reduced@2020-08-15.
  --date DAG      dagen for satserne, ÅÅÅÅ-MM-DD (standard: i dag)
  --cash TRIN     tilføjer kontantbeløbet afrundet til TRIN (0.05, 0.10, 0.50 eller 1),
                  en halv væk fra nul
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Betalt moms</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Ekskl./inkl. moms</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Momssats</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Momssats</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopiér tallet</translation>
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
        <translation>&amp;Annuller</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Søg efter opdateringer fremover</translation>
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
        <translation>Læg moms til</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Træk moms fra</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Ny strimmel</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Find sats</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Ny strimmel</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dato og klokkeslæt</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Handling</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Beløb</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sats</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Moms</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Strimmel %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Strimmel %1 til %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 findes ikke.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Du må ikke skrive i mappen %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Disken har ikke plads til filen.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Systemet angiver denne årsag: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Der er ikke sat nogen printer op. Vil du gemme strimlen som PDF i stedet?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Udskrivningsserveren svarer ikke. Vil du gemme strimlen som PDF i stedet?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Strimlen kunne ikke sendes til printeren %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Strimlen er sendt til printeren %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Strimlen er udskrevet på %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Printeren %1 modtager ingen job: strimlen blev ikke udskrevet.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Printeren %1 er stoppet: strimlen venter i dens kø.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Printeren %1 annullerede strimlen: den blev ikke udskrevet.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Strimlen er stadig ikke udskrevet på %1 efter et minut.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Strimmel</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Periode: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Udskrevet %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Side %1 af %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Gendan</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afslut</translation>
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
        <translation>Siden er for lang til at blive vist her i sin helhed.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Søger efter en opdatering</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Du har den nyeste version, der er ingen opdatering lige nu!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Du bruger version %1, men version %2 kan <byte value="xd"/>
hentes på forfatterens hjemmeside.<byte value="xd"/>
Vil du opdatere programmet nu?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Opdateringen hentes til %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Opdateringen er hentet.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Der kan ikke hentes data fra nettet!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Version %1 er tilgængelig. Denne kopi af Corvelle opdateres af systemets pakkehåndtering.<byte value="xd"/>
Nyhederne er beskrevet på %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Version %1 er tilgængelig, men denne udgave af Corvelle kan ikke installere opdateringer.<byte value="xd"/>
Du kan hente den nye version på forfatterens hjemmeside: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Den hentede opdatering kunne ikke bekræftes som forfatterens, så den er slettet og ikke startet.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Tillagt moms</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Heraf moms</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Ekskl. moms</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>I alt inkl. moms</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, en momsberegner: lægger momsen til et beløb, trækker den ud af et beløb eller finder den sats, der blev opkrævet.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Viser denne hjælp og afslutter.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Viser versionen og afslutter.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Starter uden synligt vindue: ikonet venter i statusområdet (eller vinduet på proceslinjen, hvor skrivebordet ikke har et statusområde). Mens Corvelle kører, bringer en ny start vinduet frem, medmindre den fik dette tilvalg: så gør den ingenting.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>uventet argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Åbner vinduet Historik, strimlen med beregningerne, ved siden af hovedvinduet. Mens Corvelle kører, åbner en ny start med dette tilvalg det dér.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Brug: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig kommatalsoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Kommatalsdivision med nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Kommatalsoverløb</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ugyldig datatype for »%1«</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nøglen %1 kunne ikke oprettes</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Data for »%1« kunne ikke angives</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Gemmer…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>kan ikke åbne en skærm</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle kører allerede, men svarer ikke, så det kan ikke startes igen.<byte value="xd"/>
Vent et øjeblik, og start det igen. Svarer det stadig ikke, så afslut det kørende Corvelle (i opgavestyringen eller med kommandoen kill), og start det igen.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
    </message>
</context>
</TS>
