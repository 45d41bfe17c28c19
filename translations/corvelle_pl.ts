<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>O autorze i programie</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 to program darmowy
Kalkulator podatku VAT</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Napisany w C++ z użyciem biblioteki Qt. Uwagi i sugestie proszę przesyłać na adres podany poniżej.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Moja strona:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Wpisz się do mojej księgi gości </translation>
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
        <translation>Zrobione w Anglii</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;VAT</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Dolicz VAT</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>V&amp;AT</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Odlicz VAT</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Kasuj</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Wyczyść kwoty</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Oblicz &amp;stawkę VAT</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Oblicz stawkę VAT</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>użycie: corvelle-calc [--symbol TEKST] [--decimal Z] [--thousands Z] (add KWOTA STAWKA | remove KWOTA STAWKA | rate BRUTTO PODATEK | price [KOSZT] [--margin PROCENT|--markup PROCENT] [--net CENA] STAWKA | earned BRUTTO KOSZT STAWKA | - | --rate STAWKA [--column N] add|remove|price)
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
        <translation>użycie: corvelle-calc [OPCJE] add KWOTA STAWKA
        corvelle-calc [OPCJE] remove KWOTA STAWKA
        corvelle-calc [OPCJE] rate BRUTTO PODATEK
        corvelle-calc [OPCJE] price KOSZT --margin|--markup PROCENT STAWKA
        corvelle-calc [OPCJE] price KOSZT --net CENA STAWKA
        corvelle-calc [OPCJE] price --net CENA --margin|--markup PROCENT STAWKA
        corvelle-calc [OPCJE] earned BRUTTO KOSZT STAWKA
        corvelle-calc [OPCJE] -
        corvelle-calc [OPCJE] --rate STAWKA [--column N] add|remove
        corvelle-calc [OPCJE] --rate STAWKA [--column N] --margin|--markup PROCENT price

add     dolicza podatek według STAWKI procent do KWOTY netto; wypisuje
        podatek, a potem sumę
remove  odlicza podatek według STAWKI procent z KWOTY brutto; wypisuje
        podatek, a potem kwotę netto
rate    stawka naliczona od BRUTTO, gdy zapłacony podatek wynosił PODATEK
price   cena sprzedaży netto z KOSZT i marży (zysk w procentach ceny sprzedaży)
        lub narzutu (zysk w procentach kosztu), albo trzecia wartość z dowolnych
        dwóch; następnie podatek według STAWKA procent od niej
earned  marża i narzut uzyskane, gdy BRUTTO z podatkiem według STAWKA procent
        jest ceną sprzedaży tego, co kosztowało KOSZT
        price i earned wypisują siedem wierszy: koszt, cenę sprzedaży netto,
        podatek, cenę brutto, zysk, marżę i narzut
-       czyta działania ze standardowego wejścia, po jednym w wierszu, w tej
        samej postaci (&quot;add 100 17.5&quot;), i dla każdego wypisuje jeden wiersz:
        wyniki rozdzielone tabulatorem
--rate  czyta kolumnę CSV z kwotami ze standardowego wejścia i dolicza do
        każdej podatek (add) albo go odlicza (remove); wypisuje każdy rekord
        z podatkiem i sumą (lub kwotą netto) dopisanymi jako dwa dodatkowe
        pola; z price kolumna zawiera koszty i dopisywanych jest sześć wierszy
        po koszcie

Liczba to cały argument: cyfry z co najwyżej jednym separatorem dziesiętnym,
opcjonalnie ze znakiem i wykładnikiem; separatorem jest &quot;.&quot;, chyba że
--decimal podaje inny. Wszystko inne jest odrzucane. Błędny wiersz listy
dostaje w swoim miejscu własny wiersz z błędem; pozostałe są wypisywane
wszystkie, a kod wyjścia wynosi 1. Wyniki są wypisywane tak, jak pokazuje
je okno programu Corvelle.

  --symbol TEKST symbol waluty stawiany przed kwotami (domyślnie: brak)
  --decimal Z    separator dziesiętny liczb czytanych i wypisywanych (domyślnie:
                 &quot;.&quot;, niezależnie od ustawień regionalnych)
  --thousands Z  separator tysięcy wyników; &apos;&apos; oznacza brak (domyślnie: &quot;,&quot;,
                 brak przy --decimal , i w kolumnie CSV)
  --margin PROCENT
                 marża ceny, w procentach ceny sprzedaży netto
  --markup PROCENT
                 narzut ceny, w procentach kosztu
  --net CENA     cena sprzedaży netto
  --rate STAWKA  stawka podatku dla kolumny CSV ze standardowego wejścia
  --column N     kolumna CSV z kwotami (domyślnie: 1)
  -h, --help     wyświetla ten tekst
  -v, --version  wyświetla wersję

