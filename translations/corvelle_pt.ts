<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Sobre o autor e o programa</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 é freeware
Uma calculadora de IVA</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Escrito em C++ com a biblioteca Qt. Comentários e sugestões são bem-vindos no endereço abaixo.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>O meu site:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Assine o meu livro de visitas </translation>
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
        <translation>Feito em Inglaterra</translation>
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
        <translation>Acrescentar o IVA</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>I&amp;VA</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Retirar o IVA</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Limpar</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Limpar os montantes</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Calcular a taxa de IVA</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Calcular a taxa de IVA</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>utilização: corvelle-calc [--symbol TEXTO] [--decimal C] [--thousands C] (add MONTANTE TAXA | remove MONTANTE TAXA | rate BRUTO PAGO | price [CUSTO] [--margin PERCENTAGEM|--markup PERCENTAGEM] [--net PREÇO] TAXA | earned BRUTO CUSTO TAXA | - | --rate TAXA [--column N] add|remove|price)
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
        <translation>utilização: corvelle-calc [OPÇÕES] add MONTANTE TAXA
            corvelle-calc [OPÇÕES] remove MONTANTE TAXA
            corvelle-calc [OPÇÕES] rate BRUTO PAGO
            corvelle-calc [OPÇÕES] price CUSTO --margin|--markup PERCENTAGEM TAXA
            corvelle-calc [OPÇÕES] price CUSTO --net PREÇO TAXA
            corvelle-calc [OPÇÕES] price --net PREÇO --margin|--markup PERCENTAGEM TAXA
            corvelle-calc [OPÇÕES] earned BRUTO CUSTO TAXA
            corvelle-calc [OPÇÕES] -
            corvelle-calc [OPÇÕES] --rate TAXA [--column N] add|remove
            corvelle-calc [OPÇÕES] --rate TAXA [--column N] --margin|--markup PERCENTAGEM price

add     acrescenta o imposto à TAXA por cento ao MONTANTE líquido; escreve o
        imposto e depois o total
remove  retira o imposto à TAXA por cento do MONTANTE bruto; escreve o
        imposto e depois o montante líquido
rate    a taxa aplicada a BRUTO quando o imposto pago foi PAGO
price   o preço de venda sem IVA a partir do CUSTO e da margem (lucro em
        percentagem do preço de venda) ou do acréscimo (lucro em percentagem do
        custo), ou o terceiro a partir de quaisquer dois; depois o IVA à TAXA
        por cento sobre ele
earned  a margem e o acréscimo obtidos quando BRUTO, com IVA à TAXA por cento, é
        o preço de venda do que custou CUSTO
        price e earned escrevem sete linhas: o custo, o preço de venda sem IVA,
        o imposto, o preço com IVA, o lucro, a margem e o acréscimo
-       lê cálculos da entrada padrão, um por linha com as mesmas palavras
        (&quot;add 100 17.5&quot;), e escreve uma linha para cada um: os resultados,
        separados por uma tabulação
--rate  lê uma coluna CSV de montantes da entrada padrão e acrescenta o
        imposto a cada um (add) ou retira-o (remove); escreve cada registo
        com o imposto e o total (ou o montante líquido) acrescentados como
        dois campos; com price, a coluna contém custos, e são acrescentadas as
        seis linhas a seguir ao custo

Um número é o argumento inteiro: algarismos com no máximo um separador
decimal, sinal e expoente opcionais; o separador é &quot;.&quot; a não ser que
--decimal indique outro. Tudo o resto é recusado. Uma linha errada de uma
lista recebe no seu lugar uma linha de erro própria; as outras são todas
escritas e o estado de saída é 1. Os resultados são escritos tal como a
janela do Corvelle os mostra.

  --symbol TEXTO símbolo monetário antes dos montantes (predefinição:
                 nenhum)
  --decimal C    separador decimal dos números lidos e escritos (predefinição:
                 &quot;.&quot;, sejam quais forem as definições regionais)
  --thousands C  separador dos milhares dos resultados; &apos;&apos; para nenhum
                 (predefinição: &quot;,&quot;, nenhum com --decimal , e numa coluna CSV)
  --margin PERCENTAGEM
                 a margem de um preço, em percentagem do preço de venda sem IVA
  --markup PERCENTAGEM
                 o acréscimo de um preço, em percentagem do custo
  --net PREÇO    o preço de venda sem IVA de um preço
  --rate TAXA    a taxa de imposto de uma coluna CSV lida da entrada padrão
  --column N     a coluna CSV com os montantes (predefinição: 1)
  -h, --help     mostra este texto
  -v, --version  mostra a versão

