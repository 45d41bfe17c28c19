<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Informazioni sull&apos;autore e sul programma</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 è freeware
Un calcolatore IVA</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Scritto in C++ con la libreria Qt. Commenti e suggerimenti sono graditi all&apos;indirizzo qui sotto.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Il mio sito web:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Firma il mio libro degli ospiti </translation>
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
        <translation>Fatto in Inghilterra</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;IVA</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Aggiungi l&apos;IVA</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>I&amp;VA</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Scorpora l&apos;IVA</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Cancella</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Cancella gli importi</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Ca&amp;lcola aliquota IVA</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Calcola l&apos;aliquota IVA</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>uso: corvelle-calc [--symbol TESTO] [--decimal C] [--thousands C] (add IMPORTO ALIQUOTA | remove IMPORTO ALIQUOTA | rate LORDO PAGATA | price [COSTO] [--margin PERCENTUALE|--markup PERCENTUALE] [--net PREZZO] ALIQUOTA | earned LORDO COSTO ALIQUOTA | - | --rate ALIQUOTA [--column N] add|remove|price)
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
        <translation>uso: corvelle-calc [OPZIONI] add IMPORTO ALIQUOTA
     corvelle-calc [OPZIONI] remove IMPORTO ALIQUOTA
     corvelle-calc [OPZIONI] rate LORDO PAGATA
     corvelle-calc [OPZIONI] price COSTO --margin|--markup PERCENTUALE ALIQUOTA
     corvelle-calc [OPZIONI] price COSTO --net PREZZO ALIQUOTA
     corvelle-calc [OPZIONI] price --net PREZZO --margin|--markup PERCENTUALE ALIQUOTA
     corvelle-calc [OPZIONI] earned LORDO COSTO ALIQUOTA
     corvelle-calc [OPZIONI] -
     corvelle-calc [OPZIONI] --rate ALIQUOTA [--column N] add|remove
     corvelle-calc [OPZIONI] --rate ALIQUOTA [--column N] --margin|--markup PERCENTUALE price

add     aggiunge l&apos;imposta all&apos;ALIQUOTA percentuale all&apos;IMPORTO netto; scrive
        l&apos;imposta, poi il totale
remove  scorpora l&apos;imposta all&apos;ALIQUOTA percentuale dall&apos;IMPORTO lordo;
        scrive l&apos;imposta, poi l&apos;importo netto
rate    l&apos;aliquota applicata a LORDO quando l&apos;imposta pagata era PAGATA
price   il prezzo di vendita netto dal COSTO e dal margine (utile in percentuale
        del prezzo di vendita) o dal ricarico (utile in percentuale del costo),
        o il terzo da due qualsiasi; poi l&apos;imposta ad ALIQUOTA per cento su di
        esso
earned  il margine e il ricarico ottenuti quando LORDO, con imposta ad ALIQUOTA
        per cento, è il prezzo di vendita di ciò che è costato COSTO
        price ed earned scrivono sette righe: il costo, il prezzo di vendita
        netto, l&apos;imposta, il prezzo lordo, l&apos;utile, il margine e il ricarico
-       legge i calcoli dallo standard input, uno per riga con le stesse
        parole (&quot;add 100 17.5&quot;), e scrive una riga per ciascuno: le righe
        dei risultati, separate da una tabulazione
--rate  legge una colonna CSV di importi dallo standard input e aggiunge
        l&apos;imposta a ciascuno (add) o la scorpora (remove); scrive ogni record
        con l&apos;imposta e il totale (o l&apos;importo netto) come due campi in più; con
        price la colonna contiene costi, e si aggiungono le sei righe dopo il
        costo

