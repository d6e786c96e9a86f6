<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BrowserTest</name>
    <message>
        <source>Unable to run browser.<byte value="xd"/>
Be sure you have:<byte value="xd"/>
Saved the file if it is &apos;untitled.&apos;<byte value="xd"/>
Selected a default browser from the File menu.</source>
        <translation>Impossible de lancer le navigateur.<byte value="xd"/>
Vérifiez que vous avez&#xa0;:<byte value="xd"/>
enregistré le fichier s’il est «&#xa0;sans titre&#xa0;»<byte value="xd"/>
choisi un navigateur par défaut dans le menu Fichier.</translation>
    </message>
</context>
<context>
    <name>DocumentField</name>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Fin de ligne</translation>
    </message>
    <message>
        <source>Options &gt; Line breaks converts them</source>
        <translation>Options &gt; Fins de ligne les convertit</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>mixtes</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Options &gt; Word wrap wraps the lines</source>
        <translation>Options &gt; Retour à la ligne coupe les lignes</translation>
    </message>
    <message>
        <source>Not wrapped: large page</source>
        <translation>Sans retour à la ligne&#xa0;: page volumineuse</translation>
    </message>
    <message>
        <source>Not wrapped</source>
        <translation>Sans retour à la ligne</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Position du curseur</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Ligne %1, col. %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>The editor cannot hold its text.</source>
        <translation>L’éditeur ne peut pas contenir son texte.</translation>
    </message>
    <message>
        <source>There is not enough memory to open it.</source>
        <translation>La mémoire ne suffit pas pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Échec du chargement du flux</translation>
    </message>
    <message>
        <source>Cannot open file %1<byte value="xd"/>
%2</source>
        <translation>Impossible d’ouvrir le fichier %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was opened or saved here.<byte value="xd"/>
Save over it and lose that program&apos;s changes?</source>
        <translation>Le fichier %1 a été modifié par un autre programme depuis qu’il a été ouvert ou enregistré ici.<byte value="xd"/>
L’écraser et perdre les modifications de cet autre programme&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1<byte value="xd"/>
%2</source>
        <translation>Impossible de créer le fichier %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.<byte value="xd"/>
Save writes it again.</source>
        <translation>Le fichier %1 a été supprimé ou déplacé par un autre programme.<byte value="xd"/>
Enregistrer l’écrit de nouveau.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program.<byte value="xd"/>
Your changes here are kept; Save asks before it writes over that program&apos;s version.</source>
        <translation>Le fichier %1 a été modifié par un autre programme.<byte value="xd"/>
