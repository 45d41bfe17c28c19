<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About the Author &amp; Program</source>
        <translation>Σχετικά με τον δημιουργό και το πρόγραμμα</translation>
    </message>
    <message>
        <source>%1 is Freeware
A Sales Tax (VAT) Calculator</source>
        <translation>Το %1 είναι δωρεάν λογισμικό
Υπολογιστής ΦΠΑ</translation>
    </message>
    <message>
        <source>Written in C++ with the Qt toolkit. Comments and suggestions are welcome at the address below.</source>
        <translation>Γραμμένο σε C++ με το Qt. Σχόλια και προτάσεις είναι ευπρόσδεκτα στη διεύθυνση παρακάτω.</translation>
    </message>
    <message>
        <source>Visit my Web Site at :-</source>
        <translation>Ο ιστότοπός μου:</translation>
    </message>
    <message>
        <source> Please sign my Guestbook </source>
        <translation> Υπογράψτε στο βιβλίο επισκεπτών μου </translation>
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
        <translation>Κατασκευή στην Αγγλία</translation>
    </message>
</context>
<context>
    <name>CalcButtons</name>
    <message>
        <source>&amp;Tax</source>
        <translation>&amp;ΦΠΑ</translation>
    </message>
    <message>
        <source>Add the Tax on</source>
        <translation>Προσθήκη του ΦΠΑ</translation>
    </message>
    <message>
        <source>T&amp;ax</source>
        <translation>ΦΠ&amp;Α</translation>
    </message>
    <message>
        <source>Take the Tax off</source>
        <translation>Αφαίρεση του ΦΠΑ</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Σβήσιμο</translation>
    </message>
    <message>
        <source>Clear Amounts</source>
        <translation>Καθαρισμός ποσών</translation>
    </message>
    <message>
        <source>&amp;Calculate the Vat Rate</source>
        <translation>&amp;Εύρεση συντελεστή ΦΠΑ</translation>
    </message>
    <message>
        <source>Calculate the Vat Rate</source>
        <translation>Υπολογισμός συντελεστή ΦΠΑ</translation>
    </message>
</context>
<context>
    <name>CalcCommand</name>
    <message>
        <source>usage: corvelle-calc [--symbol TEXT] [--decimal C] [--thousands C] (add AMOUNT RATE | remove AMOUNT RATE | rate GROSS PAID | price [COST] [--margin PCT|--markup PCT] [--net PRICE] RATE | earned GROSS COST RATE | - | --rate RATE [--column N] add|remove|price)
</source>
        <translation>χρήση: corvelle-calc [--symbol ΚΕΙΜΕΝΟ] [--decimal Χ] [--thousands Χ] (add ΠΟΣΟ ΣΥΝΤΕΛΕΣΤΗΣ | remove ΠΟΣΟ ΣΥΝΤΕΛΕΣΤΗΣ | rate ΜΙΚΤΟ ΦΟΡΟΣ | price [ΚΟΣΤΟΣ] [--margin ΠΟΣΟΣΤΟ|--markup ΠΟΣΟΣΤΟ] [--net ΤΙΜΗ] ΣΥΝΤΕΛΕΣΤΗΣ | earned ΜΙΚΤΟ ΚΟΣΤΟΣ ΣΥΝΤΕΛΕΣΤΗΣ | - | --rate ΣΥΝΤΕΛΕΣΤΗΣ [--column N] add|remove|price)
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
        <translation>χρήση: corvelle-calc [ΕΠΙΛΟΓΕΣ] add ΠΟΣΟ ΣΥΝΤΕΛΕΣΤΗΣ
       corvelle-calc [ΕΠΙΛΟΓΕΣ] remove ΠΟΣΟ ΣΥΝΤΕΛΕΣΤΗΣ
       corvelle-calc [ΕΠΙΛΟΓΕΣ] rate ΜΙΚΤΟ ΦΟΡΟΣ
       corvelle-calc [ΕΠΙΛΟΓΕΣ] price ΚΟΣΤΟΣ --margin|--markup ΠΟΣΟΣΤΟ ΣΥΝΤΕΛΕΣΤΗΣ
       corvelle-calc [ΕΠΙΛΟΓΕΣ] price ΚΟΣΤΟΣ --net ΤΙΜΗ ΣΥΝΤΕΛΕΣΤΗΣ
       corvelle-calc [ΕΠΙΛΟΓΕΣ] price --net ΤΙΜΗ --margin|--markup ΠΟΣΟΣΤΟ ΣΥΝΤΕΛΕΣΤΗΣ
       corvelle-calc [ΕΠΙΛΟΓΕΣ] earned ΜΙΚΤΟ ΚΟΣΤΟΣ ΣΥΝΤΕΛΕΣΤΗΣ
       corvelle-calc [ΕΠΙΛΟΓΕΣ] -
       corvelle-calc [ΕΠΙΛΟΓΕΣ] --rate ΣΥΝΤΕΛΕΣΤΗΣ [--column N] add|remove
       corvelle-calc [ΕΠΙΛΟΓΕΣ] --rate ΣΥΝΤΕΛΕΣΤΗΣ [--column N] --margin|--markup ΠΟΣΟΣΤΟ price

add     προσθέτει στο καθαρό ΠΟΣΟ φόρο ΣΥΝΤΕΛΕΣΤΗ τοις εκατό· τυπώνει τον φόρο, μετά το σύνολο
remove  αφαιρεί από το μικτό ΠΟΣΟ τον φόρο ΣΥΝΤΕΛΕΣΤΗ τοις εκατό· τυπώνει
        τον φόρο, μετά το καθαρό ποσό
rate    ο συντελεστής που χρεώθηκε στο ΜΙΚΤΟ όταν ο ΦΟΡΟΣ ήταν ο φόρος που πληρώθηκε
price   η καθαρή τιμή πώλησης από το ΚΟΣΤΟΣ και το περιθώριο κέρδους (κέρδος ως
        ποσοστό της τιμής πώλησης) ή την προσαύξηση (κέρδος ως ποσοστό του
        κόστους), ή το τρίτο από οποιαδήποτε δύο· έπειτα ο φόρος με ΣΥΝΤΕΛΕΣΤΗΣ
        τοις εκατό επ&apos; αυτής
earned  το περιθώριο και η προσαύξηση που επιτυγχάνονται όταν το ΜΙΚΤΟ, με φόρο
        ΣΥΝΤΕΛΕΣΤΗΣ τοις εκατό, είναι η τιμή πώλησης όσων κόστισαν ΚΟΣΤΟΣ
        τα price και earned τυπώνουν επτά γραμμές: το κόστος, την καθαρή τιμή
        πώλησης, τον φόρο, τη μικτή τιμή, το κέρδος, το περιθώριο και την
        προσαύξηση
-       διαβάζει υπολογισμούς από την τυπική είσοδο, έναν ανά γραμμή με τις ίδιες
        λέξεις (&quot;add 100 17.5&quot;), και γράφει μία γραμμή για τον καθένα: τις
        γραμμές, χωρισμένες με στηλοθέτη