Un numero è l&apos;intero argomento: cifre con al massimo un separatore decimale,
segno ed esponente facoltativi; il separatore è &quot;.&quot; se --decimal non ne
indica un altro. Tutto il resto viene rifiutato. Una riga errata di un elenco
riceve al suo posto una riga di errore; le altre vengono scritte tutte e lo
stato di uscita è 1. I risultati sono scritti come li mostra la finestra di
Corvelle.

  --symbol TESTO simbolo di valuta posto davanti agli importi (predefinito:
                 nessuno)
  --decimal C    separatore decimale dei numeri letti e scritti (predefinito:
                 &quot;.&quot;, qualunque siano le impostazioni internazionali)
  --thousands C  separatore delle migliaia dei risultati; &apos;&apos; per nessuno
                 (predefinito: &quot;,&quot;, nessuno con --decimal , e in una colonna
                 CSV)
  --margin PERCENTUALE
                 il margine di un prezzo, in percentuale del prezzo di vendita
                 netto
  --markup PERCENTUALE
                 il ricarico di un prezzo, in percentuale del costo
  --net PREZZO   il prezzo di vendita netto di un prezzo
  --rate ALIQUOTA
                 l&apos;aliquota per una colonna CSV letta dallo standard input
  --column N     la colonna CSV che contiene gli importi (predefinito: 1)
  -h, --help     mostra questo testo
  -v, --version  mostra la versione

