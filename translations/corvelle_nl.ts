<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Over de auteur en het programma</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 is freeware
Een btw-rekenmachine</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Geschreven in C++ met de Qt-toolkit. Opmerkingen en suggesties zijn welkom op het adres hieronder.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Mijn website:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Teken mijn gastenboek </translation>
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
        <translation>Gemaakt in Engeland</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;Btw</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Btw erbij rekenen</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>B&amp;tw</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Btw eraf halen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Wissen</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Bedragen wissen</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Btw-tarief be&amp;rekenen</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Btw-tarief berekenen</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>gebruik: corvelle-calc [--symbol TEKST] [--decimal T] [--thousands T] (add BEDRAG TARIEF | remove BEDRAG TARIEF | rate BRUTO BETAALD | price [KOSTPRIJS] [--margin PROCENT|--markup PROCENT] [--net PRIJS] TARIEF | earned BRUTO KOSTPRIJS TARIEF | - | --rate TARIEF [--column N] add|remove|price)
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
        <translation>gebruik: corvelle-calc [OPTIES] add BEDRAG TARIEF
         corvelle-calc [OPTIES] remove BEDRAG TARIEF
         corvelle-calc [OPTIES] rate BRUTO BETAALD
         corvelle-calc [OPTIES] price KOSTPRIJS --margin|--markup PROCENT TARIEF
         corvelle-calc [OPTIES] price KOSTPRIJS --net PRIJS TARIEF
         corvelle-calc [OPTIES] price --net PRIJS --margin|--markup PROCENT TARIEF
         corvelle-calc [OPTIES] earned BRUTO KOSTPRIJS TARIEF
         corvelle-calc [OPTIES] -
         corvelle-calc [OPTIES] --rate TARIEF [--column N] add|remove
         corvelle-calc [OPTIES] --rate TARIEF [--column N] --margin|--markup PROCENT price

add     telt de belasting tegen TARIEF procent op bij het netto BEDRAG;
        schrijft de belasting en daarna het totaal
remove  haalt de belasting tegen TARIEF procent uit het bruto BEDRAG;
        schrijft de belasting en daarna het nettobedrag
rate    het tarief dat over BRUTO is berekend als BETAALD de belasting was
price   de netto verkoopprijs uit de KOSTPRIJS en de marge (winst in procenten
        van de verkoopprijs) of de opslag (winst in procenten van de kostprijs),
        of de derde uit twee willekeurige; daarna de btw tegen TARIEF procent
        daarover
earned  de marge en opslag die behaald worden wanneer BRUTO, met btw tegen
        TARIEF procent, de verkoopprijs is van wat KOSTPRIJS kostte
        price en earned schrijven zeven regels: de kostprijs, de netto
        verkoopprijs, de btw, de brutoprijs, de winst, de marge en de opslag
-       leest sommen van standaardinvoer, één per regel in dezelfde woorden
        (&quot;add 100 17.5&quot;), en schrijft voor elke som één regel: de
        uitkomsten, gescheiden door een tab
--rate  leest een CSV-kolom met bedragen van standaardinvoer en telt bij elk
        bedrag de belasting op (add) of haalt die eraf (remove); schrijft elk
        record met de belasting en het totaal (of nettobedrag) als twee extra
        velden; met price bevat de kolom kostprijzen en worden de zes regels na
        de kostprijs toegevoegd

Een getal is het hele argument: cijfers met hoogstens één decimaalteken, een
optioneel teken en een optionele exponent; het decimaalteken is &quot;.&quot; tenzij
--decimal een ander opgeeft. Al het andere wordt geweigerd. Een foute regel
in een lijst krijgt op zijn plaats een eigen foutregel; de andere worden
allemaal geschreven en de afsluitstatus is 1. Uitkomsten worden geschreven
zoals het venster van Corvelle ze toont.

  --symbol TEKST valutasymbool vóór geldbedragen (standaard: geen)
  --decimal T    decimaalteken van de gelezen en geschreven getallen (standaard:
                 &quot;.&quot;, ongeacht de landinstellingen)
  --thousands T  scheidingsteken voor duizendtallen in de resultaten; &apos;&apos; voor
                 geen (standaard: &quot;,&quot;, geen bij --decimal , en in een CSV-kolom)
  --margin PROCENT
                 de marge van een prijs, in procenten van de netto verkoopprijs
  --markup PROCENT
                 de opslag van een prijs, in procenten van de kostprijs
  --net PRIJS    de netto verkoopprijs van een prijs
  --rate TARIEF  het belastingtarief voor een CSV-kolom van standaardinvoer
  --column N     de CSV-kolom met de bedragen (standaard: 1)
  -h, --help     toont deze tekst
  -v, --version  toont de versie

