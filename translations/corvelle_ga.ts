<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ga">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Faoin Údar agus faoin gClár</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>Is saorearra é %1
Áireamhán CBL</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Scríofa in C++ le foireann uirlisí Qt. Fáilte roimh thuairimí agus mholtaí chuig an seoladh thíos.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Féach ar mo shuíomh Gréasáin:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Sínigh mo leabhar cuairteoirí </translation>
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
        <translation>Déanta i Sasana</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;CBL</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Cuir an CBL leis</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>CB&amp;L</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Bain an CBL de</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Glan</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Glan na suimeanna</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Aimsigh an ráta CBL</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Ríomh an ráta CBL</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>úsáid: corvelle-calc [--symbol TÉACS] [--decimal C] [--thousands C] (add SUIM RÁTA | remove SUIM RÁTA | rate OLL CÁIN | price [COSTAS] [--margin CÉATADÁN|--markup CÉATADÁN] [--net PRAGHAS] RÁTA | earned OLL COSTAS RÁTA | - | --rate RÁTA [--column N] add|remove|price)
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
        <translation>úsáid: corvelle-calc [ROGHANNA] add SUIM RÁTA
       corvelle-calc [ROGHANNA] remove SUIM RÁTA
       corvelle-calc [ROGHANNA] rate OLL CÁIN
       corvelle-calc [ROGHANNA] price COSTAS --margin|--markup CÉATADÁN RÁTA
       corvelle-calc [ROGHANNA] price COSTAS --net PRAGHAS RÁTA
       corvelle-calc [ROGHANNA] price --net PRAGHAS --margin|--markup CÉATADÁN RÁTA
       corvelle-calc [ROGHANNA] earned OLL COSTAS RÁTA
       corvelle-calc [ROGHANNA] -
       corvelle-calc [ROGHANNA] --rate RÁTA [--column N] add|remove
       corvelle-calc [ROGHANNA] --rate RÁTA [--column N] --margin|--markup CÉATADÁN price

add     cuireann sé cáin RÁTA faoin gcéad leis an nglansuim SUIM; scríobhann sé an cháin, ansin an t-iomlán
remove  baineann sé cáin RÁTA faoin gcéad as an ollsuim SUIM; scríobhann sé
        an cháin, ansin an ghlansuim
rate    an ráta a gearradh ar OLL nuair ba é CÁIN an cháin a íocadh
price   an glanphraghas díola ón COSTAS agus an corrlach (brabús mar chéatadán
        den phraghas díola) nó an mharcáil suas (brabús mar chéatadán den
        chostas), nó an tríú ceann ó dhá cheann ar bith acu; ansin an CBL ag
        RÁTA faoin gcéad air
earned  an corrlach agus an mharcáil suas a ghnóthaítear nuair is é OLL, le CBL
        ag RÁTA faoin gcéad, praghas díola an ruda a chosain COSTAS
        scríobhann price agus earned seacht líne: an costas, an glanphraghas
        díola, an cháin, an t-ollphraghas, an brabús, an corrlach agus an
        mharcáil suas
-       léann sé suimeanna ón ionchur caighdeánach, ceann sa líne sna focail
        chéanna (&quot;add 100 17.5&quot;), agus scríobhann sé líne amháin do gach
        ceann: na sraitheanna, scartha le táib
--rate  léann sé colún CSV de shuimeanna ón ionchur caighdeánach agus cuireann
        sé an cháin le gach ceann (add) nó baineann sé aisti í (remove);
        scríobhann sé gach taifead leis an gcáin agus leis an iomlán (nó leis
        an nglansuim) curtha leis mar dhá réimse eile; le price, is costais atá
        sa cholún, agus cuirtear leis na sé líne i ndiaidh an chostais

