<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>За автора и програмата</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 е безплатна програма
Калкулатор на ДДС</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Написана на C++ с инструментариума Qt. Коментари и предложения са добре дошли на адреса по-долу.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Моят уебсайт:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Моля, впишете се в книгата ми за гости </translation>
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
        <translation>Произведено в Англия</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;ДДС</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Добавяне на ДДС</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>ДД&amp;С</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Изваждане на ДДС</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Изчисти</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Изчистване на сумите</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>Изчисли с&amp;тавка ДДС</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Изчисляване на ставката ДДС</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>употреба: corvelle-calc [--symbol ТЕКСТ] [--decimal З] [--thousands З] (add СУМА СТАВКА | remove СУМА СТАВКА | rate БРУТО ДДС | price [СЕБЕСТОЙНОСТ] [--margin ПРОЦЕНТ|--markup ПРОЦЕНТ] [--net ЦЕНА] СТАВКА | earned БРУТО СЕБЕСТОЙНОСТ СТАВКА | - | --rate СТАВКА [--column N] add|remove|price)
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
        <translation>употреба: corvelle-calc [ОПЦИИ] add СУМА СТАВКА
          corvelle-calc [ОПЦИИ] remove СУМА СТАВКА
          corvelle-calc [ОПЦИИ] rate БРУТО ДДС
          corvelle-calc [ОПЦИИ] price СЕБЕСТОЙНОСТ --margin|--markup ПРОЦЕНТ СТАВКА
          corvelle-calc [ОПЦИИ] price СЕБЕСТОЙНОСТ --net ЦЕНА СТАВКА
          corvelle-calc [ОПЦИИ] price --net ЦЕНА --margin|--markup ПРОЦЕНТ СТАВКА
          corvelle-calc [ОПЦИИ] earned БРУТО СЕБЕСТОЙНОСТ СТАВКА
          corvelle-calc [ОПЦИИ] -
          corvelle-calc [ОПЦИИ] --rate СТАВКА [--column N] add|remove
          corvelle-calc [ОПЦИИ] --rate СТАВКА [--column N] --margin|--markup ПРОЦЕНТ price

add     добавя към нетната СУМА данък от СТАВКА процента; извежда данъка, после общата сума
remove  изважда от брутната СУМА данъка от СТАВКА процента; извежда данъка,
        после нетната сума
rate    ставката, начислена върху БРУТО, когато ДДС е платеният данък
price   нетната продажна цена от СЕБЕСТОЙНОСТ и маржа (печалбата в проценти от
        продажната цена) или надценката (печалбата в проценти от
        себестойността), или третото от кои да е две от тях; после ДДС при
        СТАВКА процента върху нея
earned  маржът и надценката, получени, когато БРУТО с ДДС при СТАВКА процента е
        продажната цена на нещо със СЕБЕСТОЙНОСТ
        price и earned извеждат седем реда: себестойността, нетната продажна
        цена, ДДС, брутната цена, печалбата, маржа и надценката
-       чете изчисления от стандартния вход, по едно на ред със същите думи
        (&quot;add 100 17.5&quot;), и извежда по един ред за всяко: редовете,
        разделени с табулация
--rate  чете CSV колона със суми от стандартния вход и добавя данъка към
        всяка (add) или го изважда (remove); извежда всеки запис с данъка
        и общата (или нетната) сума, добавени като още две полета; с price
        колоната съдържа себестойности и се добавят шестте реда след
        себестойността

Число е целият аргумент: цифри с най-много един десетичен знак, незадължителни
знак и степен; десетичният знак е &quot;.&quot;, освен ако --decimal не даде друг.
Всичко друго се отхвърля. Грешен ред от списък получава на мястото си свой ред
за грешка; другите се извеждат всички, а кодът на изход е 1. Резултатите се
извеждат така, както ги показва прозорецът на Corvelle.

  --symbol ТЕКСТ  символ на валутата пред паричните резултати (по подразбиране: няма)
  --decimal З     десетичен знак на прочетените и изведените числа (по
                  подразбиране: &quot;.&quot;, независимо от регионалните настройки)
  --thousands З   разделител на хилядите в резултатите; &apos;&apos; за никакъв (по
                  подразбиране: &quot;,&quot;, никакъв при --decimal , и в CSV колона)
  --margin ПРОЦЕНТ
                  маржът на цена, в проценти от нетната продажна цена
  --markup ПРОЦЕНТ
                  надценката на цена, в проценти от себестойността
  --net ЦЕНА      нетната продажна цена на цена
  --rate СТАВКА   данъчната ставка за CSV колона от стандартния вход
  --column N      CSV колоната със сумите (по подразбиране: 1)
  -h, --help      показва този текст
  -v, --version   показва версията