--rate  διαβάζει μια στήλη CSV με ποσά από την τυπική είσοδο και προσθέτει
        τον φόρο σε καθένα (add) ή τον αφαιρεί (remove)· γράφει κάθε εγγραφή
        με τον φόρο και το σύνολο (ή το καθαρό ποσό) ως δύο επιπλέον πεδία· με
        το price η στήλη περιέχει κόστη και προστίθενται οι έξι γραμμές μετά το
        κόστος

Αριθμός είναι ολόκληρο το όρισμα: ψηφία με το πολύ ένα δεκαδικό
διαχωριστικό, προαιρετικό πρόσημο και εκθέτη· διαχωριστικό είναι η &quot;.&quot;
εκτός αν το --decimal δώσει άλλο. Οτιδήποτε άλλο απορρίπτεται. Μια λανθασμένη
γραμμή λίστας παίρνει στη θέση της δική της γραμμή σφάλματος· οι άλλες
γράφονται όλες και η κατάσταση εξόδου είναι 1. Τα αποτελέσματα τυπώνονται
όπως τα δείχνει το παράθυρο του Corvelle.

  --symbol ΚΕΙΜΕΝΟ  σύμβολο νομίσματος πριν από τα χρηματικά αποτελέσματα (προεπιλογή: κανένα)
  --decimal Χ       δεκαδικό διαχωριστικό των αριθμών που διαβάζονται και
                    γράφονται (προεπιλογή: &quot;.&quot;, όποιες κι αν είναι οι τοπικές
                    ρυθμίσεις)
  --thousands Χ     διαχωριστικό χιλιάδων των αποτελεσμάτων· &apos;&apos; για κανένα
                    (προεπιλογή: &quot;,&quot;, κανένα με --decimal , και σε στήλη CSV)
  --margin ΠΟΣΟΣΤΟ  το περιθώριο κέρδους μιας τιμής, ως ποσοστό της καθαρής
                    τιμής πώλησης
  --markup ΠΟΣΟΣΤΟ  η προσαύξηση μιας τιμής, ως ποσοστό του κόστους
  --net ΤΙΜΗ        η καθαρή τιμή πώλησης μιας τιμής
  --rate ΣΥΝΤΕΛΕΣΤΗΣ  ο συντελεστής φόρου για μια στήλη CSV από την τυπική είσοδο
  --column N        η στήλη CSV με τα ποσά (προεπιλογή: 1)
  -h, --help        εμφανίζει αυτό το κείμενο
  -v, --version     εμφανίζει την έκδοση

Κατάσταση εξόδου: 0 όταν έγιναν όλοι οι υπολογισμοί, 1 όταν ένας απέτυχε,
2 για λανθασμένη γραμμή εντολών ή αριθμό.
</translation>
    </message>
    <message>
        <source>not a number: &apos;%1&apos;</source>
        <translation>δεν είναι αριθμός: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>*** Please input amounts! ***</source>
        <translation>*** Παρακαλώ εισαγάγετε ποσά! ***</translation>
    </message>
    <message>
        <source>line longer than %1 bytes</source>
        <translation>γραμμή μεγαλύτερη από %1 byte</translation>
    </message>
    <message>
        <source>line %1: </source>
        <translation>γραμμή %1: </translation>
    </message>
    <message>
        <source>not a sum: &apos;%1&apos;</source>
        <translation>δεν είναι υπολογισμός: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unclosed quote</source>
        <translation>εισαγωγικά που δεν κλείνουν</translation>
    </message>
    <message>
        <source>no column %1</source>
        <translation>δεν υπάρχει στήλη %1</translation>
    </message>
    <message>
        <source>corvelle-calc: the decimal and thousands separators are both &apos;%1&apos;; give --thousands another one, or &apos;&apos;
</source>
        <translation>corvelle-calc: το δεκαδικό διαχωριστικό και το διαχωριστικό χιλιάδων είναι και τα δύο &apos;%1&apos;· δώστε άλλο στο --thousands, ή &apos;&apos;
</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>άγνωστη επιλογή &apos;%1&apos;</translation>
    </message>
    <message>
        <source>option &apos;%1&apos; needs a value</source>
        <translation>η επιλογή &apos;%1&apos; χρειάζεται τιμή</translation>
    </message>
    <message>
        <source>the decimal separator must be one printable character that is not a digit, a sign, a letter, a combining mark or a blank: &apos;%1&apos;</source>
        <translation>το δεκαδικό διαχωριστικό πρέπει να είναι ένας εκτυπώσιμος χαρακτήρας που δεν είναι ψηφίο, πρόσημο, γράμμα, συνδυαστικό σημάδι ή κενό: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the thousands separator must be one printable character that is not a digit, a sign, a letter or a combining mark, or &apos;&apos; for none: &apos;%1&apos;</source>
        <translation>το διαχωριστικό χιλιάδων πρέπει να είναι ένας εκτυπώσιμος χαρακτήρας που δεν είναι ψηφίο, πρόσημο, γράμμα ή συνδυαστικό σημάδι, ή &apos;&apos; για κανένα: &apos;%1&apos;</translation>
    </message>
    <message>
        <source>the column must be a whole number from 1 to %1: &apos;%2&apos;</source>
        <translation>η στήλη πρέπει να είναι ακέραιος αριθμός από 1 έως %1: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--column goes with --rate, for a CSV list</source>
        <translation>το --column πάει μαζί με το --rate, για λίστα CSV</translation>
    </message>
    <message>
        <source>no sum given</source>
        <translation>δεν δόθηκε υπολογισμός</translation>
    </message>
    <message>
        <source>unknown operation &apos;%1&apos;: add, remove, rate, price or earned</source>
        <translation>άγνωστος υπολογισμός &apos;%1&apos;: add, remove, rate, price ή earned</translation>
    </message>
    <message>
        <source>%1 takes two numbers</source>
        <translation>το %1 παίρνει δύο αριθμούς</translation>
    </message>
    <message>
        <source>- reads the sums from standard input and takes no more words</source>
        <translation>- διαβάζει τους υπολογισμούς από την τυπική είσοδο και δεν δέχεται άλλες λέξεις</translation>
    </message>
    <message>
        <source>--rate takes one word after the options: add, remove or price</source>
        <translation>το --rate δέχεται μία λέξη μετά τις επιλογές: add, remove ή price</translation>
    </message>
    <message>
        <source>record longer than %1 bytes</source>
        <translation>εγγραφή μεγαλύτερη από %1 byte</translation>
    </message>
    <message>
        <source>price takes two of the cost, --margin or --markup, and --net, then the rate</source>
        <translation>το price δέχεται δύο από το κόστος, το --margin ή το --markup και το --net, έπειτα τον συντελεστή</translation>
    </message>
    <message>
        <source>earned takes three numbers: the gross price, the cost and the rate</source>
        <translation>το earned δέχεται τρεις αριθμούς: τη μικτή τιμή, το κόστος και τον συντελεστή</translation>
    </message>
    <message>
        <source>--margin, --markup and --net go with price</source>
        <translation>τα --margin, --markup και --net πάνε με το price</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Το κόστος πρέπει να είναι μεγαλύτερο από μηδέν.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Το περιθώριο κέρδους πρέπει να είναι κάτω από 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Η καθαρή τιμή πώλησης πρέπει να είναι μεγαλύτερη από μηδέν.</translation>
    </message>
    <message>
        <source>the cash step must be 0.05, 0.10, 0.50 or 1: &apos;%1&apos;</source>
        <translation>το βήμα στρογγυλοποίησης μετρητών πρέπει να είναι 0.05, 0.10, 0.50 ή 1: &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>CashRoundingMenu</name>
    <message>
        <source>Cash R&amp;ounding</source>
        <translation>Στρογγυλοποίηση &amp;μετρητών</translation>
    </message>
    <message>
        <source>&amp;Off</source>
        <translation>&amp;Ανενεργή</translation>
    </message>
    <message>
        <source>%1, as in %2</source>
        <translation>%1, όπως σε: %2</translation>
    </message>
