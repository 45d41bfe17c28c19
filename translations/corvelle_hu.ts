<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>A szerzőről és a programról</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>A(z) %1 ingyenes program
Áfakalkulátor</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>C++ nyelven, a Qt eszközkészlettel írva. Észrevételeit és javaslatait szívesen fogadom az alábbi címen.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>A honlapom:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Írjon a vendégkönyvembe </translation>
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
        <translation>Angliában készült</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;ÁFA</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Áfa hozzáadása</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>Á&amp;FA</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Áfa kivonása</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Törlés</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Összegek törlése</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Áfakulcs &amp;kiszámítása</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Áfakulcs kiszámítása</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>használat: corvelle-calc [--symbol SZÖVEG] [--decimal K] [--thousands K] (add ÖSSZEG KULCS | remove ÖSSZEG KULCS | rate BRUTTÓ ÁFA | price [KÖLTSÉG] [--margin SZÁZALÉK|--markup SZÁZALÉK] [--net ÁR] KULCS | earned BRUTTÓ KÖLTSÉG KULCS | - | --rate KULCS [--column N] add|remove|price)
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
        <translation>használat: corvelle-calc [KAPCSOLÓK] add ÖSSZEG KULCS
           corvelle-calc [KAPCSOLÓK] remove ÖSSZEG KULCS
           corvelle-calc [KAPCSOLÓK] rate BRUTTÓ ÁFA
           corvelle-calc [KAPCSOLÓK] price KÖLTSÉG --margin|--markup SZÁZALÉK KULCS
           corvelle-calc [KAPCSOLÓK] price KÖLTSÉG --net ÁR KULCS
           corvelle-calc [KAPCSOLÓK] price --net ÁR --margin|--markup SZÁZALÉK KULCS
           corvelle-calc [KAPCSOLÓK] earned BRUTTÓ KÖLTSÉG KULCS
           corvelle-calc [KAPCSOLÓK] -
           corvelle-calc [KAPCSOLÓK] --rate KULCS [--column N] add|remove
           corvelle-calc [KAPCSOLÓK] --rate KULCS [--column N] --margin|--markup SZÁZALÉK price

add     a nettó ÖSSZEGhez hozzáadja a KULCS százalékos áfát; kiírja az áfát, majd a végösszeget
remove  a bruttó ÖSSZEGből kiveszi a KULCS százalékos áfát; kiírja az áfát,
        majd a nettó összeget
rate    a BRUTTÓ összegre felszámított kulcs, ha ÁFA volt a megfizetett adó
price   a nettó eladási ár a KÖLTSÉG és az árrés (a haszon az eladási ár
        százalékában) vagy a felár (a haszon a költség százalékában) alapján,
        vagy a harmadik bármely kettőből; majd az áfa KULCS százalékkal rá
earned  az elért árrés és felár, ha a BRUTTÓ, KULCS százalék áfával, annak
        eladási ára, aminek a költsége KÖLTSÉG volt
        a price és az earned hét sort ír ki: a költséget, a nettó eladási árat,
        az áfát, a bruttó árat, a hasznot, az árrést és a felárat
-       a szabványos bemenetről olvas számításokat, soronként egyet ugyanígy
        (&quot;add 100 17.5&quot;), és mindegyikhez egy sort ír: a sorokat
        tabulátorral elválasztva
--rate  a szabványos bemenetről egy CSV-oszlopnyi összeget olvas, és
        mindegyikhez hozzáadja (add) vagy kiveszi belőle (remove) az áfát;
        minden rekordot két további mezővel ír ki: az áfával és a végösszeggel
        (vagy a nettó összeggel); a price esetén az oszlop költségeket
        tartalmaz, és a költség utáni hat sor kerül hozzá