Код на изход: 0, когато всички изчисления са направени, 1, когато някое е
неуспешно, 2 при грешен команден ред или число.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>не е число: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Моля, въведете суми! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>ред, по-дълъг от %1 байта</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ред %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>не е изчисление: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>незатворени кавички</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>няма колона %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: десетичният знак и разделителят на хилядите са едно и също &apos;%1&apos;; дайте друг за --thousands или &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>непозната опция &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>опцията &apos;%1&apos; изисква стойност</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>десетичният знак трябва да е един печатим знак, който не е цифра, знак плюс или минус, буква, комбиниращ знак или интервал: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>разделителят на хилядите трябва да е един печатим знак, който не е цифра, знак плюс или минус, буква или комбиниращ знак, или &apos;&apos; за никакъв: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>колоната трябва да е цяло число от 1 до %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column се използва с --rate, за списък CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>не е зададено изчисление</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>непознато изчисление &apos;%1&apos;: add, remove, rate, price или earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 изисква две числа</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- чете изчисленията от стандартния вход и не приема повече думи</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate приема една дума след опциите: add, remove или price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>запис, по-дълъг от %1 байта</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price приема две от себестойността, --margin или --markup и --net, после ставката</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned приема три числа: брутната цена, себестойността и ставката</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup и --net вървят с price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Себестойността трябва да е повече от нула.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Маржът трябва да е по-малко от 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Нетната продажна цена трябва да е повече от нула.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>стъпката за закръгляне в брой трябва да е 0.05, 0.10, 0.50 или 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Закръгляне &amp;в брой</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Изключено</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, както в %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Ставки на държава</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Ставки</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Ставките на държавата на датата, по вид.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Замяна на запазените ставки</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Запазва тези ставки с имената им вместо запазените ставки.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>Добавяне &amp;към запазените ставки</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Запазва тези ставки с имената им до запазените ставки.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Държава:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>Д&amp;ата:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Каталогът на ставките не може да бъде прочетен, затова не могат да се покажат ставки на държава. Останалата част от Corvelle работи както преди.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Ставки от %1 (%2), към %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Каталогът няма ставки за %1 на тази дата.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Запазени ставки: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Запазени ставки: %1. Незапазени: %2, тъй като се пазят най-много %3 ставки.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - лира</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - долар</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - евро</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - франк</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - йена</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - боливар</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Звук включен</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Пазене на историята</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Ставки на ДДС</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>Запазване на текущата с&amp;тавка</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>П&amp;ремахване на текущата ставка</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Именуване на текущата ставка...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Ставки на &amp;държава...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Обновяване на запазените ставки от &amp;каталога</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Без ДДС</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Въведете сумата тук</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Въведете платения ДДС тук</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Сума с ДДС</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Пиша тези приложения в свободното си време като хоби. Самоук съм и непрекъснато се уча от интернет, книги и списания.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Въведете сумата с мишката от бутоните с цифри или от клавиатурата. Натиснете бутона Плюс ДДС, за да добавите ДДС към сумата без ДДС, или бутона Минус ДДС, за да извадите ДДС от общата сума. Бутонът Изчисти изтрива сумите.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Ставката може да бъде променена и запазена по всяко време. Положението на прозореца също може да бъде запазено по всяко време. Звукът по желание се включва и изключва.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Засега можете да избирате между лири, долари, евро, франкове, йени или боливари. Пишете ми, ако искате да бъде включена и вашата страна.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Могат да се въведат най-много 10 знака, включително десетичния знак.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Ново в тази версия, по желание на потребителите: от версия %1 можете да намерите ставката на ДДС, когато знаете общата покупна цена с данъка. Просто въведете общата платена сума и платения данък и програмата ще ви покаже ставката на ДДС.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>УПЪТВАНЕ ЗА CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Към програмата</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Всяко изчисление се пази в историята. Ctrl+H отваря прозореца История – лента с изчисленията за даден период и сумите им по ставки; изберете редове, за да сумирате само тях, а Enter връща изчисление в калкулатора. Нова лента започва нова партида. Лентата може да се копира, изнесе в CSV, отпечата или запише като PDF. Пазене на историята в менюто Настройки спира пазенето.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Запазване на текущата ставка в менюто Настройки пази показаната ставка: пазят се до девет ставки, а Ctrl+1 до Ctrl+9 ги избират. Именуване на текущата ставка дава на запазена ставка име, например Стандартна или Намалена, което се показва в менюто и в сумите на лентата. Премахване на текущата ставка я маха от списъка.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V поставя сума или ставка в полето ѝ, прочетена както бихте я прочели вие: може да съдържа знак на валута, групиране на хилядите или знак %. Текст, който не е число, се отказва със съобщение и полето остава както е било. Ctrl+C копира резултат.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Експорт в CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Изчистване...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Намиране на ставка: %2 с платен ДДС %3, ставка %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Експорт на историята</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV файлове (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Историята не можа да бъде записана в %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Изчистване на цялата история?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Изваждане на ДДС: %2 при %3 %, ДДС %4, нето %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Добавяне на ДДС: %2 при %3 %, ДДС %4, общо %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Днес</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Тази седмица</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Този месец</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Това тримесечие</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Тази година</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>От последната нова лента</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>От дата до дата</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>Пе&amp;риод:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>От</translation>
    </message>
    <message>
        <source>To</source>
        <translation>До</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Изчисления</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Суми</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Изчисления</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Нето</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>ДДС върху общото нето</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Бруто</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Със с&amp;умите</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Печат...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Запис като P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Нова лента</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Суми на избраните изчисления</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Суми за периода</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>ДДС събира данъка на изчисленията, както е бил показан; ДДС върху общото нето е общата нетна сума на всяка ставка, облагана веднъж и закръглена веднъж.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, избраните изчисления</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Лента на Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Печат на лентата</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Запис на лентата като PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF файлове (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Лентата не можа да бъде записана в %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Суми на избраните изчисления, без редовете за намиране на ставка (%1): намерената ставка не добавя пари.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Суми за периода, без редовете за намиране на ставка (%1): намерената ставка не добавя пари.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Всички ставки</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Какъв CSV файл?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>За електронната таблица на този компютър</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Обикновен, за скриптове</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Час</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Име на ставката</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>Платен ДДС</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Файлът с историята не можа да бъде прочетен. Преместен е в %1 и историята започва празна.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Файлът с историята не можа да бъде прочетен изцяло. Преместен е непроменен в %1, а историята запазва редовете, които можаха да бъдат прочетени. Непрочетени редове: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Пет</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Седем</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Осем</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Девет</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Едно</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Десетичен знак</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Две</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Три</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Четири</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Шест</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Нула</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Корекция</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Изтриване на последната цифра</translation>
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
        <translation>*** Моля, въведете суми! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Нямате право да го четете.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Не е файл.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Не е файл с история и не можа да бъде преместен встрани.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Файлът е само за четене.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>В папката му не може да се записва.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Дискът е пълен.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Файлът не можа да бъде записан.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Изчисленията не се запазват във файла с историята %1. %2 Corvelle продължава да смята и опитва отново при следващото изчисление.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Файлът с историята %1 не можа да бъде прочетен. %2 Оставен е както е и не се пазят изчисления до следващото стартиране на Corvelle.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Именуване на ставката</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Име за ставката от %1 % (например Стандартна или Намалена); празно за никакво:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Из&amp;ход</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>&amp;Минимизиране</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Помощ</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;За програмата</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Режим</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Стандартен калкулатор на ДДС</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Намиране на ставката на ДДС</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Някои изчисления не можаха да бъдат запазени в историята.<byte value="xd"/>
Изход без запазването им?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Положението на прозореца и настройките за звук и валута не можаха да бъдат запазени.<byte value="xd"/>
Изход без запазването им?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Няма число за поставяне.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Не е число: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Не могат да се въвеждат отрицателни числа: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Твърде дълго за това поле: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Файлът с настройките не можа да бъде прочетен. Преместен е в %1 и Corvelle започва с настройките по подразбиране.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Клипбордът не отговори.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Цена от себестойност</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Себестойността трябва да е повече от нула.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Маржът трябва да е по-малко от 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Нетната продажна цена трябва да е повече от нула.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Въведете две от себестойност, марж и нетна цена или себестойност и брутна цена.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Загуба</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Печалба</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Надценка %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Марж %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Изчисли &amp;цената</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Изчислява цената</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Въведете себестойността</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Себестойност</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Въведете цената без ДДС</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Нетна продажна цена</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Въведете цената с ДДС</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Брутна цена на рафта</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Марж % &amp;от цената</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Печалба в % от цената</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Марж: печалбата като процент от нетната продажна цена. Щракнете за надценка.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Н&amp;адценка % от себестойност</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Печалба в % от себестойността</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Надценка: печалбата като процент от себестойността. Щракнете за марж.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Нето</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Бруто</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отмяна</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>По&amp;втаряне</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрязване</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Поставяне</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтриване</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избиране на всичко</translation>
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
        <translation>Отказ</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Избиране на всичко</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Ставка на ДДС</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Въведете ставка и Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Промяна на ставката на ДДС</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Ставка на ДДС</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Режим: намиране на ставката</translation>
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
        <translation>стандартна</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>свръхнамалена</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>междинна</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>намалена</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 стандартна</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 свръхнамалена</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 междинна</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 намалена</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Стандартната ставка на ДДС в %1 е %2 % от %3; запазената ви ставка е %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Свръхнамалената ставка на ДДС в %1 е %2 % от %3; запазената ви ставка е %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Междинната ставка на ДДС в %1 е %2 % от %3; запазената ви ставка е %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Намалената ставка на ДДС в %1 е %2 % от %3; запазената ви ставка е %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>каталогът на ставките липсва</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>каталогът на ставките е повреден на ред %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>непозната държава &apos;%1&apos;; каталогът има %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>каталогът няма ставки за %1 на %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>не е дата: &apos;%1&apos; (ГГГГ-ММ-ДД)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates приема най-много една държава</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>каталогът няма ставки преди %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 няма ставка от вида &apos;%2&apos; на %3; видовете тогава: %4</translation>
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
       corvelle-calc [ОПЦИИ] rates [ДЪРЖАВА]

rates   ставките на ДДС на ДЪРЖАВА (DE) или на всички държави в деня, по
        една на ред: държава, вид, ставка и денят на влизане в сила, с табулации
Ставката може да се запише и като DE:standard или DE:reduced@2020-08-15.
  --date ДЕН      денят на ставките, ГГГГ-ММ-ДД (по подразбиране: днес)
  --cash СТЪПКА   добавя сумата в брой, закръглена до СТЪПКА (0.05, 0.10, 0.50 или 1),
                  половината далеч от нулата
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>Платен ДДС</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Без/с ДДС</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Ставка ДДС</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Ставка ДДС</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Копиране на числото</translation>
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
        <translation>&amp;Отказ</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Проверявай за обновления и занапред</translation>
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
        <translation>Добавяне на ДДС</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Изваждане на ДДС</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Нова лента</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Намиране на ставка</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Нова лента</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Дата и час</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Операция</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Нето</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ДДС</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Бруто</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Лента %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Лента %1 до %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папката %1 не съществува.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Нямате право да записвате в папката %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>На диска не остана място за файла.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Системата посочва причина: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Няма настроен принтер. Да се запише ли лентата като PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Сървърът за печат не отговаря. Да се запише ли лентата като PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Лентата не можа да бъде изпратена до принтера %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Лентата е изпратена до принтера %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Лентата е отпечатана на %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Принтерът %1 не приема задания: лентата не е отпечатана.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Принтерът %1 е спрян: лентата чака в опашката му.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Принтерът %1 отмени лентата: тя не е отпечатана.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Лентата все още не е отпечатана на %1 след една минута.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Лента</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Период: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Отпечатано на %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 от %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Възстановяване</translation>
    </message>
    <message>
        <source>About</source>
        <translation>За програмата</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Изход</translation>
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
        <translation>Страницата е твърде дълга, за да бъде показана тук изцяло.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Проверка за обновление</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Имате най-новата версия, в момента няма налично обновление!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Използвате версия %1, но версия %2 може да бъде <byte value="xd"/>
изтеглена от уебсайта на автора.<byte value="xd"/>
Искате ли да обновите приложението сега?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Обновлението ще бъде изтеглено в %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Обновлението е изтеглено.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Данните не могат да бъдат изтеглени от интернет!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Налична е версия %1. Това копие на Corvelle се обновява от софтуерния мениджър на системата.<byte value="xd"/>
Новостите са описани на %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Налична е версия %1, но тази компилация на Corvelle не може да инсталира обновления.<byte value="xd"/>
Новата версия можете да вземете от уебсайта на автора: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Не можа да се потвърди, че изтегленото обновление е от автора, затова то беше изтрито и не беше стартирано.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Начислен ДДС</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Включен ДДС</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Без ДДС</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Общо с ДДС</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, калкулатор на ДДС: добавя данъка към сума, изважда го от сума или намира начислената ставка.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Показва тази помощ и приключва.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Показва версията и приключва.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Стартира без показан прозорец: иконата чака в областта за известия (или прозорецът в лентата на задачите, където работният плот няма област за известия). Докато Corvelle работи, ново стартиране извежда прозореца му отпред, освен ако не е получило тази опция: тогава не прави нищо.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>неочакван аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Отваря прозореца История, лентата с изчисленията, до основния прозорец. Докато Corvelle работи, ново стартиране с тази опция го отваря там.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Употреба: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Невалидна операция с плаваща запетая</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Деление на нула с плаваща запетая</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Препълване с плаваща запетая</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Невалиден тип данни за „%1“</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Ключът %1 не можа да бъде създаден</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Данните за „%1“ не можаха да бъдат зададени</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Записване…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Грешка</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>не може да се отвори дисплей</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle вече работи, но не отговаря, затова не може да бъде стартиран отново.<byte value="xd"/>
Изчакайте малко и го стартирайте отново. Ако пак не отговаря, прекратете работещия Corvelle (в диспечера на задачите или с командата kill) и го стартирайте отново.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Затваряне</translation>
    </message>
</context>
</TS>
