<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>O autorovi a programu</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 je freeware
Kalkulačka DPH</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Napsáno v C++ s knihovnou Qt. Připomínky a návrhy uvítám na adrese níže.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Můj web:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Zapište se do mé knihy návštěv </translation>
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
        <translation>Vyrobeno v Anglii</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;DPH</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Přičíst DPH</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>DP&amp;H</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Odečíst DPH</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Smazat</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Smazat částky</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Vypo&amp;čítat sazbu DPH</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Vypočítat sazbu DPH</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>použití: corvelle-calc [--symbol TEXT] [--decimal Z] [--thousands Z] (add ČÁSTKA SAZBA | remove ČÁSTKA SAZBA | rate BRUTTO DAŇ | price [NÁKLADY] [--margin PROCENTA|--markup PROCENTA] [--net CENA] SAZBA | earned BRUTTO NÁKLADY SAZBA | - | --rate SAZBA [--column N] add|remove|price)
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
        <translation>použití: corvelle-calc [VOLBY] add ČÁSTKA SAZBA
         corvelle-calc [VOLBY] remove ČÁSTKA SAZBA
         corvelle-calc [VOLBY] rate BRUTTO DAŇ
         corvelle-calc [VOLBY] price NÁKLADY --margin|--markup PROCENTA SAZBA
         corvelle-calc [VOLBY] price NÁKLADY --net CENA SAZBA
         corvelle-calc [VOLBY] price --net CENA --margin|--markup PROCENTA SAZBA
         corvelle-calc [VOLBY] earned BRUTTO NÁKLADY SAZBA
         corvelle-calc [VOLBY] -
         corvelle-calc [VOLBY] --rate SAZBA [--column N] add|remove
         corvelle-calc [VOLBY] --rate SAZBA [--column N] --margin|--markup PROCENTA price

add     přičte k částce bez DPH (ČÁSTKA) daň v SAZBĚ procent; vypíše daň, pak celkem
remove  odečte z částky s DPH (ČÁSTKA) daň v SAZBĚ procent; vypíše daň,
        pak částku bez DPH
rate    sazba DPH u částky BRUTTO, když DAŇ byla zaplacená daň
price   prodejní cena bez DPH z NÁKLADY a marže (zisk v procentech prodejní
        ceny) nebo přirážky (zisk v procentech nákladů), nebo třetí údaj z
        libovolných dvou; pak daň se sazbou SAZBA procent z ní
earned  marže a přirážka dosažená, když BRUTTO s daní se sazbou SAZBA procent je
        prodejní cena zboží, jehož náklady jsou NÁKLADY
        price a earned vypíší sedm řádků: náklady, prodejní cenu bez DPH, daň,
        cenu s DPH, zisk, marži a přirážku
-       čte výpočty ze standardního vstupu, jeden na řádek ve stejném tvaru
        (&quot;add 100 17.5&quot;), a pro každý vypíše jeden řádek: řádky výsledku
        oddělené tabulátorem
--rate  čte ze standardního vstupu sloupec částek ve formátu CSV a ke každé
        daň přičte (add) nebo ji odečte (remove); vypíše každý záznam
        s daní a celkovou částkou (nebo částkou bez DPH) jako dvěma poli navíc;
        s price obsahuje sloupec náklady a připojí se šest řádků po nákladech

