<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="mt">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Dwar l-Awtur u l-Programm</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 huwa Freeware
Kalkulatur tal-VAT</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Miktub f&apos;C++ bl-għodod Qt. Kummenti u suġġerimenti huma milqugħa fl-indirizz hawn taħt.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Żur is-sit web tiegħi:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Jekk jogħġbok iffirma l-ktieb tal-viżitaturi tiegħi </translation>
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
        <translation>Magħmul fl-Ingilterra</translation>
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
        <translation>Żid il-VAT</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>V&amp;AT</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Neħħi l-VAT</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Ħassar</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Ħassar l-ammonti</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Sib ir-rata tal-VAT</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Ikkalkula r-rata tal-VAT</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>użu: corvelle-calc [--symbol TEST] [--decimal K] [--thousands K] (add AMMONT RATA | remove AMMONT RATA | rate GROSS VAT | price [SPIŻA] [--margin PERĊENTWAL|--markup PERĊENTWAL] [--net PREZZ] RATA | earned GROSS SPIŻA RATA | - | --rate RATA [--column N] add|remove|price)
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
        <translation>użu: corvelle-calc [GĦAŻLIET] add AMMONT RATA
      corvelle-calc [GĦAŻLIET] remove AMMONT RATA
      corvelle-calc [GĦAŻLIET] rate GROSS VAT
      corvelle-calc [GĦAŻLIET] price SPIŻA --margin|--markup PERĊENTWAL RATA
      corvelle-calc [GĦAŻLIET] price SPIŻA --net PREZZ RATA
      corvelle-calc [GĦAŻLIET] price --net PREZZ --margin|--markup PERĊENTWAL RATA
      corvelle-calc [GĦAŻLIET] earned GROSS SPIŻA RATA
      corvelle-calc [GĦAŻLIET] -
      corvelle-calc [GĦAŻLIET] --rate RATA [--column N] add|remove
      corvelle-calc [GĦAŻLIET] --rate RATA [--column N] --margin|--markup PERĊENTWAL price

add     iżid taxxa ta&apos; RATA fil-mija mal-AMMONT nett; jikteb it-taxxa, imbagħad it-total
remove  joħroġ it-taxxa ta&apos; RATA fil-mija mill-AMMONT gross; jikteb it-taxxa,
        imbagħad l-ammont nett
rate    ir-rata mitluba fuq GROSS meta VAT kienet it-taxxa mħallsa
price   il-prezz tal-bejgħ nett mill-SPIŻA u l-marġni (il-profitt bħala
        perċentwal tal-prezz tal-bejgħ) jew iż-żieda (il-profitt bħala
        perċentwal tal-ispiża), jew it-tielet minn kwalunkwe tnejn minnhom;
        imbagħad il-VAT b&apos;RATA fil-mija fuqu
earned  il-marġni u ż-żieda miksuba meta GROSS, bil-VAT b&apos;RATA fil-mija, huwa
        l-prezz tal-bejgħ ta&apos; dak li swa SPIŻA
        price u earned jiktbu seba&apos; ringieli: l-ispiża, il-prezz tal-bejgħ nett,
        it-taxxa, il-prezz gross, il-profitt, il-marġni u ż-żieda
-       jaqra kalkoli mid-dħul standard, wieħed f&apos;kull linja bl-istess kliem
        (&quot;add 100 17.5&quot;), u jikteb linja waħda għal kull wieħed: ir-ringieli,
        separati b&apos;tab
--rate  jaqra kolonna CSV ta&apos; ammonti mid-dħul standard u jżid it-taxxa ma&apos;
        kull wieħed (add) jew joħroġha (remove); jikteb kull rekord bit-taxxa
        u t-total (jew l-ammont nett) miżjuda bħala żewġ oqsma oħra; ma&apos; price,
        il-kolonna fiha spejjeż, u jiżdiedu s-sitt ringieli wara l-ispiża

