<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Acerca del autor y del programa</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 es software gratuito
Una calculadora de IVA</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Escrito en C++ con la biblioteca Qt. Los comentarios y sugerencias son bienvenidos en la dirección de abajo.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Mi sitio web:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Firma en mi libro de visitas </translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source> Rule Britannia </source>
        <translation> Rule Britannia </translation>
    </message>
    <message>
        <source>Made in England</source>
        <translation>Hecho en Inglaterra</translation>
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
        <translation>Añadir el IVA</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>I&amp;VA</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Quitar el IVA</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Borrar los importes</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Calcular el tipo de IVA</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Calcular el tipo de IVA</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>uso: corvelle-calc [--symbol TEXTO] [--decimal C] [--thousands C] (add IMPORTE TIPO | remove IMPORTE TIPO | rate BRUTO PAGADO | price [COSTE] [--margin PORCENTAJE|--markup PORCENTAJE] [--net PRECIO] TIPO | earned BRUTO COSTE TIPO | - | --rate TIPO [--column N] add|remove|price)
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
        <translation>uso: corvelle-calc [OPCIONES] add IMPORTE TIPO
     corvelle-calc [OPCIONES] remove IMPORTE TIPO
     corvelle-calc [OPCIONES] rate BRUTO PAGADO
     corvelle-calc [OPCIONES] price COSTE --margin|--markup PORCENTAJE TIPO
     corvelle-calc [OPCIONES] price COSTE --net PRECIO TIPO
     corvelle-calc [OPCIONES] price --net PRECIO --margin|--markup PORCENTAJE TIPO
     corvelle-calc [OPCIONES] earned BRUTO COSTE TIPO
     corvelle-calc [OPCIONES] -
     corvelle-calc [OPCIONES] --rate TIPO [--column N] add|remove
     corvelle-calc [OPCIONES] --rate TIPO [--column N] --margin|--markup PORCENTAJE price

add     añade el impuesto al TIPO por ciento al IMPORTE neto; escribe el
        impuesto y después el total
remove  descuenta el impuesto al TIPO por ciento del IMPORTE bruto; escribe
        el impuesto y después el importe neto
rate    el tipo aplicado a BRUTO cuando el impuesto pagado fue PAGADO
price   el precio de venta neto a partir del COSTE y el margen (beneficio en
        porcentaje del precio de venta) o el recargo (beneficio en porcentaje
        del coste), o el tercero a partir de dos cualesquiera; después el IVA al
        TIPO por ciento sobre él
earned  el margen y el recargo obtenidos cuando BRUTO, con IVA al TIPO por
        ciento, es el precio de venta de lo que costó COSTE
        price y earned escriben siete filas: el coste, el precio de venta neto,
        el impuesto, el precio bruto, el beneficio, el margen y el recargo
-       lee cálculos de la entrada estándar, uno por línea con las mismas
        palabras (&quot;add 100 17.5&quot;), y escribe una línea por cada uno: las
        filas de resultado, separadas por un tabulador
--rate  lee una columna CSV de importes de la entrada estándar y añade el
        impuesto a cada uno (add) o lo descuenta (remove); escribe cada
        registro con el impuesto y el total (o el importe neto) añadidos
        como dos campos más; con price, la columna contiene costes y se añaden
        las seis filas que siguen al coste

Un número es el argumento entero: dígitos con un separador decimal como
máximo, y signo y exponente opcionales; el separador es &quot;.&quot; salvo que
--decimal indique otro. Todo lo demás se rechaza. Una línea errónea de una
lista recibe en su lugar una línea de error propia; las demás se escriben
todas y el estado de salida es 1. Los resultados se escriben tal como los
muestra la ventana de Corvelle.

  --symbol TEXTO símbolo de moneda delante de los importes (predeterminado:
                 ninguno)
  --decimal C    separador decimal de los números leídos y escritos
                 (predeterminado: &quot;.&quot;, sea cual sea la configuración regional)
  --thousands C  separador de miles de los resultados; &apos;&apos; para ninguno
                 (predeterminado: &quot;,&quot;, ninguno con --decimal , y en una columna
                 CSV)
  --margin PORCENTAJE
                 el margen de un precio, en porcentaje del precio de venta neto
  --markup PORCENTAJE
                 el recargo de un precio, en porcentaje del coste
  --net PRECIO   el precio de venta neto de un precio
  --rate TIPO    el tipo impositivo de una columna CSV leída de la entrada
                 estándar
  --column N     la columna CSV que contiene los importes (predeterminado: 1)
  -h, --help     muestra este texto
  -v, --version  muestra la versión

