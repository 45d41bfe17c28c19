<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>O autorovi a programe</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 je freeware
Kalkulačka DPH</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Napísané v C++ s knižnicou Qt. Pripomienky a návrhy uvítam na adrese nižšie.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Môj web:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Zapíšte sa do mojej knihy návštev </translation>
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
        <translation>Vyrobené v Anglicku</translation>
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
        <translation>Pripočítať DPH</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>DP&amp;H</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Odpočítať DPH</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Zmazať</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Zmazať sumy</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Vypo&amp;čítať sadzbu DPH</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Vypočítať sadzbu DPH</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>použitie: corvelle-calc [--symbol TEXT] [--decimal Z] [--thousands Z] (add SUMA SADZBA | remove SUMA SADZBA | rate BRUTTO DAŇ | price [NÁKLADY] [--margin PERCENTÁ|--markup PERCENTÁ] [--net CENA] SADZBA | earned BRUTTO NÁKLADY SADZBA | - | --rate SADZBA [--column N] add|remove|price)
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
        <translation>použitie: corvelle-calc [VOĽBY] add SUMA SADZBA
          corvelle-calc [VOĽBY] remove SUMA SADZBA
          corvelle-calc [VOĽBY] rate BRUTTO DAŇ
          corvelle-calc [VOĽBY] price NÁKLADY --margin|--markup PERCENTÁ SADZBA
          corvelle-calc [VOĽBY] price NÁKLADY --net CENA SADZBA
          corvelle-calc [VOĽBY] price --net CENA --margin|--markup PERCENTÁ SADZBA
          corvelle-calc [VOĽBY] earned BRUTTO NÁKLADY SADZBA
          corvelle-calc [VOĽBY] -
          corvelle-calc [VOĽBY] --rate SADZBA [--column N] add|remove
          corvelle-calc [VOĽBY] --rate SADZBA [--column N] --margin|--markup PERCENTÁ price

add     pripočíta k sume bez DPH (SUMA) daň v SADZBE percent; vypíše daň, potom spolu
remove  odpočíta zo sumy s DPH (SUMA) daň v SADZBE percent; vypíše daň,
        potom sumu bez DPH
rate    sadzba DPH pri sume BRUTTO, keď DAŇ bola zaplatená daň
price   predajná cena bez DPH z NÁKLADY a marže (zisk v percentách predajnej
        ceny) alebo prirážky (zisk v percentách nákladov), alebo tretí údaj z
        ľubovoľných dvoch; potom daň so sadzbou SADZBA percent z nej
earned  marža a prirážka dosiahnutá, keď BRUTTO s daňou so sadzbou SADZBA
        percent je predajná cena tovaru, ktorého náklady sú NÁKLADY
        price a earned vypíšu sedem riadkov: náklady, predajnú cenu bez DPH,
        daň, cenu s DPH, zisk, maržu a prirážku
-       číta výpočty zo štandardného vstupu, jeden na riadok v rovnakom tvare
        (&quot;add 100 17.5&quot;), a pre každý vypíše jeden riadok: riadky výsledku
        oddelené tabulátorom
--rate  číta zo štandardného vstupu stĺpec súm vo formáte CSV a ku každej
        daň pripočíta (add) alebo ju odpočíta (remove); vypíše každý záznam
        s daňou a celkovou sumou (alebo sumou bez DPH) ako dvomi poľami navyše;
        s price obsahuje stĺpec náklady a pripojí sa šesť riadkov po nákladoch

Číslo je celý argument: číslice s najviac jedným desatinným oddeľovačom,
voliteľným znamienkom a exponentom; oddeľovačom je &quot;.&quot;, ak --decimal neurčí
iný. Čokoľvek iné sa odmietne. Chybný riadok zoznamu dostane na svojom mieste
vlastný chybový riadok; ostatné sa vypíšu všetky a návratový kód je 1.
Výsledky sa vypisujú tak, ako ich ukazuje okno Corvelle.

  --symbol TEXT  symbol meny pred peňažnými výsledkami (predvolené: žiadny)
  --decimal Z    desatinný oddeľovač čítaných a vypisovaných čísel (predvolené:
                 &quot;.&quot;, bez ohľadu na miestne nastavenia)
  --thousands Z  oddeľovač tisícov vo výsledkoch; &apos;&apos; pre žiadny (predvolené:
                 &quot;,&quot;, žiadny s --decimal , a v stĺpci CSV)
  --margin PERCENTÁ
                 marža ceny, v percentách predajnej ceny bez DPH
  --markup PERCENTÁ
                 prirážka ceny, v percentách nákladov
  --net CENA     predajná cena bez DPH
  --rate SADZBA  sadzba dane pre stĺpec CSV zo štandardného vstupu
  --column N     stĺpec CSV so sumami (predvolené: 1)
  -h, --help     zobrazí tento text
  -v, --version  zobrazí verziu