Numru huwa l-argument kollu: ċifri b&apos;separatur deċimali wieħed l-aktar,
sinjal u esponent fakultattivi; &quot;.&quot; huwa s-separatur sakemm --decimal ma
jagħtix ieħor. Kull ħaġa oħra tiġi rrifjutata. Linja ħażina ta&apos; lista tieħu
linja ta&apos; żball tagħha f&apos;postha; l-oħrajn jinkitbu kollha, u l-istatus tal-ħruġ
huwa 1. Ir-riżultati jinkitbu kif turihom it-tieqa ta&apos; Corvelle.

  --symbol TEST  simbolu tal-munita qabel ir-riżultati tal-flus (default: xejn)
  --decimal K    separatur deċimali tan-numri moqrija u miktuba (default: &quot;.&quot;,
                 ikunu x&apos;ikunu s-settings reġjonali)
  --thousands K  separatur tal-eluf tar-riżultati; &apos;&apos; għal xejn (default: &quot;,&quot;,
                 xejn ma&apos; --decimal , u f&apos;kolonna CSV)
  --margin PERĊENTWAL
                 il-marġni ta&apos; prezz, bħala perċentwal tal-prezz tal-bejgħ nett
  --markup PERĊENTWAL
                 iż-żieda ta&apos; prezz, bħala perċentwal tal-ispiża
  --net PREZZ    il-prezz tal-bejgħ nett ta&apos; prezz
  --rate RATA    ir-rata tat-taxxa għal kolonna CSV mid-dħul standard
  --column N     il-kolonna CSV li fiha l-ammonti (default: 1)
  -h, --help     juri dan it-test
  -v, --version  juri l-verżjoni