Afsluitstatus: 0 als elke som is uitgerekend, 1 als een som is mislukt, 2
bij een foute opdrachtregel of een fout getal.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>geen getal: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Voer bedragen in! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>regel langer dan %1 bytes</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>regel %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>geen som: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>aanhalingsteken niet gesloten</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>geen kolom %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: het decimaalteken en het scheidingsteken voor duizendtallen zijn allebei &apos;%1&apos;; geef --thousands een ander teken, of &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>optie &apos;%1&apos; heeft een waarde nodig</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>het decimaalteken moet één afdrukbaar teken zijn dat geen cijfer, plus- of minteken, letter, combinerend teken of spatie is: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>het scheidingsteken voor duizendtallen moet één afdrukbaar teken zijn dat geen cijfer, plus- of minteken, letter of combinerend teken is, of &apos;&apos; voor geen: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>de kolom moet een geheel getal van 1 tot %1 zijn: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column hoort bij --rate, voor een CSV-lijst</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>geen som opgegeven</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>onbekende bewerking &apos;%1&apos;: add, remove, rate, price of earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 vraagt twee getallen</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- leest de sommen van standaardinvoer en neemt geen verdere woorden</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate neemt één woord na de opties: add, remove of price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>record langer dan %1 bytes</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price neemt twee van de kostprijs, --margin of --markup en --net, en dan het tarief</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned neemt drie getallen: de brutoprijs, de kostprijs en het tarief</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup en --net horen bij price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>De kostprijs moet groter dan nul zijn.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>De marge moet kleiner dan 100 % zijn.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>De netto verkoopprijs moet groter dan nul zijn.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>de contante afrondingsstap moet 0.05, 0.10, 0.50 of 1 zijn: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>&amp;Contant afronden</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Uit</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, zoals in %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Tarieven van een land</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Soort</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarief</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tarieven</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>De tarieven van het land op de datum, per soort.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Opgeslagen tarieven vervangen</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Slaat deze tarieven met hun namen op in plaats van de opgeslagen tarieven.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Bij opgeslagen tarieven zetten</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Slaat deze tarieven met hun namen op naast de opgeslagen tarieven.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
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
        <translation>De tarievencatalogus kan niet worden gelezen, dus er kunnen geen tarieven van een land worden getoond. De rest van Corvelle werkt zoals voorheen.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Tarieven van %1 (%2), bijgewerkt tot %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>De catalogus heeft geen tarieven van %1 op deze datum.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Opgeslagen tarieven: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Opgeslagen tarieven: %1. Niet opgeslagen: %2, omdat er hoogstens %3 tarieven worden bewaard.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Pond</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - Dollar</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - Euro</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - Frank</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - Yen</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - Bolívar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Geluid aan</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Geschiedenis &amp;bijhouden</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>Btw-&amp;tarieven</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Huidig tarief &amp;opslaan</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>Huidig tarief &amp;verwijderen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>Huidig tarief een &amp;naam geven...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Tarieven van een &amp;land...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Opgeslagen tarieven bijwerken uit &amp;de catalogus</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Subtotaal</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Voer hier het totaalbedrag in</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Voer hier de betaalde btw in</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Bedrag incl. btw</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Ik schrijf deze programma&apos;s in mijn vrije tijd als hobby. Ik heb alles zelf geleerd en leer nog steeds bij via internet, boeken en tijdschriften.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Voer het bedrag in met de muis op de cijferknoppen of met het toetsenbord. Klik op de knop Btw erbij om btw bij het subtotaal op te tellen, of op de knop Btw eraf om de btw van het totaal af te halen. Met de knop Wissen maak je de bedragen leeg.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Het tarief kun je op elk moment wijzigen en opslaan. Ook de plaats van het venster kun je altijd opslaan. Het geluid is optioneel en kun je aan- en uitzetten.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Op dit moment kun je kiezen uit ponden, dollars, euro&apos;s, franken, yen of bolívars. Laat het me weten als je jouw land erbij wilt hebben.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Je kunt maximaal 10 tekens invoeren, het decimaalteken meegerekend.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nieuw in deze versie, op verzoek van gebruikers: met versie %1 kun je nu achterhalen hoe hoog het btw-tarief is als je de totale aankoopprijs inclusief btw kent. Voer gewoon het betaalde totaalbedrag en de betaalde btw in, dan geeft het programma je het btw-tarief.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>HANDLEIDING VOOR CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Elke berekening wordt in de geschiedenis bewaard. Ctrl+H opent het venster Geschiedenis, een strook met de berekeningen van een periode en hun totalen per tarief; selecteer rijen om alleen die op te tellen, en Enter zet een berekening terug in de rekenmachine. Nieuwe strook begint een nieuwe reeks. De strook kan worden gekopieerd, naar CSV geëxporteerd, afgedrukt of als PDF opgeslagen. Geschiedenis bijhouden in het menu Opties zet het bewaren uit.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Huidig tarief opslaan in het menu Opties bewaart het getoonde tarief: tot negen tarieven worden bewaard, en Ctrl+1 tot Ctrl+9 kiezen ze. Huidig tarief een naam geven geeft een bewaard tarief een naam, zoals Algemeen of Verlaagd, die het menu en de totalen van de strook tonen. Huidig tarief verwijderen haalt het van de lijst.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V plakt een bedrag of tarief in zijn veld, gelezen zoals u het zou lezen: een valutateken, scheiding van duizendtallen of een %-teken mag erbij staan. Een tekst die geen getal is, wordt met een melding geweigerd en het veld blijft zoals het was. Ctrl+C kopieert een resultaat.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>CSV-&amp;export...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Wissen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Tarief bepalen: %2 met %3 betaalde btw, tarief %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Geschiedenis exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>De geschiedenis kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>De hele geschiedenis wissen?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Btw eraf: %2 tegen %3 %, btw %4, netto %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Btw erbij: %2 tegen %3 %, btw %4, totaal %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dit kwartaal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dit jaar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alles</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Sinds de laatste nieuwe strook</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Van een datum tot een datum</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Periode:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Van</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berekeningen</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totalen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarief</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Berekeningen</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Btw</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>Btw over totaal netto</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Met &amp;totalen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Afdrukken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Opslaan als P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nieuwe strook</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Totalen van de gekozen berekeningen</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Totalen van de periode</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>Btw telt de btw van de berekeningen op zoals die werd getoond; btw over totaal netto is het totale netto van elk tarief, één keer belast en één keer afgerond.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, de gekozen berekeningen</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle-strook</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Strook afdrukken</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Strook opslaan als PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>De strook kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totalen van de gekozen berekeningen, zonder hun regels Tarief bepalen (%1): een bepaald tarief voegt geen geld toe.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totalen van de periode, zonder de regels Tarief bepalen (%1): een bepaald tarief voegt geen geld toe.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Alle tarieven</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Wat voor CSV-bestand?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Voor het rekenblad van deze computer</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Eenvoudig, voor scripts</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Naam van het tarief</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Betaalde btw</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Het geschiedenisbestand kon niet worden gelezen. Het is verplaatst naar %1 en de geschiedenis begint leeg.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Het geschiedenisbestand kon niet volledig worden gelezen. Het is ongewijzigd verplaatst naar %1 en de geschiedenis houdt de regels die konden worden gelezen. Onleesbare regels: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Vijf</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Zeven</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Negen</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Een</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Decimaalteken</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Twee</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drie</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Zes</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nul</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Laatste cijfer wissen</translation>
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
        <translation>*** Voer bedragen in! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>U hebt geen toestemming om het te lezen.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Het is geen bestand.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Het is geen geschiedenisbestand en kon niet worden verplaatst.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Het bestand is alleen-lezen.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Er kan niet in de map ervan worden geschreven.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>De schijf is vol.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Het bestand kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Berekeningen worden niet opgeslagen in het geschiedenisbestand %1. %2 Corvelle blijft rekenen en probeert het opnieuw bij de volgende berekening.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Het geschiedenisbestand %1 kon niet worden gelezen. %2 Het is gelaten zoals het was, en er worden geen berekeningen bewaard tot Corvelle opnieuw wordt gestart.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Tarief een naam geven</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Een naam voor het tarief van %1 % (bijvoorbeeld Standaard of Verlaagd); leeg voor geen:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimaliseren</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Updates zoeken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Standaard btw-rekenmachine</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>Btw-tarief &amp;bepalen</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Geschiedenis</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Sommige berekeningen konden niet in de geschiedenis worden opgeslagen.<byte value="xd"/>
