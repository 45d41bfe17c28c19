<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Despre autor și program</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 este gratuit
Un calculator de TVA</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Scris în C++ cu setul de instrumente Qt. Comentariile și sugestiile sunt binevenite la adresa de mai jos.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Site-ul meu web:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Semnați în cartea mea de oaspeți </translation>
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
        <translation>Fabricat în Anglia</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;TVA</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Adaugă TVA</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>T&amp;VA</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Scoate TVA</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Șterge</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Șterge sumele</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Calculează cota TVA</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Calculează cota TVA</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>utilizare: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add SUMĂ COTĂ | remove SUMĂ COTĂ | rate BRUT TVA | price [COST] [--margin PROCENT|--markup PROCENT] [--net PREȚ] COTĂ | earned BRUT COST COTĂ | - | --rate COTĂ [--column N] add|remove|price)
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
        <translation>utilizare: corvelle-calc [OPȚIUNI] add SUMĂ COTĂ
           corvelle-calc [OPȚIUNI] remove SUMĂ COTĂ
           corvelle-calc [OPȚIUNI] rate BRUT TVA
           corvelle-calc [OPȚIUNI] price COST --margin|--markup PROCENT COTĂ
           corvelle-calc [OPȚIUNI] price COST --net PREȚ COTĂ
           corvelle-calc [OPȚIUNI] price --net PREȚ --margin|--markup PROCENT COTĂ
           corvelle-calc [OPȚIUNI] earned BRUT COST COTĂ
           corvelle-calc [OPȚIUNI] -
           corvelle-calc [OPȚIUNI] --rate COTĂ [--column N] add|remove
           corvelle-calc [OPȚIUNI] --rate COTĂ [--column N] --margin|--markup PROCENT price

add     adaugă la SUMA netă taxa de COTĂ la sută; afișează taxa, apoi totalul
remove  scoate din SUMA brută taxa de COTĂ la sută; afișează taxa,
        apoi suma netă
rate    cota aplicată sumei BRUT când TVA a fost taxa plătită
price   prețul de vânzare fără TVA din COST și marjă (profitul în procente din
        prețul de vânzare) sau adaos (profitul în procente din cost), ori al
        treilea din oricare două; apoi TVA la COTĂ la sută din el
earned  marja și adaosul obținute când BRUT, cu TVA la COTĂ la sută, este prețul
        de vânzare al celor care au costat COST
        price și earned scriu șapte rânduri: costul, prețul de vânzare fără TVA,
        taxa, prețul cu TVA, profitul, marja și adaosul
-       citește calcule de la intrarea standard, câte unul pe rând, cu aceleași
        cuvinte (&quot;add 100 17.5&quot;), și scrie câte un rând pentru fiecare:
        rândurile, despărțite de un tab
--rate  citește de la intrarea standard o coloană CSV de sume și adaugă taxa
        la fiecare (add) sau o scoate (remove); scrie fiecare înregistrare cu
        taxa și totalul (sau suma netă) adăugate ca două câmpuri în plus; cu
        price, coloana conține costuri și se adaugă cele șase rânduri de după
        cost

Un număr este întregul argument: cifre cu cel mult un separator zecimal,
un semn și un exponent opționale; separatorul este &quot;.&quot; dacă --decimal nu dă
altul. Orice altceva este refuzat. Un rând greșit dintr-o listă primește în
locul lui un rând de eroare propriu; celelalte sunt scrise toate, iar codul
de ieșire este 1. Rezultatele sunt afișate cum le arată fereastra Corvelle.

  --symbol TEXT  simbolul monedei pus înaintea sumelor (implicit: niciunul)
  --decimal C    separatorul zecimal al numerelor citite și scrise (implicit:
                 &quot;.&quot;, oricare ar fi setările regionale)
  --thousands C  separatorul miilor în rezultate; &apos;&apos; pentru niciunul (implicit:
                 &quot;,&quot;, niciunul cu --decimal , și într-o coloană CSV)
  --margin PROCENT
                 marja unui preț, în procente din prețul de vânzare fără TVA
  --markup PROCENT
                 adaosul unui preț, în procente din cost
  --net PREȚ     prețul de vânzare fără TVA al unui preț
  --rate COTĂ    cota de taxă pentru o coloană CSV citită de la intrarea standard
  --column N     coloana CSV cu sumele (implicit: 1)
  -h, --help     afișează acest text
  -v, --version  afișează versiunea

