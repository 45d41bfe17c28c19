<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Über den Autor und das Programm</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 ist Freeware
Ein Mehrwertsteuer-Rechner</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>In C++ mit dem Qt-Toolkit geschrieben. Anmerkungen und Vorschläge sind an die Adresse unten willkommen.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Meine Website:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Tragen Sie sich in mein Gästebuch ein </translation>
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
        <translation>Made in England</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>M&amp;wSt.</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>MwSt. aufschlagen</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>MwS&amp;t.</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>MwSt. herausrechnen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Beträge löschen</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>MwSt.-Satz be&amp;rechnen</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>MwSt.-Satz berechnen</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>Aufruf: corvelle-calc [--symbol TEXT] [--decimal Z] [--thousands Z] (add BETRAG SATZ | remove BETRAG SATZ | rate BRUTTO STEUER | price [KOSTEN] [--margin PROZENT|--markup PROZENT] [--net PREIS] SATZ | earned BRUTTO KOSTEN SATZ | - | --rate SATZ [--column N] add|remove|price)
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
        <translation>Aufruf: corvelle-calc [OPTIONEN] add BETRAG SATZ
        corvelle-calc [OPTIONEN] remove BETRAG SATZ
        corvelle-calc [OPTIONEN] rate BRUTTO STEUER
        corvelle-calc [OPTIONEN] price KOSTEN --margin|--markup PROZENT SATZ
        corvelle-calc [OPTIONEN] price KOSTEN --net PREIS SATZ
        corvelle-calc [OPTIONEN] price --net PREIS --margin|--markup PROZENT SATZ
        corvelle-calc [OPTIONEN] earned BRUTTO KOSTEN SATZ
        corvelle-calc [OPTIONEN] -
        corvelle-calc [OPTIONEN] --rate SATZ [--column N] add|remove
        corvelle-calc [OPTIONEN] --rate SATZ [--column N] --margin|--markup PROZENT price

add     schlägt die Steuer zu SATZ Prozent auf den Nettobetrag BETRAG auf;
        gibt die Steuer aus, dann den Gesamtbetrag
remove  rechnet die Steuer zu SATZ Prozent aus dem Bruttobetrag BETRAG heraus;
        gibt die Steuer aus, dann den Nettobetrag
rate    der Steuersatz, der auf BRUTTO erhoben wurde, wenn STEUER gezahlt wurde
price   der Nettoverkaufspreis aus KOSTEN und der Marge (Gewinn in Prozent des
        Verkaufspreises) oder dem Aufschlag (Gewinn in Prozent der Kosten), oder
        das Dritte aus zwei davon; dann die Steuer zu SATZ Prozent darauf
earned  Marge und Aufschlag, die erzielt werden, wenn BRUTTO mit Steuer zu SATZ
        Prozent der Verkaufspreis dessen ist, was KOSTEN kostete
        price und earned geben sieben Zeilen aus: die Kosten, den
        Nettoverkaufspreis, die Steuer, den Bruttopreis, den Gewinn, die Marge
        und den Aufschlag
-       liest Rechnungen von der Standardeingabe, eine je Zeile in denselben
        Worten (&quot;add 100 17.5&quot;), und schreibt für jede eine Zeile: die
        Ergebniszeilen, durch einen Tabulator getrennt
--rate  liest eine CSV-Spalte mit Beträgen von der Standardeingabe und
        schlägt auf jeden die Steuer auf (add) oder rechnet sie heraus (remove);
        schreibt jeden Datensatz mit Steuer und Gesamtbetrag (bzw. Nettobetrag)
        als zwei zusätzliche Felder; mit price enthält die Spalte Kosten, und
        die sechs Zeilen nach den Kosten werden angefügt