Číslo je celý argument: číslice s nejvýše jedním desetinným oddělovačem,
volitelným znaménkem a exponentem; oddělovačem je &quot;.&quot;, pokud --decimal neurčí
jiný. Cokoli jiného se odmítne. Chybný řádek seznamu dostane na svém místě
vlastní chybový řádek; ostatní se vypíší všechny a návratový kód je 1.
Výsledky se vypisují tak, jak je ukazuje okno Corvelle.

  --symbol TEXT  symbol měny před peněžními výsledky (výchozí: žádný)
  --decimal Z    desetinný oddělovač čtených a vypisovaných čísel (výchozí: &quot;.&quot;,
                 bez ohledu na místní nastavení)
  --thousands Z  oddělovač tisíců ve výsledcích; &apos;&apos; pro žádný (výchozí: &quot;,&quot;,
                 žádný s --decimal , a ve sloupci CSV)
  --margin PROCENTA
                 marže ceny, v procentech prodejní ceny bez DPH
  --markup PROCENTA
                 přirážka ceny, v procentech nákladů
  --net CENA     prodejní cena bez DPH
  --rate SAZBA   sazba daně pro sloupec CSV ze standardního vstupu
  --column N     sloupec CSV s částkami (výchozí: 1)
  -h, --help     zobrazí tento text
  -v, --version  zobrazí verzi