Estado de saída: 0 se todos os cálculos foram feitos, 1 se algum falhou,
2 se a linha de comandos ou um número forem inválidos.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>não é um número: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Introduza os montantes! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>linha com mais de %1 bytes</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>linha %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>não é um cálculo: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>aspas por fechar</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>não existe a coluna %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: os separadores decimal e de milhares são ambos &apos;%1&apos;; indique outro em --thousands, ou &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>a opção &apos;%1&apos; precisa de um valor</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>o separador decimal tem de ser um carácter imprimível que não seja um algarismo, um sinal, uma letra, uma marca combinatória nem um espaço: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>o separador de milhares tem de ser um carácter imprimível que não seja um algarismo, um sinal, uma letra nem uma marca combinatória, ou &apos;&apos; para nenhum: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>a coluna tem de ser um número inteiro de 1 a %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column vai com --rate, para uma lista CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>nenhum cálculo indicado</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>operação desconhecida &apos;%1&apos;: add, remove, rate, price ou earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 precisa de dois números</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- lê os cálculos da entrada padrão e não aceita mais palavras</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate aceita uma palavra depois das opções: add, remove ou price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>registo com mais de %1 bytes</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price aceita dois de entre o custo, --margin ou --markup, e --net, e depois a taxa</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned aceita três números: o preço com IVA, o custo e a taxa</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup e --net vão com price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>O custo tem de ser maior do que zero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>A margem tem de ser inferior a 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>O preço de venda sem IVA tem de ser maior do que zero.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>o passo de arredondamento em numerário tem de ser 0.05, 0.10, 0.50 ou 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Arredondamento &amp;em numerário</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Desligado</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, como em %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Taxas de um país</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taxas</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>As taxas do país na data, por tipo.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Substituir as taxas guardadas</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Guarda estas taxas com os seus nomes em vez das taxas guardadas.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Juntar às taxas guardadas</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Guarda estas taxas com os seus nomes ao lado das taxas guardadas.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Data:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Não é possível ler o catálogo de taxas, pelo que não se podem mostrar as taxas de nenhum país. O resto do Corvelle funciona como antes.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Taxas de %1 (%2), à data de %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>O catálogo não tem taxas de %1 nesta data.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Taxas guardadas: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Taxas guardadas: %1. Não guardadas: %2, pois guardam-se no máximo %3 taxas.</translation>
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
        <translation>¥ - Iene</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - Bolívar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Som ligado</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Manter o &amp;histórico</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Taxas de IVA</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Guardar a taxa atual</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>&amp;Remover a taxa atual</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>Dar &amp;nome à taxa atual...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Taxas de &amp;um país...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Atualizar as taxas guardadas a &amp;partir do catálogo</translation>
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
        <translation>Introduza aqui o montante total</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Introduza aqui o IVA pago</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Montante com IVA</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Escrevo estas aplicações nos meus tempos livres, por passatempo. Sou autodidata e aprendo constantemente com a Internet, os livros e as revistas.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Introduza o montante com o rato nos botões numéricos ou com o teclado. Clique no botão Mais IVA para acrescentar o IVA ao subtotal, ou clique no botão Menos IVA para retirar o IVA do total. O botão Limpar apaga os montantes.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>A taxa pode ser alterada e guardada a qualquer momento. A posição da janela também pode ser guardada quando quiser. O som é opcional e pode ser ligado ou desligado.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>De momento, pode escolher entre libras, dólares, euros, francos, ienes ou bolívares. Diga-me se quiser que o seu país seja incluído.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>A entrada tem no máximo 10 caracteres, incluindo o separador decimal.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Novidade desta versão, a pedido dos utilizadores: com a versão %1 pode agora descobrir a taxa de IVA quando sabe o preço total da compra com o imposto incluído: basta introduzir o montante total pago e o IVA pago, e o programa indica-lhe a taxa de IVA.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>INSTRUÇÕES DE UTILIZAÇÃO DO CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Voltar ao programa</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Cada cálculo fica guardado no histórico. Ctrl+H abre a janela Histórico, uma fita com os cálculos de um período e os seus totais por taxa; selecione linhas para somar só essas, e Enter devolve um cálculo à calculadora. Nova fita começa um novo lote. A fita pode ser copiada, exportada para CSV, impressa ou guardada em PDF. Manter o histórico, no menu Opções, deixa de o guardar.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Guardar a taxa atual, no menu Opções, guarda a taxa mostrada: guardam-se até nove taxas, e Ctrl+1 a Ctrl+9 escolhem-nas. Dar nome à taxa atual dá a uma taxa guardada um nome, como Normal ou Reduzida, que o menu e os totais da fita mostram. Remover a taxa atual retira-a da lista.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V cola um montante ou uma taxa no seu campo, lido como o leria: pode trazer um símbolo de moeda, separadores de milhares ou um sinal %. Um texto que não é um número é recusado com uma mensagem, e o campo fica como estava. Ctrl+C copia um resultado.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exportar para CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>&amp;Limpar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Descobrir a taxa: %2 com %3 de IVA pago, taxa %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Exportar o histórico</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Ficheiros CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Não foi possível escrever o histórico em %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Limpar todo o histórico?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Retirar IVA: %2 a %3 %, IVA %4, líquido %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Acrescentar IVA: %2 a %3 %, IVA %4, total %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mês</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Este trimestre</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este ano</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Desde a última fita nova</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>De uma data a outra</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Período:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Até</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totais</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Cálculos</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Líquido</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>IVA sobre o líquido total</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Com &amp;totais</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Guardar em P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nova fita</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Totais dos cálculos escolhidos</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Totais do período</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>O IVA soma o IVA dos cálculos tal como foi mostrado; o IVA sobre o líquido total é o líquido total de cada taxa tributado uma vez, arredondado uma vez.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, os cálculos escolhidos</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Fita do Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Imprimir a fita</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Guardar a fita como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Ficheiros PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Não foi possível escrever a fita em %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totais dos cálculos escolhidos, sem as suas linhas de descobrir a taxa (%1): uma taxa descoberta não acrescenta dinheiro.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totais do período, sem as suas linhas de descobrir a taxa (%1): uma taxa descoberta não acrescenta dinheiro.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Todas as taxas</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Que tipo de ficheiro CSV?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Para a folha de cálculo deste computador</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Simples, para scripts</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Nome da taxa</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>IVA pago</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Não foi possível ler o ficheiro do histórico. Foi movido para %1 e o histórico começa vazio.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Não foi possível ler todo o ficheiro do histórico. Foi movido tal como estava para %1 e o histórico mantém as linhas que foi possível ler. Linhas que não foi possível ler: %2.</translation>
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
        <translation>Sete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Oito</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nove</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Um</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dois</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Três</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatro</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Corrigir</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Apagar o último algarismo</translation>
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
        <translation>*** Introduza os montantes! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Não tem permissão para o ler.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Não é um ficheiro.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Não é um ficheiro do histórico e não foi possível movê-lo.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>O ficheiro é só de leitura.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Não é possível escrever na sua pasta.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>O disco está cheio.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Não foi possível escrever o ficheiro.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Os cálculos não estão a ser guardados no ficheiro do histórico %1. %2 O Corvelle continua a calcular e tenta de novo no próximo cálculo.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Não foi possível ler o ficheiro do histórico %1. %2 Foi deixado como estava, e nenhum cálculo é guardado até o Corvelle ser iniciado de novo.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Dar nome à taxa</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Um nome para a taxa de %1 % (por exemplo Normal ou Reduzida); vazio para nenhum:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Mi&amp;nimizar</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Sobre</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Modo</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>Calculadora de IVA &amp;normal</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Descobrir a taxa de IVA</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Não foi possível guardar alguns cálculos no histórico.<byte value="xd"/>