Cod de ieșire: 0 când toate calculele au reușit, 1 când un calcul a eșuat,
2 pentru o linie de comandă sau un număr greșit.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>nu este un număr: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Vă rugăm să introduceți sume! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>rând mai lung de %1 octeți</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>rândul %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>nu este un calcul: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>ghilimele neînchise</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>nu există coloana %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: separatorul zecimal și separatorul miilor sunt amândouă &apos;%1&apos;; dați altul pentru --thousands, sau &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opțiune necunoscută &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opțiunea &apos;%1&apos; cere o valoare</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>separatorul zecimal trebuie să fie un singur caracter tipăribil care nu este cifră, semn, literă, semn combinant sau spațiu: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>separatorul miilor trebuie să fie un singur caracter tipăribil care nu este cifră, semn, literă sau semn combinant, sau &apos;&apos; pentru niciunul: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>coloana trebuie să fie un număr întreg de la 1 la %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column merge cu --rate, pentru o listă CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>niciun calcul dat</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>calcul necunoscut &apos;%1&apos;: add, remove, rate, price sau earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 cere două numere</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- citește calculele de la intrarea standard și nu mai primește alte cuvinte</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate primește un cuvânt după opțiuni: add, remove sau price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>înregistrare mai lungă de %1 octeți</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price primește două dintre cost, --margin sau --markup și --net, apoi cota</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned primește trei numere: prețul cu TVA, costul și cota</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup și --net merg cu price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Costul trebuie să fie mai mare decât zero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marja trebuie să fie sub 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Prețul de vânzare fără TVA trebuie să fie mai mare decât zero.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>pasul de rotunjire a numerarului trebuie să fie 0.05, 0.10, 0.50 sau 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Rotunjirea &amp;numerarului</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Oprită</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, ca în %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Cotele unei țări</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cotă</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Cote</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Cotele țării la dată, după fel.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Înlocuiește cotele salvate</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Salvează aceste cote cu numele lor în locul cotelor salvate.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Adaugă la cotele salvate</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Salvează aceste cote cu numele lor alături de cotele salvate.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Țară:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Dată:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Catalogul cotelor nu poate fi citit, deci nu se pot afișa cotele niciunei țări. Restul Corvelle funcționează ca înainte.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Cote din %1 (%2), la data de %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Catalogul nu are cote pentru %1 la această dată.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Cote salvate: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Cote salvate: %1. Nesalvate: %2, deoarece se păstrează cel mult %3 cote.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - liră</translation>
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
        <translation>&amp;Sunet pornit</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Păstrează &amp;istoricul</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Cote TVA</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Sal&amp;vează cota curentă</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>Elimină cota cu&amp;rentă</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Denumește cota curentă...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Cotele unei &amp;țări...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Ac&amp;tualizează cotele salvate din catalog</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Fără TVA</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Introduceți suma aici</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Introduceți TVA-ul plătit aici</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Suma plătită cu TVA</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumă</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Scriu aceste aplicații în timpul liber, ca hobby. Sunt autodidact și învăț tot timpul de pe internet, din cărți și reviste.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Introduceți suma cu mouse-ul pe butoanele cu cifre sau de la tastatură. Apăsați butonul Plus TVA pentru a adăuga TVA la suma fără TVA, sau butonul Minus TVA pentru a scoate TVA din total. Butonul Șterge golește sumele.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Cota poate fi schimbată și salvată oricând. Și poziția ferestrei poate fi salvată oricând. Sunetul opțional poate fi pornit și oprit.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Deocamdată puteți alege între lire, dolari, euro, franci, yeni sau bolívari. Scrieți-mi dacă doriți să fie inclusă și țara dumneavoastră.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Se pot introduce cel mult 10 caractere, inclusiv virgula zecimală.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nou în această versiune, la cererea utilizatorilor: începând cu versiunea %1 puteți afla cota TVA când cunoașteți prețul total de cumpărare cu taxa inclusă. Introduceți pur și simplu suma totală plătită și taxa plătită, iar programul vă arată cota TVA.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>INSTRUCȚIUNI DE FOLOSIRE CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Înapoi la program</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Fiecare calcul este păstrat în istoric. Ctrl+H deschide fereastra Istoric, o bandă cu calculele unei perioade și totalurile lor pe cote; selectați rânduri pentru a le totaliza doar pe acestea, iar Enter readuce un calcul în calculator. Bandă nouă începe un lot nou. Banda poate fi copiată, exportată în CSV, imprimată sau salvată ca PDF. Păstrează istoricul din meniul Opțiuni oprește păstrarea.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Salvează cota curentă din meniul Opțiuni păstrează cota afișată: se păstrează până la nouă cote, iar Ctrl+1 până la Ctrl+9 le aleg. Denumește cota curentă dă unei cote salvate un nume, de exemplu Standard sau Redusă, pe care îl arată meniul și totalurile benzii. Elimină cota curentă o scoate din listă.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V lipește o sumă sau o cotă în câmpul ei, citită așa cum ați citi-o dumneavoastră: poate avea un simbol de monedă, gruparea miilor sau un semn %. Un text care nu este număr este refuzat cu un mesaj, iar câmpul rămâne cum era. Ctrl+C copiază un rezultat.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportă în CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Golește...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Află cota: %2 cu TVA plătit %3, cota %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Exportă istoricul</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fișiere CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Istoricul nu a putut fi scris în %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Goliți tot istoricul?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Scoate TVA: %2 la %3 %, TVA %4, net %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Adaugă TVA: %2 la %3 %, TVA %4, total %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Astăzi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Săptămâna aceasta</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Luna aceasta</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Trimestrul acesta</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Anul acesta</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toate</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>De la ultima bandă nouă</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>De la o dată la alta</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Perioadă:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De la</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Până la</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calcule</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaluri</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cotă</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Calcule</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Fără TVA</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>TVA la totalul fără TVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Cu TVA</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Cu &amp;totaluri</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimă...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salvează ca P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>Bandă &amp;nouă</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Totalurile calculelor alese</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Totalurile perioadei</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>TVA adună taxa calculelor așa cum a fost afișată; TVA la totalul fără TVA este totalul fără TVA al fiecărei cote, impozitat o dată și rotunjit o dată.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, calculele alese</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Banda Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Imprimă banda</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Salvează banda ca PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fișiere PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Banda nu a putut fi scrisă în %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totalurile calculelor alese, fără rândurile lor de aflare a cotei (%1): o cotă aflată nu adaugă bani.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totalurile perioadei, fără rândurile de aflare a cotei (%1): o cotă aflată nu adaugă bani.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Toate cotele</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Ce fel de fișier CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Pentru foaia de calcul a acestui calculator</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Simplu, pentru scripturi</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Numele cotei</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>TVA plătit</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Fișierul istoricului nu a putut fi citit. A fost mutat în %1, iar istoricul pornește gol.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Fișierul istoricului nu a putut fi citit în întregime. A fost mutat neschimbat în %1, iar istoricul păstrează rândurile care au putut fi citite. Rânduri care nu au putut fi citite: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Cinci</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Șapte</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Opt</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nouă</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Unu</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Virgulă zecimală</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Doi</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Patru</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Șase</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Corectează</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Șterge ultima cifră</translation>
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
        <translation>*** Vă rugăm să introduceți sume! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Nu aveți permisiunea de a-l citi.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Nu este un fișier.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Nu este un fișier de istoric și nu a putut fi mutat deoparte.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Fișierul este doar pentru citire.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>În dosarul său nu se poate scrie.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Discul este plin.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Fișierul nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Calculele nu se salvează în fișierul de istoric %1. %2 Corvelle continuă să calculeze și încearcă din nou la următorul calcul.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Fișierul de istoric %1 nu a putut fi citit. %2 A fost lăsat așa cum este și nu se păstrează calcule până la următoarea pornire a Corvelle.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Denumește cota</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Un nume pentru cota de %1 % (de exemplu Standard sau Redusă); gol pentru niciunul:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>I&amp;eșire</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimizează</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Opțiuni</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Caută actualizări</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajutor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Despre</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mod</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>Calculator TVA &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Află cota TVA</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Istoric</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Unele calcule nu au putut fi salvate în istoric.<byte value="xd"/>