</context>
<context>
    <name>CountryRatesWindow</name>
    <message>
        <source>Rates of a Country</source>
        <translation>Συντελεστές χώρας</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Είδος</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Συντελεστής</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Συντελεστές</translation>
    </message>
    <message>
        <source>The rates of the country on the day, by kind.</source>
        <translation>Οι συντελεστές της χώρας την ημερομηνία, ανά είδος.</translation>
    </message>
    <message>
        <source>&amp;Replace the Saved Rates</source>
        <translation>&amp;Αντικατάσταση αποθηκευμένων</translation>
    </message>
    <message>
        <source>Saves these rates with their names in place of the saved rates.</source>
        <translation>Αποθηκεύει αυτούς τους συντελεστές με τα ονόματά τους στη θέση των αποθηκευμένων.</translation>
    </message>
    <message>
        <source>&amp;Add to the Saved Rates</source>
        <translation>&amp;Προσθήκη στους αποθηκευμένους</translation>
    </message>
    <message>
        <source>Saves these rates with their names beside the saved rates.</source>
        <translation>Αποθηκεύει αυτούς τους συντελεστές με τα ονόματά τους δίπλα στους αποθηκευμένους.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>&amp;Country:</source>
        <translation>&amp;Χώρα:</translation>
    </message>
    <message>
        <source>&amp;Date:</source>
        <translation>&amp;Ημερομηνία:</translation>
    </message>
    <message>
        <source>The rate catalogue cannot be read, so no country&apos;s rates can be shown. The rest of Corvelle works as before.</source>
        <translation>Ο κατάλογος συντελεστών δεν μπορεί να διαβαστεί, οπότε δεν εμφανίζονται συντελεστές χωρών. Το υπόλοιπο Corvelle λειτουργεί όπως πριν.</translation>
    </message>
    <message>
        <source>Rates from %1 (%2), as of %3.</source>
        <translation>Συντελεστές από %1 (%2), με ημερομηνία %3.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>The catalogue has no rates of %1 on this day.</source>
        <translation>Ο κατάλογος δεν έχει συντελεστές για %1 αυτή την ημερομηνία.</translation>
    </message>
    <message>
        <source>Rates saved: %1.</source>
        <translation>Αποθηκευμένοι συντελεστές: %1.</translation>
    </message>
    <message>
        <source>Rates saved: %1. Not saved: %2, as at most %3 rates are kept.</source>
        <translation>Αποθηκευμένοι συντελεστές: %1. Δεν αποθηκεύτηκαν: %2, αφού κρατούνται το πολύ %3 συντελεστές.</translation>
    </message>
</context>
<context>
    <name>DefaultsMenu</name>
    <message>
        <source>£ - Pound</source>
        <translation>£ - Λίρα</translation>
    </message>
    <message>
        <source>$ - Dollar</source>
        <translation>$ - Δολάριο</translation>
    </message>
    <message>
        <source>€ - Euro</source>
        <translation>€ - Ευρώ</translation>
    </message>
    <message>
        <source>Fr - Franc</source>
        <translation>Fr - Φράγκο</translation>
    </message>
    <message>
        <source>¥ - Yen</source>
        <translation>¥ - Γιεν</translation>
    </message>
    <message>
        <source>Bs - Bolivar</source>
        <translation>Bs - Μπολίβαρ</translation>
    </message>
    <message>
        <source>&amp;Sound On</source>
        <translation>&amp;Ήχος ενεργός</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>&amp;Διατήρηση ιστορικού</translation>
    </message>
    <message>
        <source>Tax &amp;Rates</source>
        <translation>&amp;Συντελεστές ΦΠΑ</translation>
    </message>
    <message>
        <source>&amp;Save the Current Rate</source>
        <translation>&amp;Αποθήκευση τρέχοντος συντελεστή</translation>
    </message>
    <message>
        <source>&amp;Remove the Current Rate</source>
        <translation>Αφαί&amp;ρεση τρέχοντος συντελεστή</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>&amp;Name the Current Rate...</source>
        <translation>&amp;Ονομασία τρέχοντος συντελεστή...</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Rates of a &amp;Country...</source>
        <translation>Σ&amp;υντελεστές χώρας...</translation>
    </message>
    <message>
        <source>&amp;Update the Saved Rates from the Catalogue</source>
        <translation>Ενημέρωση αποθηκευμένων συντελεστών από &amp;τον κατάλογο</translation>
    </message>
</context>
<context>
    <name>EntryPanel</name>
    <message>
        <source>Sub Total</source>
        <translation>Καθαρό ποσό</translation>
    </message>
    <message>
        <source>Enter Total Amount Here</source>
        <translation>Εισαγάγετε εδώ το ποσό</translation>
    </message>
    <message>
        <source>Enter Tax Paid Here</source>
        <translation>Εδώ ο ΦΠΑ που πληρώθηκε</translation>
    </message>
    <message>
        <source>Amount paid with Vat</source>
        <translation>Ποσό με ΦΠΑ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>I write these applications in my spare time as a hobby, I am self taught and learning 
all the time from the Internet, books and magazines.</source>
        <translation>Γράφω αυτές τις εφαρμογές στον ελεύθερο χρόνο μου ως χόμπι. Είμαι αυτοδίδακτος και μαθαίνω συνεχώς από το Διαδίκτυο, βιβλία και περιοδικά.</translation>
    </message>
    <message>
        <source>Use the mouse on the number buttons or the keyboard to enter the amount. Click
on the Plus Tax button to add Tax to the Sub Total, or click on the Minus Tax
button to deduct Tax from the Grand Total. The Clear button wipes out the
amounts.</source>
        <translation>Εισαγάγετε το ποσό με το ποντίκι στα αριθμητικά πλήκτρα ή με το πληκτρολόγιο. Πατήστε το κουμπί Συν ΦΠΑ για να προσθέσετε τον ΦΠΑ στο καθαρό ποσό ή το κουμπί Μείον ΦΠΑ για να αφαιρέσετε τον ΦΠΑ από το συνολικό ποσό. Το κουμπί Σβήσιμο σβήνει τα ποσά.</translation>
    </message>
    <message>
        <source>The percentage rate can be changed and stored at any time. The screen position
can also be saved at any point. The optional sound can be turned on and off.</source>
        <translation>Ο συντελεστής μπορεί να αλλάξει και να αποθηκευτεί οποιαδήποτε στιγμή. Και η θέση του παραθύρου μπορεί να αποθηκευτεί όποτε θέλετε. Ο προαιρετικός ήχος ανάβει και σβήνει.</translation>
    </message>
    <message>
        <source>At the moment you can choose between Pounds, Dollars, Euros, Francs, Yen or
