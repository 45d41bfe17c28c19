<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Par autoru un programmu</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 ir bezmaksas programma
PVN kalkulators</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Rakstīts C++ ar Qt rīkkopu. Komentāri un ieteikumi ir gaidīti uz tālāk norādīto adresi.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Mana tīmekļa vietne:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Ierakstieties manā viesu grāmatā </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source> Rule Britannia </source>
        <translation> Rule Britannia </translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Ražots Anglijā</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>P&amp;VN</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Pieskaitīt PVN</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>PV&amp;N</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Izdalīt PVN</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Dzēst</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Dzēst summas</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Aprēķināt PVN &amp;likmi</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Aprēķināt PVN likmi</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>lietojums: corvelle-calc [--symbol TEKSTS] [--decimal Z] [--thousands Z] (add SUMMA LIKME | remove SUMMA LIKME | rate BRUTO PVN | price [PAŠIZMAKSA] [--margin PROCENTI|--markup PROCENTI] [--net CENA] LIKME | earned BRUTO PAŠIZMAKSA LIKME | - | --rate LIKME [--column N] add|remove|price)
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
        <translation>lietojums: corvelle-calc [OPCIJAS] add SUMMA LIKME
           corvelle-calc [OPCIJAS] remove SUMMA LIKME
           corvelle-calc [OPCIJAS] rate BRUTO PVN
           corvelle-calc [OPCIJAS] price PAŠIZMAKSA --margin|--markup PROCENTI LIKME
           corvelle-calc [OPCIJAS] price PAŠIZMAKSA --net CENA LIKME
           corvelle-calc [OPCIJAS] price --net CENA --margin|--markup PROCENTI LIKME
           corvelle-calc [OPCIJAS] earned BRUTO PAŠIZMAKSA LIKME
           corvelle-calc [OPCIJAS] -
           corvelle-calc [OPCIJAS] --rate LIKME [--column N] add|remove
           corvelle-calc [OPCIJAS] --rate LIKME [--column N] --margin|--markup PROCENTI price

add     pieskaita summai bez PVN (SUMMA) nodokli LIKME procentu apmērā; izvada nodokli, tad kopsummu
remove  izdala no summas ar PVN (SUMMA) nodokli LIKME procentu apmērā;
        izvada nodokli, tad summu bez PVN
rate    likme, kas piemērota BRUTO summai, ja PVN bija samaksātais nodoklis
price   pārdošanas cena bez PVN no PAŠIZMAKSA un peļņas maržas (peļņa procentos
        no pārdošanas cenas) vai uzcenojuma (peļņa procentos no pašizmaksas),
        vai trešais no jebkuriem diviem; tad PVN LIKME procentu apmērā no tās
earned  peļņas marža un uzcenojums, kas iegūti, ja BRUTO ar PVN LIKME procentu
        apmērā ir pārdošanas cena tam, kā pašizmaksa bija PAŠIZMAKSA
        price un earned izvada septiņas rindas: pašizmaksu, pārdošanas cenu bez
        PVN, nodokli, cenu ar PVN, peļņu, peļņas maržu un uzcenojumu
-       lasa aprēķinus no standartievades, vienu rindā ar tiem pašiem vārdiem
        (&quot;add 100 17.5&quot;), un katram izvada vienu rindu: rindas, atdalītas
        ar tabulatoru
--rate  lasa CSV summu kolonnu no standartievades un katrai pieskaita
        nodokli (add) vai izdala to (remove); izvada katru ierakstu ar
        nodokli un kopsummu (vai summu bez PVN) kā diviem papildu laukiem; ar
        price kolonnā ir pašizmaksas, un tiek pievienotas sešas rindas pēc
        pašizmaksas

Skaitlis ir viss arguments: cipari ar ne vairāk kā vienu decimālatdalītāju,
neobligātu zīmi un kāpinātāju; atdalītājs ir &quot;.&quot;, ja vien --decimal nenorāda
citu. Viss cits tiek noraidīts. Kļūdaina saraksta rinda savā vietā saņem
savu kļūdas rindu; pārējās tiek izvadītas visas, un izejas statuss ir 1.
Rezultāti tiek izvadīti tā, kā tos rāda Corvelle logs.

  --symbol TEKSTS  valūtas simbols pirms naudas rezultātiem (noklusējums: nav)
  --decimal Z      nolasīto un izvadīto skaitļu decimālatdalītājs (noklusējums:
                   &quot;.&quot;, neatkarīgi no reģionālajiem iestatījumiem)
  --thousands Z    rezultātu tūkstošu atdalītājs; &apos;&apos; nozīmē nav (noklusējums:
                   &quot;,&quot;, nav ar --decimal , un CSV kolonnā)
  --margin PROCENTI
                   cenas peļņas marža procentos no pārdošanas cenas bez PVN
  --markup PROCENTI
                   cenas uzcenojums procentos no pašizmaksas
  --net CENA       cenas pārdošanas cena bez PVN
  --rate LIKME     nodokļa likme CSV kolonnai no standartievades
  --column N       CSV kolonna ar summām (noklusējums: 1)
  -h, --help       parāda šo tekstu
  -v, --version    parāda versiju