Eine Zahl ist das ganze Argument: Ziffern mit höchstens einem Dezimaltrenn-
zeichen, wahlweise mit Vorzeichen und Exponent; Trennzeichen ist &quot;.&quot;, sofern
--decimal kein anderes angibt. Alles andere wird abgelehnt. Eine fehlerhafte
Zeile einer Liste erhält an ihrer Stelle eine eigene Fehlerzeile; die übrigen
werden alle geschrieben, und der Exit-Status ist 1. Ergebnisse werden so
ausgegeben, wie das Corvelle-Fenster sie anzeigt.

  --symbol TEXT  Währungssymbol vor Geldbeträgen (Standard: keines)
  --decimal Z    Dezimaltrennzeichen der gelesenen und geschriebenen Zahlen
                 (Standard: &quot;.&quot;, unabhängig von den Regionaleinstellungen)
  --thousands Z  Tausendertrennzeichen der Ergebnisse; &apos;&apos; für keines (Standard:
                 &quot;,&quot;, keines bei --decimal , und in einer CSV-Spalte)
  --margin PROZENT
                 die Marge eines Preises, in Prozent des Nettoverkaufspreises
  --markup PROZENT
                 der Aufschlag eines Preises, in Prozent der Kosten
  --net PREIS    der Nettoverkaufspreis eines Preises
  --rate SATZ    der Steuersatz für eine CSV-Spalte von der Standardeingabe
  --column N     die CSV-Spalte mit den Beträgen (Standard: 1)
  -h, --help     zeigt diesen Text
  -v, --version  zeigt die Version