Návratový kód: 0, když se provedly všechny výpočty, 1, když některý selhal,
2 při chybném příkazovém řádku nebo čísle.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>není číslo: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Zadejte prosím částky! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>řádek delší než %1 bajtů</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>řádek %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>není výpočet: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>neuzavřené uvozovky</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>sloupec %1 neexistuje</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: desetinný oddělovač i oddělovač tisíců jsou &apos;%1&apos;; zadejte pro --thousands jiný, nebo &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznámá volba &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>volba &apos;%1&apos; vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>desetinný oddělovač musí být jeden tisknutelný znak, který není číslice, znaménko, písmeno, kombinující znak ani mezera: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>oddělovač tisíců musí být jeden tisknutelný znak, který není číslice, znaménko, písmeno ani kombinující znak, nebo &apos;&apos; pro žádný: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>sloupec musí být celé číslo od 1 do %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column patří k --rate, pro seznam CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>není zadán žádný výpočet</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>neznámý výpočet &apos;%1&apos;: add, remove, rate, price nebo earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 vyžaduje dvě čísla</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- čte výpočty ze standardního vstupu a nepřijímá další slova</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate přijímá za volbami jedno slovo: add, remove nebo price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>záznam delší než %1 bajtů</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price přijímá dva z údajů náklady, --margin nebo --markup a --net, pak sazbu</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned přijímá tři čísla: cenu s DPH, náklady a sazbu</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup a --net patří k price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Náklady musí být větší než nula.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marže musí být menší než 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Prodejní cena bez DPH musí být větší než nula.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>krok zaokrouhlení hotovosti musí být 0.05, 0.10, 0.50 nebo 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Zaokrouhlení &amp;hotovosti</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Vypnuto</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, jako v zemi %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Sazby země</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sazba</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Sazby</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Sazby země k datu, podle druhu.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Nahradit uložené sazby</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Uloží tyto sazby s jejich názvy místo uložených sazeb.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Přidat k uloženým sazbám</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Uloží tyto sazby s jejich názvy vedle uložených sazeb.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Země:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Katalog sazeb nelze přečíst, proto nelze zobrazit sazby žádné země. Zbytek Corvelle funguje jako dosud.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Sazby z %1 (%2), stav k %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Katalog nemá sazby pro %1 k tomuto datu.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Uložené sazby: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Uložené sazby: %1. Neuloženo: %2, protože se uchovává nejvýše %3 sazeb.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - libra</translation>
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
        <translation>&amp;Zvuk zapnut</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Uchovávat historii</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Sazby DPH</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Uložit &amp;aktuální sazbu</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Odebrat aktuální sazbu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Pojmenovat aktuální sazbu...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Sazb&amp;y země...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Ak&amp;tualizovat uložené sazby z katalogu</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Bez DPH</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Sem zadejte částku</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Sem zadejte zaplacenou DPH</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Částka s DPH</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Tyto aplikace píšu ve volném čase jako koníček. Jsem samouk a stále se učím z internetu, knih a časopisů.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Částku zadejte myší na číselných tlačítkách nebo z klávesnice. Klepnutím na tlačítko Plus DPH přičtete DPH k částce bez daně, tlačítkem Minus DPH odečtete DPH z celkové částky. Tlačítko Smazat vymaže částky.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Sazbu lze kdykoli změnit a uložit. Kdykoli lze uložit i polohu okna. Volitelný zvuk lze zapnout a vypnout.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Zatím si můžete vybrat libry, dolary, eura, franky, jeny nebo bolívary. Dejte mi vědět, pokud chcete přidat měnu své země.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Vstup může mít nejvýše 10 znaků včetně desetinné čárky.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Novinka této verze na přání uživatelů: od verze %1 zjistíte sazbu DPH, když znáte celkovou kupní cenu včetně daně. Stačí zadat celkovou zaplacenou částku a zaplacenou daň a program vám ukáže sazbu DPH.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>NÁVOD K POUŽITÍ CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Zpět do programu</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Každý výpočet se uchovává v historii. Ctrl+H otevře okno Historie, pásku výpočtů za období se součty podle sazeb; vyberte řádky, chcete-li sečíst jen je, a klávesou Enter vrátíte výpočet do kalkulačky. Nová páska začne novou dávku. Pásku lze zkopírovat, exportovat do CSV, vytisknout nebo uložit jako PDF. Uchovávat historii v nabídce Předvolby uchovávání vypne.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Uložit aktuální sazbu v nabídce Předvolby uloží zobrazenou sazbu: uchová se až devět sazeb a Ctrl+1 až Ctrl+9 je vybírají. Pojmenovat aktuální sazbu dá uložené sazbě název, například Základní nebo Snížená, který ukazuje nabídka i součty pásky. Odebrat aktuální sazbu ji ze seznamu odebere.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V vloží částku nebo sazbu do jejího pole, přečtenou tak, jak byste ji přečetli vy: může obsahovat symbol měny, oddělení tisíců nebo znak %. Text, který není číslem, se odmítne se zprávou a pole zůstane, jak bylo. Ctrl+C zkopíruje výsledek.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportovat do CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Vymazat...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Zjistit sazbu: %2 při zaplacené DPH %3, sazba %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Export historie</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Historii se nepodařilo zapsat do %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Vymazat celou historii?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Odečíst DPH: %2 při %3 %, DPH %4, bez DPH %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Přičíst DPH: %2 při %3 %, DPH %4, celkem %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Tento týden</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Tento měsíc</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Toto čtvrtletí</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tento rok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Vše</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Od poslední nové pásky</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Od data do data</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Období:</translation>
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
        <translation>Výpočty</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Součty</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sazba</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Výpočty</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bez DPH</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>DPH z celkového základu</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>S DPH</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Se &amp;součty</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tisk...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Uložit jako P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nová páska</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Součty vybraných výpočtů</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Součty období</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>DPH sčítá daň výpočtů tak, jak byla zobrazena; DPH z celkového základu je celkový základ každé sazby zdaněný jednou a zaokrouhlený jednou.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, vybrané výpočty</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Páska Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Tisk pásky</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Uložit pásku jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Pásku se nepodařilo zapsat do %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Součty vybraných výpočtů bez řádků zjištění sazby (%1): zjištěná sazba nepřidává žádné peníze.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Součty období bez řádků zjištění sazby (%1): zjištěná sazba nepřidává žádné peníze.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Všechny sazby</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Jaký soubor CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Pro tabulkový procesor tohoto počítače</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Prostý, pro skripty</translation>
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
        <translation>Název sazby</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Zaplacená DPH</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Soubor historie se nepodařilo přečíst. Byl přesunut do %1 a historie začíná prázdná.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Soubor historie se nepodařilo přečíst celý. Byl v původní podobě přesunut do %1 a historie si ponechává řádky, které se přečíst podařilo. Nepřečtené řádky: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Pět</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sedm</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Osm</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Devět</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jedna</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desetinná čárka</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dva</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tři</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Čtyři</translation>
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
        <translation>Oprava</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Smazat poslední číslici</translation>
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
        <translation>*** Zadejte prosím částky! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Nemáte oprávnění jej číst.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Není to soubor.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Není to soubor historie a nepodařilo se jej přesunout stranou.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Soubor je jen pro čtení.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Do jeho složky nelze zapisovat.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Soubor se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Výpočty se neukládají do souboru historie %1. %2 Corvelle počítá dál a zkusí to znovu při dalším výpočtu.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Soubor historie %1 se nepodařilo přečíst. %2 Zůstal, jak byl, a do dalšího spuštění Corvelle se žádné výpočty neuchovávají.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Pojmenovat sazbu</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Název sazby %1 % (například Základní nebo Snížená); prázdné pro žádný:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimalizovat</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Předvolby</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Hledat aktualizace</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Nápo&amp;věda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programu</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>Reži&amp;m</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Běžná kalkulačka DPH</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Zjistit sazbu DPH</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historie</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Některé výpočty se nepodařilo uložit do historie.<byte value="xd"/>