Bolivar. Let me know if you want your country included.</source>
        <translation>Προς το παρόν μπορείτε να επιλέξετε ανάμεσα σε λίρες, δολάρια, ευρώ, φράγκα, γιεν ή μπολίβαρ. Γράψτε μου αν θέλετε να προστεθεί η χώρα σας.</translation>
    </message>
    <message>
        <source>The maximum input is 10 digits including the decimal point.</source>
        <translation>Η είσοδος έχει το πολύ 10 χαρακτήρες μαζί με την υποδιαστολή.</translation>
    </message>
    <message>
        <source>New to this version is by request of users, with version %1 you can now find out
how much the Vat Rate is when you know the total purchase prise including the
tax you simply enter the total amount paid and how much tax was paid the it now
gives you the Vat Percentage Rate.</source>
        <translation>Νέο σε αυτή την έκδοση, κατόπιν αιτήματος των χρηστών: από την έκδοση %1 μπορείτε να βρείτε τον συντελεστή ΦΠΑ όταν γνωρίζετε τη συνολική τιμή αγοράς μαζί με τον φόρο. Απλώς εισαγάγετε το συνολικό ποσό που πληρώσατε και τον φόρο που πληρώθηκε, και το πρόγραμμα δείχνει τον συντελεστή ΦΠΑ.</translation>
    </message>
    <message>
        <source>INSTRUCTIONS ON USING CORVELLE</source>
        <translation>ΟΔΗΓΙΕΣ ΧΡΗΣΗΣ ΤΟΥ CORVELLE</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>Return to Program</source>
        <translation>Επιστροφή</translation>
    </message>
    <message>
        <source>Every sum is kept in the history. Ctrl+H opens the History window, a tape of
the sums of a period with their totals per rate; select rows to total only
those, and press Enter to put a sum back into the calculator. New Tape starts a
new batch. The tape can be copied, exported to CSV, printed or saved as PDF.
Keep History in the Defaults menu turns the keeping off.</source>
        <translation>Κάθε υπολογισμός διατηρείται στο ιστορικό. Το Ctrl+H ανοίγει το παράθυρο Ιστορικό, μια ταινία με τους υπολογισμούς μιας περιόδου και τα σύνολά τους ανά συντελεστή· επιλέξτε γραμμές για να αθροίσετε μόνο αυτές και πατήστε Enter για να επιστρέψει ένας υπολογισμός στην αριθμομηχανή. Η Νέα ταινία ξεκινά νέα δέσμη. Η ταινία μπορεί να αντιγραφεί, να εξαχθεί σε CSV, να εκτυπωθεί ή να αποθηκευτεί ως PDF. Η Διατήρηση ιστορικού στο μενού Ρυθμίσεις σταματά τη διατήρηση.</translation>
    </message>
    <message>
        <source>Save the Current Rate in the Defaults menu keeps the rate shown: up to nine
rates are kept, and Ctrl+1 to Ctrl+9 choose them. Name the Current Rate gives
a saved rate a name, such as Standard or Reduced, which the menu and the
tape&apos;s totals show. Remove the Current Rate takes it off the list.</source>
        <translation>Η Αποθήκευση τρέχοντος συντελεστή στο μενού Ρυθμίσεις κρατά τον συντελεστή που φαίνεται: διατηρούνται έως εννέα συντελεστές και τα Ctrl+1 έως Ctrl+9 τους επιλέγουν. Η Ονομασία τρέχοντος συντελεστή δίνει σε έναν αποθηκευμένο συντελεστή όνομα, όπως Κανονικός ή Μειωμένος, που το δείχνουν το μενού και τα σύνολα της ταινίας. Η Αφαίρεση τρέχοντος συντελεστή τον βγάζει από τη λίστα.</translation>
    </message>
    <message>
        <source>Ctrl+V pastes an amount or a rate into its field, read as you would read it: a
currency symbol, the grouping of thousands or a % sign may come with it. A text
that is no number is refused with a message, and the field stays as it was.
Ctrl+C copies a result.</source>
        <translation>Το Ctrl+V επικολλά ένα ποσό ή έναν συντελεστή στο πεδίο του, διαβασμένο όπως θα το διαβάζατε εσείς: μπορεί να έχει σύμβολο νομίσματος, ομαδοποίηση χιλιάδων ή σύμβολο %. Ένα κείμενο που δεν είναι αριθμός απορρίπτεται με μήνυμα και το πεδίο μένει όπως ήταν. Το Ctrl+C αντιγράφει ένα αποτέλεσμα.</translation>
    </message>