Exit-Status: 0, wenn jede Rechnung ausgeführt wurde, 1, wenn eine
fehlschlug, 2 bei einer fehlerhaften Befehlszeile oder Zahl.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>keine Zahl: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Bitte Beträge eingeben! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>Zeile länger als %1 Bytes</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>keine Rechnung: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>Anführungszeichen nicht geschlossen</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>keine Spalte %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: Dezimal- und Tausendertrennzeichen sind beide &apos;%1&apos;; geben Sie für --thousands ein anderes an oder &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>Option &apos;%1&apos; braucht einen Wert</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>das Dezimaltrennzeichen muss ein druckbares Zeichen sein, das keine Ziffer, kein Vorzeichen, kein Buchstabe, kein kombinierendes Zeichen und kein Leerraum ist: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>das Tausendertrennzeichen muss ein druckbares Zeichen sein, das keine Ziffer, kein Vorzeichen, kein Buchstabe und kein kombinierendes Zeichen ist, oder &apos;&apos; für keines: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>die Spalte muss eine ganze Zahl von 1 bis %1 sein: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column gehört zu --rate, für eine CSV-Liste</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>keine Rechnung angegeben</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>unbekannte Rechnung &apos;%1&apos;: add, remove, rate, price oder earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 braucht zwei Zahlen</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- liest die Rechnungen von der Standardeingabe und nimmt keine weiteren Wörter</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate nimmt nach den Optionen ein Wort: add, remove oder price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>Datensatz länger als %1 Bytes</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price nimmt zwei von Kosten, --margin oder --markup und --net, dann den Steuersatz</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned nimmt drei Zahlen: den Bruttopreis, die Kosten und den Steuersatz</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup und --net gehören zu price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Die Kosten müssen größer als null sein.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Die Marge muss unter 100 % liegen.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Der Nettoverkaufspreis muss größer als null sein.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>der Bargeldschritt muss 0.05, 0.10, 0.50 oder 1 sein: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Ba&amp;rgeldrundung</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Aus</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, wie in %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Sätze eines Landes</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Sätze</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Die Sätze des Landes an dem Tag, nach Art.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Gespeicherte Sätze ersetzen</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Speichert diese Sätze mit ihren Namen anstelle der gespeicherten Sätze.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Zu den gespeicherten Sätzen</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Speichert diese Sätze mit ihren Namen neben den gespeicherten Sätzen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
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
        <translation>Der Satzkatalog kann nicht gelesen werden, daher können keine Sätze eines Landes gezeigt werden. Der Rest von Corvelle arbeitet wie bisher.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Sätze von %1 (%2), Stand %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Der Katalog hat keine Sätze für %1 an diesem Tag.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Gespeicherte Sätze: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Gespeicherte Sätze: %1. Nicht gespeichert: %2, da höchstens %3 Sätze behalten werden.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Pfund</translation>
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
        <translation>Fr - Franken</translation>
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
        <translation>&amp;Ton an</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Verlauf speichern</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>MwSt.-&amp;Sätze</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Aktuellen Satz speichern</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>Aktuellen Satz &amp;entfernen</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>Aktuellen Satz &amp;benennen...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>S&amp;ätze eines Landes...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Gespeicherte Sätze aus &amp;dem Katalog aktualisieren</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Nettobetrag</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Betrag hier eingeben</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Gezahlte MwSt. hier eingeben</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Betrag inkl. MwSt.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Ich schreibe diese Programme als Hobby in meiner Freizeit. Ich bin Autodidakt und lerne ständig dazu – aus dem Internet, aus Büchern und Zeitschriften.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Geben Sie den Betrag mit der Maus über die Zifferntasten oder per Tastatur ein. Klicken Sie auf „+ MwSt.“, um die MwSt. auf den Nettobetrag aufzuschlagen, oder auf „− MwSt.“, um die MwSt. aus dem Bruttobetrag herauszurechnen. „Löschen“ setzt die Beträge zurück.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Der Steuersatz lässt sich jederzeit ändern und speichern. Auch die Fensterposition kann jederzeit gespeichert werden. Der Ton lässt sich nach Wunsch ein- und ausschalten.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Zurzeit stehen Pfund, Dollar, Euro, Franken, Yen und Bolívar zur Auswahl. Schreiben Sie mir, wenn Ihr Land dazukommen soll.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Die Eingabe ist auf 10 Zeichen einschließlich Dezimalzeichen begrenzt.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Neu in dieser Version, auf Wunsch der Benutzer: Ab Version %1 können Sie den MwSt.-Satz ermitteln, wenn Sie den Gesamtpreis einschließlich Steuer kennen. Geben Sie einfach den gezahlten Gesamtbetrag und die gezahlte Steuer ein, dann zeigt Corvelle Ihnen den MwSt.-Satz an.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>ANLEITUNG ZU CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Zum Programm</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Jede Rechnung wird im Verlauf gespeichert. Strg+H öffnet das Fenster Verlauf, einen Streifen mit den Rechnungen eines Zeitraums und ihren Summen je Satz; wählen Sie Zeilen, um nur diese zu summieren, und drücken Sie die Eingabetaste, um eine Rechnung in den Rechner zurückzuholen. Neuer Streifen beginnt einen neuen Stapel. Der Streifen lässt sich kopieren, als CSV exportieren, drucken oder als PDF speichern. Verlauf speichern im Menü Optionen schaltet das Speichern ab.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Aktuellen Satz speichern im Menü Optionen speichert den angezeigten Satz: Bis zu neun Sätze werden gespeichert, und Strg+1 bis Strg+9 wählen sie. Aktuellen Satz benennen gibt einem gespeicherten Satz einen Namen, etwa Regelsatz oder Ermäßigt, den das Menü und die Summen des Streifens zeigen. Aktuellen Satz entfernen nimmt ihn aus der Liste.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Strg+V fügt einen Betrag oder einen Satz in sein Feld ein, so gelesen, wie Sie ihn lesen würden: Ein Währungszeichen, die Gruppierung der Tausender oder ein %-Zeichen dürfen dabei sein. Ein Text, der keine Zahl ist, wird mit einer Meldung abgelehnt, und das Feld bleibt, wie es war. Strg+C kopiert ein Ergebnis.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>CSV-&amp;Export...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Satz ermitteln: %2 mit %3 gezahlter MwSt., Satz %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Verlauf exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Der Verlauf konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Den gesamten Verlauf löschen?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  MwSt. herausrechnen: %2 zu %3 %, MwSt. %4, netto %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  MwSt. aufschlagen: %2 zu %3 %, MwSt. %4, gesamt %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dieses Quartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Seit dem letzten neuen Streifen</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Von Datum bis Datum</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Berechnungen</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>MwSt. auf Netto gesamt</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brutto</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Mit &amp;Summen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Als &amp;PDF speichern...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Neuer Streifen</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Summen der gewählten Rechnungen</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Summen des Zeitraums</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>MwSt. addiert die Steuer der Rechnungen, wie sie angezeigt wurde; MwSt. auf Netto gesamt ist der Nettobetrag jedes Satzes zusammen, einmal besteuert und einmal gerundet.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, die gewählten Rechnungen</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle-Streifen</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Streifen drucken</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Streifen als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Der Streifen konnte nicht in %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Summen der gewählten Rechnungen, ohne ihre Zeilen „Satz ermitteln“ (%1): ein ermittelter Satz fügt kein Geld hinzu.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Summen des Zeitraums, ohne seine Zeilen „Satz ermitteln“ (%1): ein ermittelter Satz fügt kein Geld hinzu.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Alle Sätze</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Welche Art von CSV-Datei?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Für die Tabellenkalkulation dieses Computers</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Einfach, für Skripte</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Name des Satzes</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Gezahlte MwSt.</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Die Verlaufsdatei konnte nicht gelesen werden. Sie wurde nach %1 verschoben, und der Verlauf beginnt leer.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Die Verlaufsdatei konnte nicht vollständig gelesen werden. Sie wurde unverändert nach %1 verschoben, und der Verlauf behält die Zeilen, die gelesen werden konnten. Nicht lesbare Zeilen: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Dezimalzeichen</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Null</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Korrektur</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Letzte Ziffer löschen</translation>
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
        <translation>*** Bitte Beträge eingeben! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Sie haben keine Berechtigung, sie zu lesen.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Sie ist keine Datei.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Sie ist keine Verlaufsdatei und konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>In ihren Ordner kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Berechnungen werden nicht in der Verlaufsdatei %1 gespeichert. %2 Corvelle rechnet weiter und versucht es bei der nächsten Berechnung erneut.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Die Verlaufsdatei %1 konnte nicht gelesen werden. %2 Sie bleibt unverändert, und bis zum nächsten Start von Corvelle werden keine Berechnungen gespeichert.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Satz benennen</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Ein Name für den Satz von %1 % (zum Beispiel Normal oder Ermäßigt); leer für keinen:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimieren</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modus</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Normaler MwSt.-Rechner</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>MwSt.-Satz &amp;ermitteln</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Einige Berechnungen konnten nicht im Verlauf gespeichert werden.<byte value="xd"/>