Sair sem os guardar?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Não foi possível guardar a posição da janela nem as definições de som e moeda.<byte value="xd"/>
Sair sem as guardar?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Não há nenhum número para colar.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Não é um número: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Não é possível introduzir números negativos: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Demasiado longo para este campo: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Não foi possível ler o ficheiro de definições. Foi movido para %1 e o Corvelle inicia com as definições predefinidas.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>A área de transferência não respondeu.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Preço a partir do custo</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>O custo tem de ser maior do que zero.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>A margem tem de ser inferior a 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>O preço de venda sem IVA tem de ser maior do que zero.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Indique dois de custo, margem e preço sem IVA, ou o custo e o preço com IVA.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Prejuízo</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Lucro</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Markup %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Margem %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Calcular o &amp;preço</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Calcula o preço</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Indique o custo do artigo</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Indique o preço sem IVA</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Preço de venda sem IVA</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Indique o preço com IVA</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Preço com IVA</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Margem % &amp;do preço</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Lucro em % do preço</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Margem: o lucro em percentagem do preço de venda sem IVA. Clique para markup.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Ma&amp;rkup % sobre o custo</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Lucro em % do custo</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Markup: o lucro em percentagem do custo. Clique para margem.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Líquido</translation>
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
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Taxa de IVA</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Introduza a taxa e prima Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Alterar a taxa de IVA</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Taxa de IVA</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Modo: descobrir a taxa de IVA</translation>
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
        <translation>normal</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>super-reduzida</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>intermédia</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>reduzida</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 normal</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 super-reduzida</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 intermédia</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 reduzida</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>A taxa normal de %1 é de %2 % desde %3; a sua taxa guardada é de %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>A taxa super-reduzida de %1 é de %2 % desde %3; a sua taxa guardada é de %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>A taxa intermédia de %1 é de %2 % desde %3; a sua taxa guardada é de %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>A taxa reduzida de %1 é de %2 % desde %3; a sua taxa guardada é de %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>falta o catálogo de taxas</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>o catálogo de taxas está danificado na linha %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>país desconhecido &apos;%1&apos;; o catálogo tem %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>o catálogo não tem taxas de %1 em %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>não é uma data: &apos;%1&apos; (AAAA-MM-DD)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates aceita no máximo um país</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>o catálogo não tem taxas antes de %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 não tem taxa do tipo &apos;%2&apos; em %3; os seus tipos nessa data: %4</translation>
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
       corvelle-calc [OPÇÕES] rates [PAÍS]