Is é an argóint ar fad an uimhir: digití le deighilteoir deachúlach amháin
ar a mhéad, comhartha agus easpónant roghnach; is é &quot;.&quot; an deighilteoir mura
dtugann --decimal ceann eile. Diúltaítear do gach rud eile. Faigheann líne
mhícheart i liosta líne earráide dá cuid féin ina háit; scríobhtar na cinn
eile go léir, agus is é 1 an stádas scoir. Scríobhtar na torthaí mar a
thaispeánann fuinneog Corvelle iad.

  --symbol TÉACS  siombail airgeadra roimh thorthaí airgid (réamhshocrú: dada)
  --decimal C     deighilteoir deachúlach na n-uimhreacha a léitear agus a
                  scríobhtar (réamhshocrú: &quot;.&quot;, is cuma cad iad na socruithe
                  réigiúnacha)
  --thousands C   deighilteoir na mílte sna torthaí; &apos;&apos; le haghaidh dada
                  (réamhshocrú: &quot;,&quot;, dada le --decimal , agus i gcolún CSV)
  --margin CÉATADÁN
                  corrlach praghais, mar chéatadán den ghlanphraghas díola
  --markup CÉATADÁN
                  marcáil suas praghais, mar chéatadán den chostas
  --net PRAGHAS   glanphraghas díola praghais
  --rate RÁTA     an ráta cánach do cholún CSV ón ionchur caighdeánach
  --column N      an colún CSV ina bhfuil na suimeanna (réamhshocrú: 1)
  -h, --help      taispeánann sé an téacs seo
  -v, --version   taispeánann sé an leagan