Ieșiți fără a le salva?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Poziția ferestrei și setările de sunet și monedă nu au putut fi salvate.<byte value="xd"/>
Ieșiți fără a le salva?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Nu există niciun număr de lipit.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Nu este un număr: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Numerele negative nu pot fi introduse: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Prea lung pentru acest câmp: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Fișierul de setări nu a putut fi citit. A fost mutat în %1, iar Corvelle pornește cu setările implicite.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Clipboardul nu a răspuns.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Preț din cost</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Costul trebuie să fie mai mare decât zero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marja trebuie să fie sub 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Prețul de vânzare fără TVA trebuie să fie mai mare decât zero.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Introduceți două dintre cost, marjă și preț fără TVA, sau costul și prețul cu TVA.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Pierdere</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profit</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Adaos %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marjă %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Calculează &amp;prețul</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Calculează prețul</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Introduceți costul articolului</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Introduceți prețul fără TVA</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Preț de vânzare fără TVA</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Introduceți prețul cu TVA</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Preț la raft cu TVA</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Marjă % &amp;din preț</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Profit în % din preț</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marjă: profitul ca procent din prețul de vânzare fără TVA. Clic pentru adaos.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Adaos % &amp;la cost</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Profit în % din cost</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Adaos: profitul ca procent din cost. Clic pentru marjă.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Fără TVA</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Cu TVA</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Anulează</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refă</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lipește</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Șterge</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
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
        <translation>Renunță</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiază</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectează tot</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Cota TVA</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Introduceți cota și apăsați Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Schimbă cota TVA</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Cota TVA</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Mod: află cota TVA</translation>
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
        <translation>standard</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>super-redusă</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>intermediară</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>redusă</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 standard</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 super-redusă</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 intermediară</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 redusă</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Cota standard de TVA din %1 este %2 % din %3; cota dumneavoastră salvată este %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Cota super-redusă de TVA din %1 este %2 % din %3; cota dumneavoastră salvată este %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Cota intermediară de TVA din %1 este %2 % din %3; cota dumneavoastră salvată este %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Cota redusă de TVA din %1 este %2 % din %3; cota dumneavoastră salvată este %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>catalogul cotelor lipsește</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>catalogul cotelor este deteriorat la linia %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>țară necunoscută &apos;%1&apos;; catalogul are %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>catalogul nu are cote pentru %1 la %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>nu este o dată: &apos;%1&apos; (AAAA-LL-ZZ)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates primește cel mult o țară</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>catalogul nu are cote înainte de %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 nu are cotă de felul &apos;%2&apos; la %3; felurile atunci: %4</translation>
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
       corvelle-calc [OPȚIUNI] rates [ȚARĂ]