Izejas statuss: 0, ja visi aprēķini izdevās, 1, ja kāds neizdevās,
2 kļūdainai komandrindai vai skaitlim.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>nav skaitlis: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Lūdzu, ievadiet summas! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>rinda garāka par %1 baitiem</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>%1. rinda: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>nav aprēķins: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>neaizvērtas pēdiņas</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>nav %1. kolonnas</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: decimālatdalītājs un tūkstošu atdalītājs abi ir &apos;%1&apos;; norādiet citu ar --thousands vai &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nezināma opcija &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>opcijai &apos;%1&apos; vajag vērtību</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>decimālatdalītājam jābūt vienai drukājamai rakstzīmei, kas nav cipars, zīme, burts, kombinējamā zīme vai atstarpe: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>tūkstošu atdalītājam jābūt vienai drukājamai rakstzīmei, kas nav cipars, zīme, burts vai kombinējamā zīme, vai &apos;&apos;, ja tā nav: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>kolonnai jābūt veselam skaitlim no 1 līdz %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column lieto kopā ar --rate, CSV sarakstam</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nav dots aprēķins</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>nezināms aprēķins &apos;%1&apos;: add, remove, rate, price vai earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 vajag divus skaitļus</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- lasa aprēķinus no standartievades un vairāk vārdu nepieņem</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate pēc opcijām pieņem vienu vārdu: add, remove vai price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>ieraksts garāks par %1 baitiem</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price pieņem divus no šiem: pašizmaksa, --margin vai --markup un --net, tad likmi</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned pieņem trīs skaitļus: cenu ar PVN, pašizmaksu un likmi</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup un --net lieto ar price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Pašizmaksai jābūt lielākai par nulli.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Peļņas maržai jābūt mazākai par 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Pārdošanas cenai bez PVN jābūt lielākai par nulli.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>skaidras naudas noapaļošanas solim jābūt 0.05, 0.10, 0.50 vai 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Ska&amp;idras naudas noapaļošana</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Izslēgta</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, kā valstī %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Valsts likmes</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Veids</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Likme</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Likmes</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Valsts likmes dienā pēc veida.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Aizstāt saglabātās likmes</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Saglabā šīs likmes ar nosaukumiem saglabāto likmju vietā.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Pievienot saglabātajām</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Saglabā šīs likmes ar nosaukumiem blakus saglabātajām likmēm.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Valsts:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Datums:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Likmju katalogu nevar nolasīt, tāpēc nevienas valsts likmes nevar parādīt. Pārējā Corvelle darbojas kā iepriekš.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Likmes no %1 (%2), uz %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Katalogā nav valsts %1 likmju šajā dienā.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Saglabātās likmes: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Saglabātās likmes: %1. Nesaglabātas: %2, jo glabā ne vairāk kā %3 likmes.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - mārciņa</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - dolārs</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - eiro</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - franks</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - jena</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - bolivārs</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Skaņa ieslēgta</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Glabāt vēsturi</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>PVN &amp;likmes</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Saglabāt &amp;pašreizējo likmi</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Noņemt pašreizējo likmi</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Dot nosaukumu pašreizējai likmei...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Vals&amp;ts likmes...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Atjaunināt saglabātās likmes no &amp;kataloga</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Bez PVN</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Ievadiet summu šeit</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Ievadiet samaksāto PVN šeit</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Summa ar PVN</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Šīs lietotnes rakstu brīvajā laikā kā hobiju. Esmu pašmācības ceļā apguvis programmēšanu un visu laiku mācos no interneta, grāmatām un žurnāliem.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Ievadiet summu ar peli, spiežot ciparu pogas, vai ar tastatūru. Noklikšķiniet uz pogas Plus PVN, lai summai bez PVN pieskaitītu PVN, vai uz pogas Mīnus PVN, lai izdalītu PVN no kopsummas. Poga Dzēst notīra summas.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Likmi var jebkurā brīdī mainīt un saglabāt. Arī loga novietojumu var saglabāt jebkurā laikā. Izvēles skaņu var ieslēgt un izslēgt.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Pašlaik varat izvēlēties mārciņas, dolārus, eiro, frankus, jenas vai bolivārus. Dodiet ziņu, ja vēlaties, lai iekļauju arī jūsu valsti.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Var ievadīt ne vairāk kā 10 rakstzīmes, ieskaitot decimālzīmi.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Jaunums šajā versijā pēc lietotāju lūguma: no versijas %1 varat uzzināt PVN likmi, ja zināt kopējo pirkuma cenu ar nodokli. Vienkārši ievadiet kopējo samaksāto summu un samaksāto nodokli, un programma parādīs PVN likmi.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>CORVELLE LIETOŠANAS INSTRUKCIJA</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Atpakaļ</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Katrs aprēķins tiek glabāts vēsturē. Ctrl+H atver logu Vēsture – perioda aprēķinu lenti ar kopsummām pa likmēm; atlasiet rindas, lai saskaitītu tikai tās, un Enter atgriež aprēķinu kalkulatorā. Jauna lente sāk jaunu partiju. Lenti var kopēt, eksportēt CSV, izdrukāt vai saglabāt kā PDF. Glabāt vēsturi izvēlnē Iestatījumi izslēdz glabāšanu.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Saglabāt pašreizējo likmi izvēlnē Iestatījumi saglabā redzamo likmi: tiek glabātas līdz deviņām likmēm, un Ctrl+1 līdz Ctrl+9 tās izvēlas. Dot nosaukumu pašreizējai likmei piešķir saglabātai likmei nosaukumu, piemēram, Standarta vai Samazinātā, ko rāda izvēlne un lentes kopsummas. Noņemt pašreizējo likmi to izņem no saraksta.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V ielīmē summu vai likmi tās laukā, nolasītu tā, kā jūs to nolasītu: tai var būt valūtas simbols, tūkstošu grupēšana vai zīme %. Teksts, kas nav skaitlis, tiek noraidīts ar ziņojumu, un lauks paliek, kāds bija. Ctrl+C nokopē rezultātu.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Vēsture</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Eksportēt CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Notīrīt...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Atrast likmi: %2, samaksāts PVN %3, likme %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Vēstures eksports</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV faili (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Vēsturi neizdevās ierakstīt %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Notīrīt visu vēsturi?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Izdalīt PVN: %2 pēc %3 %, PVN %4, bez PVN %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Pieskaitīt PVN: %2 pēc %3 %, PVN %4, kopā %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šodien</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Šonedēļ</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Šomēnes</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Šajā ceturksnī</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Šogad</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Visi</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Kopš pēdējās jaunās lentes</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>No datuma līdz datumam</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>Pe&amp;riods:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>No</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Līdz</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Aprēķini</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Kopsummas</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Likme</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Aprēķini</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bez PVN</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PVN</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>PVN no kopsummas bez PVN</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Ar PVN</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Ar kop&amp;summām</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukāt...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Saglabāt kā &amp;PDF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Jauna lente</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Izvēlēto aprēķinu kopsummas</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Perioda kopsummas</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>PVN saskaita aprēķinu nodokli tā, kā tas tika parādīts; PVN no kopsummas bez PVN ir katras likmes kopsumma bez PVN, aplikta ar nodokli vienreiz un noapaļota vienreiz.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, izvēlētie aprēķini</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Corvelle lente</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Drukāt lenti</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Saglabāt lenti kā PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF faili (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Lenti neizdevās ierakstīt %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Izvēlēto aprēķinu kopsummas bez likmes atrašanas rindām (%1): atrasta likme naudu nepieskaita.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Perioda kopsummas bez likmes atrašanas rindām (%1): atrasta likme naudu nepieskaita.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Visas likmes</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Kāda veida CSV failu?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Šī datora izklājlapai</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Vienkāršs, skriptiem</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Likmes nosaukums</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Samaksātais PVN</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Vēstures failu neizdevās nolasīt. Tas pārvietots uz %1, un vēsture sākas tukša.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Vēstures failu neizdevās nolasīt pilnībā. Tas nemainīts pārvietots uz %1, un vēsture saglabā rindas, kuras izdevās nolasīt. Nenolasītās rindas: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Pieci</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Septiņi</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Astoņi</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Deviņi</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Viens</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Decimālzīme</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Divi</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trīs</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Četri</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seši</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Nulle</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Labot</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Dzēst pēdējo ciparu</translation>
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
        <translation>*** Lūdzu, ievadiet summas! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Jums nav atļaujas to lasīt.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Tas nav fails.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Tas nav vēstures fails, un to neizdevās pārvietot malā.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Fails ir tikai lasāms.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Tā mapē nevar rakstīt.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disks ir pilns.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Failu neizdevās ierakstīt.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Aprēķini netiek saglabāti vēstures failā %1. %2 Corvelle turpina rēķināt un mēģinās vēlreiz ar nākamo aprēķinu.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Vēstures failu %1 neizdevās nolasīt. %2 Tas atstāts, kā bija, un aprēķini netiek glabāti, līdz Corvelle tiks palaista vēlreiz.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Likmes nosaukums</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Nosaukums %1 % likmei (piemēram, Standarta vai Samazinātā); tukšs, ja bez nosaukuma:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Iziet</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>&amp;Minimizēt</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>I&amp;estatījumi</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Atjauninājumi</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Palīdzība</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Palīdzība</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>P&amp;ar</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Režīms</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Parastais PVN kalkulators</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Atrast PVN likmi</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Vēsture</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Dažus aprēķinus neizdevās saglabāt vēsturē.<byte value="xd"/>
Iziet, tos nesaglabājot?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Loga novietojumu un skaņas un valūtas iestatījumus neizdevās saglabāt.<byte value="xd"/>
Iziet, tos nesaglabājot?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Nav skaitļa, ko ielīmēt.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Nav skaitlis: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Negatīvus skaitļus nevar ievadīt: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Pārāk garš šim laukam: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Iestatījumu failu neizdevās nolasīt. Tas pārvietots uz %1, un Corvelle sāk ar noklusējuma iestatījumiem.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Starpliktuve neatbildēja.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Cena no pašizmaksas</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Pašizmaksai jābūt lielākai par nulli.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Peļņas maržai jābūt mazākai par 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Pārdošanas cenai bez PVN jābūt lielākai par nulli.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Ievadiet divus no pašizmaksas, peļņas normas un cenas bez PVN vai pašizmaksu un cenu ar PVN.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Zaudējumi</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Peļņa</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Uzcenojums %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Peļņas norma %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Aprēķināt &amp;cenu</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Aprēķina cenu</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Ievadiet preces pašizmaksu</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Pašizmaksa</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Ievadiet cenu bez PVN</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Pārdošanas cena bez PVN</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Ievadiet cenu ar PVN</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Cena ar PVN</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Pe&amp;ļņas norma % no cenas</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Peļņa % no cenas</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Peļņas norma: peļņa procentos no pārdošanas cenas bez PVN. Noklikšķiniet uzcenojumam.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>&amp;Uzcenojums % pašizmaksai</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Peļņa % no pašizmaksas</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Uzcenojums: peļņa procentos no pašizmaksas. Noklikšķiniet peļņas normai.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bez PVN</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PVN</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Ar PVN</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Atsaukt</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Atk&amp;ārtot</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Izgriez&amp;t</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Ielīmēt</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Dzēst</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izvēlēties visu</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopēt</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Izvēlēties visu</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>PVN likme</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Ievadiet likmi un nospiediet Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Mainīt PVN likmi</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>PVN likme</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Režīms: atrast PVN likmi</translation>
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
        <translation>standarta</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>īpaši samazinātā</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>starpposma</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>samazinātā</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 standarta</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 īpaši samazinātā</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 starpposma</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 samazinātā</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Valsts %1 standarta PVN likme kopš %3 ir %2 %; jūsu saglabātā likme ir %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Valsts %1 īpaši samazinātā PVN likme kopš %3 ir %2 %; jūsu saglabātā likme ir %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Valsts %1 starpposma PVN likme kopš %3 ir %2 %; jūsu saglabātā likme ir %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Valsts %1 samazinātā PVN likme kopš %3 ir %2 %; jūsu saglabātā likme ir %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>likmju katalogs trūkst</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>likmju katalogs ir bojāts %1. rindā</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>nezināma valsts &apos;%1&apos;; katalogā ir %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>katalogā nav valsts %1 likmju %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>nav datums: &apos;%1&apos; (GGGG-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates pieņem ne vairāk kā vienu valsti</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>katalogā nav likmju pirms %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 nav veida &apos;%2&apos; likmes %3; tās veidi tad: %4</translation>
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
       corvelle-calc [OPCIJAS] rates [VALSTS]

rates   VALSTS (DE) vai visu valstu PVN likmes dienā, viena rindā:
        valsts, veids, likme un spēkā stāšanās diena, atdalītas ar tabulācijām
Likmi var rakstīt arī DE:standard vai DE:reduced@2020-08-15.
  --date DIENA    likmju diena, GGGG-MM-DD (noklusējums: šodien)
  --cash SOLIS    pievieno skaidras naudas summu, noapaļotu līdz SOLIM (0.05, 0.10, 0.50 vai 1),
                  pusi prom no nulles
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>PVN</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Samaksātais PVN</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Bez PVN/ar PVN</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>PVN likme</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>PVN likme</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopēt</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Kopēt skaitli</translation>
    </message>
</context>
<context>
    <name>TInfoCaption</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Labi</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Atcelt</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Pārbaudīt atjauninājumus arī turpmāk</translation>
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
        <translation>Pieskaitīt PVN</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Izdalīt PVN</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Jauna lente</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Atrast likmi</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Jauna lente</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datums un laiks</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Darbība</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Likme</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bez PVN</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>PVN</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Ar PVN</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Lente %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Lente %1 līdz %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mape %1 nepastāv.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Jums nav atļauts rakstīt mapē %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Diskā vairs nav vietas failam.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Sistēma norāda šādu iemeslu: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Nav iestatīts neviens printeris. Vai saglabāt lenti kā PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Drukas serveris neatbild. Vai saglabāt lenti kā PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Lenti neizdevās nosūtīt uz printeri %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Lente nosūtīta uz printeri %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Lente izdrukāta ar %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Printeris %1 nepieņem darbus: lente netika izdrukāta.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Printeris %1 ir apturēts: lente gaida tā rindā.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Printeris %1 atcēla lenti: tā netika izdrukāta.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Lente pēc minūtes joprojām nav izdrukāta ar %1.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Lente</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Periods: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Izdrukāts %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>%1. lapa no %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Iziet</translation>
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
        <translation>Lapa ir pārāk gara, lai to šeit parādītu pilnībā.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Meklē atjauninājumu</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Jums ir jaunākā versija, pašlaik atjauninājumu nav!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Jūs lietojat versiju %1, bet autora tīmekļa vietnē <byte value="xd"/>
lejupielādei pieejama versija %2.<byte value="xd"/>
Vai vēlaties atjaunināt lietotni tūlīt?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Atjauninājums tiks lejupielādēts uz %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Atjauninājums ir lejupielādēts.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Nevar lejupielādēt datus no tīmekļa!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Pieejama versija %1. Šo Corvelle kopiju atjaunina jūsu sistēmas programmatūras pārvaldnieks.<byte value="xd"/>
Jaunumi aprakstīti %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Pieejama versija %1, bet šī Corvelle būvējuma versija nevar instalēt atjauninājumus.<byte value="xd"/>
Jauno versiju varat iegūt autora tīmekļa vietnē: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Lejupielādēto atjauninājumu neizdevās apstiprināt kā autora, tāpēc tas ir izdzēsts un netika palaists.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Pieskaitītais PVN</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Ietvertais PVN</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Bez PVN</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Kopā ar PVN</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, PVN kalkulators: pieskaita nodokli summai, izdala to no summas vai atrod piemēroto likmi.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Parāda šo palīdzību un beidz darbu.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Parāda versiju un beidz darbu.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Palaižas bez redzama loga: ikona gaida paziņojumu apgabalā (vai logs uzdevumjoslā, ja darbvirsmai nav paziņojumu apgabala). Kamēr Corvelle darbojas, jauna palaišana izceļ tās logu priekšplānā, ja vien tai nav dota šī opcija: tad tā neko nedara.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>negaidīts arguments &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Atver logu Vēsture, aprēķinu lenti, blakus galvenajam logam. Kamēr Corvelle darbojas, jauna palaišana ar šo opciju to atver tur.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Lietojums: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Nederīga peldošā punkta darbība</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Peldošā punkta dalīšana ar nulli</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Peldošā punkta pārpilde</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Nederīgs datu tips “%1”</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Neizdevās izveidot atslēgu %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Neizdevās iestatīt datus “%1”</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Saglabā…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Kļūda</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Brīdinājums</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informācija</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>nevar atvērt displeju</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle jau darbojas, bet neatbild, tāpēc to nevar palaist vēlreiz.<byte value="xd"/>
Pagaidiet brīdi un palaidiet to vēlreiz. Ja tā joprojām neatbild, apturiet strādājošo Corvelle (uzdevumu pārvaldniekā vai ar komandu kill) un palaidiet to vēlreiz.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Aizvērt</translation>
    </message>
</context>
</TS>