Stádas scoir: 0 nuair a rinneadh gach suim, 1 nuair a theip ar shuim,
2 do líne ordaithe nó uimhir mhícheart.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>ní uimhir í: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Cuir isteach suimeanna, le do thoil! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>líne níos faide ná %1 beart</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>líne %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>ní suim í: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>comhartha athfhriotail gan dúnadh</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>níl colún %1 ann</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: is é &apos;%1&apos; an deighilteoir deachúlach agus deighilteoir na mílte araon; tabhair ceann eile do --thousands, nó &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>rogha anaithnid &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>teastaíonn luach ón rogha &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>caithfidh an deighilteoir deachúlach a bheith ina charachtar inphriontáilte amháin nach digit, comhartha, litir, marc cumaisc ná spás é: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>caithfidh deighilteoir na mílte a bheith ina charachtar inphriontáilte amháin nach digit, comhartha, litir ná marc cumaisc é, nó &apos;&apos; gan aon cheann: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>caithfidh an colún a bheith ina shlánuimhir ó 1 go %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>téann --column le --rate, do liosta CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>níor tugadh aon suim</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>oibríocht anaithnid &apos;%1&apos;: add, remove, rate, price nó earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>teastaíonn dhá uimhir ó %1</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- léann sé na suimeanna ón ionchur caighdeánach agus ní ghlacann sé le tuilleadh focal</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>glacann --rate le focal amháin i ndiaidh na roghanna: add, remove nó price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>taifead níos faide ná %1 beart</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>glacann price le dhá cheann den chostas, --margin nó --markup, agus --net, ansin an ráta</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>glacann earned le trí uimhir: an t-ollphraghas, an costas agus an ráta</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>téann --margin, --markup agus --net le price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Caithfidh an costas a bheith níos mó ná nialas.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Caithfidh an corrlach a bheith níos lú ná 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Caithfidh an glanphraghas díola a bheith níos mó ná nialas.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>ní mór don chéim slánaithe airgid thirim a bheith 0.05, 0.10, 0.50 nó 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>S&amp;lánú airgid thirim</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;As</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, mar atá in %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Rátaí tíre</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Cineál</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ráta</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Rátaí</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Rátaí na tíre ar an dáta, de réir cineáil.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Cuir in áit na rátaí sábháilte</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Sábhálann sé na rátaí seo lena n-ainmneacha in áit na rátaí sábháilte.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>Cuir &amp;leis na rátaí sábháilte</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Sábhálann sé na rátaí seo lena n-ainmneacha taobh leis na rátaí sábháilte.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Tír:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Dáta:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Ní féidir catalóg na rátaí a léamh, mar sin ní féidir rátaí aon tíre a thaispeáint. Oibríonn an chuid eile de Corvelle mar a bhí.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Rátaí ó %1 (%2), amhail %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Níl aon rátaí ag an gcatalóg do %1 ar an dáta seo.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Rátaí sábháilte: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Rátaí sábháilte: %1. Gan sábháil: %2, mar ní choinnítear ach %3 ráta ar a mhéad.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Punt</translation>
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
        <translation>Fr - Franc</translation>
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
        <translation>&amp;Fuaim ar siúl</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Coinnigh an stair</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Rátaí CBL</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Sábháil an ráta reatha</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Bain an ráta reatha</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Ainmnigh an ráta reatha...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>R&amp;átaí tíre...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Nuashonraigh na rátaí sábháilte &amp;ón gcatalóg</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Glansuim</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Cuir an tsuim isteach anseo</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>An CBL a íocadh anseo</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Suim íoctha le CBL</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suim</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Scríobhaim na feidhmchláir seo i m&apos;am saor mar chaitheamh aimsire. Tá mé féinmhúinte agus bím i gcónaí ag foghlaim ón Idirlíon, ó leabhair agus ó irisí.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Úsáid an luch ar na cnaipí uimhreacha nó an méarchlár chun an tsuim a chur isteach. Cliceáil ar an gcnaipe Móide CBL chun CBL a chur leis an nglansuim, nó cliceáil ar an gcnaipe Lúide CBL chun CBL a bhaint den ollsuim. Glanann an cnaipe Glan na suimeanna.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Is féidir an ráta a athrú agus a stóráil am ar bith. Is féidir suíomh na fuinneoige a shábháil am ar bith freisin. Is féidir an fhuaim roghnach a chur ar siúl agus as.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Faoi láthair is féidir leat rogha a dhéanamh idir puint, dollair, euro, francanna, yen nó bolívar. Cuir in iúl dom más mian leat do thír a bheith san áireamh.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Is é 10 gcarachtar an t-uasmhéid ionchuir, an pointe deachúlach san áireamh.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nua sa leagan seo ar iarratas na n-úsáideoirí: le leagan %1 is féidir leat an ráta CBL a aimsiú nuair is eol duit praghas iomlán an cheannaigh, cáin san áireamh. Níl le déanamh ach an tsuim iomlán a íocadh agus an cháin a íocadh a chur isteach, agus taispeánann an clár ráta céatadáin an CBL.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>TREORACHA MAIDIR LE CORVELLE A ÚSÁID</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cabhair</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Ar ais go dtí an clár</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Coinnítear gach suim sa stair. Osclaíonn Ctrl+H an fhuinneog Stair, téip de shuimeanna tréimhse agus a n-iomláin de réir ráta; roghnaigh sraitheanna chun iad sin amháin a shuimiú, agus cuireann Enter suim ar ais san áireamhán. Tosaíonn Téip nua baisc nua. Is féidir an téip a chóipeáil, a easpórtáil go CSV, a phriontáil nó a shábháil mar PDF. Múchann Coinnigh an stair sa roghchlár Socruithe an coinneáil.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Coinníonn Sábháil an ráta reatha sa roghchlár Socruithe an ráta a thaispeántar: coinnítear suas le naoi ráta, agus roghnaíonn Ctrl+1 go Ctrl+9 iad. Tugann Ainmnigh an ráta reatha ainm do ráta sábháilte, mar shampla Caighdeánach nó Laghdaithe, a thaispeánann an roghchlár agus iomláin na téipe. Baineann Bain an ráta reatha den liosta é.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Greamaíonn Ctrl+V méid nó ráta ina réimse, léite mar a léifeá féin é: is féidir siombail airgeadra, grúpáil na mílte nó comhartha % a bheith leis. Diúltaítear do théacs nach uimhir é le teachtaireacht, agus fanann an réimse mar a bhí. Cóipeálann Ctrl+C toradh.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Stair</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Cóipeáil</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Easpórtáil go CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Glan...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Aimsigh ráta: %2 le %3 CBL íoctha, ráta %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Easpórtáil an Stair</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Comhaid CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Níorbh fhéidir an stair a scríobh chuig %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>An stair ar fad a ghlanadh?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Bain CBL de: %2 ag %3 %, CBL %4, glan %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Cuir CBL leis: %2 ag %3 %, CBL %4, iomlán %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Inniu</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>An tseachtain seo</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>An mhí seo</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>An ráithe seo</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>An bhliain seo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Gach rud</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Ón téip nua is déanaí</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Ó dháta go dáta</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Tréimhse:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Ó</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Áirimh</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Iomláin</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ráta</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Suimeanna</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Glan</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>CBL</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>CBL ar an nglansuim iomlán</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Oll</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Le &amp;hiomláin</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Priontáil...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Sábháil mar P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>Téip &amp;nua</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Iomláin na suimeanna roghnaithe</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Iomláin na tréimhse</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>Suimíonn CBL cáin na suimeanna mar a taispeánadh í; is é CBL ar an nglansuim iomlán glansuim iomlán gach ráta, cáinithe uair amháin agus slánaithe uair amháin.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, na suimeanna roghnaithe</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Téip Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Priontáil an Téip</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Sábháil an Téip mar PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Comhaid PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Níorbh fhéidir an téip a scríobh chuig %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Iomláin na suimeanna roghnaithe, gan a línte aimsithe ráta (%1): ní chuireann ráta aimsithe aon airgead leis.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Iomláin na tréimhse, gan a línte aimsithe ráta (%1): ní chuireann ráta aimsithe aon airgead leis.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Gach ráta</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Cén cineál comhaid CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Do scarbhileog an ríomhaire seo</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Simplí, do scripteanna</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Dáta</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Am</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Ainm an ráta</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>CBL íoctha</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Níorbh fhéidir an comhad staire a léamh. Bogadh go %1 é, agus tosaíonn an stair folamh.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Níorbh fhéidir an comhad staire a léamh ina iomláine. Bogadh go %1 é mar a bhí, agus coinníonn an stair na línte arbh fhéidir a léamh. Línte nárbh fhéidir a léamh: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Cúig</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Seacht</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Naoi</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Aon</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Pointe deachúlach</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dó</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trí</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Ceathair</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sé</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Náid</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ceartaigh</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Scrios an digit dheireanach</translation>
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
        <translation>*** Cuir isteach suimeanna, le do thoil! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Níl cead agat é a léamh.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ní comhad é.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Ní comhad staire é, agus níorbh fhéidir é a bhogadh i leataobh.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Is comhad inléite amháin é.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Ní féidir scríobh ina fhillteán.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Tá an diosca lán.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Níorbh fhéidir an comhad a scríobh.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Níl áirimh á sábháil sa chomhad staire %1. %2 Leanann Corvelle ag áireamh agus bainfidh sé triail eile as leis an gcéad áireamh eile.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Níorbh fhéidir an comhad staire %1 a léamh. %2 Fágadh mar a bhí sé é, agus ní choinnítear aon áirimh go dtí go dtosófar Corvelle arís.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Ainmnigh an Ráta</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Ainm don ráta %1 % (mar shampla Caighdeánach nó Laghdaithe); folamh mura bhfuil ainm:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Scoir</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Í&amp;oslaghdaigh</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>Soc&amp;ruithe</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nuashonruithe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Cab&amp;hair</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Cabhair</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Maidir leis</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mód</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Gnáth-áireamhán CBL</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Aimsigh an ráta CBL</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Stair</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Níorbh fhéidir roinnt áireamh a shábháil sa stair.<byte value="xd"/>