</context>
<context>
    <name>HistoryBox</name>
    <message>
        <source>History</source>
        <translation>Ιστορικό</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Export to CSV...</source>
        <translation>&amp;Εξαγωγή CSV...</translation>
    </message>
    <message>
        <source>C&amp;lear...</source>
        <translation>Ε&amp;κκαθάριση...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>%1  Find rate: %2 with %3 tax paid, rate %4 %</source>
        <translation>%1  Εύρεση συντελεστή: %2 με ΦΠΑ %3 που πληρώθηκε, συντελεστής %4 %</translation>
    </message>
    <message>
        <source>Export the History</source>
        <translation>Εξαγωγή του ιστορικού</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Αρχεία CSV (*.csv)</translation>
    </message>
    <message>
        <source>The history could not be written to %1.</source>
        <translation>Το ιστορικό δεν ήταν δυνατό να γραφτεί στο %1.</translation>
    </message>
    <message>
        <source>Clear the whole history?</source>
        <translation>Εκκαθάριση όλου του ιστορικού;</translation>
    </message>
    <message>
        <source>%1  Remove tax: %2 at %3 %, tax %4, net %5</source>
        <translation>%1  Αφαίρεση ΦΠΑ: %2 με %3 %, ΦΠΑ %4, καθαρό %5</translation>
    </message>
    <message>
        <source>%1  Add tax: %2 at %3 %, tax %4, total %5</source>
        <translation>%1  Προσθήκη ΦΠΑ: %2 με %3 %, ΦΠΑ %4, σύνολο %5</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Αυτή την εβδομάδα</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Αυτόν τον μήνα</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Αυτό το τρίμηνο</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Φέτος</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Όλα</translation>
    </message>
    <message>
        <source>Since the last new tape</source>
        <translation>Από την τελευταία νέα ταινία</translation>
    </message>
    <message>
        <source>From a date to a date</source>
        <translation>Από ημερομηνία σε ημερομηνία</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Περίοδος:</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Έως</translation>
    </message>
    <message>
        <source>Calculations</source>
        <translation>Υπολογισμοί</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Σύνολα</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Συντελεστής</translation>
    </message>
    <message>
        <source>Sums</source>
        <translation>Υπολογισμοί</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Καθαρό</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ΦΠΑ</translation>
    </message>
    <message>
        <source>Tax on total net</source>
        <translation>ΦΠΑ επί του συνόλου καθαρού</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Μικτό</translation>
    </message>
    <message>
        <source>With &amp;totals</source>
        <translation>Με &amp;σύνολα</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Εκ&amp;τύπωση...</translation>
    </message>
    <message>
        <source>Save as P&amp;DF...</source>
        <translation>Αποθήκευση P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;New Tape</source>
        <translation>&amp;Νέα ταινία</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Totals of the selected sums</source>
        <translation>Σύνολα των επιλεγμένων υπολογισμών</translation>
    </message>
    <message>
        <source>Totals of the period</source>
        <translation>Σύνολα της περιόδου</translation>
    </message>
    <message>
        <source>Tax adds the taxes of the sums as they were shown; tax on total net is each rate&apos;s total net taxed once, rounded once.</source>
        <translation>Ο ΦΠΑ αθροίζει τον φόρο των υπολογισμών όπως εμφανίστηκε· ο ΦΠΑ επί του συνόλου καθαρού είναι το συνολικό καθαρό κάθε συντελεστή, φορολογημένο μία φορά και στρογγυλεμένο μία φορά.</translation>
    </message>
    <message>
        <source>%1, the selected sums</source>
        <translation>%1, οι επιλεγμένοι υπολογισμοί</translation>
    </message>
    <message>
        <source>Corvelle tape</source>
        <translation>Ταινία Corvelle</translation>
    </message>
    <message>
        <source>Print the Tape</source>
        <translation>Εκτύπωση της ταινίας</translation>
    </message>
    <message>
        <source>Save the Tape as PDF</source>
        <translation>Αποθήκευση της ταινίας ως PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Αρχεία PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The tape could not be written to %1.</source>
        <translation>Η ταινία δεν ήταν δυνατό να γραφτεί στο %1.</translation>
    </message>
    <message>
        <source>Totals of the selected sums, without their find-rate rows (%1): a found rate adds no money.</source>
        <translation>Σύνολα των επιλεγμένων χωρίς εύρεση συντελεστή (%1): δεν προσθέτει χρήματα.</translation>
    </message>
    <message>
        <source>Totals of the period, without its find-rate rows (%1): a found rate adds no money.</source>
        <translation>Σύνολα της περιόδου χωρίς εύρεση συντελεστή (%1): δεν προσθέτει χρήματα.</translation>
    </message>
    <message>
        <source>All rates</source>
        <translation>Όλοι οι συντελεστές</translation>
    </message>
    <message>
        <source>Which kind of CSV file?</source>
        <translation>Τι είδους αρχείο CSV;</translation>
    </message>
    <message>
        <source>For this computer&apos;s spreadsheet</source>
        <translation>Για το υπολογιστικό φύλλο αυτού του υπολογιστή</translation>
    </message>
    <message>
        <source>Plain, for scripts</source>
        <translation>Απλό, για σενάρια</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Ημερομηνία</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>Rate name</source>
        <translation>Όνομα συντελεστή</translation>
    </message>
    <message>
        <source>Tax paid</source>
        <translation>ΦΠΑ που καταβλήθηκε</translation>
    </message>
</context>
<context>
    <name>HistoryNotices</name>
    <message>
        <source>The history file could not be read. It has been moved to %1, and the history starts empty.</source>
        <translation>Το αρχείο ιστορικού δεν ήταν δυνατό να διαβαστεί. Μετακινήθηκε στο %1 και το ιστορικό ξεκινά κενό.</translation>
    </message>
    <message>
        <source>The history file could not be read in full. It has been moved to %1 as it was, and the history keeps the lines that could be read. Lines that could not be read: %2.</source>
        <translation>Το αρχείο ιστορικού δεν ήταν δυνατό να διαβαστεί ολόκληρο. Μετακινήθηκε ως είχε στο %1 και το ιστορικό κρατά τις γραμμές που διαβάστηκαν. Γραμμές που δεν διαβάστηκαν: %2.</translation>
    </message>
</context>
<context>
    <name>Keypad</name>
    <message>
        <source>Five</source>
        <translation>Πέντε</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Επτά</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Οκτώ</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Εννέα</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Ένα</translation>
    </message>
    <message>
        <source>Decimal Point</source>
        <translation>Υποδιαστολή</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Δύο</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Τρία</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Τέσσερα</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Έξι</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>Μηδέν</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διόρθωση</translation>
    </message>
    <message>
        <source>Delete last digit</source>
        <translation>Διαγραφή του τελευταίου ψηφίου</translation>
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
        <translation>*** Παρακαλώ εισαγάγετε ποσά! ***</translation>
    </message>
    <message>
        <source>You do not have permission to read it.</source>
        <translation>Δεν έχετε δικαίωμα να το διαβάσετε.</translation>
    </message>
    <message>
        <source>It is not a file.</source>
        <translation>Δεν είναι αρχείο.</translation>
    </message>
    <message>
        <source>It is not a history file, and it could not be moved aside.</source>
        <translation>Δεν είναι αρχείο ιστορικού και δεν ήταν δυνατό να μετακινηθεί στην άκρη.</translation>
    </message>
    <message>
        <source>The file is read-only.</source>
        <translation>Το αρχείο είναι μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>Its folder cannot be written to.</source>
        <translation>Δεν είναι δυνατή η εγγραφή στον φάκελό του.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Ο δίσκος είναι πλήρης.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου.</translation>
    </message>
    <message>
        <source>Calculations are not being saved to the history file %1. %2 Corvelle goes on calculating and tries again with the next calculation.</source>
        <translation>Οι υπολογισμοί δεν αποθηκεύονται στο αρχείο ιστορικού %1. %2 Το Corvelle συνεχίζει τους υπολογισμούς και ξαναδοκιμάζει με τον επόμενο υπολογισμό.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read. %2 It has been left as it is, and no calculations are kept until Corvelle is started again.</source>
        <translation>Το αρχείο ιστορικού %1 δεν ήταν δυνατό να διαβαστεί. %2 Έμεινε όπως ήταν και δεν κρατούνται υπολογισμοί μέχρι να ξεκινήσει ξανά το Corvelle.</translation>
    </message>
    <message>
        <source>Name the Rate</source>
        <translation>Ονομασία συντελεστή</translation>
    </message>
    <message>
        <source>A name for the rate of %1 % (for example Standard or Reduced); empty for none:</source>
        <translation>Όνομα για τον συντελεστή %1 % (για παράδειγμα Κανονικός ή Μειωμένος)· κενό για κανένα:</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Minimi&amp;ze</source>
        <translation>Σμί&amp;κρυνση</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <translation>&amp;Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Ενημερώσεις</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Βοήθεια</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Σ&amp;χετικά</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Τρόπος</translation>
    </message>
    <message>
        <source>&amp;Standard Vat Calculator Mode</source>
        <translation>&amp;Κανονικός υπολογιστής ΦΠΑ</translation>
    </message>
    <message>
        <source>&amp;Find out the Vat Rate Mode</source>
        <translation>&amp;Εύρεση συντελεστή ΦΠΑ</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Ιστορικό</translation>
    </message>
    <message>
        <source>Some calculations could not be saved to the history.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Ορισμένοι υπολογισμοί δεν ήταν δυνατό να αποθηκευτούν στο ιστορικό.<byte value="xd"/>
