<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>À propos de l&apos;auteur et du programme</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>%1 est un logiciel gratuit
Une calculatrice de TVA</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Écrit en C++ avec la bibliothèque Qt. Vos remarques et suggestions sont les bienvenues à l&apos;adresse ci-dessous.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Mon site web&#xa0;:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Signez mon livre d&apos;or </translation>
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
        <translation>Fait en Angleterre</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;TVA</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Ajouter la TVA</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>T&amp;VA</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Retirer la TVA</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Effacer les montants</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Calculer le taux de TVA</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Calculer le taux de TVA</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>usage : corvelle-calc [--symbol TEXTE] [--decimal C] [--thousands C] (add MONTANT TAUX | remove MONTANT TAUX | rate BRUT TAXE | price [COÛT] [--margin POURCENT|--markup POURCENT] [--net PRIX] TAUX | earned BRUT COÛT TAUX | - | --rate TAUX [--column N] add|remove|price)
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
        <translation>usage : corvelle-calc [OPTIONS] add MONTANT TAUX
        corvelle-calc [OPTIONS] remove MONTANT TAUX
        corvelle-calc [OPTIONS] rate BRUT TAXE
        corvelle-calc [OPTIONS] price COÛT --margin|--markup POURCENT TAUX
        corvelle-calc [OPTIONS] price COÛT --net PRIX TAUX
        corvelle-calc [OPTIONS] price --net PRIX --margin|--markup POURCENT TAUX
        corvelle-calc [OPTIONS] earned BRUT COÛT TAUX
        corvelle-calc [OPTIONS] -
        corvelle-calc [OPTIONS] --rate TAUX [--column N] add|remove
        corvelle-calc [OPTIONS] --rate TAUX [--column N] --margin|--markup POURCENT price

add     ajoute la taxe au TAUX indiqué (en pour cent) au MONTANT hors taxe ;
        affiche la taxe, puis le total
remove  retire la taxe au TAUX indiqué (en pour cent) du MONTANT TTC ;
        affiche la taxe, puis le montant hors taxe
rate    le taux appliqué au montant BRUT lorsque la taxe payée était TAXE
price   le prix de vente HT à partir du COÛT et de la marge (bénéfice en pour
        cent du prix de vente) ou de la majoration (bénéfice en pour cent du
        coût), ou le troisième à partir de deux d&apos;entre eux ; puis la TVA à TAUX
        pour cent sur ce prix
earned  la marge et la majoration obtenues quand BRUT, TVA à TAUX pour cent
        comprise, est le prix de vente de ce qui a coûté COÛT
        price et earned écrivent sept lignes : le coût, le prix de vente HT, la
        taxe, le prix TTC, le bénéfice, la marge et la majoration
-       lit des calculs sur l&apos;entrée standard, un par ligne, avec les mêmes
        mots (&quot;add 100 17.5&quot;), et écrit une ligne pour chacun : les lignes
        de résultat, séparées par une tabulation
--rate  lit une colonne CSV de montants sur l&apos;entrée standard et ajoute la
        taxe à chacun (add) ou la retire (remove) ; écrit chaque
        enregistrement suivi de la taxe et du total (ou du montant hors taxe)
        en deux champs supplémentaires; avec price, la colonne contient des
        coûts, et les six lignes qui suivent le coût sont ajoutées

Un nombre occupe tout l&apos;argument : des chiffres avec au plus un séparateur
décimal, un signe et un exposant facultatifs ; le séparateur est &quot;.&quot; sauf si
--decimal en indique un autre. Tout le reste est refusé. Une ligne erronée
d&apos;une liste est remplacée par une ligne d&apos;erreur ; les autres sont toutes
écrites, et le code de sortie vaut 1. Les résultats sont écrits tels que la
fenêtre de Corvelle les affiche.

  --symbol TEXTE symbole monétaire placé devant les montants (par défaut :
                 aucun)
  --decimal C    séparateur décimal des nombres lus et écrits (par défaut : &quot;.&quot;,
                 quels que soient les paramètres régionaux)
  --thousands C  séparateur des milliers des résultats ; &apos;&apos; pour aucun (par
                 défaut : &quot;,&quot;, aucun avec --decimal , et dans une colonne CSV)
  --margin POURCENT
                 la marge d&apos;un prix, en pour cent du prix de vente HT
  --markup POURCENT
                 la majoration d&apos;un prix, en pour cent du coût
  --net PRIX     le prix de vente HT d&apos;un prix
  --rate TAUX    le taux de taxe d&apos;une colonne CSV lue sur l&apos;entrée standard
  --column N     la colonne CSV qui contient les montants (par défaut : 1)
  -h, --help     affiche ce texte
  -v, --version  affiche la version