Status tal-ħruġ: 0 meta saru l-kalkoli kollha, 1 meta kalkolu falla,
2 għal linja tal-kmand jew numru ħażin.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>mhux numru: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Jekk jogħġbok daħħal ammonti! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>linja itwal minn %1 bytes</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>linja %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>mhux kalkolu: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>virgoletta mhux magħluqa</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>m&apos;hemmx kolonna %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: is-separatur deċimali u s-separatur tal-eluf it-tnejn huma &apos;%1&apos;; agħti ieħor lil --thousands, jew &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>għażla mhux magħrufa &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l-għażla &apos;%1&apos; teħtieġ valur</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>is-separatur deċimali għandu jkun karattru wieħed li jista&apos; jiġi stampat li mhuwiex ċifra, sinjal, ittra, marka li tingħaqad jew spazju: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>is-separatur tal-eluf għandu jkun karattru wieħed li jista&apos; jiġi stampat li mhuwiex ċifra, sinjal, ittra jew marka li tingħaqad, jew &apos;&apos; għal xejn: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>il-kolonna għandha tkun numru sħiħ minn 1 sa %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column imur ma&apos; --rate, għal lista CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>ma ngħata l-ebda kalkolu</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>kalkolu mhux magħruf &apos;%1&apos;: add, remove, rate, price jew earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 jieħu żewġ numri</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- jaqra l-kalkoli mill-input standard u ma jieħu l-ebda kelma oħra</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate jieħu kelma waħda wara l-għażliet: add, remove jew price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>rekord itwal minn %1 bytes</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price jieħu tnejn mill-ispiża, --margin jew --markup, u --net, imbagħad ir-rata</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned jieħu tliet numri: il-prezz gross, l-ispiża u r-rata</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup u --net imorru ma&apos; price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>L-ispiża għandha tkun aktar minn żero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Il-marġni għandu jkun inqas minn 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Il-prezz tal-bejgħ nett għandu jkun aktar minn żero.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>il-pass tal-arrotondament tal-flus kontanti jrid ikun 0.05, 0.10, 0.50 jew 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Arrotondament tal-&amp;kontanti</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Mitfi</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, bħal f&apos;%2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Rati ta&apos; pajjiż</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Rati</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Ir-rati tal-pajjiż fid-data, skont it-tip.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Ibdel ir-rati ssejvjati</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Jissejvja dawn ir-rati bl-ismijiet tagħhom minflok ir-rati ssejvjati.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Żid mar-rati ssejvjati</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Jissejvja dawn ir-rati bl-ismijiet tagħhom ħdejn ir-rati ssejvjati.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Pajjiż:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Il-katalgu tar-rati ma jistax jinqara, għalhekk ma jistgħux jintwerew ir-rati ta&apos; ebda pajjiż. Il-bqija ta&apos; Corvelle jaħdem bħal qabel.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Rati minn %1 (%2), sa %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Il-katalgu m&apos;għandux rati għal %1 f&apos;din id-data.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Rati ssejvjati: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Rati ssejvjati: %1. Mhux issejvjati: %2, għax jinżammu mhux aktar minn %3 rati.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Lira sterlina</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - Dollaru</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - Ewro</translation>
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
        <translation>&amp;Ħoss mixgħul</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Żomm l-istorja</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Rati tal-VAT</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Issejvja r-rata attwali</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Neħħi r-rata attwali</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Semmi r-rata attwali...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Rati ta&apos; &amp;pajjiż...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Aġġorna r-rati ssejvjati &amp;mill-katalgu</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Daħħal l-ammont hawn</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Daħħal il-VAT imħallas hawn</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Ammont bil-VAT</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ammont</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Nikteb dawn l-applikazzjonijiet fil-ħin liberu tiegħi bħala passatemp. Tgħallimt waħdi u dejjem qed nitgħallem mill-Internet, minn kotba u rivisti.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Uża l-maws fuq il-buttuni tan-numri jew it-tastiera biex iddaħħal l-ammont. Ikklikkja fuq il-buttuna Plus VAT biex iżżid il-VAT mas-Subtotal, jew ikklikkja fuq il-buttuna Minus VAT biex tnaqqas il-VAT mit-Total. Il-buttuna Ħassar tħassar l-ammonti.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Ir-rata perċentwali tista&apos; tinbidel u tiġi ssejvjata fi kwalunkwe ħin. Il-pożizzjoni tat-tieqa wkoll tista&apos; tiġi ssejvjata meta trid. Il-ħoss fakultattiv jista&apos; jinxtegħel u jintefa.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Bħalissa tista&apos; tagħżel bejn liri sterlini, dollari, ewro, franki, yen jew bolívar. Għidli jekk tridx li jiġi inkluż il-pajjiż tiegħek.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>L-akbar input huwa ta&apos; 10 karattri inkluż il-punt deċimali.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Ġdid f&apos;din il-verżjoni fuq talba tal-utenti: bil-verżjoni %1 issa tista&apos; ssib kemm hi r-rata tal-VAT meta taf il-prezz totali tax-xiri inkluża t-taxxa. Sempliċement daħħal l-ammont totali mħallas u kemm tħallset taxxa, u l-programm jagħtik ir-rata perċentwali tal-VAT.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>ISTRUZZJONIJIET GĦALL-UŻU TA&apos; CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Għajnuna</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Lura għall-programm</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Kull kalkolu jinżamm fl-istorja. Ctrl+H jiftaħ it-tieqa Storja, tejp tal-kalkoli ta&apos; perjodu bit-totali tagħhom skont ir-rata; agħżel ringieli biex tgħodd dawk biss, u Enter iġib kalkolu lura fil-kalkulatur. Tejp ġdid jibda lott ġdid. It-tejp jista&apos; jiġi kkupjat, esportat f&apos;CSV, ipprintjat jew issejvjat bħala PDF. Żomm l-istorja fil-menu Għażliet iwaqqaf iż-żamma.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Issejvja r-rata attwali fil-menu Għażliet iżżomm ir-rata murija: jinżammu sa disa&apos; rati, u Ctrl+1 sa Ctrl+9 jagħżluhom. Semmi r-rata attwali jagħti isem lil rata ssejvjata, bħal Standard jew Imnaqqsa, li juru l-menu u t-totali tat-tejp. Neħħi r-rata attwali tneħħiha mil-lista.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V iwaħħal ammont jew rata fil-qasam tagħha, moqri kif taqrah int: jista&apos; jkollu simbolu tal-munita, il-grupp tal-eluf jew sinjal %. Test li mhuwiex numru jiġi rrifjutat b&apos;messaġġ, u l-qasam jibqa&apos; kif kien. Ctrl+C jikkopja riżultat.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Storja</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Ikkopja</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Esporta għal CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Ħassar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Sib ir-rata: %2 b&apos;%3 VAT imħallas, rata %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Esporta l-Istorja</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fajls CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>L-istorja ma setgħetx tinkiteb f&apos;%1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Tħassar l-istorja kollha?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Neħħi l-VAT: %2 b&apos;%3 %, VAT %4, nett %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Żid il-VAT: %2 b&apos;%3 %, VAT %4, total %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Illum</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Din il-ġimgħa</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dan ix-xahar</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dan il-kwart</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Din is-sena</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Kollox</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Mill-aħħar tejp ġdid</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Minn data sa data</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Perjodu:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Minn</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Kalkoli</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totali</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Kalkoli</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Nett</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>VAT fuq in-nett totali</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Bit-&amp;totali</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ipp&amp;rintja...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Issejvja bħala P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>Tejp &amp;ġdid</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>It-totali tal-kalkoli magħżula</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>It-totali tal-perjodu</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>Il-VAT tgħodd flimkien il-VAT tal-kalkoli kif intweriet; il-VAT fuq in-nett totali hija n-nett totali ta&apos; kull rata intaxxat darba u mqarreb darba.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, il-kalkoli magħżula</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Tejp ta&apos; Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Ipprintja t-Tejp</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Issejvja t-Tejp bħala PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fajls PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>It-tejp ma setax jinkiteb f&apos;%1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>It-totali tal-kalkoli magħżula, mingħajr il-linji tagħhom ta&apos; Sib ir-rata (%1): rata misjuba ma żżid l-ebda flus.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>It-totali tal-perjodu, mingħajr il-linji tiegħu ta&apos; Sib ir-rata (%1): rata misjuba ma żżid l-ebda flus.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Ir-rati kollha</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>X&apos;tip ta&apos; fajl CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Għall-ispreadsheet ta&apos; dan il-kompjuter</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Sempliċi, għall-iskripts</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ħin</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Isem ir-rata</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>VAT imħallas</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Il-fajl tal-istorja ma setax jinqara. Ġie mċaqlaq għal %1, u l-istorja tibda vojta.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Il-fajl tal-istorja ma setax jinqara kollu. Ġie mċaqlaq kif kien għal %1, u l-istorja żżomm il-linji li setgħu jinqraw. Linji li ma setgħux jinqraw: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Ħamsa</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sebgħa</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Tmienja</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Disgħa</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Wieħed</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Punt deċimali</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Tnejn</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tlieta</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Erbgħa</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sitta</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Żero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ikkoreġi</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Ħassar l-aħħar ċifra</translation>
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
        <translation>*** Jekk jogħġbok daħħal ammonti! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>M&apos;għandekx permess taqrah.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Mhuwiex fajl.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Mhuwiex fajl tal-istorja, u ma setax jitwarrab.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Il-fajl huwa għall-qari biss.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Ma jistax jinkiteb fil-folder tiegħu.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Id-diska hija mimlija.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Il-fajl ma setax jinkiteb.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Il-kalkoli mhumiex qed jiġu ssejvjati fil-fajl tal-istorja %1. %2 Corvelle jkompli jikkalkula u jerġa&apos; jipprova mal-kalkolu li jmiss.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Il-fajl tal-istorja %1 ma setax jinqara. %2 Tħalla kif kien, u ma jinżammu l-ebda kalkoli sakemm Corvelle jerġa&apos; jinbeda.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Semmi r-Rata</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Isem għar-rata ta&apos; %1 % (pereżempju Standard jew Imnaqqsa); vojt għal xejn:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Oħroġ</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>&amp;Minimizza</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Għażliet</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Aġġornamenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Għa&amp;jnuna</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Għajnuna</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Dwar</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>Mo&amp;dalità</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Kalkulatur normali tal-VAT</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>Sib ir-&amp;rata tal-VAT</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Storja</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Xi kalkoli ma setgħux jiġu ssejvjati fl-istorja.<byte value="xd"/>
