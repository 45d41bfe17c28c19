<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>O autoru i programu</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 je besplatan program
Kalkulator PDV-a</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Napisano u C++-u s alatom Qt. Komentari i prijedlozi dobrodošli su na adresu ispod.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Moje web-mjesto:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Upišite se u moju knjigu gostiju </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source> Rule Britannia </source>
        <translation> Rule Britannia </translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Izrađeno u Engleskoj</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>P&amp;DV</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Dodaj PDV</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>PD&amp;V</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Izdvoji PDV</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Obriši</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Obriši iznose</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Izračunaj &amp;stopu PDV-a</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Izračunaj stopu PDV-a</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>uporaba: corvelle-calc [--symbol TEKST] [--decimal Z] [--thousands Z] (add IZNOS STOPA | remove IZNOS STOPA | rate BRUTO PDV | price [TROŠAK] [--margin POSTOTAK|--markup POSTOTAK] [--net CIJENA] STOPA | earned BRUTO TROŠAK STOPA | - | --rate STOPA [--column N] add|remove|price)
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
        <translation>uporaba: corvelle-calc [OPCIJE] add IZNOS STOPA
         corvelle-calc [OPCIJE] remove IZNOS STOPA
         corvelle-calc [OPCIJE] rate BRUTO PDV
         corvelle-calc [OPCIJE] price TROŠAK --margin|--markup POSTOTAK STOPA
         corvelle-calc [OPCIJE] price TROŠAK --net CIJENA STOPA
         corvelle-calc [OPCIJE] price --net CIJENA --margin|--markup POSTOTAK STOPA
         corvelle-calc [OPCIJE] earned BRUTO TROŠAK STOPA
         corvelle-calc [OPCIJE] -
         corvelle-calc [OPCIJE] --rate STOPA [--column N] add|remove
         corvelle-calc [OPCIJE] --rate STOPA [--column N] --margin|--markup POSTOTAK price

add     dodaje neto IZNOSU porez po STOPI posto; ispisuje porez, zatim ukupno
remove  izdvaja iz bruto IZNOSA porez po STOPI posto; ispisuje porez,
        zatim neto iznos
rate    stopa obračunata na BRUTO kad je PDV bio plaćeni porez
price   neto prodajna cijena iz TROŠAK i marže (dobit u postotku prodajne
        cijene) ili dodatka (dobit u postotku troška), ili treće iz bilo koja
        dva; zatim PDV po STOPA posto na nju
earned  marža i dodatak ostvareni kad je BRUTO, s PDV-om po STOPA posto,
        prodajna cijena onoga što je stajalo TROŠAK
        price i earned ispisuju sedam redaka: trošak, neto prodajnu cijenu,
        porez, bruto cijenu, dobit, maržu i dodatak
-       čita izračune sa standardnog ulaza, jedan po retku istim riječima
        (&quot;add 100 17.5&quot;), i za svaki ispisuje jedan redak: retke
        odvojene tabulatorom
--rate  čita CSV stupac iznosa sa standardnog ulaza i svakom dodaje porez
        (add) ili ga izdvaja (remove); ispisuje svaki zapis s porezom
        i ukupnim (ili neto) iznosom dodanima kao dva nova polja; uz price
        stupac sadrži troškove, a dodaje se šest redaka nakon troška

Broj je cijeli argument: znamenke s najviše jednim decimalnim separatorom,
neobaveznim predznakom i eksponentom; separator je &quot;.&quot;, osim ako --decimal
ne zada drugi. Sve ostalo se odbija. Pogrešan redak popisa dobiva na svojem
mjestu vlastiti redak s greškom; ostali se svi ispisuju, a izlazni status je 1.
Rezultati se ispisuju onako kako ih prikazuje prozor programa Corvelle.

  --symbol TEKST  simbol valute ispred novčanih rezultata (zadano: nijedan)
  --decimal Z     decimalni separator pročitanih i ispisanih brojeva (zadano:
                  &quot;.&quot;, bez obzira na regionalne postavke)
  --thousands Z   separator tisućica u rezultatima; &apos;&apos; za nijedan (zadano: &quot;,&quot;,
                  nijedan uz --decimal , i u CSV stupcu)
  --margin POSTOTAK
                  marža cijene, u postotku neto prodajne cijene
  --markup POSTOTAK
                  dodatak cijene, u postotku troška
  --net CIJENA    neto prodajna cijena
  --rate STOPA    porezna stopa za CSV stupac sa standardnog ulaza
  --column N      CSV stupac s iznosima (zadano: 1)
  -h, --help      prikazuje ovaj tekst
  -v, --version   prikazuje verziju