Ohne Speichern beenden?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Die Fensterposition sowie die Ton- und Währungseinstellungen konnten nicht gespeichert werden.<byte value="xd"/>
Ohne Speichern beenden?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Es gibt keine Zahl zum Einfügen.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Keine Zahl: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negative Zahlen können nicht eingegeben werden: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Zu lang für dieses Feld: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Die Einstellungsdatei konnte nicht gelesen werden. Sie wurde nach %1 verschoben, und Corvelle startet mit den Standardeinstellungen.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Die Zwischenablage hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Preis aus Kosten</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Die Kosten müssen größer als null sein.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Die Marge muss unter 100 % liegen.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Der Nettoverkaufspreis muss größer als null sein.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Geben Sie zwei von Kosten, Marge und Nettopreis an, oder Kosten und Bruttopreis.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Verlust</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Gewinn</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Aufschlag %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marge %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>&amp;Preis berechnen</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Berechnet den Preis</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Einkaufspreis eingeben</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Verkaufspreis ohne MwSt.</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Nettoverkaufspreis</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Regalpreis mit MwSt. eingeben</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Bruttoregalpreis</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Marge % &amp;vom Preis</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Gewinn in % vom Preis</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marge: der Gewinn in Prozent des Nettoverkaufspreises. Klicken für Aufschlag.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>&amp;Aufschlag % auf die Kosten</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Gewinn in % der Kosten</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Aufschlag: der Gewinn in Prozent der Kosten. Klicken für Marge.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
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
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>MwSt.-Satz</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Satz eingeben und Enter drücken</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>MwSt.-Satz ändern</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>MwSt.-Satz</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Modus: MwSt.-Satz ermitteln</translation>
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
        <translation>Normalsatz</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>stark ermäßigter Satz</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>Zwischensatz</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>ermäßigter Satz</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 Normalsatz</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 stark ermäßigt</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 Zwischensatz</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 ermäßigt</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Der Normalsatz von %1 ist seit dem %3 %2 %; Ihr gespeicherter Satz ist %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Der stark ermäßigte Satz von %1 ist seit dem %3 %2 %; Ihr gespeicherter Satz ist %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Der Zwischensatz von %1 ist seit dem %3 %2 %; Ihr gespeicherter Satz ist %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Der ermäßigte Satz von %1 ist seit dem %3 %2 %; Ihr gespeicherter Satz ist %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>der Satzkatalog fehlt</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>der Satzkatalog ist in Zeile %1 beschädigt</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>unbekanntes Land &apos;%1&apos;; der Katalog hat %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>der Katalog hat keine Sätze für %1 am %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>kein Datum: &apos;%1&apos; (JJJJ-MM-TT)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates nimmt höchstens ein Land</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>der Katalog hat keine Sätze vor dem %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 hat am %3 keinen Satz der Art &apos;%2&apos;; seine Arten dann: %4</translation>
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
       corvelle-calc [OPTIONEN] rates [LAND]