Návratový kód: 0, keď sa vykonali všetky výpočty, 1, keď niektorý zlyhal,
2 pri chybnom príkazovom riadku alebo čísle.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>nie je číslo: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Zadajte, prosím, sumy! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>riadok dlhší ako %1 bajtov</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>riadok %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>nie je výpočet: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>neuzavreté úvodzovky</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>stĺpec %1 neexistuje</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: desatinný oddeľovač aj oddeľovač tisícov sú &apos;%1&apos;; zadajte pre --thousands iný alebo &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>neznáma voľba &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>voľba &apos;%1&apos; vyžaduje hodnotu</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>desatinný oddeľovač musí byť jeden tlačiteľný znak, ktorý nie je číslica, znamienko, písmeno, kombinujúci znak ani medzera: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>oddeľovač tisícov musí byť jeden tlačiteľný znak, ktorý nie je číslica, znamienko, písmeno ani kombinujúci znak, alebo &apos;&apos; pre žiadny: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>stĺpec musí byť celé číslo od 1 do %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column patrí k --rate, pre zoznam CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nie je zadaný žiadny výpočet</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>neznámy výpočet &apos;%1&apos;: add, remove, rate, price alebo earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 vyžaduje dve čísla</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- číta výpočty zo štandardného vstupu a neprijíma ďalšie slová</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate prijíma za voľbami jedno slovo: add, remove alebo price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>záznam dlhší ako %1 bajtov</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price prijíma dva z údajov náklady, --margin alebo --markup a --net, potom sadzbu</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned prijíma tri čísla: cenu s DPH, náklady a sadzbu</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup a --net patria k price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Náklady musia byť väčšie ako nula.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža musí byť menšia ako 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Predajná cena bez DPH musí byť väčšia ako nula.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>krok zaokrúhlenia hotovosti musí byť 0.05, 0.10, 0.50 alebo 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Zaokrúhlenie &amp;hotovosti</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Vypnuté</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, ako v krajine %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Sadzby krajiny</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sadzba</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Sadzby</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Sadzby krajiny k dátumu, podľa druhu.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Nahradiť uložené sadzby</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Uloží tieto sadzby s ich názvami namiesto uložených sadzieb.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Pridať k uloženým sadzbám</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Uloží tieto sadzby s ich názvami vedľa uložených sadzieb.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Krajina:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Dátum:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Katalóg sadzieb sa nedá prečítať, preto nemožno zobraziť sadzby žiadnej krajiny. Zvyšok Corvelle funguje ako doteraz.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Sadzby z %1 (%2), stav k %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Katalóg nemá sadzby pre %1 k tomuto dátumu.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Uložené sadzby: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Uložené sadzby: %1. Neuložené: %2, lebo sa uchováva najviac %3 sadzieb.</translation>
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
        <translation>$ - dolár</translation>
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
        <translation>&amp;Zvuk zapnutý</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Uchovávať históriu</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Sadzby DPH</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Uložiť &amp;aktuálnu sadzbu</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Odstrániť aktuálnu sadzbu</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Pomenovať aktuálnu sadzbu...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Sa&amp;dzby krajiny...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Aktua&amp;lizovať uložené sadzby z katalógu</translation>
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
        <translation>Sem zadajte sumu</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Sem zadajte zaplatenú DPH</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Suma s DPH</translation>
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
        <translation>Tieto aplikácie píšem vo voľnom čase ako koníček. Som samouk a stále sa učím z internetu, kníh a časopisov.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Sumu zadajte myšou na číselných tlačidlách alebo z klávesnice. Tlačidlom Plus DPH pripočítate DPH k sume bez dane, tlačidlom Mínus DPH odpočítate DPH z celkovej sumy. Tlačidlo Zmazať zmaže sumy.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Sadzbu možno kedykoľvek zmeniť a uložiť. Kedykoľvek možno uložiť aj polohu okna. Voliteľný zvuk možno zapnúť a vypnúť.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Zatiaľ si môžete vybrať libry, doláre, eurá, franky, jeny alebo bolívary. Dajte mi vedieť, ak chcete pridať menu svojej krajiny.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Vstup môže mať najviac 10 znakov vrátane desatinnej čiarky.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Novinka tejto verzie na želanie používateľov: od verzie %1 zistíte sadzbu DPH, keď poznáte celkovú kúpnu cenu vrátane dane. Stačí zadať celkovú zaplatenú sumu a zaplatenú daň a program vám ukáže sadzbu DPH.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>NÁVOD NA POUŽÍVANIE CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Späť do programu</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Každý výpočet sa uchováva v histórii. Ctrl+H otvorí okno História, pásku výpočtov za obdobie so súčtami podľa sadzieb; vyberte riadky, ak chcete sčítať len ich, a klávesom Enter vrátite výpočet do kalkulačky. Nová páska začne novú dávku. Pásku možno skopírovať, exportovať do CSV, vytlačiť alebo uložiť ako PDF. Uchovávať históriu v ponuke Možnosti uchovávanie vypne.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Uložiť aktuálnu sadzbu v ponuke Možnosti uloží zobrazenú sadzbu: uchová sa až deväť sadzieb a Ctrl+1 až Ctrl+9 ich vyberajú. Pomenovať aktuálnu sadzbu dá uloženej sadzbe názov, napríklad Základná alebo Znížená, ktorý ukazuje ponuka aj súčty pásky. Odstrániť aktuálnu sadzbu ju zo zoznamu odstráni.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V vloží sumu alebo sadzbu do jej poľa, prečítanú tak, ako by ste ju prečítali vy: môže obsahovať symbol meny, oddelenie tisícov alebo znak %. Text, ktorý nie je číslom, sa odmietne so správou a pole zostane, ako bolo. Ctrl+C skopíruje výsledok.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>História</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportovať do CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>V&amp;ymazať...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Zistiť sadzbu: %2 pri zaplatenej DPH %3, sadzba %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Export histórie</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Súbory CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Históriu sa nepodarilo zapísať do %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Vymazať celú históriu?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Odpočítať DPH: %2 pri %3 %, DPH %4, bez DPH %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Pripočítať DPH: %2 pri %3 %, DPH %4, spolu %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Dnes</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Tento týždeň</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Tento mesiac</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Tento štvrťrok</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tento rok</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všetko</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Od poslednej novej pásky</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Od dátumu do dátumu</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Obdobie:</translation>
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
        <translation>Súčty</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sadzba</translation>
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
        <translation>So &amp;súčtami</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Tlač...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Uložiť ako P&amp;DF...</translation>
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
        <translation>Súčty vybraných výpočtov</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Súčty obdobia</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>DPH sčítava daň výpočtov tak, ako bola zobrazená; DPH z celkového základu je celkový základ každej sadzby zdanený raz a zaokrúhlený raz.</translation>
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
        <translation>Tlač pásky</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Uložiť pásku ako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Súbory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Pásku sa nepodarilo zapísať do %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Súčty vybraných výpočtov bez riadkov zistenia sadzby (%1): zistená sadzba nepridáva žiadne peniaze.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Súčty obdobia bez riadkov zistenia sadzby (%1): zistená sadzba nepridáva žiadne peniaze.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Všetky sadzby</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Aký súbor CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Pre tabuľkový procesor tohto počítača</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Jednoduchý, pre skripty</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Názov sadzby</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Zaplatená DPH</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Súbor histórie sa nepodarilo prečítať. Bol presunutý do %1 a história začína prázdna.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Súbor histórie sa nepodarilo prečítať celý. Bol v pôvodnej podobe presunutý do %1 a história si ponecháva riadky, ktoré sa podarilo prečítať. Neprečítané riadky: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Päť</translation>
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
        <translation>Deväť</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Desatinná čiarka</translation>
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
        <translation>Štyri</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Šesť</translation>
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
        <translation>Vymazať poslednú číslicu</translation>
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
        <translation>*** Zadajte, prosím, sumy! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Nemáte povolenie ho čítať.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Nie je to súbor.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Nie je to súbor histórie a nepodarilo sa ho presunúť nabok.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Súbor je len na čítanie.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Do jeho priečinka nemožno zapisovať.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Súbor sa nepodarilo zapísať.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Výpočty sa neukladajú do súboru histórie %1. %2 Corvelle počíta ďalej a skúsi to znova pri ďalšom výpočte.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Súbor histórie %1 sa nepodarilo prečítať. %2 Zostal, ako bol, a do ďalšieho spustenia Corvelle sa žiadne výpočty neuchovávajú.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Pomenovať sadzbu</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Názov sadzby %1 % (napríklad Základná alebo Znížená); prázdne pre žiadny:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Koniec</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimalizovať</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Hľadať aktualizácie</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomocník</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomocník</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programe</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Režim</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Bežná kalkulačka DPH</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Zistiť sadzbu DPH</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;História</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Niektoré výpočty sa nepodarilo uložiť do histórie.<byte value="xd"/>