Stato di uscita: 0 se tutti i calcoli sono riusciti, 1 se un calcolo non è
riuscito, 2 per una riga di comando o un numero non validi.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>non è un numero: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Inserisci gli importi! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>riga più lunga di %1 byte</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>riga %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>non è un calcolo: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>virgolette non chiuse</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>colonna %1 inesistente</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: il separatore decimale e quello delle migliaia sono entrambi &apos;%1&apos;; indicane un altro con --thousands, oppure &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;opzione &apos;%1&apos; richiede un valore</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>il separatore decimale deve essere un carattere stampabile che non sia una cifra, un segno, una lettera, un segno combinante o uno spazio: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>il separatore delle migliaia deve essere un carattere stampabile che non sia una cifra, un segno, una lettera o un segno combinante, oppure &apos;&apos; per nessuno: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>la colonna deve essere un numero intero da 1 a %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column va con --rate, per un elenco CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nessun calcolo indicato</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>operazione sconosciuta &apos;%1&apos;: add, remove, rate, price o earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 richiede due numeri</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- legge i calcoli dallo standard input e non accetta altre parole</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate accetta una parola dopo le opzioni: add, remove o price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>record più lungo di %1 byte</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price accetta due tra il costo, --margin o --markup e --net, poi l&apos;aliquota</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned accetta tre numeri: il prezzo lordo, il costo e l&apos;aliquota</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup e --net vanno con price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Il costo deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Il margine deve essere inferiore al 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Il prezzo di vendita netto deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>il passo di arrotondamento dei contanti deve essere 0.05, 0.10, 0.50 o 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Arr&amp;otondamento contanti</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Disattivato</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, come in %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Aliquote di un paese</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aliquota</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Aliquote</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Le aliquote del paese alla data, per tipo.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Sostituisci le aliquote memorizzate</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Memorizza queste aliquote con i loro nomi al posto di quelle memorizzate.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Aggiungi alle aliquote memorizzate</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Memorizza queste aliquote con i loro nomi accanto a quelle memorizzate.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Paese:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Il catalogo delle aliquote non può essere letto, quindi non si possono mostrare le aliquote di alcun paese. Il resto di Corvelle funziona come prima.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Aliquote da %1 (%2), aggiornate al %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Il catalogo non ha aliquote per %1 in questa data.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Aliquote memorizzate: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Aliquote memorizzate: %1. Non memorizzate: %2, perché se ne conservano al massimo %3.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Sterlina</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - Dollaro</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - Euro</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - Franco</translation>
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
        <translation>&amp;Suono attivo</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Conserva la &amp;cronologia</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Aliquote IVA</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Memorizza l&apos;aliquota attuale</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Rimuovi l&apos;aliquota attuale</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>Dai un &amp;nome all&apos;aliquota attuale...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Aliquote di &amp;un paese...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>A&amp;ggiorna le aliquote memorizzate dal catalogo</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Imponibile</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Inserisci qui l&apos;importo totale</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Inserisci qui l&apos;IVA pagata</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Importo IVA inclusa</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Scrivo queste applicazioni nel tempo libero, per passione. Sono autodidatta e imparo continuamente da Internet, dai libri e dalle riviste.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Inserisci l&apos;importo con il mouse sui tasti numerici o con la tastiera. Fai clic sul pulsante Più IVA per aggiungere l&apos;IVA all&apos;imponibile, oppure sul pulsante Meno IVA per scorporare l&apos;IVA dal totale. Il pulsante Cancella azzera gli importi.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>L&apos;aliquota si può cambiare e salvare in qualsiasi momento. Anche la posizione della finestra si può salvare quando vuoi. Il suono, facoltativo, si può attivare e disattivare.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Per ora puoi scegliere tra sterline, dollari, euro, franchi, yen e bolívar. Scrivimi se vuoi che aggiunga il tuo paese.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Si possono inserire al massimo 10 caratteri, separatore decimale compreso.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Novità di questa versione, su richiesta degli utenti: con la versione %1 puoi scoprire l&apos;aliquota IVA quando conosci il prezzo totale d&apos;acquisto IVA inclusa: basta inserire l&apos;importo totale pagato e l&apos;IVA pagata, e il programma ti indica l&apos;aliquota IVA.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>ISTRUZIONI PER L&apos;USO DI CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Torna al programma</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Ogni calcolo viene conservato nella cronologia. Ctrl+H apre la finestra Cronologia, un rotolo con i calcoli di un periodo e i loro totali per aliquota; seleziona delle righe per sommare solo quelle, e Invio riporta un calcolo nella calcolatrice. Nuovo rotolo inizia un nuovo gruppo. Il rotolo si può copiare, esportare in CSV, stampare o salvare come PDF. Conserva la cronologia nel menu Opzioni smette di conservarla.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Memorizza l&apos;aliquota attuale nel menu Opzioni conserva l&apos;aliquota mostrata: si conservano fino a nove aliquote, e Ctrl+1 a Ctrl+9 le scelgono. Dai un nome all&apos;aliquota attuale dà a un&apos;aliquota memorizzata un nome, come Ordinaria o Ridotta, che il menu e i totali del rotolo mostrano. Rimuovi l&apos;aliquota attuale la toglie dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V incolla un importo o un&apos;aliquota nel suo campo, letto come lo leggeresti tu: può avere un simbolo di valuta, il separatore delle migliaia o un segno %. Un testo che non è un numero viene rifiutato con un messaggio, e il campo resta com&apos;era. Ctrl+C copia un risultato.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Cronologia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Esporta in CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Svuota...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Trova aliquota: %2 con %3 di IVA pagata, aliquota %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Esporta la cronologia</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>File CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Impossibile scrivere la cronologia in %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Cancellare tutta la cronologia?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Scorpora IVA: %2 al %3 %, IVA %4, netto %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Aggiungi IVA: %2 al %3 %, IVA %4, totale %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Questa settimana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Questo mese</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Questo trimestre</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Quest&apos;anno</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tutto</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Dall&apos;ultimo rotolo nuovo</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Da una data a un&apos;altra</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>Peri&amp;odo:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aliquota</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Calcoli</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Imponibile</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>IVA sull&apos;imponibile totale</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Con i &amp;totali</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Salva come P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nuovo rotolo</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Totali dei calcoli scelti</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Totali del periodo</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>L&apos;IVA somma l&apos;IVA dei calcoli come era mostrata; l&apos;IVA sull&apos;imponibile totale è l&apos;imponibile totale di ogni aliquota tassato una volta, arrotondato una volta.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, i calcoli scelti</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Rotolo di Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Stampa il rotolo</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Salva il rotolo come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Impossibile scrivere il rotolo in %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totali dei calcoli scelti, senza le loro righe di ricerca dell&apos;aliquota (%1): un&apos;aliquota trovata non aggiunge denaro.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totali del periodo, senza le sue righe di ricerca dell&apos;aliquota (%1): un&apos;aliquota trovata non aggiunge denaro.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Tutte le aliquote</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Che tipo di file CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Per il foglio di calcolo di questo computer</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Semplice, per gli script</translation>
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
        <translation>Nome dell&apos;aliquota</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>IVA pagata</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Impossibile leggere il file della cronologia. È stato spostato in %1 e la cronologia riparte vuota.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Impossibile leggere per intero il file della cronologia. È stato spostato così com&apos;era in %1 e la cronologia conserva le righe che è stato possibile leggere. Righe non leggibili: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sette</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Otto</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Correggi</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Cancella l&apos;ultima cifra</translation>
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
        <translation>*** Inserisci gli importi! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Non si dispone dell&apos;autorizzazione per leggerlo.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Non è un file.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Non è un file della cronologia e non è stato possibile spostarlo.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Il file è di sola lettura.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Non è possibile scrivere nella sua cartella.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Il disco è pieno.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Impossibile scrivere il file.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>I calcoli non vengono salvati nel file della cronologia %1. %2 Corvelle continua a calcolare e riprova al prossimo calcolo.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Impossibile leggere il file della cronologia %1. %2 È stato lasciato com&apos;era, e nessun calcolo viene conservato finché Corvelle non viene riavviato.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Dai un nome all&apos;aliquota</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Un nome per l&apos;aliquota del %1 % (per esempio Ordinaria o Ridotta); vuoto per nessuno:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>&amp;Riduci a icona</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Cerca aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modalità</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>Calcolo IVA &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Trova aliquota IVA</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Cronologia</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Alcuni calcoli non sono stati salvati nella cronologia.<byte value="xd"/>