Estado de salida: 0 si se hicieron todos los cálculos, 1 si alguno falló,
2 si la línea de órdenes o un número no son válidos.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>no es un número: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** ¡Introduce los importes! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>línea de más de %1 bytes</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>línea %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>no es un cálculo: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>comillas sin cerrar</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>no existe la columna %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: los separadores decimal y de miles son ambos &apos;%1&apos;; indica otro con --thousands, o &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>la opción &apos;%1&apos; necesita un valor</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>el separador decimal debe ser un carácter imprimible que no sea una cifra, un signo, una letra, una marca combinable ni un espacio: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>el separador de miles debe ser un carácter imprimible que no sea una cifra, un signo, una letra ni una marca combinable, o &apos;&apos; para ninguno: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>la columna debe ser un número entero de 1 a %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column va con --rate, para una lista CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>no se ha indicado ningún cálculo</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>operación desconocida &apos;%1&apos;: add, remove, rate, price o earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 necesita dos números</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- lee los cálculos de la entrada estándar y no admite más palabras</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate admite una palabra tras las opciones: add, remove o price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>registro de más de %1 bytes</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price admite dos de el coste, --margin o --markup, y --net, y después el tipo</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned admite tres números: el precio bruto, el coste y el tipo</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup y --net van con price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>El coste debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>El margen debe ser inferior al 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>El precio de venta neto debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>el paso de redondeo del efectivo debe ser 0.05, 0.10, 0.50 o 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>&amp;Redondeo del efectivo</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desactivado</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, como en %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Tipos de un país</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Tipos</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Los tipos del país en la fecha, por clase.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Sustituir los tipos guardados</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Guarda estos tipos con sus nombres en lugar de los tipos guardados.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Añadir a los tipos guardados</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Guarda estos tipos con sus nombres junto a los tipos guardados.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>No se puede leer el catálogo de tipos, así que no se pueden mostrar los tipos de ningún país. El resto de Corvelle funciona como antes.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Tipos de %1 (%2), a %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>El catálogo no tiene tipos de %1 en esta fecha.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Tipos guardados: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Tipos guardados: %1. Sin guardar: %2, ya que se conservan %3 tipos como máximo.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Libra</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - Dólar</translation>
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
        <translation>&amp;Sonido activado</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Conservar el &amp;historial</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Tipos de IVA</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Guardar el tipo actual</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Eliminar el tipo actual</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Nombrar el tipo actual...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Tipos de &amp;un país...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Actualizar &amp;los tipos guardados desde el catálogo</translation>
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
        <translation>Introduce aquí el importe total</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Introduce aquí el IVA pagado</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Importe con IVA</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Escribo estas aplicaciones en mi tiempo libre, por afición. Soy autodidacta y aprendo continuamente gracias a Internet, los libros y las revistas.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Introduce el importe con el ratón en los botones numéricos o con el teclado. Haz clic en el botón Más IVA para añadir el IVA al subtotal, o haz clic en el botón Menos IVA para descontar el IVA del total. El botón Borrar pone a cero los importes.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>El tipo de IVA se puede cambiar y guardar en cualquier momento. La posición de la ventana también se puede guardar cuando quieras. El sonido es opcional y se puede activar o desactivar.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Por ahora puedes elegir entre libras, dólares, euros, francos, yenes o bolívares. Escríbeme si quieres que incluya tu país.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Se admiten como máximo 10 caracteres, incluido el separador decimal.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Novedad de esta versión, a petición de los usuarios: con la versión %1 ya puedes averiguar el tipo de IVA cuando conoces el precio total de la compra con impuestos incluidos: basta con introducir el importe total pagado y el IVA pagado, y el programa te da el tipo de IVA.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>INSTRUCCIONES DE USO DE CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Volver al programa</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Cada cálculo se guarda en el historial. Ctrl+H abre la ventana Historial, una cinta con los cálculos de un periodo y sus totales por tipo; seleccione filas para sumar solo esas y pulse Intro para devolver un cálculo a la calculadora. Nueva cinta empieza un lote nuevo. La cinta se puede copiar, exportar a CSV, imprimir o guardar como PDF. Conservar el historial, en el menú Opciones, deja de guardarlo.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Guardar el tipo actual, en el menú Opciones, guarda el tipo mostrado: se guardan hasta nueve tipos, y Ctrl+1 a Ctrl+9 los eligen. Nombrar el tipo actual da un nombre a un tipo guardado, como General o Reducido, que muestran el menú y los totales de la cinta. Eliminar el tipo actual lo quita de la lista.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V pega un importe o un tipo en su campo, leído como usted lo leería: puede llevar un símbolo de moneda, separadores de miles o un signo %. Un texto que no es un número se rechaza con un mensaje y el campo queda como estaba. Ctrl+C copia un resultado.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar a CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Borrar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Averiguar el tipo: %2 con %3 de IVA pagado, tipo %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Exportar el historial</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>No se pudo escribir el historial en %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>¿Borrar todo el historial?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Quitar el IVA: %2 al %3 %, IVA %4, neto %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Añadir el IVA: %2 al %3 %, IVA %4, total %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Este trimestre</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Desde la última cinta nueva</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>De una fecha a otra</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Periodo:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>IVA sobre el neto total</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Con &amp;totales</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar como P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nueva cinta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Totales de los cálculos elegidos</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Totales del periodo</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>El IVA suma el IVA de los cálculos tal como se mostró; el IVA sobre el neto total es el neto total de cada tipo gravado una vez, redondeado una vez.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, los cálculos elegidos</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Cinta de Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Imprimir la cinta</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Guardar la cinta como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>No se pudo escribir la cinta en %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totales de los cálculos elegidos, sin sus filas de averiguar el tipo (%1): un tipo averiguado no suma dinero.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totales del periodo, sin sus filas de averiguar el tipo (%1): un tipo averiguado no suma dinero.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Todos los tipos</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>¿Qué tipo de archivo CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Para la hoja de cálculo de este equipo</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Simple, para scripts</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Nombre del tipo</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>IVA pagado</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>No se pudo leer el archivo del historial. Se ha movido a %1 y el historial empieza vacío.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>No se pudo leer entero el archivo del historial. Se ha movido tal cual a %1 y el historial conserva las líneas que se pudieron leer. Líneas que no se pudieron leer: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Cero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Retroceso</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Borrar el último dígito</translation>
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
        <translation>*** ¡Introduce los importes! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>No tiene permiso para leerlo.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>No es un archivo.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>No es un archivo de historial y no se pudo mover.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>El archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>No se puede escribir en su carpeta.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Los cálculos no se están guardando en el archivo del historial %1. %2 Corvelle sigue calculando y lo vuelve a intentar con el próximo cálculo.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>No se pudo leer el archivo del historial %1. %2 Se ha dejado como estaba, y no se guarda ningún cálculo hasta que Corvelle se vuelva a iniciar.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Nombrar el tipo</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Un nombre para el tipo del %1 % (por ejemplo General o Reducido); vacío para ninguno:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>Calculadora de IVA &amp;estándar</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Averiguar el tipo de IVA</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Algunos cálculos no se pudieron guardar en el historial.<byte value="xd"/>