Ukončit bez uložení?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Polohu okna ani nastavení zvuku a měny se nepodařilo uložit.<byte value="xd"/>
Ukončit bez uložení?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Není k vložení žádné číslo.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Není číslo: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Záporná čísla nelze zadat: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Pro toto pole je příliš dlouhé: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Soubor nastavení se nepodařilo přečíst. Byl přesunut do %1 a Corvelle začíná s výchozím nastavením.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Schránka neodpověděla.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Cena z nákladů</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Náklady musí být větší než nula.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marže musí být menší než 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Prodejní cena bez DPH musí být větší než nula.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Zadejte dvě z hodnot náklady, marže a cena bez DPH, nebo náklady a cenu s DPH.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Ztráta</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Zisk</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Přirážka %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marže %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Spočítat &amp;cenu</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Spočítá cenu</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Zadejte nákupní cenu</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Náklady</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Zadejte prodejní cenu bez DPH</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Prodejní cena bez DPH</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Zadejte cenu s DPH</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Cena s DPH</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Marže % &amp;z ceny</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Zisk v % z ceny</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marže: zisk jako procento z prodejní ceny bez DPH. Klepněte pro přirážku.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>P&amp;řirážka % k nákladům</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Zisk v % z nákladů</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Přirážka: zisk jako procento z nákladů. Klepněte pro marži.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bez DPH</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>S DPH</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Zpět</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Z&amp;novu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Vyjmout</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložit</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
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
        <translation>&amp;Kopírovat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Sazba DPH</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Zadejte sazbu a stiskněte Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Změnit sazbu DPH</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Sazba DPH</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Režim: zjistit sazbu DPH</translation>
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
        <translation>základní</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>supersnížená</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>parkovací</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>snížená</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 základní</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 supersnížená</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 parkovací</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 snížená</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Základní sazba DPH v zemi %1 je od %3 %2 %; vaše uložená sazba je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Supersnížená sazba DPH v zemi %1 je od %3 %2 %; vaše uložená sazba je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Parkovací sazba DPH v zemi %1 je od %3 %2 %; vaše uložená sazba je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Snížená sazba DPH v zemi %1 je od %3 %2 %; vaše uložená sazba je %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>katalog sazeb chybí</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>katalog sazeb je poškozen na řádku %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>neznámá země &apos;%1&apos;; katalog má %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>katalog nemá sazby pro %1 dne %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>není datum: &apos;%1&apos; (RRRR-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates bere nejvýše jednu zemi</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>katalog nemá sazby před %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 nemá dne %3 sazbu druhu &apos;%2&apos;; její druhy tehdy: %4</translation>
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
       corvelle-calc [VOLBY] rates [ZEMĚ]

rates   sazby DPH ZEMĚ (DE) nebo všech zemí k danému dni, jedna na řádek:
        země, druh, sazba a den účinnosti, oddělené tabulátory
Sazbu lze zapsat i jako DE:standard nebo DE:reduced@2020-08-15.
  --date DEN      den sazeb, RRRR-MM-DD (výchozí: dnes)
  --cash KROK     přidá částku v hotovosti zaokrouhlenou na KROK (0.05, 0.10, 0.50 nebo 1),
                  polovinu směrem od nuly
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Zaplacená DPH</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Bez DPH/s DPH</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Sazba DPH</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Sazba DPH</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopírovat číslo</translation>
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
        <translation>&amp;Zrušit</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Hledat aktualizace i v budoucnu</translation>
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
        <translation>Přičíst DPH</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Odečíst DPH</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nová páska</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Zjistit sazbu</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nová páska</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum a čas</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operace</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Částka</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sazba</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bez DPH</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>DPH</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>S DPH</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Páska %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Páska %1 až %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Do složky %1 nemáte právo zapisovat.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Na disku nezbylo místo pro soubor.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Systém uvádí tento důvod: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Není nastavena žádná tiskárna. Uložit pásku raději jako PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Tiskový server neodpovídá. Uložit pásku raději jako PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Pásku se nepodařilo odeslat na tiskárnu %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Páska byla odeslána na tiskárnu %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Páska byla vytištěna na %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Tiskárna %1 nepřijímá úlohy: páska nebyla vytištěna.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Tiskárna %1 je zastavena: páska čeká v její frontě.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Tiskárna %1 pásku zrušila: nebyla vytištěna.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Páska ani po minutě není na %1 vytištěna.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Páska</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Období: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Vytištěno %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Konec</translation>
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
        <translation>Stránka je příliš dlouhá, než aby se zde dala zobrazit celá.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Hledání aktualizace</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Máte nejnovější verzi, žádná aktualizace teď není k dispozici!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Používáte verzi %1, ale na webu autora je ke stažení <byte value="xd"/>
verze %2.<byte value="xd"/>
Chcete aplikaci aktualizovat hned teď?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Aktualizace bude stažena do %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Aktualizace byla stažena.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Data se nepodařilo stáhnout z internetu!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Je k dispozici verze %1. Tuto kopii Corvelle aktualizuje správce softwaru vašeho systému.<byte value="xd"/>
Co je nového, popisuje %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Je k dispozici verze %1, ale toto sestavení Corvelle aktualizace instalovat neumí.<byte value="xd"/>
Novou verzi získáte na webu autora: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Stažená aktualizace se nedala ověřit jako aktualizace od autora, proto byla smazána a nespuštěna.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>DPH přičtená</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>DPH obsažená</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Bez DPH</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Celkem s DPH</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, kalkulačka DPH: přičte daň k částce, odečte ji z ní nebo zjistí, jaká sazba byla účtována.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zobrazí tuto nápovědu a skončí.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zobrazí verzi a skončí.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Spustí se bez zobrazeného okna: ikona čeká v oznamovací oblasti (nebo okno na hlavním panelu, kde prostředí oznamovací oblast nemá). Když Corvelle už běží, nové spuštění přenese jeho okno dopředu, pokud nedostalo tuto volbu: pak neudělá nic.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočekávaný argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Otevře okno Historie, pásku výpočtů, vedle hlavního okna. Když Corvelle už běží, nové spuštění s touto volbou je otevře tam.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Použití: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operace v plovoucí čárce</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Dělení nulou v plovoucí čárce</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Přetečení v plovoucí čárce</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neplatný datový typ pro „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Klíč %1 se nepodařilo vytvořit</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Data pro „%1“ se nepodařilo nastavit</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Ukládání…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>nelze otevřít displej</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle už běží, ale neodpovídá, a proto jej nelze spustit znovu.<byte value="xd"/>
Chvíli počkejte a spusťte jej znovu. Pokud stále neodpovídá, ukončete běžící Corvelle (ve správci úloh nebo příkazem kill) a spusťte jej znovu.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
</TS>