rates   cotele TVA ale ȚĂRII (DE) sau ale tuturor țărilor în ziua dată, câte una pe
        rând: țara, felul, cota și ziua intrării în vigoare, separate prin tabulatori
O cotă se poate scrie și DE:standard sau DE:reduced@2020-08-15.
  --date ZI       ziua cotelor, AAAA-LL-ZZ (implicit: azi)
  --cash PAS      adaugă totalul în numerar rotunjit la PAS (0.05, 0.10, 0.50 sau 1),
                  jumătatea departe de zero
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>TVA plătit</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Fără/cu TVA</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Cota TVA</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Cota TVA</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiază</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Copiază numărul</translation>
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
        <translation>&amp;Renunță</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Caută actualizări și în viitor</translation>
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
        <translation>Adaugă TVA</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Scoate TVA</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Bandă nouă</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Află cota</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Bandă nouă</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data și ora</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operație</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Sumă</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Cotă</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Fără TVA</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Cu TVA</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Bandă %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Bandă %1 - %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Dosarul %1 nu există.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Nu aveți dreptul să scrieți în dosarul %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Pe disc nu mai este loc pentru fișier.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Sistemul dă acest motiv: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nu este configurată nicio imprimantă. Salvați banda ca PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Serverul de imprimare nu răspunde. Salvați banda ca PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Banda nu a putut fi trimisă la imprimanta %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Banda a fost trimisă la imprimanta %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Banda a fost imprimată pe %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Imprimanta %1 nu acceptă lucrări: banda nu a fost imprimată.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Imprimanta %1 este oprită: banda așteaptă în coada ei.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Imprimanta %1 a anulat banda: nu a fost imprimată.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Banda tot nu este imprimată pe %1 după un minut.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Bandă</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Perioada: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimat %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 din %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Restabilește</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ieșire</translation>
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
        <translation>Pagina este prea lungă pentru a fi afișată aici în întregime.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Se caută o actualizare</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Aveți cea mai nouă versiune, nu există nicio actualizare în acest moment!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Folosiți versiunea %1, dar versiunea %2 poate fi <byte value="xd"/>