Uscire senza salvarli?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Impossibile salvare la posizione della finestra e le impostazioni di suono e valuta.<byte value="xd"/>
Uscire senza salvarle?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Non c&apos;è alcun numero da incollare.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Non è un numero: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Non si possono inserire numeri negativi: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Troppo lungo per questo campo: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Impossibile leggere il file delle impostazioni. È stato spostato in %1 e Corvelle si avvia con le impostazioni predefinite.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Gli appunti non hanno risposto.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Prezzo dal costo</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Il costo deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Il margine deve essere inferiore al 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Il prezzo di vendita netto deve essere maggiore di zero.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Inserire due tra costo, margine e prezzo netto, oppure costo e prezzo lordo.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perdita</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Utile</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Ricarico %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Margine %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Calcola il &amp;prezzo</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Calcola il prezzo</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Inserire il costo dell&apos;articolo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Inserire il prezzo senza IVA</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Prezzo di vendita netto</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Inserire il prezzo con IVA</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Prezzo lordo a scaffale</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Margine % &amp;sul prezzo</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Utile in % del prezzo</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Margine: l&apos;utile in percentuale del prezzo di vendita netto. Fare clic per il ricarico.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Ricarico % s&amp;ul costo</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Utile in % del costo</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Ricarico: l&apos;utile in percentuale del costo. Fare clic per il margine.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Lordo</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Aliquota IVA</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Inserisci l&apos;aliquota e premi Invio</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Cambia l&apos;aliquota IVA</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Aliquota IVA</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Modalità: trova aliquota IVA</translation>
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
        <translation>ordinaria</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>super ridotta</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>intermedia</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>ridotta</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 ordinaria</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 super ridotta</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 intermedia</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 ridotta</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>L&apos;aliquota ordinaria di %1 è del %2 % dal %3; la sua aliquota memorizzata è del %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>L&apos;aliquota super ridotta di %1 è del %2 % dal %3; la sua aliquota memorizzata è del %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>L&apos;aliquota intermedia di %1 è del %2 % dal %3; la sua aliquota memorizzata è del %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>L&apos;aliquota ridotta di %1 è del %2 % dal %3; la sua aliquota memorizzata è del %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>manca il catalogo delle aliquote</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>il catalogo delle aliquote è danneggiato alla riga %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>paese sconosciuto &apos;%1&apos;; il catalogo ha %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>il catalogo non ha aliquote per %1 il %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>non è una data: &apos;%1&apos; (AAAA-MM-GG)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates accetta al massimo un paese</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>il catalogo non ha aliquote prima del %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 non ha aliquote del tipo &apos;%2&apos; il %3; i suoi tipi allora: %4</translation>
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
       corvelle-calc [OPZIONI] rates [PAESE]