Toħroġ mingħajr ma tissejvjahom?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Il-pożizzjoni tat-tieqa u s-settings tal-ħoss u tal-munita ma setgħux jiġu ssejvjati.<byte value="xd"/>
Toħroġ mingħajr ma tissejvjahom?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>M&apos;hemm l-ebda numru x&apos;tippejstja.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Mhux numru: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Ma jistgħux jiddaħħlu numri negattivi: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Twil wisq għal dan il-qasam: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Il-fajl tas-settings ma setax jinqara. Ġie mċaqlaq għal %1, u Corvelle jibda bis-settings default.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Il-clipboard ma weġbitx.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Prezz mill-ispiża</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>L-ispiża għandha tkun aktar minn żero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Il-marġni għandu jkun inqas minn 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Il-prezz tal-bejgħ nett għandu jkun aktar minn żero.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Daħħal tnejn mill-ispiża, il-marġni u l-prezz nett, jew l-ispiża u l-prezz gross.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Telf</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Profitt</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Żieda %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marġni %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Ikkalkula l-&amp;prezz</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Jikkalkula l-prezz</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Daħħal l-ispiża tal-oġġett</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Spiża</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Daħħal il-prezz bla VAT</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Prezz nett tal-bejgħ</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Daħħal il-prezz bil-VAT</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Prezz gross fuq l-ixkaffa</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Marġni % &amp;tal-prezz</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Profitt f&apos;% tal-prezz</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marġni: il-profitt bħala perċentwal tal-prezz nett tal-bejgħ. Ikklikkja għaż-żieda.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>&amp;Żieda % fuq l-ispiża</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Profitt f&apos;% tal-ispiża</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Żieda: il-profitt bħala perċentwal tal-ispiża. Ikklikkja għall-marġni.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Nett</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Gross</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Erġa&apos; lura</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Agħmel mill-ġdid</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aq&amp;ta&apos;</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Ikkopja</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Waħħal</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ħassar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Agħżel kollox</translation>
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
        <translation>Ikkanċella</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Iva</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Le</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Ikkopja</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Agħżel kollox</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Rata tal-VAT</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Daħħal ir-rata u agħfas Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Ibdel ir-rata tal-VAT</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Rata tal-VAT</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Modalità: sib ir-rata tal-VAT</translation>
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
        <translation>super mnaqqsa</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>intermedja</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>mnaqqsa</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 standard</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 super mnaqqsa</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 intermedja</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 mnaqqsa</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ir-rata standard tal-VAT ta&apos; %1 hija %2 % minn %3; ir-rata ssejvjata tiegħek hija %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ir-rata super mnaqqsa tal-VAT ta&apos; %1 hija %2 % minn %3; ir-rata ssejvjata tiegħek hija %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ir-rata intermedja tal-VAT ta&apos; %1 hija %2 % minn %3; ir-rata ssejvjata tiegħek hija %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ir-rata mnaqqsa tal-VAT ta&apos; %1 hija %2 % minn %3; ir-rata ssejvjata tiegħek hija %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>il-katalgu tar-rati nieqes</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>il-katalgu tar-rati huwa bil-ħsara fil-linja %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>pajjiż mhux magħruf &apos;%1&apos;; il-katalgu għandu %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>il-katalgu m&apos;għandux rati għal %1 fil-%2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>mhix data: &apos;%1&apos; (SSSS-XX-JJ)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates jieħu pajjiż wieħed l-aktar</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>il-katalgu m&apos;għandux rati qabel %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 m&apos;għandux rata tat-tip &apos;%2&apos; fil-%3; it-tipi tiegħu dak iż-żmien: %4</translation>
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
       corvelle-calc [GĦAŻLIET] rates [PAJJIŻ]