A szám a teljes argumentum: számjegyek legfeljebb egy tizedesjellel,
elhagyható előjellel és kitevővel; a tizedesjel &quot;.&quot;, hacsak a --decimal mást
nem ad meg. Minden mást elutasít. A lista hibás sora a helyén saját hibasort
kap; a többi mind kiíródik, a kilépési kód pedig 1. Az eredmények úgy
jelennek meg, ahogy a Corvelle ablaka mutatja őket.

  --symbol SZÖVEG  pénznemjel a pénzösszegek előtt (alapértelmezés: nincs)
  --decimal K      a beolvasott és kiírt számok tizedesjele (alapértelmezés:
                   &quot;.&quot;, a területi beállítástól függetlenül)
  --thousands K    az eredmények ezres elválasztója; &apos;&apos; ha nincs
                   (alapértelmezés: &quot;,&quot;, nincs --decimal , mellett és
                   CSV-oszlopban)
  --margin SZÁZALÉK
                   egy ár árrése, a nettó eladási ár százalékában
  --markup SZÁZALÉK
                   egy ár felára, a költség százalékában
  --net ÁR         egy ár nettó eladási ára
  --rate KULCS     az adókulcs a szabványos bemenetről olvasott CSV-oszlophoz
  --column N       az összegeket tartalmazó CSV-oszlop (alapértelmezés: 1)
  -h, --help       megjeleníti ezt a szöveget
  -v, --version    megjeleníti a verziót