rates   as taxas de IVA de PAÍS (DE) ou de todos os países no dia, uma por linha:
        país, tipo, taxa e o dia em que entrou em vigor, separados por tabulações
Uma taxa também pode ser escrita DE:standard ou DE:reduced@2020-08-15.
  --date DIA      o dia das taxas, AAAA-MM-DD (predefinição: hoje)
  --cash PASSO    acrescenta o total em numerário arredondado ao PASSO (0.05, 0.10, 0.50 ou 1),
                  metade para longe do zero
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
        <translation>IVA pago</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Subtotal/Total</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Taxa de IVA</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Taxa de IVA</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Copiar o número</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Procurar atualizações no futuro</translation>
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
        <translation>Acrescentar IVA</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Retirar IVA</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nova fita</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Descobrir a taxa</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nova fita</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montante</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taxa</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Líquido</translation>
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
        <translation>Fita %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Fita %1 a %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Não tem permissão para escrever na pasta %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>O disco já não tem espaço para o ficheiro.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>O sistema indica este motivo: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Não há nenhuma impressora configurada. Guardar a fita em PDF?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>O servidor de impressão não responde. Guardar a fita em PDF?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Não foi possível enviar a fita para a impressora %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>A fita foi enviada para a impressora %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>A fita foi impressa em %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>A impressora %1 não aceita trabalhos: a fita não foi impressa.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>A impressora %1 está parada: a fita aguarda na sua fila.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>A impressora %1 cancelou a fita: não foi impressa.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>A fita ainda não foi impressa em %1 passado um minuto.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Fita</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Período: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Impresso em %1</translation>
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
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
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
        <translation>A página é demasiado longa para ser mostrada aqui na íntegra.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>A procurar atualizações</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Tem a versão mais recente, não há nenhuma atualização disponível de momento!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Está a utilizar a versão %1, mas a versão %2 já pode ser <byte value="xd"/>
transferida do site do autor.<byte value="xd"/>
Pretende atualizar a aplicação agora?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>A atualização será transferida para %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>A atualização foi transferida.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Não é possível transferir os dados da Internet!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>A versão %1 está disponível. Esta cópia do Corvelle é atualizada pelo gestor de software do seu sistema.<byte value="xd"/>
As novidades estão descritas em %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>A versão %1 está disponível, mas esta compilação do Corvelle não pode instalar atualizações.<byte value="xd"/>
Pode obter a nova versão no site do autor: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Não foi possível confirmar que a atualização transferida é do autor, por isso foi eliminada e não foi iniciada.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Mais IVA</translation>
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
        <translation>Corvelle, uma calculadora de IVA: acrescenta o imposto a um montante, retira-o de um montante ou descobre a taxa aplicada.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Inicia sem mostrar nenhuma janela: o ícone aguarda na área de notificação (ou a janela na barra de tarefas, se o ambiente de trabalho não tiver área de notificação). Com o Corvelle já em execução, um novo arranque traz a janela para a frente, a não ser que tenha recebido esta opção: nesse caso, não faz nada.</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Abre a janela Histórico, a fita dos cálculos, ao lado da janela principal. Se o Corvelle já estiver em execução, um novo arranque com esta opção abre-a lá.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Utilização: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operação de vírgula flutuante inválida</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisão por zero em vírgula flutuante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Transbordo de vírgula flutuante</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Tipo de dados inválido para «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Não foi possível criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Não foi possível definir os dados de «%1»</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>A guardar…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>não é possível abrir o ecrã</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>O Corvelle já está em execução mas não responde, por isso não pode ser iniciado de novo.<byte value="xd"/>
Aguarde um momento e inicie-o de novo. Se continuar sem responder, termine o Corvelle em execução (no gestor de tarefas ou com o comando kill) e inicie-o de novo.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