rates   ir-rati tal-VAT tal-PAJJIŻ (DE) jew ta&apos; kull pajjiż fil-jum, waħda f&apos;kull linja:
        pajjiż, tip, rata u l-jum li daħlet fis-seħħ, mifruda b&apos;tabs
Rata tista&apos; tinkiteb ukoll DE:standard jew DE:reduced@2020-08-15.
  --date JUM      il-jum tar-rati, SSSS-XX-JJ (default: illum)
  --cash PASS     iżid it-total fi flus kontanti, arrotondat għall-PASS (0.05, 0.10, 0.50 jew 1),
                  nofs &apos;il bogħod miż-żero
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
        <translation>VAT imħallas</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Subtotal/Total</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Rata tal-VAT</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Rata tal-VAT</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Ikkopja</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Ikkopja n-numru</translation>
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
        <translation>I&amp;kkanċella</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Iċċekkja għal aġġornamenti fil-futur</translation>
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
        <translation>Żid il-VAT</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Neħħi l-VAT</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Tejp ġdid</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Sib ir-rata</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Tejp ġdid</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data u ħin</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operazzjoni</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ammont</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rata</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Nett</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Gross</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Tejp %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Tejp %1 sa %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Il-folder %1 ma jeżistix.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>M&apos;għandekx permess tikteb fil-folder %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Id-diska m&apos;għandhiex aktar spazju għall-fajl.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Is-sistema tagħti din ir-raġuni: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>L-ebda printer ma hu mwaqqaf. Tissejvja t-tejp bħala PDF minflok?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Is-server tal-ipprintjar ma jwiġibx. Tissejvja t-tejp bħala PDF minflok?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>It-tejp ma setax jintbagħat lill-printer %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>It-tejp intbagħat lill-printer %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>It-tejp ġie pprintjat fuq %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Il-printer %1 ma jaċċettax xogħlijiet: it-tejp ma ġiex ipprintjat.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Il-printer %1 huwa mwaqqaf: it-tejp qed jistenna fil-kju tiegħu.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Il-printer %1 ikkanċella t-tejp: ma ġiex ipprintjat.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>It-tejp għadu ma ġiex ipprintjat fuq %1 wara minuta.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Tejp</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Perjodu: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Stampat %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Paġna %1 minn %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Irrestawra</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Dwar</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Oħroġ</translation>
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
        <translation>Il-paġna hija twila wisq biex tintwera kollha hawn.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Qed jiċċekkja għal aġġornament</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Għandek l-aħħar verżjoni, m&apos;hemm l-ebda aġġornament disponibbli bħalissa!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Qed tuża l-verżjoni %1, iżda l-verżjoni %2 hija disponibbli biex <byte value="xd"/>