Code de sortie : 0 si tous les calculs ont abouti, 1 si un calcul a échoué,
2 pour une ligne de commande ou un nombre incorrect.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>pas un nombre : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Veuillez saisir des montants&#xa0;! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>ligne de plus de %1 octets</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>ligne %1 : </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>pas un calcul : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>guillemet non fermé</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>pas de colonne %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc : les séparateurs décimal et des milliers sont tous deux &apos;%1&apos; ; donnez-en un autre à --thousands, ou &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>l&apos;option &apos;%1&apos; demande une valeur</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>le séparateur décimal doit être un seul caractère imprimable qui n&apos;est ni un chiffre, ni un signe, ni une lettre, ni une marque combinante, ni un blanc&#xa0;: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>le séparateur de milliers doit être un seul caractère imprimable qui n&apos;est ni un chiffre, ni un signe, ni une lettre, ni une marque combinante, ou &apos;&apos; pour aucun&#xa0;: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>la colonne doit être un nombre entier de 1 à %1&#xa0;: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>--column va avec --rate, pour une liste CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>aucun calcul donné</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>opération inconnue &apos;%1&apos;&#xa0;: add, remove, rate, price ou earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>%1 demande deux nombres</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- lit les calculs sur l&apos;entrée standard et ne prend pas d&apos;autres mots</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>--rate prend un mot après les options&#xa0;: add, remove ou price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>enregistrement de plus de %1 octets</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>price prend deux éléments parmi le coût, --margin ou --markup, et --net, puis le taux</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>earned prend trois nombres&#xa0;: le prix TTC, le coût et le taux</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>--margin, --markup et --net vont avec price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Le coût doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>La marge doit être inférieure à 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Le prix de vente HT doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>le pas d&apos;arrondi des espèces doit être 0.05, 0.10, 0.50 ou 1 : &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>&amp;Arrondi des espèces</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Désactivé</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, comme en %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Taux d&apos;un pays</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Les taux du pays à la date, par type.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Remplacer les taux enregistrés</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Enregistre ces taux avec leurs noms à la place des taux enregistrés.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Ajouter aux taux enregistrés</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Enregistre ces taux avec leurs noms à côté des taux enregistrés.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Pays :</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Le catalogue des taux ne peut pas être lu : aucun taux de pays ne peut être affiché. Le reste de Corvelle fonctionne comme avant.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Taux de %1 (%2), à jour au %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Le catalogue n&apos;a pas de taux pour %1 à cette date.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Taux enregistrés : %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Taux enregistrés : %1. Non enregistrés : %2, car %3 taux au plus sont conservés.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Livre</translation>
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
        <translation>Bs - Bolivar</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Son activé</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Conserver l&apos;&amp;historique</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Taux de TVA</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Enregistrer le taux actuel</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>Supp&amp;rimer le taux actuel</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Nommer le taux actuel...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Taux d&apos;&amp;un pays...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Mettre &amp;à jour les taux enregistrés d&apos;après le catalogue</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Saisissez le montant ici</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Saisissez la TVA payée ici</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Montant payé TTC</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>J&apos;écris ces applications pendant mon temps libre, par passion. Autodidacte, j&apos;apprends sans cesse grâce à Internet, aux livres et aux magazines.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Saisissez le montant avec la souris sur les touches numériques ou au clavier. Cliquez sur le bouton Plus TVA pour ajouter la TVA au total HT, ou cliquez sur le bouton Moins TVA pour retirer la TVA du total TTC. Le bouton Effacer remet les montants à zéro.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Le taux peut être modifié et enregistré à tout moment. La position de la fenêtre peut aussi être enregistrée à tout moment. Le son, facultatif, peut être activé ou coupé.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Pour le moment, vous pouvez choisir entre livres, dollars, euros, francs, yens et bolivars. Écrivez-moi si vous souhaitez que votre pays soit ajouté.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>La saisie est limitée à 10 caractères, séparateur décimal compris.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Nouveauté de cette version, à la demande des utilisateurs&#xa0;: avec la version %1, vous pouvez retrouver le taux de TVA quand vous connaissez le prix total payé, taxe comprise&#xa0;: saisissez simplement le montant total payé et la TVA payée, et Corvelle vous indique le taux de TVA.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>MODE D&apos;EMPLOI DE CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Chaque calcul est conservé dans l&apos;historique. Ctrl+H ouvre la fenêtre Historique, une bande des calculs d&apos;une période avec leurs totaux par taux ; sélectionnez des lignes pour ne totaliser qu&apos;elles, et Entrée remet un calcul dans la calculatrice. Nouvelle bande commence un nouveau lot. La bande peut être copiée, exportée en CSV, imprimée ou enregistrée en PDF. Conserver l&apos;historique, dans le menu Options, arrête la conservation.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Enregistrer le taux actuel, dans le menu Options, garde le taux affiché : jusqu&apos;à neuf taux sont gardés, et Ctrl+1 à Ctrl+9 les choisissent. Nommer le taux actuel donne à un taux enregistré un nom, comme Normal ou Réduit, que montrent le menu et les totaux de la bande. Supprimer le taux actuel le retire de la liste.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Ctrl+V colle un montant ou un taux dans son champ, lu comme vous le liriez : un symbole monétaire, les séparateurs de milliers ou un signe % peuvent l&apos;accompagner. Un texte qui n&apos;est pas un nombre est refusé avec un message, et le champ reste tel qu&apos;il était. Ctrl+C copie un résultat.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>E&amp;ffacer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Trouver le taux&#xa0;: %2 avec %3 de TVA payée, taux %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Exporter l&apos;historique</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>L&apos;historique n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Effacer tout l&apos;historique&#xa0;?</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Retirer la TVA&#xa0;: %2 à %3 %, TVA %4, net %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Ajouter la TVA&#xa0;: %2 à %3 %, TVA %4, total %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ce trimestre</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Depuis la dernière nouvelle bande</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>D&apos;une date à une autre</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Calculs</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>TVA sur le total HT</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>TTC</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Avec &amp;totaux</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Créer un P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Nouvelle bande</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Totaux des calculs choisis</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Totaux de la période</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>La TVA additionne la TVA des calculs telle qu&apos;elle était affichée&#xa0;; la TVA sur le total HT est le total HT de chaque taux taxé une fois, arrondi une fois.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, les calculs choisis</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Bande Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Imprimer la bande</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Enregistrer la bande en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>La bande n&apos;a pas pu être écrite dans %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totaux des calculs choisis, sans leurs lignes « Trouver le taux » (%1) : un taux trouvé n&apos;ajoute aucun montant.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Totaux de la période, sans ses lignes « Trouver le taux » (%1) : un taux trouvé n&apos;ajoute aucun montant.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Tous les taux</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Quel genre de fichier CSV ?</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Pour le tableur de cet ordinateur</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Simple, pour des scripts</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Nom du taux</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>TVA payée</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Le fichier d&apos;historique n&apos;a pas pu être lu. Il a été déplacé vers %1 et l&apos;historique repart à vide.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Le fichier d&apos;historique n&apos;a pas pu être lu en entier. Il a été déplacé tel quel vers %1 et l&apos;historique garde les lignes qui ont pu être lues. Lignes illisibles : %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Zéro</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Corriger</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Effacer le dernier chiffre</translation>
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
        <translation>*** Veuillez saisir des montants&#xa0;! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Vous n&apos;avez pas l&apos;autorisation de le lire.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Ce n&apos;est pas un fichier.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Ce n&apos;est pas un fichier d&apos;historique, et il n&apos;a pas pu être déplacé.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Son dossier n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Les calculs ne sont pas enregistrés dans le fichier d&apos;historique %1. %2 Corvelle continue de calculer et réessaie au prochain calcul.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Le fichier d&apos;historique %1 n&apos;a pas pu être lu. %2 Il a été laissé tel quel, et aucun calcul n&apos;est conservé jusqu&apos;au prochain démarrage de Corvelle.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Nommer le taux</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Un nom pour le taux de %1 % (par exemple Normal ou Réduit)&#xa0;; vide pour aucun&#xa0;:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>Calculatrice de TVA &amp;standard</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Trouver le taux de TVA</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Certains calculs n&apos;ont pas pu être enregistrés dans l&apos;historique.<byte value="xd"/>