Kod wyjścia: 0, gdy wykonano każde działanie, 1, gdy któreś się nie
powiodło, 2 przy błędnym wierszu poleceń lub błędnej liczbie.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>to nie jest liczba: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Wprowadź kwoty! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>wiersz dłuższy niż %1 bajtów</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>wiersz %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>to nie jest działanie: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>niezamknięty cudzysłów</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>brak kolumny %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: separator dziesiętny i separator tysięcy to ten sam znak &apos;%1&apos;; podaj inny w --thousands albo &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcja &apos;%1&apos; wymaga wartości</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>separator dziesiętny musi być jednym drukowalnym znakiem, który nie jest cyfrą, znakiem liczby, literą, znakiem łączącym ani odstępem: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>separator tysięcy musi być jednym drukowalnym znakiem, który nie jest cyfrą, znakiem liczby, literą ani znakiem łączącym, albo &apos;&apos; dla braku: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>kolumna musi być liczbą całkowitą od 1 do %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column działa tylko z --rate, dla listy CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nie podano obliczenia</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>nieznane działanie &apos;%1&apos;: add, remove, rate, price lub earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 wymaga dwóch liczb</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- czyta obliczenia ze standardowego wejścia i nie przyjmuje dalszych słów</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate przyjmuje po opcjach jedno słowo: add, remove lub price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>rekord dłuższy niż %1 bajtów</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price przyjmuje dwie z wartości: koszt, --margin lub --markup oraz --net, a potem stawkę</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned przyjmuje trzy liczby: cenę brutto, koszt i stawkę</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup i --net idą z price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Koszt musi być większy od zera.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marża musi być mniejsza niż 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Cena sprzedaży netto musi być większa od zera.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>krok zaokrąglania gotówki musi wynosić 0.05, 0.10, 0.50 lub 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Zaokrąglanie &amp;gotówki</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Wyłączone</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, jak w kraju %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Stawki kraju</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Stawki</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Stawki kraju w danym dniu, według rodzaju.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Zastąp zapisane stawki</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Zapisuje te stawki z ich nazwami zamiast zapisanych stawek.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>Dodaj do zapisanych &amp;stawek</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Zapisuje te stawki z ich nazwami obok zapisanych stawek.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Kraj:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Nie można odczytać katalogu stawek, więc nie można pokazać stawek żadnego kraju. Reszta programu Corvelle działa jak dotąd.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Stawki z %1 (%2), stan na %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Katalog nie ma stawek dla %1 w tym dniu.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Zapisane stawki: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Zapisane stawki: %1. Niezapisane: %2, bo przechowuje się najwyżej %3 stawek.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Funt</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - Dolar</translation>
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
        <translation>¥ - Jen</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - Boliwar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Dźwięk włączony</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Zachowuj &amp;historię</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Stawki VAT</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Zapisz bieżącą stawkę</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Usuń bieżącą stawkę</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Nazwij bieżącą stawkę...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>S&amp;tawki kraju...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Zaktua&amp;lizuj zapisane stawki z katalogu</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Kwota netto</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Wpisz tutaj kwotę</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Wpisz tutaj zapłacony VAT</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Kwota z VAT</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Piszę te programy w wolnym czasie, dla przyjemności. Jestem samoukiem i wciąż się uczę z internetu, książek i czasopism.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Kwotę wpisz myszą na przyciskach z cyframi albo z klawiatury. Kliknij przycisk „+ VAT”, aby doliczyć podatek do kwoty netto, albo przycisk „− VAT”, aby odliczyć podatek od kwoty brutto. Przycisk Kasuj zeruje kwoty.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Stawkę można w każdej chwili zmienić i zapisać. Położenie okna również można zapisać w dowolnym momencie. Dźwięk jest opcjonalny i można go włączyć lub wyłączyć.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Obecnie do wyboru są funty, dolary, euro, franki, jeny i boliwary. Daj mi znać, jeśli chcesz, żebym dodał walutę twojego kraju.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Można wpisać najwyżej 10 znaków łącznie z separatorem dziesiętnym.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nowość w tej wersji, na prośbę użytkowników: od wersji %1 możesz ustalić stawkę VAT, gdy znasz łączną cenę zakupu wraz z podatkiem. Wystarczy wpisać zapłaconą kwotę brutto i zapłacony VAT, a program poda stawkę VAT.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>INSTRUKCJA OBSŁUGI PROGRAMU CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Powrót do programu</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Każde obliczenie jest zachowywane w historii. Ctrl+H otwiera okno Historia, taśmę obliczeń z danego okresu z sumami według stawek; zaznacz wiersze, aby zsumować tylko je, a Enter przenosi obliczenie z powrotem do kalkulatora. Nowa taśma zaczyna nową partię. Taśmę można skopiować, wyeksportować do CSV, wydrukować lub zapisać jako PDF. Zachowuj historię w menu Opcje wyłącza zachowywanie.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Zapisz bieżącą stawkę w menu Opcje zachowuje wyświetloną stawkę: zachowywanych jest do dziewięciu stawek, a Ctrl+1 do Ctrl+9 je wybierają. Nazwij bieżącą stawkę nadaje zapisanej stawce nazwę, np. Podstawowa lub Obniżona, którą pokazują menu i sumy taśmy. Usuń bieżącą stawkę usuwa ją z listy.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V wkleja kwotę lub stawkę do jej pola, odczytaną tak, jak odczytałbyś ją sam: może zawierać symbol waluty, grupowanie tysięcy lub znak %. Tekst, który nie jest liczbą, zostaje odrzucony z komunikatem, a pole pozostaje bez zmian. Ctrl+C kopiuje wynik.</translation>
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
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Eksportuj do CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Wyczyść...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Ustal stawkę: %2 przy zapłaconym VAT %3, stawka %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Eksportuj historię</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Pliki CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Nie udało się zapisać historii do %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Wyczyścić całą historię?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Odlicz VAT: %2 według stawki %3 %, VAT %4, netto %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Dolicz VAT: %2 według stawki %3 %, VAT %4, razem %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dziś</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Ten tydzień</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ten miesiąc</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ten kwartał</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Ten rok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystko</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Od ostatniej nowej taśmy</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Od daty do daty</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Okres:</translation>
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
        <translation>Obliczenia</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Sumy</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Obliczenia</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>VAT od łącznej kwoty netto</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Z &amp;sumami</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Zapisz jako &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nowa taśma</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Sumy wybranych obliczeń</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Sumy okresu</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>VAT sumuje VAT obliczeń tak, jak był pokazany; VAT od łącznej kwoty netto to łączna kwota netto każdej stawki opodatkowana raz i zaokrąglona raz.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, wybrane obliczenia</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Taśma Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Drukuj taśmę</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Zapisz taśmę jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Nie udało się zapisać taśmy do %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Sumy wybranych obliczeń bez wierszy ustalania stawki (%1): ustalona stawka nie dodaje pieniędzy.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Sumy okresu bez wierszy ustalania stawki (%1): ustalona stawka nie dodaje pieniędzy.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Wszystkie stawki</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Jaki plik CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Dla arkusza kalkulacyjnego tego komputera</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Zwykły, dla skryptów</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Nazwa stawki</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Zapłacony VAT</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Nie udało się odczytać pliku historii. Przeniesiono go do %1, a historia zaczyna się od nowa.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Nie udało się odczytać całego pliku historii. Przeniesiono go w niezmienionej postaci do %1, a historia zachowuje wiersze, które udało się odczytać. Nieodczytane wiersze: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Pięć</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siedem</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osiem</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Dziewięć</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dwa</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trzy</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cztery</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sześć</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Usuń ostatnią cyfrę</translation>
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
        <translation>*** Wprowadź kwoty! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Nie masz uprawnień do jego odczytu.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>To nie jest plik.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>To nie jest plik historii i nie udało się go przenieść.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Nie można zapisywać w jego folderze.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Dysk jest pełny.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Nie udało się zapisać pliku.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Obliczenia nie są zapisywane w pliku historii %1. %2 Corvelle liczy dalej i spróbuje ponownie przy następnym obliczeniu.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Nie udało się odczytać pliku historii %1. %2 Pozostawiono go bez zmian, a obliczenia nie są zapisywane do ponownego uruchomienia Corvelle.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Nazwij stawkę</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Nazwa stawki %1 % (na przykład Podstawowa lub Obniżona); puste, jeśli bez nazwy:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>&amp;Minimalizuj</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Tryb</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Standardowy kalkulator VAT</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Ustal stawkę VAT</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historia</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Nie udało się zapisać niektórych obliczeń w historii.<byte value="xd"/>