tinżel mis-sit web tal-awtur.<byte value="xd"/>
Trid taġġorna l-applikazzjoni tiegħek issa?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>L-aġġornament se jitniżżel f&apos;%1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>L-aġġornament tniżżel.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Ma tistax tinżel data mill-web!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Il-verżjoni %1 hija disponibbli. Din il-kopja ta&apos; Corvelle tiġi aġġornata mill-maniġer tas-softwer tas-sistema tiegħek.<byte value="xd"/>
X&apos;hemm ġdid huwa deskritt f&apos;%2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Il-verżjoni %1 hija disponibbli, iżda din il-build ta&apos; Corvelle ma tistax tinstalla aġġornamenti.<byte value="xd"/>
Tista&apos; ġġib il-verżjoni l-ġdida mis-sit web tal-awtur: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>L-aġġornament imniżżel ma setax jiġi vverifikat bħala tal-awtur, għalhekk tħassar u ma nfetaħx.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>VAT miżjud</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>VAT inkluż</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, kalkulatur tal-VAT: iżid it-taxxa ma&apos; ammont, joħroġha minn ammont, jew isib ir-rata li ntalbet.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Juri din l-għajnuna u jispiċċa.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Juri l-verżjoni u jispiċċa.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Jibda mingħajr tieqa murija: l-ikona tistenna fiż-żona tan-notifiki (jew it-tieqa fuq il-task bar, fejn id-desktop m&apos;għandux żona tan-notifiki). Waqt li Corvelle jkun qed jaħdem, bidu ġdid iġib it-tieqa tiegħu &apos;l quddiem, sakemm ma ngħatax din l-għażla: imbagħad ma jagħmel xejn.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument mhux mistenni &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Jiftaħ it-tieqa Storja, it-tejp tal-kalkoli, ħdejn it-tieqa ewlenija. Waqt li Corvelle jkun qed jaħdem, bidu ġdid b&apos;din l-għażla jiftaħha hemm.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Użu: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operazzjoni floating point invalida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Diviżjoni floating point b&apos;żero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Overflow floating point</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tip ta&apos; data invalidu għal &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Ma setgħetx tinħoloq iċ-ċavetta %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Ma setgħetx tiġi ssettjata d-data għal &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Qed jiġi ssejvjat…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Żball</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Twissija</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazzjoni</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>ma jistax jiftaħ display</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle diġà qed jaħdem iżda ma jweġibx, għalhekk ma jistax jerġa&apos; jinbeda.<byte value="xd"/>
Stenna ftit u erġa&apos; ibdih. Jekk xorta ma jweġibx, waqqaf il-Corvelle li qed jaħdem (fil-task manager, jew bil-kmand kill) u erġa&apos; ibdih.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Agħlaq</translation>
    </message>
</context>
</TS>