Scoir gan iad a shábháil?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Níorbh fhéidir suíomh na fuinneoige ná na socruithe fuaime agus airgeadra a shábháil.<byte value="xd"/>
Scoir gan iad a shábháil?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Níl aon uimhir le greamú.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Ní uimhir é seo: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Ní féidir uimhreacha diúltacha a iontráil: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Rófhada don réimse seo: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Níorbh fhéidir an comhad socruithe a léamh. Bogadh go %1 é, agus tosaíonn Corvelle leis na socruithe réamhshocraithe.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Níor fhreagair an ghearrthaisce.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Praghas ón gcostas</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Caithfidh an costas a bheith níos mó ná nialas.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Caithfidh an corrlach a bheith níos lú ná 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Caithfidh an glanphraghas díola a bheith níos mó ná nialas.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Iontráil dhá cheann de chostas, corrlach agus glanphraghas, nó costas agus ollphraghas.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Caillteanas</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Brabús</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Harcáil %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Corrlach %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Ríomh an &amp;praghas</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Ríomhann sé an praghas</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Iontráil costas na hearra</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costas</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Iontráil an praghas gan CBL</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Glanphraghas díola</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Iontráil an praghas le CBL</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Ollphraghas seilfe</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Corrlach % &amp;den phraghas</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Brabús mar % den phraghas</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Corrlach: an brabús mar chéatadán den ghlanphraghas díola. Cliceáil don harcáil.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Harc&amp;áil % ar an gcostas</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Brabús mar % den chostas</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Harcáil: an brabús mar chéatadán den chostas. Cliceáil don chorrlach.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Glan</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>CBL</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Oll</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cealaigh</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Athdh&amp;éan</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Gearr</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cói&amp;peáil</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Gr&amp;eamaigh</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Scrios</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Roghnaigh gach rud</translation>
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
        <translation>Cealaigh</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tá</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Níl</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Cói&amp;peáil</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Roghnaigh gach rud</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Ráta CBL</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Ráta isteach, ansin Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Athraigh an ráta CBL</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Ráta CBL</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Mód: aimsigh an ráta CBL</translation>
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
        <translation>caighdeánach</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>sárlaghdaithe</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>páirceála</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>laghdaithe</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 caighdeánach</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 sárlaghdaithe</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 páirceála</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 laghdaithe</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Is é %2 % ráta caighdeánach CBL %1 ó %3; is é %4 % do ráta sábháilte.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Is é %2 % ráta sárlaghdaithe CBL %1 ó %3; is é %4 % do ráta sábháilte.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Is é %2 % ráta páirceála CBL %1 ó %3; is é %4 % do ráta sábháilte.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Is é %2 % ráta laghdaithe CBL %1 ó %3; is é %4 % do ráta sábháilte.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>tá catalóg na rátaí ar iarraidh</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>tá catalóg na rátaí damáistithe ag líne %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>tír anaithnid &apos;%1&apos;; tá %2 sa chatalóg</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>níl aon rátaí ag an gcatalóg do %1 ar %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>ní dáta é: &apos;%1&apos; (BBBB-MM-LL)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>ní ghlacann rates ach tír amháin ar a mhéad</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>níl aon rátaí ag an gcatalóg roimh %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>níl ráta den chineál &apos;%2&apos; ag %1 ar %3; a cineálacha ansin: %4</translation>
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
       corvelle-calc [ROGHANNA] rates [TÍR]

