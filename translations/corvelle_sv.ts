<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Om upphovsmannen och programmet</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 är gratisprogram
En momskalkylator</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Skrivet i C++ med verktygslådan Qt. Synpunkter och förslag tas gärna emot på adressen nedan.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Min webbplats:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Skriv gärna i min gästbok </translation>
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
        <translation>Tillverkad i England</translation>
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
        <translation>Lägg på momsen</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>M&amp;oms</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Dra av momsen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Rensa</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Rensa beloppen</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Räkna &amp;ut momssatsen</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Räkna ut momssatsen</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>användning: corvelle-calc [--symbol TEXT] [--decimal T] [--thousands T] (add BELOPP SATS | remove BELOPP SATS | rate BRUTTO MOMS | price [KOSTNAD] [--margin PROCENT|--markup PROCENT] [--net PRIS] SATS | earned BRUTTO KOSTNAD SATS | - | --rate SATS [--column N] add|remove|price)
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
        <translation>användning: corvelle-calc [FLAGGOR] add BELOPP SATS
            corvelle-calc [FLAGGOR] remove BELOPP SATS
            corvelle-calc [FLAGGOR] rate BRUTTO MOMS
            corvelle-calc [FLAGGOR] price KOSTNAD --margin|--markup PROCENT SATS
            corvelle-calc [FLAGGOR] price KOSTNAD --net PRIS SATS
            corvelle-calc [FLAGGOR] price --net PRIS --margin|--markup PROCENT SATS
            corvelle-calc [FLAGGOR] earned BRUTTO KOSTNAD SATS
            corvelle-calc [FLAGGOR] -
            corvelle-calc [FLAGGOR] --rate SATS [--column N] add|remove
            corvelle-calc [FLAGGOR] --rate SATS [--column N] --margin|--markup PROCENT price

add     lägger moms med SATS procent på nettobeloppet BELOPP; skriver momsen, sedan summan
remove  räknar ut momsen med SATS procent ur bruttobeloppet BELOPP; skriver
        momsen, sedan nettobeloppet
rate    momssatsen på BRUTTO när MOMS var den betalda momsen
price   försäljningspriset exkl. moms utifrån KOSTNAD och marginalen (vinsten i
        procent av försäljningspriset) eller påslaget (vinsten i procent av
        kostnaden), eller den tredje utifrån två av dem; sedan momsen med SATS
        procent på det
earned  marginalen och påslaget som tjänas när BRUTTO med moms på SATS procent
        är försäljningspriset för det som kostade KOSTNAD
        price och earned skriver sju rader: kostnaden, försäljningspriset exkl.
        moms, momsen, bruttopriset, vinsten, marginalen och påslaget
-       läser beräkningar från standard in, en per rad med samma ord
        (&quot;add 100 17.5&quot;), och skriver en rad för varje: raderna, åtskilda
        av en tabb
--rate  läser en CSV-kolumn med belopp från standard in och lägger momsen
        på vart och ett (add) eller räknar ut den (remove); skriver varje post
        med momsen och summan (eller nettobeloppet) som två fält till; med price
        innehåller kolumnen kostnader, och de sex raderna efter kostnaden läggs
        till

Ett tal är hela argumentet: siffror med högst ett decimaltecken, valfritt
tecken och exponent; &quot;.&quot; är decimaltecknet om inte --decimal anger ett annat.
Allt annat avvisas. En felaktig rad i en lista får en egen felrad på sin
plats; de övriga skrivs alla, och slutstatus blir 1. Resultaten skrivs som
Corvelles fönster visar dem.

  --symbol TEXT  valutasymbol före penningresultat (standard: ingen)
  --decimal T    decimaltecken för tal som läses och skrivs (standard: &quot;.&quot;,
                 oavsett de regionala inställningarna)
  --thousands T  tusentalsavgränsare i resultaten; &apos;&apos; för ingen (standard: &quot;,&quot;,
                 ingen med --decimal , och i en CSV-kolumn)
  --margin PROCENT
                 marginalen för ett pris, i procent av försäljningspriset exkl.
                 moms
  --markup PROCENT
                 påslaget för ett pris, i procent av kostnaden
  --net PRIS     försäljningspriset exkl. moms för ett pris
  --rate SATS    momssatsen för en CSV-kolumn från standard in
  --column N     CSV-kolumnen med beloppen (standard: 1)
  -h, --help     visar den här texten
  -v, --version  visar versionen