Izlazni status: 0 kad su svi izračuni obavljeni, 1 kad neki nije uspio,
2 za pogrešan naredbeni redak ili broj.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>nije broj: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Unesite iznose! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>redak dulji od %1 bajtova</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>redak %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>nije izračun: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>nezatvoreni navodnici</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>nema stupca %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: decimalni separator i separator tisućica oba su &apos;%1&apos;; zadajte drugi za --thousands ili &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nepoznata opcija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcija &apos;%1&apos; treba vrijednost</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>decimalni separator mora biti jedan ispisiv znak koji nije znamenka, predznak, slovo, kombinirajući znak ni razmak: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>separator tisućica mora biti jedan ispisiv znak koji nije znamenka, predznak, slovo ni kombinirajući znak, ili &apos;&apos; za nijedan: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>stupac mora biti cijeli broj od 1 do %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column ide uz --rate, za CSV popis</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nije zadan izračun</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>nepoznat izračun &apos;%1&apos;: add, remove, rate, price ili earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 traži dva broja</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- čita izračune sa standardnog ulaza i ne prima više riječi</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate prima jednu riječ nakon opcija: add, remove ili price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>zapis dulji od %1 bajtova</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price prima dva od troška, --margin ili --markup i --net, zatim stopu</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned prima tri broja: bruto cijenu, trošak i stopu</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup i --net idu uz price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Trošak mora biti veći od nule.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža mora biti manja od 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Neto prodajna cijena mora biti veća od nule.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>korak zaokruživanja gotovine mora biti 0.05, 0.10, 0.50 ili 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Zaokruživanje &amp;gotovine</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Isključeno</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, kao u zemlji %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Stope zemlje</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Vrsta</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Stope</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Stope zemlje na datum, po vrsti.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>Zamijeni &amp;spremljene stope</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Sprema ove stope s njihovim nazivima umjesto spremljenih stopa.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>D&amp;odaj spremljenim stopama</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Sprema ove stope s njihovim nazivima uz spremljene stope.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Zemlja:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Katalog stopa ne može se pročitati, pa se stope zemalja ne mogu prikazati. Ostatak Corvellea radi kao prije.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Stope iz %1 (%2), stanje na %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Katalog nema stopa za %1 na taj datum.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Spremljene stope: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Spremljene stope: %1. Nije spremljeno: %2, jer se čuva najviše %3 stopa.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - funta</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - dolar</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - euro</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - franak</translation>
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
        <translation>&amp;Zvuk uključen</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Čuvaj po&amp;vijest</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Stope PDV-a</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Spremi &amp;trenutnu stopu</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Ukloni trenutnu stopu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Imenuj trenutnu stopu...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Sto&amp;pe zemlje...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Ažuriraj spremljene stope iz &amp;kataloga</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Ovdje unesite iznos</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Ovdje unesite plaćeni PDV</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Iznos s PDV-om</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Ove aplikacije pišem u slobodno vrijeme iz hobija. Samouk sam i stalno učim s interneta, iz knjiga i časopisa.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Iznos unesite mišem na brojčanim tipkama ili tipkovnicom. Pritisnite tipku Plus PDV da biste osnovici dodali PDV ili tipku Minus PDV da biste PDV izdvojili iz ukupnog iznosa. Tipka Obriši briše iznose.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Stopu je moguće promijeniti i spremiti u bilo kojem trenutku. I položaj prozora moguće je spremiti bilo kada. Neobavezni zvuk može se uključiti i isključiti.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Zasad možete birati između funti, dolara, eura, franaka, jena ili bolivara. Javite mi ako želite da dodam i vašu zemlju.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Unos može imati najviše 10 znakova, uključujući decimalni zarez.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Novo u ovoj verziji, na zahtjev korisnika: od verzije %1 možete saznati stopu PDV-a kada znate ukupnu kupovnu cijenu s porezom. Jednostavno unesite ukupni plaćeni iznos i plaćeni porez, a program će vam pokazati stopu PDV-a.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>UPUTE ZA KORIŠTENJE PROGRAMA CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Povratak u program</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Svaki izračun čuva se u povijesti. Ctrl+H otvara prozor Povijest, traku izračuna jednog razdoblja sa zbrojevima po stopama; odaberite retke da zbrojite samo njih, a Enter vraća izračun u kalkulator. Nova traka započinje novu skupinu. Traku je moguće kopirati, izvesti u CSV, ispisati ili spremiti kao PDF. Čuvaj povijest u izborniku Postavke isključuje čuvanje.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Spremi trenutnu stopu u izborniku Postavke čuva prikazanu stopu: čuva se do devet stopa, a Ctrl+1 do Ctrl+9 ih odabiru. Imenuj trenutnu stopu daje spremljenoj stopi ime, primjerice Opća ili Snižena, koje prikazuju izbornik i zbrojevi trake. Ukloni trenutnu stopu uklanja je s popisa.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V lijepi iznos ili stopu u njezino polje, pročitan onako kako biste ga vi pročitali: uz njega smije biti simbol valute, grupiranje tisuća ili znak %. Tekst koji nije broj odbija se porukom, a polje ostaje kakvo je bilo. Ctrl+C kopira rezultat.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Povijest</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiraj</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Izvezi u CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Očisti...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Pronađi stopu: %2 uz plaćeni PDV %3, stopa %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Izvoz povijesti</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV datoteke (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Povijest nije moguće zapisati u %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Očistiti cijelu povijest?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Izdvoji PDV: %2 po %3 %, PDV %4, osnovica %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Dodaj PDV: %2 po %3 %, PDV %4, ukupno %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Danas</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ovaj tjedan</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ovaj mjesec</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ovo tromjesečje</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ova godina</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Sve</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Od posljednje nove trake</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Od datuma do datuma</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Razdoblje:</translation>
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
        <translation>Zbrojevi</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Izračuni</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>PDV na ukupnu osnovicu</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Ukupno</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Sa &amp;zbrojevima</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Is&amp;pis...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Spremi kao P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nova traka</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Zbrojevi odabranih izračuna</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Zbrojevi razdoblja</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>PDV zbraja porez izračuna kako je bio prikazan; PDV na ukupnu osnovicu je ukupna osnovica svake stope oporezovana jednom i zaokružena jednom.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, odabrani izračuni</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle traka</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Ispis trake</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Spremanje trake kao PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF datoteke (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Traku nije moguće zapisati u %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Zbrojevi odabranih izračuna, bez redaka pronalaženja stope (%1): pronađena stopa ne dodaje novac.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Zbrojevi razdoblja, bez redaka pronalaženja stope (%1): pronađena stopa ne dodaje novac.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Sve stope</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Kakvu CSV datoteku?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Za proračunsku tablicu ovog računala</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Jednostavna, za skripte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Vrijeme</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Naziv stope</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Plaćeni PDV</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Datoteku povijesti nije moguće pročitati. Premještena je u %1, a povijest počinje prazna.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Datoteku povijesti nije moguće pročitati u cijelosti. Premještena je nepromijenjena u %1, a povijest zadržava retke koje je bilo moguće pročitati. Nepročitani redci: %2.</translation>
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
        <translation>Sedam</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osam</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Devet</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jedan</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Decimalni zarez</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dva</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tri</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Četiri</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Šest</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nula</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ispravak</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Obriši posljednju znamenku</translation>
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
        <translation>*** Unesite iznose! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Nemate dopuštenje za njezino čitanje.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Nije datoteka.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Nije datoteka povijesti i nije ju bilo moguće premjestiti u stranu.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Datoteka je samo za čitanje.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>U njezinu mapu nije moguće pisati.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je pun.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Datoteku nije bilo moguće zapisati.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Izračuni se ne spremaju u datoteku povijesti %1. %2 Corvelle nastavlja računati i pokušava ponovno pri sljedećem izračunu.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Datoteku povijesti %1 nije bilo moguće pročitati. %2 Ostavljena je kakva jest i izračuni se ne čuvaju dok se Corvelle ponovno ne pokrene.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Imenovanje stope</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Naziv za stopu od %1 % (na primjer Opća ili Snižena); prazno za nijedan:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Izlaz</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimiziraj</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Postavke</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Potraži ažuriranja</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moć</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoć</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>Na&amp;čin</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Standardni kalkulator PDV-a</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Pronađi stopu PDV-a</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>Po&amp;vijest</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Neke izračune nije bilo moguće spremiti u povijest.<byte value="xd"/>
Izaći bez spremanja?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Položaj prozora i postavke zvuka i valute nije moguće spremiti.<byte value="xd"/>
Izaći bez spremanja?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Nema broja za lijepljenje.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Nije broj: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negativni brojevi ne mogu se unijeti: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Predugo za ovo polje: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Datoteku postavki nije moguće pročitati. Premještena je u %1, a Corvelle počinje sa zadanim postavkama.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Međuspremnik nije odgovorio.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Cijena iz troška</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Trošak mora biti veći od nule.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža mora biti manja od 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Neto prodajna cijena mora biti veća od nule.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Unesite dvije od vrijednosti trošak, marža i neto cijena, ili trošak i bruto cijenu.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Gubitak</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Dobit</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Nadoplata %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marža %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Izračunaj &amp;cijenu</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Izračunava cijenu</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Unesite nabavnu cijenu</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Trošak</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Unesite cijenu bez PDV-a</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Neto prodajna cijena</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Unesite cijenu s PDV-om</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Cijena s PDV-om</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>M&amp;arža % od cijene</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Dobit u % od cijene</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marža: dobit kao postotak neto prodajne cijene. Kliknite za nadoplatu.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Nadoplata % na &amp;trošak</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Dobit u % od troška</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Nadoplata: dobit kao postotak troška. Kliknite za maržu.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PDV</translation>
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
        <translation>&amp;Poništi</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Po&amp;novi</translation>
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
        <translation>&amp;Zalijepi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ukloni</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Odaberi sve</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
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
        <translation>Odaberi sve</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Stopa PDV-a</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Unesite stopu i pritisnite Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Promijeni stopu PDV-a</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Stopa PDV-a</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Način: pronađi stopu PDV-a</translation>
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
        <translation>opća</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>super snižena</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>parkirna</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>snižena</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 opća</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 super snižena</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 parkirna</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 snižena</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Opća stopa PDV-a u zemlji %1 od %3 iznosi %2 %; vaša spremljena stopa je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Super snižena stopa PDV-a u zemlji %1 od %3 iznosi %2 %; vaša spremljena stopa je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Parkirna stopa PDV-a u zemlji %1 od %3 iznosi %2 %; vaša spremljena stopa je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Snižena stopa PDV-a u zemlji %1 od %3 iznosi %2 %; vaša spremljena stopa je %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>katalog stopa nedostaje</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>katalog stopa oštećen je u retku %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>nepoznata zemlja &apos;%1&apos;; katalog ima %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>katalog nema stopa za %1 na dan %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>nije datum: &apos;%1&apos; (GGGG-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates prima najviše jednu zemlju</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>katalog nema stopa prije %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 nema stopu vrste &apos;%2&apos; na dan %3; njezine vrste tada: %4</translation>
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
       corvelle-calc [OPCIJE] rates [ZEMLJA]

rates   stope PDV-a ZEMLJE (DE) ili svih zemalja na dan, jedna po retku:
        zemlja, vrsta, stopa i dan stupanja na snagu, odvojeni tabulatorima
Stopa se može napisati i kao DE:standard ili DE:reduced@2020-08-15.
  --date DAN      dan stopa, GGGG-MM-DD (zadano: danas)
  --cash KORAK    dodaje iznos u gotovini zaokružen na KORAK (0.05, 0.10, 0.50 ili 1),
                  polovicu dalje od nule
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Plaćeni PDV</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Osnovica/ukupno</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Stopa PDV-a</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Stopa PDV-a</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopiraj broj</translation>
    </message>
</context>
<context>
    <name>TInfoCaption</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;U redu</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Odustani</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Provjeravaj ažuriranja i ubuduće</translation>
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
        <translation>Dodaj PDV</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Izdvoji PDV</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nova traka</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Pronađi stopu</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nova traka</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum i vrijeme</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Radnja</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Iznos</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stopa</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PDV</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Ukupno</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Traka %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Traka %1 do %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mapa %1 ne postoji.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Nemate dopuštenje pisati u mapu %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Na disku više nema mjesta za datoteku.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Sustav navodi ovaj razlog: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nije postavljen nijedan pisač. Spremiti traku kao PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Poslužitelj ispisa ne odgovara. Spremiti traku kao PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Traku nije moguće poslati na pisač %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Traka je poslana na pisač %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Traka je ispisana na %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Pisač %1 ne prima zadatke: traka nije ispisana.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Pisač %1 je zaustavljen: traka čeka u njegovu redu.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Pisač %1 otkazao je traku: nije ispisana.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Traka ni nakon minute nije ispisana na %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Traka</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Razdoblje: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Ispisano %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Stranica %1 od %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Vrati</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Izlaz</translation>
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
        <translation>Stranica je preduga da bi se ovdje prikazala u cijelosti.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Traženje ažuriranja</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Imate najnoviju verziju, trenutačno nema dostupnog ažuriranja!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Koristite verziju %1, ali verzija %2 dostupna je za <byte value="xd"/>
preuzimanje na autorovu web-mjestu.<byte value="xd"/>
Želite li sada ažurirati aplikaciju?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Ažuriranje će se preuzeti u %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Ažuriranje je preuzeto.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Nije moguće preuzeti podatke s weba!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Dostupna je verzija %1. Ovu kopiju programa Corvelle ažurira upravitelj softvera vašeg sustava.<byte value="xd"/>
Novosti su opisane na %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Dostupna je verzija %1, ali ova izvedba programa Corvelle ne može instalirati ažuriranja.<byte value="xd"/>
Novu verziju možete preuzeti na autorovu web-mjestu: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Nije bilo moguće potvrditi da je preuzeto ažuriranje autorovo, pa je izbrisano i nije pokrenuto.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Obračunati PDV</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Sadržani PDV</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Osnovica</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Ukupno s PDV-om</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, kalkulator PDV-a: dodaje porez iznosu, izdvaja ga iz iznosa ili pronalazi obračunatu stopu.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Prikazuje ovu pomoć i završava.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Prikazuje verziju i završava.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Pokreće se bez prikazanog prozora: ikona čeka u području obavijesti (ili prozor na programskoj traci, gdje radna površina nema područje obavijesti). Dok Corvelle radi, novo pokretanje donosi njegov prozor naprijed, osim ako je dobilo ovu opciju: tada ne radi ništa.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekivani argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Otvara prozor Povijest, traku izračuna, pokraj glavnog prozora. Dok Corvelle radi, novo pokretanje s ovom opcijom otvara ga ondje.</translation>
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
        <translation>Neispravna operacija s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dijeljenje nulom s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Preljev s pomičnim zarezom</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neispravna vrsta podataka za „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Ključ %1 nije moguće stvoriti</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Podatke za „%1” nije moguće postaviti</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Spremanje…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Pogreška</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozorenje</translation>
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
        <translation>nije moguće otvoriti zaslon</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle već radi, ali se ne odaziva, pa ga nije moguće ponovno pokrenuti.<byte value="xd"/>
Pričekajte trenutak i ponovno ga pokrenite. Ako se i dalje ne odaziva, zaustavite pokrenuti Corvelle (u upravitelju zadataka ili naredbom kill) i ponovno ga pokrenite.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Zatvori</translation>
    </message>
</context>
</TS>