Έξοδος χωρίς αποθήκευση;</translation>
    </message>
    <message>
        <source>The window&apos;s position, sound and currency settings could not be saved.<byte value="xd"/>
Exit without saving them?</source>
        <translation>Η θέση του παραθύρου και οι ρυθμίσεις ήχου και νομίσματος δεν ήταν δυνατό να αποθηκευτούν.<byte value="xd"/>
Έξοδος χωρίς αποθήκευση;</translation>
    </message>
    <message>
        <source>There is no number to paste.</source>
        <translation>Δεν υπάρχει αριθμός για επικόλληση.</translation>
    </message>
    <message>
        <source>Not a number: %1</source>
        <translation>Δεν είναι αριθμός: %1</translation>
    </message>
    <message>
        <source>Negative numbers cannot be entered: %1</source>
        <translation>Δεν μπορούν να εισαχθούν αρνητικοί αριθμοί: %1</translation>
    </message>
    <message>
        <source>Too long for this field: %1</source>
        <translation>Πολύ μεγάλο για αυτό το πεδίο: %1</translation>
    </message>
    <message>
        <source>The settings file could not be read. It has been moved to %1, and Corvelle starts with its default settings.</source>
        <translation>Το αρχείο ρυθμίσεων δεν ήταν δυνατό να διαβαστεί. Μετακινήθηκε στο %1 και το Corvelle ξεκινά με τις προεπιλεγμένες ρυθμίσεις.</translation>
    </message>
</context>
<context>
    <name>PasteReader</name>
    <message>
        <source>The clipboard did not answer.</source>
        <translation>Το πρόχειρο δεν απάντησε.</translation>
    </message>
</context>
<context>
    <name>PricePanel</name>
    <message>
        <source>&amp;Price from Cost Mode</source>
        <translation>&amp;Τιμή από κόστος</translation>
    </message>
    <message>
        <source>The cost must be more than zero.</source>
        <translation>Το κόστος πρέπει να είναι μεγαλύτερο από μηδέν.</translation>
    </message>
    <message>
        <source>The margin must be less than 100 %.</source>
        <translation>Το περιθώριο κέρδους πρέπει να είναι κάτω από 100 %.</translation>
    </message>
    <message>
        <source>The net selling price must be more than zero.</source>
        <translation>Η καθαρή τιμή πώλησης πρέπει να είναι μεγαλύτερη από μηδέν.</translation>
    </message>
    <message>
        <source>Enter two of cost, margin and net price, or cost and gross price.</source>
        <translation>Δώστε δύο από κόστος, περιθώριο και καθαρή τιμή, ή κόστος και τελική τιμή.</translation>
    </message>
    <message>
        <source>Loss</source>
        <translation>Ζημία</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Κέρδος</translation>
    </message>
    <message>
        <source>Mark-up %</source>
        <translation>Επιβάρυνση %</translation>
    </message>
    <message>
        <source>Margin %</source>
        <translation>Περιθώριο %</translation>
    </message>
    <message>
        <source>Work out the &amp;Price</source>
        <translation>&amp;Υπολογισμός τιμής</translation>
    </message>
    <message>
        <source>Work out the price</source>
        <translation>Υπολογίζει την τιμή</translation>
    </message>
    <message>
        <source>Enter what the item cost you</source>
        <translation>Δώστε το κόστος του είδους</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Κόστος</translation>
    </message>
    <message>
        <source>Enter the selling price before tax</source>
        <translation>Δώστε την τιμή χωρίς ΦΠΑ</translation>
    </message>
    <message>
        <source>Net selling price</source>
        <translation>Καθαρή τιμή πώλησης</translation>
    </message>
    <message>
        <source>Enter the shelf price with tax</source>
        <translation>Δώστε την τιμή με ΦΠΑ</translation>
    </message>
    <message>
        <source>Gross shelf price</source>
        <translation>Τελική τιμή ραφιού</translation>
    </message>
    <message>
        <source>Mar&amp;gin % of the price</source>
        <translation>&amp;Περιθώριο % της τιμής</translation>
    </message>
    <message>
        <source>Profit per cent of the price</source>
        <translation>Κέρδος % της τιμής</translation>
    </message>
    <message>
        <source>Margin: the profit as a percentage of the net selling price. Click for mark-up.</source>
        <translation>Περιθώριο: το κέρδος ως ποσοστό της καθαρής τιμής πώλησης. Πατήστε για επιβάρυνση.</translation>
    </message>
    <message>
        <source>Mark-&amp;up % on the cost</source>
        <translation>Επ&amp;ιβάρυνση % στο κόστος</translation>
    </message>
    <message>
        <source>Profit per cent of the cost</source>
        <translation>Κέρδος % του κόστους</translation>
    </message>
    <message>
        <source>Mark-up: the profit as a percentage of the cost. Click for margin.</source>
        <translation>Επιβάρυνση: το κέρδος ως ποσοστό του κόστους. Πατήστε για περιθώριο.</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Καθαρό</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ΦΠΑ</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Τελικό</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Επικό&amp;λληση</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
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
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Όχι</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>RatePanel</name>
    <message>
        <source>Tax Percentage Rate  @</source>
        <translation>Συντελεστής ΦΠΑ</translation>
    </message>
    <message>
        <source>Input Rate &amp; press Enter</source>
        <translation>Δώστε συντελεστή και Enter</translation>
    </message>
    <message>
        <source>Change VAT rate</source>
        <translation>Αλλαγή συντελεστή ΦΠΑ</translation>
    </message>
    <message>
        <source>Tax Percentage Rate @</source>
        <translation>Συντελεστής ΦΠΑ</translation>
    </message>
    <message>
        <source>Find the Vat Percentage Rate Mode</source>
        <translation>Τρόπος: εύρεση συντελεστή ΦΠΑ</translation>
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
        <translation>κανονικός</translation>
    </message>
    <message>
        <source>super-reduced</source>
        <translation>υπερμειωμένος</translation>
    </message>
    <message>
        <source>parking</source>
        <translation>ενδιάμεσος</translation>
    </message>
    <message>
        <source>reduced</source>
        <translation>μειωμένος</translation>
    </message>
    <message>
        <source>%1 standard</source>
        <translation>%1 κανονικός</translation>
    </message>
    <message>
        <source>%1 super-reduced</source>
        <translation>%1 υπερμειωμένος</translation>
    </message>
    <message>
        <source>%1 parking</source>
        <translation>%1 ενδιάμεσος</translation>
    </message>
    <message>
        <source>%1 reduced</source>
        <translation>%1 μειωμένος</translation>
    </message>
    <message>
        <source>%1&apos;s standard rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ο κανονικός συντελεστής ΦΠΑ (%1) είναι %2 % από %3· ο αποθηκευμένος σας είναι %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s super-reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ο υπερμειωμένος συντελεστής ΦΠΑ (%1) είναι %2 % από %3· ο αποθηκευμένος σας είναι %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s parking rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ο ενδιάμεσος συντελεστής ΦΠΑ (%1) είναι %2 % από %3· ο αποθηκευμένος σας είναι %4 %.</translation>
    </message>
    <message>
        <source>%1&apos;s reduced rate is %2 % since %3; your saved rate is %4 %.</source>
        <translation>Ο μειωμένος συντελεστής ΦΠΑ (%1) είναι %2 % από %3· ο αποθηκευμένος σας είναι %4 %.</translation>
    </message>