Slutstatus: 0 när alla beräkningar gjordes, 1 när en beräkning misslyckades,
2 vid en felaktig kommandorad eller ett felaktigt tal.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>inte ett tal: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Ange belopp! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>rad längre än %1 byte</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>rad %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>inte en beräkning: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>citattecken som inte avslutas</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>ingen kolumn %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: decimaltecknet och tusentalsavgränsaren är båda &apos;%1&apos;; ange en annan för --thousands, eller &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>okänd flagga &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>flaggan &apos;%1&apos; behöver ett värde</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>decimaltecknet måste vara ett skrivbart tecken som inte är en siffra, ett förtecken, en bokstav, ett kombinerande tecken eller ett blanksteg: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>tusentalsavgränsaren måste vara ett skrivbart tecken som inte är en siffra, ett förtecken, en bokstav eller ett kombinerande tecken, eller &apos;&apos; för ingen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>kolumnen måste vara ett heltal från 1 till %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column hör till --rate, för en CSV-lista</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>ingen beräkning angiven</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>okänd beräkning &apos;%1&apos;: add, remove, rate, price eller earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 tar två tal</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- läser beräkningarna från standard in och tar inga fler ord</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate tar ett ord efter flaggorna: add, remove eller price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>post längre än %1 byte</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price tar två av kostnaden, --margin eller --markup och --net, sedan satsen</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned tar tre tal: bruttopriset, kostnaden och satsen</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup och --net hör till price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Kostnaden måste vara större än noll.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marginalen måste vara under 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Försäljningspriset exkl. moms måste vara större än noll.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>kontantsteget måste vara 0.05, 0.10, 0.50 eller 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>&amp;Kontantavrundning</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Av</translation>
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
        <translation>Ett lands momssatser</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Slag</translation>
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
        <translation>Landets satser på dagen, efter slag.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Ersätt de sparade satserna</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Sparar dessa satser med sina namn i stället för de sparade satserna.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>Lägg &amp;till de sparade satserna</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Sparar dessa satser med sina namn bredvid de sparade satserna.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Satskatalogen kan inte läsas, så inga länders satser kan visas. Resten av Corvelle fungerar som förut.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Satser från %1 (%2), per %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Katalogen har inga satser för %1 på den här dagen.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Sparade satser: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Sparade satser: %1. Inte sparade: %2, eftersom högst %3 satser sparas.</translation>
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
        <translation>&amp;Ljud på</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Spara historik</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Momssatser</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Spara &amp;aktuell sats</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Ta bort aktuell sats</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Namnge aktuell sats...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Ett lan&amp;ds momssatser...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Uppdatera de sparade satserna &amp;från katalogen</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Ange beloppet här</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Ange betald moms här</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Belopp inkl. moms</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Jag skriver de här programmen på fritiden som en hobby. Jag är självlärd och lär mig hela tiden från internet, böcker och tidskrifter.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Ange beloppet med musen på sifferknapparna eller med tangentbordet. Klicka på knappen Plus moms för att lägga momsen på nettobeloppet, eller på knappen Minus moms för att dra av momsen från bruttobeloppet. Knappen Rensa tömmer beloppen.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Momssatsen kan när som helst ändras och sparas. Även fönstrets position kan sparas när som helst. Ljudet är valfritt och kan slås på och av.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Just nu kan du välja mellan pund, dollar, euro, franc, yen och bolívar. Hör av dig om du vill att ditt land ska finnas med.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Inmatningen får vara högst 10 tecken inklusive decimaltecknet.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nytt i den här versionen, på begäran av användarna: med version %1 kan du ta reda på momssatsen när du känner till det totala inköpspriset inklusive moms. Ange bara det betalda totalbeloppet och den betalda momsen, så visar programmet momssatsen.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>ANVISNINGAR FÖR CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Varje beräkning sparas i historiken. Ctrl+H öppnar fönstret Historik, en remsa med en periods beräkningar och deras summor per sats; markera rader för att bara summera dem, och Retur lägger tillbaka en beräkning i räknaren. Ny remsa börjar en ny omgång. Remsan kan kopieras, exporteras till CSV, skrivas ut eller sparas som PDF. Spara historik i menyn Inställningar stänger av sparandet.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Spara aktuell sats i menyn Inställningar sparar satsen som visas: upp till nio satser sparas, och Ctrl+1 till Ctrl+9 väljer dem. Namnge aktuell sats ger en sparad sats ett namn, till exempel Normal eller Reducerad, som menyn och remsans summor visar. Ta bort aktuell sats tar bort den från listan.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V klistrar in ett belopp eller en sats i dess fält, läst som du själv skulle läsa det: en valutasymbol, tusentalsavgränsare eller ett %-tecken får följa med. En text som inte är ett tal avvisas med ett meddelande, och fältet förblir som det var. Ctrl+C kopierar ett resultat.</translation>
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
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportera till CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Rensa...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Hitta sats: %2 med %3 betald moms, sats %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Exportera historiken</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-filer (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Historiken kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Rensa hela historiken?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Dra av moms: %2 med %3 %, moms %4, netto %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Lägg på moms: %2 med %3 %, moms %4, summa %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Den här veckan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Den här månaden</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Det här kvartalet</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Det här året</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Sedan den senaste nya remsan</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Från ett datum till ett datum</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Period:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Från</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Beräkningar</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summor</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sats</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Beräkningar</translation>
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
        <translation>Moms på total netto</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Med &amp;summor</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Skriv &amp;ut...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Spara som P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Ny remsa</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Summor för de valda beräkningarna</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Summor för perioden</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>Moms lägger ihop beräkningarnas moms som den visades; moms på total netto är varje sats totala netto beskattat en gång och avrundat en gång.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, de valda beräkningarna</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle-remsa</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Skriv ut remsan</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Spara remsan som PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-filer (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Remsan kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Summor för de valda beräkningarna utan deras rader med Hitta sats (%1): en funnen sats lägger inte till några pengar.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Summor för perioden utan dess rader med Hitta sats (%1): en funnen sats lägger inte till några pengar.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Alla satser</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Vilken sorts CSV-fil?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>För den här datorns kalkylprogram</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Enkel, för skript</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Satsens namn</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Betald moms</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Historikfilen kunde inte läsas. Den har flyttats till %1, och historiken börjar tom.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Historikfilen kunde inte läsas helt. Den har flyttats oförändrad till %1, och historiken behåller de rader som kunde läsas. Rader som inte kunde läsas: %2.</translation>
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
        <translation>Sju</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Åtta</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nio</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Ett</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Decimaltecken</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Två</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Fyra</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Noll</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Radera</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Radera sista siffran</translation>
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
        <translation>*** Ange belopp! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Du har inte behörighet att läsa den.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Det är ingen fil.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Det är ingen historikfil, och den kunde inte flyttas undan.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Filen är skrivskyddad.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Det går inte att skriva i dess mapp.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disken är full.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Filen kunde inte skrivas.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Beräkningar sparas inte i historikfilen %1. %2 Corvelle fortsätter att räkna och försöker igen vid nästa beräkning.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Historikfilen %1 kunde inte läsas. %2 Den har lämnats som den är, och inga beräkningar sparas förrän Corvelle startas igen.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Namnge satsen</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Ett namn på satsen %1 % (till exempel Normal eller Reducerad); tomt för inget:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Minimi&amp;era</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Inställningar</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Om</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Läge</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Vanlig momskalkylator</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>Hitta &amp;momssatsen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historik</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Vissa beräkningar kunde inte sparas i historiken.<byte value="xd"/>
Avsluta utan att spara dem?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Fönstrets position och inställningarna för ljud och valuta kunde inte sparas.<byte value="xd"/>
Avsluta utan att spara dem?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Det finns inget tal att klistra in.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Inte ett tal: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negativa tal kan inte anges: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>För långt för det här fältet: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Inställningsfilen kunde inte läsas. Den har flyttats till %1, och Corvelle startar med standardinställningarna.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Urklipp svarade inte.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Pris från inköpspris</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Kostnaden måste vara större än noll.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marginalen måste vara under 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Försäljningspriset exkl. moms måste vara större än noll.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Ange två av inköpspris, marginal och nettopris, eller inköpspris och bruttopris.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Förlust</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Vinst</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Påslag %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marginal %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Beräkna &amp;pris</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Beräknar priset</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Ange varans inköpspris</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Inköpspris</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Ange priset exkl. moms</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Försäljningspris exkl. moms</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Ange hyllpriset inkl. moms</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Hyllpris inkl. moms</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Mar&amp;ginal % av priset</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Vinst i % av priset</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marginal: vinsten i procent av nettoförsäljningspriset. Klicka för påslag.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>P&amp;åslag % på inköpspriset</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Vinst i % av inköpspriset</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Påslag: vinsten i procent av inköpspriset. Klicka för marginal.</translation>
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
        <translation>&amp;Ångra</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Gör om</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Klistra &amp;in</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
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
        <translation>Avbryt</translation>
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
        <translation>&amp;Kopiera</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera allt</translation>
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
        <translation>Ange sats och tryck Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Ändra momssats</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Momssats</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Läge: hitta momssatsen</translation>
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
        <translation>superreducerad</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>parkering</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>reducerad</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 normal</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 superreducerad</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 parkering</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 reducerad</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Normalskattesatsen i %1 är %2 % sedan %3; din sparade sats är %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Den superreducerade momssatsen i %1 är %2 % sedan %3; din sparade sats är %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Parkeringssatsen i %1 är %2 % sedan %3; din sparade sats är %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Den reducerade momssatsen i %1 är %2 % sedan %3; din sparade sats är %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>satskatalogen saknas</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>satskatalogen är skadad på rad %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>okänt land &apos;%1&apos;; katalogen har %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>katalogen har inga satser för %1 den %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>inte ett datum: &apos;%1&apos; (ÅÅÅÅ-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates tar högst ett land</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>katalogen har inga satser före %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 har ingen sats av slaget &apos;%2&apos; den %3; dess slag då: %4</translation>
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
       corvelle-calc [FLAGGOR] rates [LAND]

rates   momssatserna för LAND (DE) eller alla länder på dagen, en per rad:
        land, slag, sats och dagen den trädde i kraft, åtskilda av tabbar
En sats kan också skrivas DE:standard eller DE:reduced@2020-08-15.
  --date DAG      dagen för satserna, ÅÅÅÅ-MM-DD (standard: i dag)
  --cash STEG     lägger till kontantsumman avrundad till STEG (0.05, 0.10, 0.50 eller 1),
                  en halv bort från noll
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
        <translation>Betald moms</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Netto/brutto</translation>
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
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopiera talet</translation>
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
        <translation>&amp;Avbryt</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Sök efter uppdateringar i framtiden</translation>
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
        <translation>Lägg på moms</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Dra av moms</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Ny remsa</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Hitta sats</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Ny remsa</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum och tid</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Belopp</translation>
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
        <translation>Remsa %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Remsa %1 till %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Du får inte skriva i mappen %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Disken har inte plats för filen.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Systemet anger den här orsaken: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Ingen skrivare är inställd. Spara remsan som PDF i stället?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Utskriftsservern svarar inte. Spara remsan som PDF i stället?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Remsan kunde inte skickas till skrivaren %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Remsan skickades till skrivaren %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Remsan skrevs ut på %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Skrivaren %1 tar inte emot jobb: remsan skrevs inte ut.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Skrivaren %1 är stoppad: remsan väntar i dess kö.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Skrivaren %1 avbröt remsan: den skrevs inte ut.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Remsan är fortfarande inte utskriven på %1 efter en minut.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Remsa</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Period: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Utskriven %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Sida %1 av %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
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
        <translation>Sidan är för lång för att visas här i sin helhet.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Söker efter en uppdatering</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Du har den senaste versionen, det finns ingen uppdatering just nu!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Du använder version %1, men version %2 finns att <byte value="xd"/>
ladda ned på upphovsmannens webbplats.<byte value="xd"/>
Vill du uppdatera programmet nu?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Uppdateringen laddas ned till %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Uppdateringen har laddats ned.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Det går inte att hämta data från webben!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Version %1 finns. Den här Corvelle-kopian uppdateras av systemets programhanterare.<byte value="xd"/>
Nyheterna beskrivs på %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Version %1 finns, men den här versionen av Corvelle kan inte installera uppdateringar.<byte value="xd"/>
Du kan hämta den nya versionen på upphovsmannens webbplats: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Den nedladdade uppdateringen kunde inte bekräftas som upphovsmannens, så den har tagits bort och inte startats.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Tillagd moms</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Ingående moms</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Att betala</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, en momskalkylator: lägger momsen på ett belopp, räknar ut den ur ett belopp eller tar reda på vilken momssats som togs ut.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Visar den här hjälpen och avslutar.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Visar versionen och avslutar.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Startar utan synligt fönster: ikonen väntar i meddelandefältet (eller fönstret i aktivitetsfältet, där skrivbordet saknar meddelandefält). Medan Corvelle körs tar en ny start fram fönstret, om den inte fick den här flaggan: då gör den ingenting.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>oväntat argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Öppnar fönstret Historik, remsan med beräkningarna, bredvid huvudfönstret. Medan Corvelle körs öppnar en ny start med den här flaggan det där.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Användning: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ogiltig flyttalsoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Flyttalsdivision med noll</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Flyttalsspill</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ogiltig datatyp för ”%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nyckeln %1 kunde inte skapas</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Data för ”%1” kunde inte anges</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Sparar…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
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
        <translation>kan inte öppna någon skärm</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle körs redan men svarar inte, så det kan inte startas igen.<byte value="xd"/>
Vänta en stund och starta det igen. Om det fortfarande inte svarar, avsluta det Corvelle som körs (i aktivitetshanteraren eller med kommandot kill) och starta det igen.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
</TS>