Afsluiten zonder ze op te slaan?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>De vensterpositie en de instellingen voor geluid en valuta konden niet worden opgeslagen.<byte value="xd"/>
Afsluiten zonder ze op te slaan?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Er is geen getal om te plakken.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Geen getal: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negatieve getallen kunnen niet worden ingevoerd: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Te lang voor dit veld: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Het instellingenbestand kon niet worden gelezen. Het is verplaatst naar %1 en Corvelle start met de standaardinstellingen.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Het klembord gaf geen antwoord.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Prijs uit kostprijs</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>De kostprijs moet groter dan nul zijn.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>De marge moet kleiner dan 100 % zijn.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>De netto verkoopprijs moet groter dan nul zijn.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Vul twee in van kostprijs, marge en nettoprijs, of kostprijs en brutoprijs.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlies</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Winst</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Opslag %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marge %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>&amp;Prijs berekenen</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Berekent de prijs</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Vul de kostprijs in</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostprijs</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Vul de verkoopprijs excl. btw in</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Netto verkoopprijs</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Vul de schapprijs incl. btw in</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Schapprijs incl. btw</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Marge % &amp;van de prijs</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Winst in % van de prijs</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marge: de winst als percentage van de netto verkoopprijs. Klik voor opslag.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Opslag % op &amp;de kostprijs</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Winst in % van de kostprijs</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Opslag: de winst als percentage van de kostprijs. Klik voor marge.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Btw</translation>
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
        <translation>&amp;Ongedaan maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Opnie&amp;uw</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Kni&amp;ppen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>P&amp;lakken</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiëren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Btw-tarief</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Voer het tarief in en druk op Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Btw-tarief wijzigen</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Btw-tarief</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Modus: btw-tarief bepalen</translation>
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
        <translation>algemeen</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>superverlaagd</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>parkeertarief</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>verlaagd</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 algemeen</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 superverlaagd</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 parkeertarief</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 verlaagd</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Het algemene btw-tarief van %1 is %2 % sinds %3; uw opgeslagen tarief is %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Het superverlaagde btw-tarief van %1 is %2 % sinds %3; uw opgeslagen tarief is %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Het parkeertarief van %1 is %2 % sinds %3; uw opgeslagen tarief is %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Het verlaagde btw-tarief van %1 is %2 % sinds %3; uw opgeslagen tarief is %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>de tarievencatalogus ontbreekt</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>de tarievencatalogus is beschadigd op regel %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>onbekend land &apos;%1&apos;; de catalogus heeft %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>de catalogus heeft geen tarieven van %1 op %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>geen datum: &apos;%1&apos; (JJJJ-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates neemt hoogstens één land</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>de catalogus heeft geen tarieven vóór %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 heeft op %3 geen tarief van de soort &apos;%2&apos;; de soorten dan: %4</translation>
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
       corvelle-calc [OPTIES] rates [LAND]

rates   de btw-tarieven van LAND (DE) of van alle landen op de dag, één per regel:
        land, soort, tarief en de dag van ingang, gescheiden door tabs
Een tarief kan ook als DE:standard of DE:reduced@2020-08-15 worden geschreven.
  --date DAG      de dag van de tarieven, JJJJ-MM-DD (standaard: vandaag)
  --cash STAP     voegt het contante totaal toe, afgerond op STAP (0.05, 0.10, 0.50 of 1),
                  een half van nul af
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>Btw</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Betaalde btw</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Subtotaal/Totaal</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Btw-tarief</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Btw-tarief</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Getal kopiëren</translation>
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
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Voortaan op updates controleren</translation>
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
        <translation>Btw erbij</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Btw eraf</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nieuwe strook</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Tarief bepalen</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nieuwe strook</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Bewerking</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Bedrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarief</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Btw</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Strook %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Strook %1 tot %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>U mag niet schrijven in de map %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Er is op de schijf geen ruimte meer voor het bestand.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Het systeem geeft deze reden: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Er is geen printer ingesteld. De strook in plaats daarvan als PDF opslaan?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>De afdrukserver antwoordt niet. De strook in plaats daarvan als PDF opslaan?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>De strook kon niet naar de printer %1 worden gestuurd.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>De strook is naar de printer %1 gestuurd.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>De strook is afgedrukt op %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>De printer %1 neemt geen taken aan: de strook is niet afgedrukt.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>De printer %1 is gestopt: de strook wacht in zijn wachtrij.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>De printer %1 heeft de strook geannuleerd: die is niet afgedrukt.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>De strook is na een minuut nog niet afgedrukt op %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Strook</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Periode: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Afgedrukt %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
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
        <translation>De pagina is te lang om hier volledig te tonen.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Zoeken naar een update</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Je hebt de nieuwste versie, er is op dit moment geen update beschikbaar!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Je gebruikt versie %1, maar versie %2 kan worden <byte value="xd"/>
gedownload van de website van de auteur.<byte value="xd"/>
Wil je je programma nu bijwerken?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>De update wordt gedownload naar %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>De update is gedownload.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Kan geen gegevens downloaden van internet!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Versie %1 is beschikbaar. Deze kopie van Corvelle wordt bijgewerkt via het softwarebeheer van je systeem.<byte value="xd"/>
Wat er nieuw is, staat op %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Versie %1 is beschikbaar, maar deze build van Corvelle kan geen updates installeren.<byte value="xd"/>
Je kunt de nieuwe versie downloaden van de website van de auteur: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>De gedownloade update kon niet worden geverifieerd als afkomstig van de auteur. Daarom is die verwijderd en niet gestart.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Btw erbij</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Btw eraf</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotaal</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Totaal</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, een btw-rekenmachine: telt de btw op bij een bedrag, haalt die er weer af of berekent welk tarief is gerekend.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Toont deze hulp en stopt.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Toont de versie en stopt.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Start zonder zichtbaar venster: het pictogram wacht in het systeemvak (of het venster op de taakbalk, als het bureaublad geen systeemvak heeft). Draait Corvelle al, dan brengt een nieuwe start het venster naar voren, tenzij deze optie is meegegeven: dan gebeurt er niets.</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Opent het venster Geschiedenis, de strook met de berekeningen, naast het hoofdvenster. Draait Corvelle al, dan opent een nieuwe start met deze optie het daar.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Gebruik: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ongeldige drijvendekommabewerking</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Drijvendekommadeling door nul</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Drijvendekommaoverloop</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ongeldig gegevenstype voor &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kan sleutel %1 niet maken</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Kan gegevens voor &apos;%1&apos; niet instellen</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Opslaan…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>kan geen display openen</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle draait al maar reageert niet, en kan daarom niet opnieuw worden gestart.<byte value="xd"/>
Wacht even en start het opnieuw. Reageert het dan nog steeds niet, beëindig dan de draaiende Corvelle (in taakbeheer of met het commando kill) en start het opnieuw.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
</TS>