</context>
<context>
    <name>RatesCommand</name>
    <message>
        <source>the rate catalogue is missing</source>
        <translation>ο κατάλογος συντελεστών λείπει</translation>
    </message>
    <message>
        <source>the rate catalogue is damaged at line %1</source>
        <translation>ο κατάλογος συντελεστών είναι κατεστραμμένος στη γραμμή %1</translation>
    </message>
    <message>
        <source>unknown country &apos;%1&apos;; the catalogue has %2</source>
        <translation>άγνωστη χώρα &apos;%1&apos;· ο κατάλογος έχει %2</translation>
    </message>
    <message>
        <source>the catalogue has no rates of %1 on %2</source>
        <translation>ο κατάλογος δεν έχει συντελεστές για %1 στις %2</translation>
    </message>
    <message>
        <source>not a date: &apos;%1&apos; (YYYY-MM-DD)</source>
        <translation>δεν είναι ημερομηνία: &apos;%1&apos; (ΕΕΕΕ-ΜΜ-ΗΗ)</translation>
    </message>
    <message>
        <source>rates takes one country at most</source>
        <translation>το rates δέχεται το πολύ μία χώρα</translation>
    </message>
    <message>
        <source>the catalogue has no rates before %1</source>
        <translation>ο κατάλογος δεν έχει συντελεστές πριν από %1</translation>
    </message>
    <message>
        <source>%1 has no rate of the kind &apos;%2&apos; on %3; its kinds then: %4</source>
        <translation>η %1 δεν έχει συντελεστή του είδους &apos;%2&apos; στις %3· τα είδη τότε: %4</translation>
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
       corvelle-calc [ΕΠΙΛΟΓΕΣ] rates [ΧΩΡΑ]

rates   οι συντελεστές ΦΠΑ της ΧΩΡΑΣ (DE) ή όλων των χωρών την ημέρα, ένας ανά
        γραμμή: χώρα, είδος, συντελεστής και ημέρα ισχύος, με στηλοθέτες
Ένας συντελεστής γράφεται και ως DE:standard ή DE:reduced@2020-08-15.
  --date ΗΜΕΡΑ    η ημέρα των συντελεστών, ΕΕΕΕ-ΜΜ-ΗΗ (προεπιλογή: σήμερα)
  --cash ΒΗΜΑ     προσθέτει το ποσό σε μετρητά, στρογγυλεμένο στο ΒΗΜΑ (0.05, 0.10, 0.50 ή 1),
                  το μισό μακριά από το μηδέν
</translation>
    </message>
</context>
<context>
    <name>ResultPanel</name>
    <message>
        <source>Tax</source>
        <translation>ΦΠΑ</translation>
    </message>
    <message>
        <source>Tax Paid</source>
        <translation>ΦΠΑ που πληρώθηκε</translation>
    </message>
    <message>
        <source>Sub/Grand Total</source>
        <translation>Καθαρό/μικτό</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>Συντελεστής</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>Συντελεστής</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Copy Number</source>
        <translation>Αντιγραφή αριθμού</translation>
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
        <translation>&amp;Άκυρο</translation>
    </message>
    <message>
        <source>C&amp;heck for updates in the future</source>
        <translation>&amp;Έλεγχος για ενημερώσεις και στο μέλλον</translation>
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
        <translation>Προσθήκη ΦΠΑ</translation>
    </message>
    <message>
        <source>Remove tax</source>
        <translation>Αφαίρεση ΦΠΑ</translation>
    </message>
    <message>
        <source>New tape</source>
        <translation>Νέα ταινία</translation>
    </message>
    <message>
        <source>Find rate</source>
        <translation>Εύρεση συντελεστή</translation>
    </message>
    <message>
        <source>%1  New tape</source>
        <translation>%1  Νέα ταινία</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Ημερομηνία, ώρα</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Πράξη</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ποσό</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>ΦΠΑ %</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Καθαρό</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>ΦΠΑ</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Μικτό</translation>
    </message>
</context>
<context>
    <name>TapeOutput</name>
    <message>
        <source>Tape %1</source>
        <translation>Ταινία %1</translation>
    </message>
    <message>
        <source>Tape %1 to %2</source>
        <translation>Ταινία %1 έως %2</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Ο φάκελος %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>You may not write to the folder %1.</source>
        <translation>Δεν έχετε δικαίωμα εγγραφής στον φάκελο %1.</translation>
    </message>
    <message>
        <source>The disk has no room left for the file.</source>
        <translation>Ο δίσκος δεν έχει πια χώρο για το αρχείο.</translation>
    </message>
    <message>
        <source>The system gives this reason: %1</source>
        <translation>Το σύστημα δίνει αυτή την αιτία: %1</translation>
    </message>
    <message>
        <source>No printer is set up. Save the tape as PDF instead?</source>
        <translation>Δεν έχει ρυθμιστεί εκτυπωτής. Να αποθηκευτεί η ταινία ως PDF;</translation>
    </message>
    <message>
        <source>The print server does not answer. Save the tape as PDF instead?</source>
        <translation>Ο διακομιστής εκτύπωσης δεν απαντά. Να αποθηκευτεί η ταινία ως PDF;</translation>
    </message>
    <message>
        <source>The tape could not be sent to the printer %1.</source>
        <translation>Η ταινία δεν ήταν δυνατό να σταλεί στον εκτυπωτή %1.</translation>
    </message>
    <message>
        <source>The tape went to the printer %1.</source>
        <translation>Η ταινία στάλθηκε στον εκτυπωτή %1.</translation>
    </message>
    <message>
        <source>The tape was printed on %1.</source>
        <translation>Η ταινία εκτυπώθηκε στον %1.</translation>
    </message>
    <message>
        <source>The printer %1 takes no jobs: the tape was not printed.</source>
        <translation>Ο εκτυπωτής %1 δεν δέχεται εργασίες: η ταινία δεν εκτυπώθηκε.</translation>
    </message>
    <message>
        <source>The printer %1 is stopped: the tape waits in its queue.</source>
        <translation>Ο εκτυπωτής %1 είναι σταματημένος: η ταινία περιμένει στην ουρά του.</translation>
    </message>
    <message>
        <source>The printer %1 cancelled the tape: it was not printed.</source>
        <translation>Ο εκτυπωτής %1 ακύρωσε την ταινία: δεν εκτυπώθηκε.</translation>
    </message>
    <message>
        <source>The tape is still not printed on %1 after a minute.</source>
        <translation>Η ταινία δεν έχει εκτυπωθεί ακόμη στον %1 μετά από ένα λεπτό.</translation>
    </message>
</context>
<context>
    <name>TapePrint</name>
    <message>
        <source>Tape</source>
        <translation>Ταινία</translation>
    </message>
    <message>
        <source>Period: %1, %2</source>
        <translation>Περίοδος: %1, %2</translation>
    </message>
    <message>
        <source>Printed %1</source>
        <translation>Εκτυπώθηκε %1</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Σελίδα %1 από %2</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Έξοδος</translation>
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
        <translation>Η σελίδα είναι πολύ μεγάλη για να εμφανιστεί εδώ ολόκληρη.</translation>
    </message>