descărcată de pe site-ul autorului.<byte value="xd"/>
Doriți să actualizați aplicația acum?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Actualizarea va fi descărcată în %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Actualizarea a fost descărcată.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Nu se pot descărca date de pe web!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Versiunea %1 este disponibilă. Această copie Corvelle este actualizată de managerul de programe al sistemului.<byte value="xd"/>
Noutățile sunt descrise la %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Versiunea %1 este disponibilă, dar această versiune compilată Corvelle nu poate instala actualizări.<byte value="xd"/>
Puteți obține noua versiune de pe site-ul autorului: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Actualizarea descărcată nu a putut fi confirmată ca fiind a autorului, așa că a fost ștearsă și nu a fost pornită.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>TVA adăugat</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>TVA inclus</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Fără TVA</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total cu TVA</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, un calculator de TVA: adaugă taxa la o sumă, o scoate dintr-o sumă sau află cota aplicată.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Afișează acest ajutor și se încheie.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Afișează versiunea și se încheie.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Pornește fără fereastră vizibilă: pictograma așteaptă în zona de notificare (sau fereastra în bara de activități, unde desktopul nu are zonă de notificare). Cât timp Corvelle rulează, o nouă pornire îi aduce fereastra în față, dacă nu a primit această opțiune: atunci nu face nimic.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument neașteptat &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Deschide fereastra Istoric, banda calculelor, lângă fereastra principală. Cât timp Corvelle rulează, o nouă pornire cu această opțiune o deschide acolo.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Utilizare: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operație în virgulă mobilă nevalidă</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Împărțire la zero în virgulă mobilă</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Depășire în virgulă mobilă</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tip de date nevalid pentru „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Cheia %1 nu a putut fi creată</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Datele pentru „%1” nu au putut fi setate</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Se salvează…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Eroare</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertisment</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informație</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>nu se poate deschide un ecran</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle rulează deja, dar nu răspunde, așa că nu poate fi pornit din nou.<byte value="xd"/>
Așteptați puțin și porniți-l din nou. Dacă tot nu răspunde, opriți Corvelle care rulează (în managerul de activități sau cu comanda kill) și porniți-l din nou.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Închide</translation>
    </message>
</context>
</TS>