Quitter sans les enregistrer ?</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>La position de la fenêtre et les paramètres de son et de devise n&apos;ont pas pu être enregistrés.<byte value="xd"/>
Quitter sans les enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Il n&apos;y a aucun nombre à coller.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Pas un nombre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Les nombres négatifs ne peuvent pas être saisis&#xa0;: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Trop long pour ce champ&#xa0;: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Le fichier de paramètres n&apos;a pas pu être lu. Il a été déplacé vers %1 et Corvelle démarre avec ses paramètres par défaut.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Le presse-papiers n&apos;a pas répondu.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Prix depuis le coût</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Le coût doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>La marge doit être inférieure à 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Le prix de vente HT doit être supérieur à zéro.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Saisissez deux valeurs parmi coût, marge et prix HT, ou le coût et le prix TTC.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Perte</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Marge s/coût %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Marge %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>Calculer le &amp;prix</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Calcule le prix</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Saisissez le coût de l&apos;article</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Saisissez le prix de vente HT</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Prix de vente HT</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Saisissez le prix TTC</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Prix en rayon TTC</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>Marge % &amp;du prix</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Bénéfice en % du prix</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Marge : le bénéfice en pourcentage du prix de vente HT. Cliquez pour la marge sur coût.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Marge % &amp;sur le coût</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Bénéfice en % du coût</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Marge sur coût : le bénéfice en pourcentage du coût. Cliquez pour la marge.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>TTC</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Taux de TVA</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Saisissez le taux, puis Entrée</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Modifier le taux de TVA</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Taux de TVA</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Mode&#xa0;: trouver le taux de TVA</translation>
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
        <translation>super réduit</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>parking</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>réduit</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 normal</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 super réduit</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 parking</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 réduit</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Le taux normal de TVA (%1) est de %2 % depuis le %3 ; votre taux enregistré est de %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Le taux super réduit de TVA (%1) est de %2 % depuis le %3 ; votre taux enregistré est de %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Le taux parking de TVA (%1) est de %2 % depuis le %3 ; votre taux enregistré est de %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Le taux réduit de TVA (%1) est de %2 % depuis le %3 ; votre taux enregistré est de %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>le catalogue des taux est absent</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>le catalogue des taux est endommagé à la ligne %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>pays inconnu &apos;%1&apos; ; le catalogue a %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>le catalogue n&apos;a pas de taux pour %1 le %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>pas une date : &apos;%1&apos; (AAAA-MM-JJ)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>rates prend un pays au plus</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>le catalogue n&apos;a pas de taux avant le %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>%1 n&apos;a pas de taux du type &apos;%2&apos; le %3 ; ses types à cette date : %4</translation>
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
       corvelle-calc [OPTIONS] rates [PAYS]