rates   rátaí CBL na TÍRE (DE) nó gach tíre ar an lá, ceann in aghaidh an líne:
        tír, cineál, ráta agus an lá a tháinig sé i bhfeidhm, idir táib
Is féidir ráta a scríobh mar DE:standard nó DE:reduced@2020-08-15 freisin.
  --date LÁ       lá na rátaí, BBBB-MM-LL (réamhshocrú: inniu)
  --cash CÉIM     cuireann sé an tsuim airgid thirim leis, slánaithe go CÉIM (0.05, 0.10, 0.50 nó 1),
                  leath ar shiúl ó nialas
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>CBL</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>CBL íoctha</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Glan/Oll</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Ráta CBL</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Ráta CBL</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Cóipeáil</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Cóipeáil an uimhir</translation>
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
        <translation>&amp;Cealaigh</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Seiceáil le haghaidh nuashonruithe feasta</translation>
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
        <translation>Cuir CBL leis</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Bain CBL de</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Téip nua</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Aimsigh ráta</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Téip nua</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Dáta agus am</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Oibríocht</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Suim</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ráta</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Glan</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>CBL</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Oll</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Téip %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Téip %1 go %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Níl an fillteán %1 ann.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Níl cead agat scríobh chuig an bhfillteán %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Níl spás fágtha ar an diosca don chomhad.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Tugann an córas an chúis seo: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Níl aon phrintéir socraithe. An sábhálfar an téip mar PDF ina ionad?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Níl an freastalaí priontála ag freagairt. An sábhálfar an téip mar PDF ina ionad?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Níorbh fhéidir an téip a sheoladh chuig an bprintéir %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Seoladh an téip chuig an bprintéir %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Priontáladh an téip ar %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Ní ghlacann an printéir %1 le jabanna: níor priontáladh an téip.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Tá an printéir %1 stoptha: tá an téip ag fanacht ina scuaine.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Chealaigh an printéir %1 an téip: níor priontáladh í.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Níl an téip priontáilte fós ar %1 tar éis nóiméid.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Téip</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Tréimhse: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Priontáilte %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Leathanach %1 de %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Athchóirigh</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Maidir leis</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Scoir</translation>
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
        <translation>Tá an leathanach rófhada le taispeáint ina iomláine anseo.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Ag seiceáil le haghaidh nuashonraithe</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Tá an leagan is déanaí agat, níl aon nuashonrú ar fáil faoi láthair!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Tá leagan %1 in úsáid agat, ach tá leagan %2 ar fáil le <byte value="xd"/>