Zakończyć bez ich zapisywania?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Nie udało się zapisać położenia okna ani ustawień dźwięku i waluty.<byte value="xd"/>
Zakończyć bez zapisywania?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Brak liczby do wklejenia.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>To nie jest liczba: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Nie można wprowadzać liczb ujemnych: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Liczba za długa dla tego pola: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Nie udało się odczytać pliku ustawień. Przeniesiono go do %1, a Corvelle uruchamia się z ustawieniami domyślnymi.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Schowek nie odpowiedział.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Cena z kosztu</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Koszt musi być większy od zera.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marża musi być mniejsza niż 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Cena sprzedaży netto musi być większa od zera.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Podaj dwie z wartości: koszt, marża i cena netto, albo koszt i cenę brutto.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Strata</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Zysk</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Narzut %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marża %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Oblicz &amp;cenę</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Oblicza cenę</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Podaj koszt towaru</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Podaj cenę sprzedaży netto</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Cena sprzedaży netto</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Podaj cenę półkową brutto</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Cena półkowa brutto</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Ma&amp;rża % ceny</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Zysk w % ceny</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marża: zysk jako procent ceny sprzedaży netto. Kliknij, aby wybrać narzut.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>&amp;Narzut % na koszt</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Zysk w % kosztu</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Narzut: zysk jako procent kosztu. Kliknij, aby wybrać marżę.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>VAT</translation>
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
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Stawka VAT</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Wpisz stawkę i naciśnij Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Zmień stawkę VAT</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Stawka VAT</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Tryb: ustal stawkę VAT</translation>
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
        <translation>podstawowa</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>superobniżona</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>pośrednia</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>obniżona</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 podstawowa</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 superobniżona</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 pośrednia</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 obniżona</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Podstawowa stawka VAT w kraju %1 wynosi od %3 %2 %; Twoja zapisana stawka to %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Superobniżona stawka VAT w kraju %1 wynosi od %3 %2 %; Twoja zapisana stawka to %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Pośrednia stawka VAT w kraju %1 wynosi od %3 %2 %; Twoja zapisana stawka to %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Obniżona stawka VAT w kraju %1 wynosi od %3 %2 %; Twoja zapisana stawka to %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>brak katalogu stawek</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>katalog stawek jest uszkodzony w wierszu %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>nieznany kraj &apos;%1&apos;; katalog ma %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>katalog nie ma stawek dla %1 w dniu %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>to nie data: &apos;%1&apos; (RRRR-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates przyjmuje najwyżej jeden kraj</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>katalog nie ma stawek sprzed %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 nie ma stawki rodzaju &apos;%2&apos; w dniu %3; rodzaje wtedy: %4</translation>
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
       corvelle-calc [OPCJE] rates [KRAJ]

rates   stawki VAT KRAJU (DE) lub wszystkich krajów w danym dniu, po jednej w wierszu:
        kraj, rodzaj, stawka i dzień wejścia w życie, rozdzielone tabulatorami
Stawkę można też zapisać jako DE:standard lub DE:reduced@2020-08-15.
  --date DZIEŃ    dzień stawek, RRRR-MM-DD (domyślnie: dziś)
  --cash KROK     dodaje kwotę gotówkową zaokrągloną do KROKU (0.05, 0.10, 0.50 lub 1),
                  połowę w stronę od zera
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Zapłacony VAT</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Netto/Brutto</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Stawka VAT</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Stawka VAT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopiuj liczbę</translation>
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
        <translation>&amp;Anuluj</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Sprawdzaj aktualizacje w przyszłości</translation>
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
        <translation>Dolicz VAT</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Odlicz VAT</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nowa taśma</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Ustal stawkę</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nowa taśma</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operacja</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Kwota</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Stawka</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>VAT</translation>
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
        <translation>Taśma %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Taśma %1 do %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Nie masz uprawnień do zapisu w folderze %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Na dysku nie ma już miejsca na plik.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>System podaje taki powód: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nie skonfigurowano żadnej drukarki. Zapisać taśmę jako PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Serwer wydruku nie odpowiada. Zapisać taśmę jako PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Nie udało się wysłać taśmy do drukarki %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Taśma została wysłana do drukarki %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Taśma została wydrukowana na %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Drukarka %1 nie przyjmuje zadań: taśma nie została wydrukowana.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Drukarka %1 jest zatrzymana: taśma czeka w jej kolejce.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Drukarka %1 anulowała taśmę: nie została wydrukowana.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Taśma po minucie nadal nie jest wydrukowana na %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Taśma</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Okres: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Wydrukowano %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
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
        <translation>Strona jest zbyt długa, by pokazać ją tutaj w całości.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Masz najnowszą wersję, obecnie nie ma żadnej aktualizacji!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Używasz wersji %1, a na stronie autora można już pobrać <byte value="xd"/>
wersję %2.<byte value="xd"/>
Czy chcesz teraz zaktualizować program?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Aktualizacja zostanie pobrana do %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Aktualizacja została pobrana.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Nie można pobrać danych z internetu!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Dostępna jest wersja %1. Ta kopia programu Corvelle jest aktualizowana przez menedżer oprogramowania systemu.<byte value="xd"/>
Opis nowości: %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Dostępna jest wersja %1, ale ta kompilacja programu Corvelle nie może instalować aktualizacji.<byte value="xd"/>
Nową wersję można pobrać ze strony autora: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Nie udało się potwierdzić, że pobrana aktualizacja pochodzi od autora, dlatego została usunięta i nie została uruchomiona.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Doliczony VAT</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Odliczony VAT</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Brutto</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, kalkulator podatku VAT: dolicza podatek do kwoty, odlicza go od kwoty albo ustala naliczoną stawkę.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Uruchamia program bez okna: ikona czeka w obszarze powiadomień (albo okno na pasku zadań, jeśli pulpit nie ma obszaru powiadomień). Gdy Corvelle już działa, ponowne uruchomienie wysuwa jego okno na wierzch, chyba że podano tę opcję: wtedy nic się nie dzieje.</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Otwiera okno Historia, taśmę obliczeń, obok okna głównego. Gdy Corvelle już działa, ponowne uruchomienie z tą opcją otwiera je tam.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Użycie: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nieprawidłowa operacja zmiennoprzecinkowa</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Zmiennoprzecinkowe dzielenie przez zero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Przepełnienie zmiennoprzecinkowe</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nieprawidłowy typ danych dla „%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie udało się utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Nie udało się zapisać danych dla „%1”</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Zapisywanie…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>nie można otworzyć ekranu</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle już działa, ale nie odpowiada, więc nie można go uruchomić ponownie.<byte value="xd"/>
Odczekaj chwilę i uruchom go ponownie. Jeśli nadal nie odpowiada, zakończ działający Corvelle (w menedżerze zadań lub poleceniem kill) i uruchom go ponownie.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
</TS>