rates   les taux de TVA de PAYS (DE) ou de tous les pays au jour, un par ligne :
        pays, type, taux et jour d&apos;entrée en vigueur, séparés par des tabulations
Un taux peut aussi s&apos;écrire DE:standard ou DE:reduced@2020-08-15.
  --date JOUR     le jour des taux, AAAA-MM-JJ (par défaut : aujourd&apos;hui)
  --cash PAS      ajoute le total en espèces arrondi au PAS (0.05, 0.10, 0.50 ou 1),
                  une moitié vers l&apos;extérieur de zéro
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>TVA payée</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Total HT/TTC</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Taux de TVA</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Taux de TVA</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Copier le nombre</translation>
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
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Rechercher les mises à jour à l&apos;avenir</translation>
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
        <translation>Ajouter la TVA</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Retirer la TVA</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Nouvelle bande</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Trouver le taux</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Nouvelle bande</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>HT</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>TTC</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Bande %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Bande %1 au %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Vous n&apos;avez pas le droit d&apos;écrire dans le dossier %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Le disque n&apos;a plus de place pour le fichier.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Le système donne cette raison : %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Aucune imprimante n&apos;est configurée. Enregistrer plutôt la bande en PDF ?</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Le serveur d&apos;impression ne répond pas. Enregistrer plutôt la bande en PDF ?</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>La bande n&apos;a pas pu être envoyée à l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>La bande est partie vers l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>La bande a été imprimée sur %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>L&apos;imprimante %1 n&apos;accepte aucune tâche : la bande n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>L&apos;imprimante %1 est arrêtée : la bande attend dans sa file.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>L&apos;imprimante %1 a annulé la bande : elle n&apos;a pas été imprimée.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>La bande n&apos;est toujours pas imprimée sur %1 après une minute.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Période : %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Imprimé le %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>La page est trop longue pour être affichée ici en entier.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Recherche d&apos;une mise à jour</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Vous avez la dernière version, aucune mise à jour n&apos;est disponible pour le moment&#xa0;!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Vous utilisez la version %1, mais la version %2 peut être <byte value="xd"/>