íoslódáil ó shuíomh Gréasáin an údair.<byte value="xd"/>
An bhfuil fonn ort d&apos;fheidhmchlár a nuashonrú anois?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Íoslódálfar an nuashonrú go %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Íoslódáladh an nuashonrú.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Ní féidir sonraí a íoslódáil ón nGréasán!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Tá leagan %1 ar fáil. Is é bainisteoir bogearraí do chórais a nuashonraíonn an chóip seo de Corvelle.<byte value="xd"/>
Tá cur síos ar a bhfuil nua ag %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Tá leagan %1 ar fáil, ach ní féidir leis an leagan tógtha seo de Corvelle nuashonruithe a shuiteáil.<byte value="xd"/>
Is féidir an leagan nua a fháil ó shuíomh Gréasáin an údair: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Níorbh fhéidir a dheimhniú gurbh é an t-údar a chuir an nuashonrú íoslódáilte ar fáil, mar sin scriosadh é agus níor tosaíodh é.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>CBL curtha leis</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>CBL san áireamh</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Glansuim</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Ollsuim</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, áireamhán cánach díolacháin (CBL): cuireann sé an cháin le suim, baineann sé as suim í, nó aimsíonn sé an ráta a gearradh.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Taispeánann sé an chabhair seo agus scoireann sé.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Taispeánann sé an leagan agus scoireann sé.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Tosaíonn sé gan fuinneog a thaispeáint: fanann an deilbhín sa limistéar fógraí (nó an fhuinneog ar an tascbharra, nuair nach bhfuil limistéar fógraí ag an deasc). Fad atá Corvelle ag rith, tugann tosú nua a fhuinneog chun tosaigh, mura bhfuair sé an rogha seo: ansin ní dhéanann sé faic.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argóint gan choinne &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Osclaíonn sé an fhuinneog Stair, téip na n-áireamh, in aice leis an bpríomhfhuinneog. Fad atá Corvelle ag rith, osclaíonn tosú nua leis an rogha seo ansin í.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Úsáid: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Oibríocht snámhphointe neamhbhailí</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Roinnt snámhphointe ar nialas</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Róshreabhadh snámhphointe</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Cineál sonraí neamhbhailí do &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Níorbh fhéidir eochair %1 a chruthú</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Níorbh fhéidir sonraí a shocrú do &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Á shábháil…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Earráid</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Rabhadh</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Faisnéis</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>ní féidir taispeáint a oscailt</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Tá Corvelle ag rith cheana ach ní fhreagraíonn sé, mar sin ní féidir é a thosú arís.<byte value="xd"/>
Fan nóiméad agus tosaigh arís é. Mura bhfreagraíonn sé fós, stop an Corvelle atá ag rith (sa bhainisteoir tascanna, nó leis an ordú kill) agus tosaigh arís é.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Dún</translation>
    </message>
</context>
</TS>