Vos modifications ici sont conservées&#xa0;; Enregistrer demande confirmation avant d’écraser la version de cet autre programme.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <translation>Le fichier %1 a été modifié par un autre programme. Le recharger&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
</context>
<context>
    <name>DocumentMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>&amp;Ouvrir ...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>Enregistrer &amp;sous ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Print pre&amp;view ...</source>
        <translation>&amp;Aperçu avant impression ...</translation>
    </message>
    <message>
        <source>P&amp;rint setup ...</source>
        <translation>Confi&amp;guration de l’impression ...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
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
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Ty&amp;pe</source>
        <translation>Te&amp;xte</translation>
    </message>
    <message>
        <source>Co&amp;lor</source>
        <translation>Co&amp;uleur</translation>
    </message>
    <message>
        <source>C&amp;har</source>
        <translation>Ca&amp;ractères</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>Tab&amp;leau</translation>
    </message>
    <message>
        <source>Fra&amp;mes</source>
        <translation>Cadr&amp;es</translation>
    </message>
    <message>
        <source>Sc&amp;ript</source>
        <translation>&amp;Script</translation>
    </message>
    <message>
        <source>&amp;Forms</source>
        <translation>&amp;Formulaires</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Rem&amp;placer</translation>
    </message>
    <message>
        <source>Find ne&amp;xt</source>
        <translation>Rechercher le &amp;suivant</translation>
    </message>
    <message>
        <source>Find pre&amp;vious</source>
        <translation>Rechercher le pré&amp;cédent</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>&amp;Orthographe</translation>
    </message>
    <message>
        <source>Updated Stamp</source>
        <translation>Mention de mise à jour</translation>
    </message>
    <message>
        <source>Paste &lt;! tag options &gt;</source>
        <translation>Coller &lt;! options de balise &gt;</translation>
    </message>
    <message>
        <source>Paste &lt;meta name= ...&gt;</source>
        <translation>Coller &lt;meta name= ...&gt;</translation>
    </message>
    <message>
        <source>Syntax c&amp;olors</source>
        <translation>Couleurs de s&amp;yntaxe</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>&amp;Numéros de ligne</translation>
    </message>
    <message>
        <source>Close tags as you type</source>
        <translation>Fermer les balises à la saisie</translation>
    </message>
    <message>
        <source>Fol&amp;ding</source>
        <translation>Rep&amp;li</translation>
    </message>
    <message>
        <source>Check page</source>
        <translation>Vérifier la page</translation>
    </message>
    <message>
        <source>&amp;Word wrap</source>
        <translation>Re&amp;tour à la ligne</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>&amp;Encodage</translation>
    </message>
    <message>
        <source>Line breaks</source>
        <translation>Fins de ligne</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <source>&amp;Normal size</source>
        <translation>Taille &amp;normale</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Browser</source>
        <translation>Na&amp;vigateur</translation>
    </message>
    <message>
        <source>Screen &amp;Font</source>
        <translation>&amp;Police d’écran</translation>
    </message>
    <message>
        <source>Custom T&amp;ags</source>
        <translation>&amp;Balises personnalisées</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>Pa&amp;ramètres</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Go to &amp;line ...</source>
        <translation>Aller à la &amp;ligne ...</translation>
    </message>
    <message>
        <source>&amp;Matching tag</source>
        <translation>&amp;Balise correspondante</translation>
    </message>
    <message>
        <source>Headings…</source>
        <translation>Titres…</translation>
    </message>
    <message>
        <source>Reload as</source>
        <translation>Recharger en</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
</context>
<context>
    <name>DocumentPrinting</name>
    <message>
        <source>There is no text to print.</source>
        <translation>Il n’y a pas de texte à imprimer.</translation>
    </message>
    <message>
        <source>Unable to print %1</source>
        <translation>Impossible d’imprimer %1</translation>
    </message>
    <message>
        <source>Unable to print %1<byte value="xd"/>
%2</source>
        <translation>Impossible d’imprimer %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 avec BOM</translation>
    </message>
    <message>
        <source>Windows-1252 (not valid UTF-8)</source>
        <translation>Windows-1252 (UTF-8 non valide)</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>%1; the old text is kept in %2</source>
        <translation>%1&#xa0;; l’ancien texte est conservé dans %2</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n’est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file holds %1, more than the %2 that kivet can hold on this computer.</source>
        <translation>Le fichier contient %1, plus que les %2 que kivet peut contenir sur cet ordinateur.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>La mémoire ne suffit pas pour le lire.</translation>
    </message>
</context>
<context>
    <name>FileSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 Tio</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 Pio</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 Eio</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>Search done.</source>
        <translation>Recherche terminée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found, no text replaced.</source>
        <translation>«&#xa0;%1&#xa0;» introuvable, aucun texte remplacé.</translation>
    </message>
    <message>
        <source>All instances of &quot;%1&quot; replaced with &quot;%2&quot;.</source>
        <translation>Toutes les occurrences de «&#xa0;%1&#xa0;» remplacées par «&#xa0;%2&#xa0;».</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>No match replaced.</source>
        <translation>Aucune occurrence remplacée.</translation>
    </message>
    <message>
        <source>1 match replaced.</source>
        <translation>1 occurrence remplacée.</translation>
    </message>
    <message>
        <source>%1 matches replaced.</source>
        <translation>%1 occurrences remplacées.</translation>
    </message>
</context>
<context>
    <name>GoToLine</name>
    <message>
        <source>Go to line</source>
        <translation>Aller à la ligne</translation>
    </message>
    <message>
        <source>&amp;Line or line:column:</source>
        <translation>&amp;Ligne ou ligne:colonne&#xa0;:</translation>
    </message>
</context>
<context>
    <name>KEditor</name>
    <message>
        <source>Document text</source>
        <translation>Texte du document</translation>
    </message>