téléchargée sur le site de l&apos;auteur.<byte value="xd"/>
Voulez-vous mettre à jour votre application maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>La mise à jour sera téléchargée dans %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>La mise à jour a été téléchargée.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Impossible de télécharger les données depuis Internet&#xa0;!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>La version %1 est disponible. Cette copie de Corvelle est mise à jour par le gestionnaire de logiciels de votre système.<byte value="xd"/>
Les nouveautés sont décrites sur %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>La version %1 est disponible, mais cette version de Corvelle ne peut pas installer de mises à jour.<byte value="xd"/>
Vous pouvez obtenir la nouvelle version sur le site de l&apos;auteur&#xa0;: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>La mise à jour téléchargée n&apos;a pas pu être authentifiée comme provenant de l&apos;auteur&#xa0;; elle a donc été supprimée sans être lancée.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>TVA ajoutée</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>TVA déduite</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Total HT</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Total TTC</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, une calculatrice de TVA&#xa0;: ajoute la taxe à un montant, la retire d&apos;un montant ou retrouve le taux appliqué.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Démarre sans afficher de fenêtre&#xa0;: l&apos;icône attend dans la zone de notification (ou la fenêtre dans la barre des tâches, si le bureau n&apos;a pas de zone de notification). Si Corvelle est déjà lancé, un nouveau lancement ramène sa fenêtre au premier plan, sauf avec cette option&#xa0;: il ne fait alors rien.</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Ouvre la fenêtre Historique, la bande des calculs, à côté de la fenêtre principale. Si Corvelle est déjà lancé, un nouveau démarrage avec cette option l’y ouvre.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu : &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Usage : corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Opération en virgule flottante non valide</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division par zéro en virgule flottante</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Dépassement de capacité en virgule flottante</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Type de données non valide pour «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Impossible de définir les données de «&#xa0;%1&#xa0;»</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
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
        <translation>impossible d&apos;ouvrir l&apos;affichage</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Corvelle est déjà en cours d&apos;exécution mais ne répond pas ; il ne peut donc pas être redémarré.<byte value="xd"/>
Patientez un moment et relancez-le. S&apos;il ne répond toujours pas, arrêtez le Corvelle en cours (dans le gestionnaire des tâches ou avec la commande kill) et relancez-le.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