rates   die MwSt.-Sätze von LAND (DE) oder aller Länder am Tag, einer je Zeile:
        Land, Art, Satz und der Tag des Inkrafttretens, durch Tabulatoren getrennt
Ein Satz kann auch als DE:standard oder DE:reduced@2020-08-15 angegeben werden.
  --date TAG      der Tag der Sätze, JJJJ-MM-TT (Standard: heute)
  --cash SCHRITT  fügt den Barbetrag an, gerundet auf SCHRITT (0.05, 0.10, 0.50 oder 1),
                  Hälften von null weg
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Gezahlte MwSt.</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Netto/Brutto</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>MwSt.-Satz</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>MwSt.-Satz</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Zahl kopieren</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Künftig nach Updates suchen</translation>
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
        <translation>MwSt. aufschlagen</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>MwSt. herausrechnen</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Neuer Streifen</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Satz ermitteln</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Neuer Streifen</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Vorgang</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Betrag</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>MwSt.</translation>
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
        <translation>Streifen %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Streifen %1 bis %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Sie dürfen nicht in den Ordner %1 schreiben.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Auf dem Datenträger ist kein Platz mehr für die Datei.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Das System nennt diesen Grund: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Es ist kein Drucker eingerichtet. Den Streifen stattdessen als PDF speichern?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Der Druckserver antwortet nicht. Den Streifen stattdessen als PDF speichern?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Der Streifen konnte nicht an den Drucker %1 gesendet werden.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Der Streifen ging an den Drucker %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Der Streifen wurde auf %1 gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Der Drucker %1 nimmt keine Aufträge an: Der Streifen wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Der Drucker %1 ist angehalten: Der Streifen wartet in seiner Warteschlange.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Der Drucker %1 hat den Streifen abgebrochen: Er wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Der Streifen ist nach einer Minute noch nicht auf %1 gedruckt.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Streifen</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Zeitraum: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Gedruckt am %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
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
        <translation>Die Seite ist zu lang, um hier vollständig angezeigt zu werden.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Sie haben die neueste Version, derzeit ist kein Update verfügbar!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Sie verwenden Version %1, aber Version %2 steht auf der Website des <byte value="xd"/>
Autors zum Download bereit.<byte value="xd"/>
Möchten Sie Ihr Programm jetzt aktualisieren?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Das Update wird nach %1 heruntergeladen</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Das Update wurde heruntergeladen.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Die Daten konnten nicht aus dem Internet geladen werden!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Version %1 ist verfügbar. Diese Corvelle-Installation wird über die Softwareverwaltung Ihres Systems aktualisiert.<byte value="xd"/>
Die Neuerungen finden Sie unter %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Version %1 ist verfügbar, aber dieser Build von Corvelle kann keine Updates installieren.<byte value="xd"/>
Die neue Version erhalten Sie auf der Website des Autors: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Das heruntergeladene Update konnte nicht als Update des Autors bestätigt werden. Es wurde daher gelöscht und nicht gestartet.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>zzgl. MwSt.</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>enthaltene MwSt.</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Nettobetrag</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Bruttobetrag</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, ein Mehrwertsteuer-Rechner: schlägt die Steuer auf einen Betrag auf, rechnet sie aus einem heraus oder ermittelt den berechneten Steuersatz.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Zeigt diese Hilfe an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Zeigt die Version an und beendet das Programm.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Startet ohne sichtbares Fenster: Das Symbol wartet im Infobereich (oder das Fenster in der Taskleiste, wenn die Arbeitsumgebung keinen Infobereich hat). Läuft Corvelle bereits, holt ein erneuter Start das Fenster nach vorn, es sei denn, er erhielt diese Option: Dann geschieht nichts.</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Öffnet das Fenster „Verlauf“, die Liste der Berechnungen, neben dem Hauptfenster. Läuft Corvelle bereits, öffnet ein erneuter Start mit dieser Option es dort.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Aufruf: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ungültige Gleitkommaoperation</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Gleitkommadivision durch null</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Gleitkommaüberlauf</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Daten für „%1“ konnten nicht gesetzt werden</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Speichern…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>Display kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle läuft bereits, antwortet aber nicht, und kann daher nicht erneut gestartet werden.<byte value="xd"/>
Warten Sie einen Moment und starten Sie es erneut. Antwortet es dann immer noch nicht, beenden Sie das laufende Corvelle (im Task-Manager oder mit dem Befehl kill) und starten Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