</context>
<context>
    <name>LoadCost</name>
    <message>
        <source>Opening it would take about %1 of memory, more than the %2 that are free on this computer.</source>
        <translation>L’ouvrir demanderait environ %1 de mémoire, plus que les %2 libres sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>MarkupTools</name>
    <message>
        <source>Page check</source>
        <translation>Vérification de la page</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Titres</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Line %1, column %2: </source>
        <translation>Ligne %1, colonne %2&#xa0;: </translation>
    </message>
    <message>
        <source>No warnings or errors.</source>
        <translation>Aucun avertissement ni erreur.</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Error: HTML Tidy could not read the page.</source>
        <translation>Erreur&#xa0;: HTML Tidy n’a pas pu lire la page.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The code of the language that HTML Tidy writes its messages in: fr, or en where Tidy has none</comment>
        <translation>fr</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>page %1 of %2</source>
        <translation>page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>PrintFile</name>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>Impossible d’écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>No recovery copy can be written in %1 (%2): unsaved changes are not safe from a crash. kivet tries again at the next edit.</source>
        <translation>Aucune copie de récupération ne peut être écrite dans %1 (%2)&#xa0;: les modifications non enregistrées ne sont pas protégées d’un plantage. kivet réessaie à la prochaine modification.</translation>
    </message>
</context>
<context>
    <name>RegexPatterns</name>
    <message>
        <source>Regular expression not valid: %1</source>
        <translation>Expression régulière non valide&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Rem&amp;placer par&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>Rec&amp;hercher&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Mots entiers</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>E&amp;xpression régulière</translation>
    </message>
    <message>
        <source>Search &amp;backwards</source>
        <translation>Rechercher vers l’&amp;arrière</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <source>Unable to open the dictionary %1</source>
        <translation>Impossible d’ouvrir le dictionnaire %1</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>La vérification de l’orthographe est terminée.</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to the user dictionary?</source>
        <translation>Ajouter «&#xa0;%1&#xa0;» au dictionnaire personnel&#xa0;?</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>TkEdit</name>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Enregistrer les modifications de «&#xa0;%1&#xa0;» avant de fermer&#xa0;?</translation>
    </message>
    <message>
        <source>&quot;Untitled&quot; file has not been saved.<byte value="xd"/>
Do you want to close it without saving it?</source>
        <translation>Le fichier «&#xa0;Sans titre&#xa0;» n’a pas été enregistré.<byte value="xd"/>
Voulez-vous le fermer sans l’enregistrer&#xa0;?</translation>
    </message>
    <message>
        <source>With %1 line breaks the document would be longer than %2 characters; its line breaks stay as they are.</source>
        <translation>Avec des fins de ligne %1, le document dépasserait %2 caractères&#xa0;; ses fins de ligne restent telles quelles.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>The file %1 is not valid %2; the document stays as it is.</source>
        <translation>Le fichier %1 n’est pas en %2 valide&#xa0;; le document reste tel quel.</translation>
    </message>
    <message>
        <source>Reload %1 as %2 and lose the changes made here?</source>
        <translation>Recharger %1 en %2 et perdre les modifications faites ici&#xa0;?</translation>
    </message>
    <message>
        <source>Every character of the document is kept in %1.</source>
        <translation>Chaque caractère du document est conservé en %1.</translation>
    </message>
    <message>
        <source>1 character that %1 cannot hold was written as a character reference (&amp;#N;).</source>
        <translation>1 caractère que %1 ne peut pas contenir a été écrit comme référence de caractère (&amp;#N;).</translation>
    </message>
    <message>
        <source>%1 characters that %2 cannot hold were written as character references (&amp;#N;).</source>
        <translation>%1 caractères que %2 ne peut pas contenir ont été écrits comme références de caractère (&amp;#N;).</translation>
    </message>
    <message>
        <source>As %1 the document would be longer than %2 characters; it stays %3.</source>
        <translation>En %1, le document dépasserait %2 caractères&#xa0;; il reste en %3.</translation>
    </message>
</context>
<context>
    <name>UserDictionary</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>illisible&#xa0;: %1</translation>
    </message>
</context>
</TS>