</context>
<context>
    <name>UpdateMessages</name>
    <message>
        <source>Checking for an update</source>
        <translation>Έλεγχος για ενημέρωση</translation>
    </message>
    <message>
        <source>You have the latest version, there is no update available at this time!</source>
        <translation>Έχετε την τελευταία έκδοση, δεν υπάρχει διαθέσιμη ενημέρωση αυτή τη στιγμή!</translation>
    </message>
    <message>
        <source>You are using version %1, but version %2 is available to <byte value="xd"/>
download at the author&apos;s website.<byte value="xd"/>
Do you want to update your application now?</source>
        <translation>Χρησιμοποιείτε την έκδοση %1, αλλά η έκδοση %2 διατίθεται για <byte value="xd"/>
λήψη στον ιστότοπο του δημιουργού.<byte value="xd"/>
Θέλετε να ενημερώσετε την εφαρμογή τώρα;</translation>
    </message>
    <message>
        <source>Update will be downloaded to %1</source>
        <translation>Η ενημέρωση θα ληφθεί στο %1</translation>
    </message>
    <message>
        <source>Update has been downloaded.</source>
        <translation>Η ενημέρωση λήφθηκε.</translation>
    </message>
    <message>
        <source>Cannot download data from the web!</source>
        <translation>Δεν είναι δυνατή η λήψη δεδομένων από το Διαδίκτυο!</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy of Corvelle is updated by your system&apos;s software manager.<byte value="xd"/>
What is new is described at %2</source>
        <translation>Διατίθεται η έκδοση %1. Αυτό το αντίγραφο του Corvelle ενημερώνεται από τη διαχείριση λογισμικού του συστήματός σας.<byte value="xd"/>
Τα νέα περιγράφονται στο %2</translation>
    </message>
    <message>
        <source>Version %1 is available, but this build of Corvelle cannot install updates.<byte value="xd"/>
You can get the new version from the author&apos;s website: %2</source>
        <translation>Διατίθεται η έκδοση %1, αλλά αυτή η έκδοση του Corvelle δεν μπορεί να εγκαταστήσει ενημερώσεις.<byte value="xd"/>
Τη νέα έκδοση θα τη βρείτε στον ιστότοπο του δημιουργού: %2</translation>
    </message>
    <message>
        <source>The downloaded update could not be verified as the author&apos;s, so it has been deleted and not started.</source>
        <translation>Η ενημέρωση που λήφθηκε δεν επιβεβαιώθηκε ότι είναι του δημιουργού, οπότε διαγράφηκε και δεν ξεκίνησε.</translation>
    </message>
</context>
<context>
    <name>corvelle::Caption</name>
    <message>
        <source>Plus Tax</source>
        <translation>Προστιθέμενος ΦΠΑ</translation>
    </message>
    <message>
        <source>Minus Tax</source>
        <translation>Περιεχόμενος ΦΠΑ</translation>
    </message>
    <message>
        <source>Sub total</source>
        <translation>Καθαρό ποσό</translation>
    </message>
    <message>
        <source>Grand total</source>
        <translation>Σύνολο με ΦΠΑ</translation>
    </message>
</context>
<context>
    <name>corvelle::CommandLine</name>
    <message>
        <source>Corvelle, a sales-tax (VAT) calculator: adds the tax to an amount, takes it out of one, or finds the rate that was charged.</source>
        <translation>Corvelle, υπολογιστής ΦΠΑ: προσθέτει τον φόρο σε ένα ποσό, τον αφαιρεί από ένα ποσό ή βρίσκει τον συντελεστή που χρεώθηκε.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Εμφανίζει αυτή τη βοήθεια και τερματίζει.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Εμφανίζει την έκδοση και τερματίζει.</translation>
    </message>
    <message>
        <source>Starts with no window shown: the icon waits in the notification area (or the window on the task bar, where the desktop has no notification area). While Corvelle runs, a new start brings its window forward, unless it was given this option: then it does nothing.</source>
        <translation>Ξεκινά χωρίς ορατό παράθυρο: το εικονίδιο περιμένει στην περιοχή ειδοποιήσεων (ή το παράθυρο στη γραμμή εργασιών, όπου η επιφάνεια εργασίας δεν έχει περιοχή ειδοποιήσεων). Όσο τρέχει το Corvelle, μια νέα εκκίνηση φέρνει μπροστά το παράθυρό του, εκτός αν δόθηκε αυτή η επιλογή: τότε δεν κάνει τίποτα.</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>απρόσμενο όρισμα &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Opens the History window, the tape of the calculations, beside the main window. While Corvelle runs, a new start with this option opens it there.</source>
        <translation>Ανοίγει το παράθυρο Ιστορικό, την ταινία των υπολογισμών, δίπλα στο κύριο παράθυρο. Όσο τρέχει το Corvelle, μια νέα εκκίνηση με αυτή την επιλογή το ανοίγει εκεί.</translation>
    </message>
    <message>
        <source>Usage: corvelle [--minimized] [--history] [--help] [--version]
</source>
        <translation>Χρήση: corvelle [--minimized] [--history] [--help] [--version]
</translation>
    </message>
</context>
<context>
    <name>corvelle::Error</name>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Μη έγκυρη πράξη κινητής υποδιαστολής</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Διαίρεση με το μηδέν σε κινητή υποδιαστολή</translation>
    </message>
    <message>
        <source>Floating point overflow</source>
        <translation>Υπερχείλιση κινητής υποδιαστολής</translation>
    </message>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Μη έγκυρος τύπος δεδομένων για «%1»</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Δεν ήταν δυνατή η δημιουργία του κλειδιού %1</translation>
    </message>
    <message>
        <source>Failed to set data for &apos;%1&apos;</source>
        <translation>Δεν ήταν δυνατός ο ορισμός δεδομένων για «%1»</translation>
    </message>
</context>
<context>
    <name>corvelle::ExitSave</name>
    <message>
        <source>Saving…</source>
        <translation>Αποθήκευση…</translation>
    </message>
</context>
<context>
    <name>corvelle::MessageDlg</name>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Προειδοποίηση</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Πληροφορία</translation>
    </message>
</context>
<context>
    <name>corvelle::Startup</name>
    <message>
        <source>cannot open a display</source>
        <translation>δεν είναι δυνατό το άνοιγμα οθόνης</translation>
    </message>
    <message>
        <source>Corvelle is already running but does not answer, so it cannot be started again.<byte value="xd"/>
Wait a moment and start it again. If it still does not answer, end the running Corvelle (in the task manager, or with the kill command) and start it again.</source>
        <translation>Το Corvelle τρέχει ήδη αλλά δεν αποκρίνεται, οπότε δεν μπορεί να ξεκινήσει ξανά.<byte value="xd"/>
Περιμένετε λίγο και ξεκινήστε το ξανά. Αν εξακολουθεί να μην αποκρίνεται, τερματίστε το Corvelle που τρέχει (στη διαχείριση εργασιών ή με την εντολή kill) και ξεκινήστε το ξανά.</translation>
    </message>
</context>
<context>
    <name>corvelle::TitleStrip</name>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
</context>
</TS>