Ukončiť bez uloženia?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Polohu okna ani nastavenia zvuku a meny sa nepodarilo uložiť.<byte value="xd"/>
Ukončiť bez uloženia?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Nie je k dispozícii žiadne číslo na vloženie.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Nie je číslo: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Záporné čísla nemožno zadať: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Príliš dlhé pre toto pole: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Súbor nastavení sa nepodarilo prečítať. Bol presunutý do %1 a Corvelle začína s predvolenými nastaveniami.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Schránka neodpovedala.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Cena z nákladov</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Náklady musia byť väčšie ako nula.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Marža musí byť menšia ako 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Predajná cena bez DPH musí byť väčšia ako nula.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Zadajte dve z hodnôt náklady, marža a cena bez DPH, alebo náklady a cenu s DPH.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Strata</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Zisk</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Prirážka %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marža %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Vypočítať &amp;cenu</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Vypočíta cenu</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Zadajte nákupnú cenu</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Náklady</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Zadajte predajnú cenu bez DPH</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Predajná cena bez DPH</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Zadajte cenu s DPH</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Cena s DPH</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>M&amp;arža % z ceny</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Zisk v % z ceny</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marža: zisk ako percento z predajnej ceny bez DPH. Kliknite pre prirážku.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Pr&amp;irážka % k nákladom</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Zisk v % z nákladov</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Prirážka: zisk ako percento z nákladov. Kliknite pre maržu.</translation>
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
        <translation>&amp;Späť</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Zn&amp;ovu</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Vys&amp;trihnúť</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>V&amp;ložiť</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Odstrániť</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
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
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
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
        <translation>&amp;Kopírovať</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrať všetko</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Sadzba DPH</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Zadajte sadzbu a stlačte Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Zmeniť sadzbu DPH</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Sadzba DPH</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Režim: zistiť sadzbu DPH</translation>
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
        <translation>základná</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>superznížená</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>parkovacia</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>znížená</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 základná</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 superznížená</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 parkovacia</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 znížená</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Základná sadzba DPH v krajine %1 je od %3 %2 %; vaša uložená sadzba je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Superznížená sadzba DPH v krajine %1 je od %3 %2 %; vaša uložená sadzba je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Parkovacia sadzba DPH v krajine %1 je od %3 %2 %; vaša uložená sadzba je %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Znížená sadzba DPH v krajine %1 je od %3 %2 %; vaša uložená sadzba je %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>katalóg sadzieb chýba</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>katalóg sadzieb je poškodený na riadku %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>neznáma krajina &apos;%1&apos;; katalóg má %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>katalóg nemá sadzby pre %1 dňa %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>nie je dátum: &apos;%1&apos; (RRRR-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates berie najviac jednu krajinu</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>katalóg nemá sadzby pred %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 nemá dňa %3 sadzbu druhu &apos;%2&apos;; jej druhy vtedy: %4</translation>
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
       corvelle-calc [VOĽBY] rates [KRAJINA]

rates   sadzby DPH KRAJINY (DE) alebo všetkých krajín k dňu, jedna na riadok:
        krajina, druh, sadzba a deň účinnosti, oddelené tabulátormi
Sadzbu možno zapísať aj ako DE:standard alebo DE:reduced@2020-08-15.
  --date DEŇ      deň sadzieb, RRRR-MM-DD (predvolené: dnes)
  --cash KROK     pridá sumu v hotovosti zaokrúhlenú na KROK (0.05, 0.10, 0.50 alebo 1),
                  polovicu smerom od nuly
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
        <translation>Zaplatená DPH</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Bez DPH/s DPH</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Sadzba DPH</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Sadzba DPH</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovať</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopírovať číslo</translation>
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
        <translation>&amp;Zrušiť</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Hľadať aktualizácie aj v budúcnosti</translation>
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
        <translation>Pripočítať DPH</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Odpočítať DPH</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nová páska</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Zistiť sadzbu</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nová páska</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dátum a čas</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operácia</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Sadzba</translation>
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
        <translation>Priečinok %1 neexistuje.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Do priečinka %1 nemáte právo zapisovať.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Na disku nezostalo miesto pre súbor.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Systém uvádza tento dôvod: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nie je nastavená žiadna tlačiareň. Uložiť pásku radšej ako PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Tlačový server neodpovedá. Uložiť pásku radšej ako PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Pásku sa nepodarilo odoslať na tlačiareň %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Páska bola odoslaná na tlačiareň %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Páska bola vytlačená na %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Tlačiareň %1 neprijíma úlohy: páska nebola vytlačená.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Tlačiareň %1 je zastavená: páska čaká v jej fronte.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Tlačiareň %1 pásku zrušila: nebola vytlačená.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Páska ani po minúte nie je na %1 vytlačená.</translation>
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
        <translation>Obdobie: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Vytlačené %1</translation>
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
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Koniec</translation>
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
        <translation>Stránka je príliš dlhá na to, aby sa tu dala zobraziť celá.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Hľadá sa aktualizácia</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Máte najnovšiu verziu, momentálne nie je k dispozícii žiadna aktualizácia!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Používate verziu %1, ale na webe autora je na stiahnutie <byte value="xd"/>
verzia %2.<byte value="xd"/>
Chcete aplikáciu aktualizovať teraz?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Aktualizácia sa stiahne do %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Aktualizácia bola stiahnutá.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Údaje sa nepodarilo stiahnuť z internetu!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>K dispozícii je verzia %1. Túto kópiu Corvelle aktualizuje správca softvéru vášho systému.<byte value="xd"/>
Novinky sú opísané na %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>K dispozícii je verzia %1, ale toto zostavenie Corvelle nevie inštalovať aktualizácie.<byte value="xd"/>
Novú verziu získate na webe autora: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Stiahnutú aktualizáciu sa nepodarilo overiť ako aktualizáciu od autora, preto bola vymazaná a nespustená.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Pripočítaná DPH</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Obsiahnutá DPH</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Bez DPH</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Spolu s DPH</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, kalkulačka DPH: pripočíta daň k sume, odpočíta ju zo sumy alebo zistí, aká sadzba bola účtovaná.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zobrazí tohto pomocníka a skončí.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zobrazí verziu a skončí.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Spustí sa bez zobrazeného okna: ikona čaká v oblasti oznámení (alebo okno na paneli úloh, kde prostredie oblasť oznámení nemá). Keď Corvelle už beží, nové spustenie prenesie jeho okno dopredu, ak nedostalo túto voľbu: vtedy neurobí nič.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>neočakávaný argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Otvorí okno História, pásku výpočtov, vedľa hlavného okna. Keď Corvelle už beží, nové spustenie s touto voľbou ho otvorí tam.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Použitie: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Neplatná operácia s pohyblivou čiarkou</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Delenie nulou s pohyblivou čiarkou</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Pretečenie s pohyblivou čiarkou</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Neplatný typ údajov pre „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kľúč %1 sa nepodarilo vytvoriť</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Údaje pre „%1“ sa nepodarilo nastaviť</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Ukladá sa…</translation>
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
        <translation>Upozornenie</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informácie</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>nedá sa otvoriť displej</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle už beží, ale neodpovedá, preto ho nemožno spustiť znova.<byte value="xd"/>
Chvíľu počkajte a spustite ho znova. Ak stále neodpovedá, ukončite bežiaci Corvelle (v správcovi úloh alebo príkazom kill) a spustite ho znova.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Zavrieť</translation>
    </message>
</context>
</TS>