Kilépési kód: 0, ha minden számítás sikerült, 1, ha egy számítás hibás volt,
2 hibás parancssor vagy szám esetén.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>nem szám: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Kérem, adjon meg összegeket! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>a sor hosszabb %1 bájtnál</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>%1. sor: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>nem számítás: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>lezáratlan idézőjel</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>nincs %1. oszlop</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: a tizedesjel és az ezres elválasztó egyaránt &apos;%1&apos;; adjon meg mást a --thousands kapcsolóval, vagy &apos;&apos;-t
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>ismeretlen kapcsoló: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a(z) &apos;%1&apos; kapcsolóhoz érték kell</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>a tizedesjel csak egy olyan nyomtatható karakter lehet, amely nem számjegy, előjel, betű, kombináló jel vagy szóköz: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>az ezres elválasztó csak egy olyan nyomtatható karakter lehet, amely nem számjegy, előjel, betű vagy kombináló jel, vagy &apos;&apos;, ha nincs: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>az oszlop 1 és %1 közötti egész szám lehet: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>a --column a --rate kapcsolóval jár, CSV-listához</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nincs megadva számítás</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>ismeretlen számítás &apos;%1&apos;: add, remove, rate, price vagy earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>a(z) %1 két számot vár</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>a - a számításokat a szabványos bemenetről olvassa, és nem vár több szót</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>a --rate a kapcsolók után egy szót vár: add, remove vagy price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>a rekord hosszabb %1 bájtnál</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>a price kettőt vár a költség, a --margin vagy --markup és a --net közül, majd a kulcsot</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>az earned három számot vár: a bruttó árat, a költséget és a kulcsot</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>a --margin, a --markup és a --net a price-hoz tartozik</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>A költségnek nullánál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Az árrésnek 100 % alatt kell lennie.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>A nettó eladási árnak nullánál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>a készpénzes kerekítés lépése 0.05, 0.10, 0.50 vagy 1 lehet: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>K&amp;észpénzes kerekítés</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Ki</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, mint itt: %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Egy ország kulcsai</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Fajta</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kulcs</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kulcsok</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Az ország kulcsai a napon, fajta szerint.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Mentett kulcsok cseréje</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Ezeket a kulcsokat a nevükkel a mentett kulcsok helyére menti.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Hozzáadás a mentettekhez</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Ezeket a kulcsokat a nevükkel a mentett kulcsok mellé menti.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Ország:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Dátum:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>A kulcsok katalógusa nem olvasható, így egyetlen ország kulcsai sem jeleníthetők meg. A Corvelle többi része ugyanúgy működik.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Kulcsok forrása: %1 (%2), állapot: %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>A katalógusban nincs kulcs a következőhöz ezen a napon: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Mentett kulcsok: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Mentett kulcsok: %1. Nem mentve: %2, mert legfeljebb %3 kulcs tárolható.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - font</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - dollár</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - euró</translation>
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
        <translation>Bs - bolívar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Hang be</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Előzmények megőrzése</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>Áfa&amp;kulcsok</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>A jelenlegi kulcs &amp;mentése</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>A jelenlegi kulcs &amp;törlése</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>A jelenlegi kulcs el&amp;nevezése...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>E&amp;gy ország kulcsai...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Mentett kulcsok frissítése &amp;a katalógusból</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Nettó</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Ide írja az összeget</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Ide írja a megfizetett áfát</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Bruttó összeg</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Összeg</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Ezeket a programokat szabadidőmben, hobbiból írom. Autodidakta vagyok, és folyamatosan tanulok az internetről, könyvekből és folyóiratokból.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Az összeget az egérrel a számgombokon vagy a billentyűzeten adja meg. A Plusz áfa gombbal az áfát a nettó összeghez adja, a Mínusz áfa gombbal kivonja a bruttó összegből. A Törlés gomb törli az összegeket.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Az áfakulcs bármikor módosítható és menthető. Az ablak helyzete is bármikor menthető. A hang tetszés szerint be- és kikapcsolható.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Jelenleg fontot, dollárt, eurót, frankot, jent vagy bolívart választhat. Írjon, ha szeretné, hogy az Ön országa is bekerüljön.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Legfeljebb 10 karakter írható be, a tizedesjellel együtt.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Újdonság ebben a verzióban, a felhasználók kérésére: a %1 verziótól megtudhatja az áfakulcsot, ha ismeri az adót is tartalmazó teljes vételárat. Csak adja meg a kifizetett teljes összeget és a megfizetett adót, és a program megmutatja az áfakulcsot.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>A CORVELLE HASZNÁLATA</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Vissza</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Minden számítás megmarad az előzményekben. A Ctrl+H megnyitja az Előzmények ablakot, egy időszak számításainak szalagját kulcsonkénti összesítéssel; jelöljön ki sorokat, hogy csak azokat összesítse, és az Enter visszateszi a számítást a számológépbe. Az Új szalag új köteget kezd. A szalag másolható, CSV-be exportálható, nyomtatható vagy PDF-ként menthető. A Beállítások menü Előzmények megőrzése pontja kikapcsolja a megőrzést.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>A Beállítások menü A jelenlegi kulcs mentése pontja megőrzi a látható kulcsot: legfeljebb kilenc kulcs marad meg, és a Ctrl+1–Ctrl+9 választja ki őket. A jelenlegi kulcs elnevezése nevet ad egy mentett kulcsnak, például Általános vagy Kedvezményes, amelyet a menü és a szalag összesítése mutat. A jelenlegi kulcs törlése leveszi a listáról.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>A Ctrl+V beilleszt egy összeget vagy kulcsot a mezőjébe, úgy olvasva, ahogy Ön olvasná: lehet benne pénznemjel, ezres tagolás vagy %-jel. A nem számot tartalmazó szöveget üzenettel elutasítja, és a mező változatlan marad. A Ctrl+C átmásol egy eredményt.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Előzmények</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportálás CSV-be...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Törlés...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Kulcs keresése: %2, megfizetett áfa %3, kulcs %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Előzmények exportálása</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-fájlok (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Az előzményeket nem sikerült ide írni: %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Törli az összes előzményt?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Áfa kivonása: %2, %3 %, áfa %4, nettó %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Áfa hozzáadása: %2, %3 %, áfa %4, összesen %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ezen a héten</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ebben a hónapban</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ebben a negyedévben</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ebben az évben</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Mind</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Az utolsó új szalag óta</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Dátumtól dátumig</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Időszak:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ettől</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Eddig</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Számítások</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Összesítések</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kulcs</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Számítások</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Nettó</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Áfa</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>Áfa a teljes nettóra</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruttó</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Ö&amp;sszegekkel</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Nyomtatás...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>P&amp;DF mentése...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>Ú&amp;j szalag</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>A kiválasztott számítások összesítése</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Az időszak összesítése</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>Az áfa a számítások adóját adja össze úgy, ahogy megjelent; az áfa a teljes nettóra minden kulcs teljes nettója egyszer adóztatva és egyszer kerekítve.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, a kiválasztott számítások</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle-szalag</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>A szalag nyomtatása</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>A szalag mentése PDF-be</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-fájlok (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>A szalagot nem sikerült ide írni: %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>A kiválasztott számítások összesítése a kulcskeresési sorok nélkül (%1): a megtalált kulcs nem ad hozzá pénzt.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Az időszak összesítése a kulcskeresési sorok nélkül (%1): a megtalált kulcs nem ad hozzá pénzt.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Minden kulcs</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Milyen CSV-fájl legyen?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Ennek a számítógépnek a táblázatkezelőjéhez</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Egyszerű, szkriptekhez</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Időpont</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>A kulcs neve</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Megfizetett áfa</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Az előzményfájlt nem sikerült beolvasni. Áthelyeztük ide: %1, és az előzmények üresen indulnak.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Az előzményfájlt nem sikerült teljesen beolvasni. Változatlanul áthelyeztük ide: %1, és az előzmények megtartják a beolvasható sorokat. Be nem olvasható sorok: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Öt</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Hét</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Nyolc</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Kilenc</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Egy</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Tizedesjel</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Kettő</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Három</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Négy</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Hat</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Javítás</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Utolsó számjegy törlése</translation>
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
        <translation>*** Kérem, adjon meg összegeket! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Nincs jogosultsága az olvasásához.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Nem fájl.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Nem előzményfájl, és nem sikerült félretenni.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>A fájl írásvédett.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>A mappájába nem lehet írni.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>A lemez megtelt.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>A fájlt nem sikerült írni.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>A számítások nem kerülnek mentésre a(z) %1 előzményfájlba. %2 A Corvelle tovább számol, és a következő számításnál újra próbálkozik.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>A(z) %1 előzményfájlt nem sikerült beolvasni. %2 Változatlanul maradt, és a Corvelle következő indításáig nem őrződnek meg számítások.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>A kulcs elnevezése</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Név a(z) %1 %-os kulcsnak (például Általános vagy Kedvezményes); üresen hagyva nincs neve:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ki&amp;lépés</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Kis mé&amp;ret</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Névjegy</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mód</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Normál áfakalkulátor</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>Áfakulcs &amp;keresése</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Előzmények</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Néhány számítást nem sikerült menteni az előzményekbe.<byte value="xd"/>
Kilép mentés nélkül?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Az ablak helyzetét, a hang- és a pénznembeállítást nem sikerült menteni.<byte value="xd"/>
Kilép mentés nélkül?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Nincs beilleszthető szám.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Nem szám: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negatív számot nem lehet megadni: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Túl hosszú ehhez a mezőhöz: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>A beállításfájlt nem sikerült beolvasni. Áthelyeztük ide: %1, és a Corvelle az alapbeállításokkal indul.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>A vágólap nem válaszolt.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Ár költségből</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>A költségnek nullánál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Az árrésnek 100 % alatt kell lennie.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>A nettó eladási árnak nullánál nagyobbnak kell lennie.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Adjon meg kettőt: költség, árrés és nettó ár, vagy költség és bruttó ár.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Veszteség</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Nyereség</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Haszonkulcs %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Árrés %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Ár k&amp;iszámítása</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Kiszámítja az árat</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Adja meg a beszerzési árat</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Költség</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Adja meg a nettó eladási árat</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Nettó eladási ár</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Adja meg a bruttó polci árat</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Bruttó polci ár</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Árrés % &amp;az árból</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Nyereség az ár %-ában</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Árrés: a nyereség a nettó eladási ár százalékában. Kattintson a haszonkulcshoz.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>&amp;Haszonkulcs % a költségre</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Nyereség a költség %-ában</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Haszonkulcs: a nyereség a költség százalékában. Kattintson az árréshez.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Nettó</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ÁFA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruttó</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Visszavonás</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Új&amp;ra</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kivágás</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Beillesztés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Másolás</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Áfakulcs</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Kulcs megadása, majd Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Áfakulcs módosítása</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Áfakulcs</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Mód: áfakulcs keresése</translation>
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
        <translation>általános</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>szuperkedvezményes</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>parkoló</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>kedvezményes</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 általános</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 szuperkedvezményes</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 parkoló</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 kedvezményes</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Az általános áfakulcs (%1) %3 óta %2 %; az Ön mentett kulcsa %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>A szuperkedvezményes áfakulcs (%1) %3 óta %2 %; az Ön mentett kulcsa %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>A parkoló áfakulcs (%1) %3 óta %2 %; az Ön mentett kulcsa %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>A kedvezményes áfakulcs (%1) %3 óta %2 %; az Ön mentett kulcsa %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>hiányzik a kulcsok katalógusa</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>a kulcsok katalógusa sérült a(z) %1. sorban</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>ismeretlen ország: &apos;%1&apos;; a katalógusban: %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>a katalógusban nincs kulcs ehhez: %1, ekkor: %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>nem dátum: &apos;%1&apos; (ÉÉÉÉ-HH-NN)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>a rates legfeljebb egy országot fogad</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>a katalógusban nincs kulcs ez előtt: %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1: nincs &apos;%2&apos; fajtájú kulcs ekkor: %3; a fajták akkor: %4</translation>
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
       corvelle-calc [KAPCSOLÓK] rates [ORSZÁG]

rates   az ORSZÁG (DE) vagy minden ország áfakulcsai a napon, soronként egy:
        ország, fajta, kulcs és a hatálybalépés napja, tabulátorral elválasztva
A kulcs így is írható: DE:standard vagy DE:reduced@2020-08-15.
  --date NAP      a kulcsok napja, ÉÉÉÉ-HH-NN (alapértelmezés: ma)
  --cash LÉPÉS    hozzáadja a készpénzes összeget LÉPÉSRE kerekítve (0.05, 0.10, 0.50 vagy 1),
                  a felet a nullától távolodva
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>ÁFA</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Fizetett áfa</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Nettó/bruttó</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Áfakulcs</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Áfakulcs</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Szám másolása</translation>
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
        <translation>&amp;Mégse</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Frissítések keresése a jövőben is</translation>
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
        <translation>Áfa hozzáadása</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Áfa kivonása</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Új szalag</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Kulcs keresése</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Új szalag</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Kulcs</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Nettó</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Áfa</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruttó</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Szalag %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Szalag %1 – %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A(z) %1 mappa nem létezik.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Nincs jogosultsága írni a(z) %1 mappába.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>A lemezen nincs már hely a fájlnak.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>A rendszer ezt az okot adja meg: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nincs beállítva nyomtató. Mentse inkább PDF-ként a szalagot?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>A nyomtatókiszolgáló nem válaszol. Mentse inkább PDF-ként a szalagot?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>A szalagot nem sikerült elküldeni a(z) %1 nyomtatóra.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>A szalag elment a(z) %1 nyomtatóra.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>A szalag kinyomtatva ezen: %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>A(z) %1 nyomtató nem fogad feladatokat: a szalag nem lett kinyomtatva.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>A(z) %1 nyomtató le van állítva: a szalag a sorában várakozik.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>A(z) %1 nyomtató megszakította a szalagot: nem lett kinyomtatva.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>A szalag egy perc után sincs kinyomtatva ezen: %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Szalag</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Időszak: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Nyomtatva: %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1. oldal / %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Kilépés</translation>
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
        <translation>Az oldal túl hosszú ahhoz, hogy itt teljes egészében megjelenjen.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Frissítés keresése</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>A legújabb verziót használja, jelenleg nincs elérhető frissítés!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>A(z) %1 verziót használja, de a szerző honlapjáról <byte value="xd"/>
letölthető a(z) %2 verzió.<byte value="xd"/>
Szeretné most frissíteni az alkalmazást?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>A frissítés letöltési helye: %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>A frissítés letöltődött.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Nem sikerült adatot letölteni az internetről!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Elérhető a(z) %1 verzió. A Corvelle e példányát a rendszer szoftverkezelője frissíti.<byte value="xd"/>
Az újdonságok leírása: %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Elérhető a(z) %1 verzió, de a Corvelle e kiadása nem tud frissítéseket telepíteni.<byte value="xd"/>
Az új verzió a szerző honlapjáról tölthető le: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>A letöltött frissítésről nem sikerült igazolni, hogy a szerzőtől származik, ezért töröltük, és nem indítottuk el.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Hozzáadott áfa</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Benne lévő áfa</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Nettó</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Bruttó</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, áfakalkulátor: hozzáadja az adót egy összeghez, kiveszi belőle, vagy megkeresi a felszámított adókulcsot.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Megjeleníti ezt a súgót, és kilép.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Megjeleníti a verziót, és kilép.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Ablak nélkül indul: az ikon az értesítési területen vár (vagy az ablak a tálcán, ahol az asztali környezetnek nincs értesítési területe). Ha a Corvelle már fut, egy újabb indítás előre hozza az ablakát, hacsak nem kapta meg ezt a kapcsolót: akkor nem tesz semmit.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>váratlan argumentum: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Megnyitja az Előzmények ablakot, a számítások szalagját, a főablak mellett. Ha a Corvelle fut, egy újabb indítás ezzel a kapcsolóval ott nyitja meg.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Használat: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Érvénytelen lebegőpontos művelet</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Lebegőpontos osztás nullával</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Lebegőpontos túlcsordulás</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Érvénytelen adattípus: „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nem sikerült létrehozni a(z) %1 kulcsot</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nem sikerült beállítani az adatot: „%1”</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Mentés…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>nem nyitható meg a kijelző</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>A Corvelle már fut, de nem válaszol, ezért nem indítható újra.<byte value="xd"/>
Várjon egy kicsit, és indítsa újra. Ha továbbra sem válaszol, állítsa le a futó Corvelle-t (a feladatkezelőben vagy a kill paranccsal), és indítsa újra.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
</context>
</TS>