¿Salir sin guardarlos?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>No se pudo guardar la posición de la ventana ni la configuración del sonido y la moneda.<byte value="xd"/>
¿Salir sin guardarlas?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>No hay ningún número que pegar.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>No es un número: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>No se pueden introducir números negativos: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Demasiado largo para este campo: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>No se pudo leer el archivo de configuración. Se ha movido a %1 y Corvelle se inicia con la configuración predeterminada.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>El portapapeles no respondió.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Precio desde el coste</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>El coste debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>El margen debe ser inferior al 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>El precio de venta neto debe ser mayor que cero.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Indique dos de coste, margen y precio neto, o el coste y el precio bruto.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Pérdida</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Beneficio</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Recargo %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Margen %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Calcular el &amp;precio</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Calcula el precio</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Indique el coste del artículo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Indique el precio sin IVA</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Precio de venta neto</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Indique el precio con IVA</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Precio bruto de venta</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Margen % &amp;del precio</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Beneficio en % del precio</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Margen: el beneficio como porcentaje del precio de venta neto. Pulse para recargo.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>&amp;Recargo % sobre el coste</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Beneficio en % del coste</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Recargo: el beneficio como porcentaje del coste. Pulse para margen.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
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
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Tipo de IVA</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Escribe el tipo y pulsa Intro</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Cambiar el tipo de IVA</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Tipo de IVA</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Modo: averiguar el tipo de IVA</translation>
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
        <translation>general</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>superreducido</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>intermedio</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>reducido</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 general</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 superreducido</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 intermedio</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 reducido</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>El tipo general de %1 es del %2 % desde el %3; su tipo guardado es del %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>El tipo superreducido de %1 es del %2 % desde el %3; su tipo guardado es del %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>El tipo intermedio de %1 es del %2 % desde el %3; su tipo guardado es del %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>El tipo reducido de %1 es del %2 % desde el %3; su tipo guardado es del %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>falta el catálogo de tipos</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>el catálogo de tipos está dañado en la línea %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>país desconocido &apos;%1&apos;; el catálogo tiene %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>el catálogo no tiene tipos de %1 el %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>no es una fecha: &apos;%1&apos; (AAAA-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates admite un país como máximo</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>el catálogo no tiene tipos antes del %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 no tiene ningún tipo de la clase &apos;%2&apos; el %3; sus clases entonces: %4</translation>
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
       corvelle-calc [OPCIONES] rates [PAÍS]

rates   los tipos de IVA de PAÍS (DE) o de todos los países en el día, uno por
        línea: país, clase, tipo y el día en que entró en vigor, separados por tabuladores
Un tipo también puede escribirse DE:standard o DE:reduced@2020-08-15.
  --date DÍA      el día de los tipos, AAAA-MM-DD (por defecto: hoy)
  --cash PASO     añade el importe en efectivo redondeado a PASO (0.05, 0.10, 0.50 o 1),
                  la mitad lejos de cero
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
        <translation>IVA pagado</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Subtotal/Total</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Tipo de IVA</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Tipo de IVA</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Copiar el número</translation>
    </message>
</context>
<context>
    <name>TInfoCaption</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Buscar actualizaciones en el futuro</translation>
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
        <translation>Añadir el IVA</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Quitar el IVA</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nueva cinta</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Averiguar el tipo</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nueva cinta</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Cinta %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Cinta %1 a %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>No tiene permiso para escribir en la carpeta %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>No queda espacio en el disco para el archivo.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>El sistema da este motivo: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>No hay ninguna impresora configurada. ¿Guardar la cinta como PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>El servidor de impresión no responde. ¿Guardar la cinta como PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>No se pudo enviar la cinta a la impresora %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>La cinta se envió a la impresora %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>La cinta se imprimió en %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>La impresora %1 no acepta trabajos: la cinta no se imprimió.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>La impresora %1 está detenida: la cinta espera en su cola.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>La impresora %1 canceló la cinta: no se imprimió.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>La cinta aún no se ha impreso en %1 tras un minuto.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Cinta</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Periodo: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impreso el %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>La página es demasiado larga para mostrarla aquí completa.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Buscando actualizaciones</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>¡Ya tienes la versión más reciente! No hay ninguna actualización disponible por ahora.</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Estás usando la versión %1, pero la versión %2 ya se puede <byte value="xd"/>
descargar desde el sitio web del autor.<byte value="xd"/>
¿Quieres actualizar la aplicación ahora?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>La actualización se descargará en %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Se ha descargado la actualización.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>¡No se pueden descargar los datos de Internet!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>La versión %1 está disponible. Esta copia de Corvelle se actualiza con el gestor de software de tu sistema.<byte value="xd"/>
Las novedades se describen en %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>La versión %1 está disponible, pero esta compilación de Corvelle no puede instalar actualizaciones.<byte value="xd"/>
Puedes conseguir la nueva versión en el sitio web del autor: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>No se pudo comprobar que la actualización descargada sea del autor, así que se ha eliminado sin ejecutarla.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Más IVA</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Menos IVA</translation>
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
        <translation>Corvelle, una calculadora de IVA: añade el impuesto a un importe, lo descuenta de uno o averigua el tipo aplicado.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Muestra esta ayuda y termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Muestra la versión y termina.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Se inicia sin mostrar ninguna ventana: el icono espera en el área de notificación (o la ventana en la barra de tareas, si el escritorio no tiene área de notificación). Mientras Corvelle está en marcha, un nuevo inicio trae su ventana al frente, salvo que se le haya dado esta opción: entonces no hace nada.</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Abre la ventana Historial, la cinta de los cálculos, junto a la ventana principal. Si Corvelle ya se está ejecutando, un nuevo inicio con esta opción la abre allí.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado: &apos;%1&apos;</translation>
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
        <translation>Operación de coma flotante no válida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>División de coma flotante por cero</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Desbordamiento de coma flotante</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de datos no válido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>No se pudieron guardar los datos de «%1»</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Guardando…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>no se puede abrir la pantalla</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle ya se está ejecutando pero no responde, así que no se puede iniciar de nuevo.<byte value="xd"/>
Espere un momento y vuelva a iniciarlo. Si sigue sin responder, termine el Corvelle en ejecución (en el administrador de tareas o con la orden kill) y vuelva a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