rates   le aliquote IVA di PAESE (DE) o di tutti i paesi nel giorno, una per riga:
        paese, tipo, aliquota e giorno di entrata in vigore, separati da tabulazioni
Un&apos;aliquota si può scrivere anche DE:standard o DE:reduced@2020-08-15.
  --date GIORNO   il giorno delle aliquote, AAAA-MM-GG (predefinito: oggi)
  --cash PASSO    aggiunge il totale in contanti arrotondato a PASSO (0.05, 0.10, 0.50 o 1),
                  la metà lontano da zero
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>IVA pagata</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Imponibile/Totale</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Aliquota IVA</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Aliquota IVA</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Copia il numero</translation>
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
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Cerca aggiornamenti in futuro</translation>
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
        <translation>Aggiungi IVA</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Scorpora IVA</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nuovo rotolo</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Trova aliquota</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nuovo rotolo</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazione</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Aliquota</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Imponibile</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Rotolo %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Rotolo %1 - %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Non hai il permesso di scrivere nella cartella %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Sul disco non c&apos;è più spazio per il file.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Il sistema indica questo motivo: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nessuna stampante configurata. Salvare invece il rotolo come PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Il server di stampa non risponde. Salvare invece il rotolo come PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Impossibile inviare il rotolo alla stampante %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Il rotolo è stato inviato alla stampante %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Il rotolo è stato stampato su %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>La stampante %1 non accetta lavori: il rotolo non è stato stampato.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>La stampante %1 è ferma: il rotolo attende nella sua coda.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>La stampante %1 ha annullato il rotolo: non è stato stampato.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Il rotolo non è ancora stampato su %1 dopo un minuto.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Rotolo</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Periodo: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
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
        <translation>La pagina è troppo lunga per essere mostrata qui per intero.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Ricerca di aggiornamenti</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Hai già l&apos;ultima versione: al momento non ci sono aggiornamenti disponibili!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Stai usando la versione %1, ma la versione %2 si può già <byte value="xd"/>
scaricare dal sito dell&apos;autore.<byte value="xd"/>
Vuoi aggiornare l&apos;applicazione adesso?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>L&apos;aggiornamento verrà scaricato in %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>L&apos;aggiornamento è stato scaricato.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Impossibile scaricare i dati da Internet!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>È disponibile la versione %1. Questa copia di Corvelle viene aggiornata dal gestore software del tuo sistema.<byte value="xd"/>
Le novità sono descritte su %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>È disponibile la versione %1, ma questa build di Corvelle non può installare aggiornamenti.<byte value="xd"/>
Puoi scaricare la nuova versione dal sito dell&apos;autore: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Impossibile verificare che l&apos;aggiornamento scaricato provenga dall&apos;autore, quindi è stato eliminato senza avviarlo.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>IVA aggiunta</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>IVA scorporata</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Imponibile</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Totale</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, un calcolatore IVA: aggiunge l&apos;imposta a un importo, la scorpora da un importo o trova l&apos;aliquota applicata.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra questa guida ed esce.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Si avvia senza mostrare la finestra: l&apos;icona attende nell&apos;area di notifica (o la finestra nella barra delle applicazioni, se il desktop non ha un&apos;area di notifica). Se Corvelle è già in esecuzione, un nuovo avvio porta la sua finestra in primo piano, a meno che non abbia ricevuto questa opzione: in tal caso non fa nulla.</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Apre la finestra Cronologia, il rotolo dei calcoli, accanto alla finestra principale. Se Corvelle è già in esecuzione, un nuovo avvio con questa opzione la apre lì.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Uso: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazione in virgola mobile non valida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisione per zero in virgola mobile</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo di dati non valido per «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossibile impostare i dati di «%1»</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Salvataggio…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>impossibile aprire il display</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle è già in esecuzione ma non risponde, quindi non può essere avviato di nuovo.<byte value="xd"/>
Attendere un momento e avviarlo di nuovo. Se ancora non risponde, terminare il Corvelle in esecuzione (nel gestore attività o con il comando kill) e avviarlo di nuovo.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
