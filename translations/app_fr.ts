<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>An editor for writing HTML pages as source text.</source>
        <translation>Un éditeur pour écrire des pages HTML en texte source.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Afficher l’aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>fichiers</translation>
    </message>
    <message>
        <source>The files to open.</source>
        <translation>Les fichiers à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[FICHIER...]</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>Tab delimited text (*.txt)</source>
        <translation>Texte délimité par tabulations (*.txt)</translation>
    </message>
    <message>
        <source>test browser</source>
        <translation>navigateur de test</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Strike-out</source>
        <translation>&amp;Barré</translation>
    </message>
    <message>
        <source>C&amp;olor ...</source>
        <translation>C&amp;ouleur ...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police&#xa0;:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Top</source>
        <translation>En haut</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>En bas</translation>
    </message>
    <message>
        <source>Test Right</source>
        <translation>Test à droite</translation>
    </message>
    <message>
        <source>Test Bottom</source>
        <translation>Test en bas</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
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
        <source>&amp;Browser</source>
        <translation>Na&amp;vigateur</translation>
    </message>
    <message>
        <source>S&amp;etup ...</source>
        <translation>&amp;Configuration ...</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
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
        <source>Tool&amp;bar</source>
        <translation>&amp;Barre d’outils</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Aller</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cut selected text</source>
        <translation>Couper le texte sélectionné</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy selected text</source>
        <translation>Copier le texte sélectionné</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Coller depuis le presse-papiers</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Toggle type bar</source>
        <translation>Afficher ou masquer la barre de texte</translation>
    </message>
    <message>
        <source>Type bar</source>
        <translation>Barre de texte</translation>
    </message>
    <message>
        <source>Toggle color bar</source>
        <translation>Afficher ou masquer la barre des couleurs</translation>
    </message>
    <message>
        <source>Color bar</source>
        <translation>Barre des couleurs</translation>
    </message>
    <message>
        <source>Toggle character bar</source>
        <translation>Afficher ou masquer la barre des caractères</translation>
    </message>
    <message>
        <source>Character bar</source>
        <translation>Barre des caractères</translation>
    </message>
    <message>
        <source>Toggle code bar</source>
        <translation>Afficher ou masquer la barre de code</translation>
    </message>
    <message>
        <source>Code bar</source>
        <translation>Barre de code</translation>
    </message>
    <message>
        <source>Toggle image bar</source>
        <translation>Afficher ou masquer la barre d’image</translation>
    </message>
    <message>
        <source>Image bar</source>
        <translation>Barre d’image</translation>
    </message>
    <message>
        <source>Toggle table bar</source>
        <translation>Afficher ou masquer la barre de tableau</translation>
    </message>
    <message>
        <source>Table bar</source>
        <translation>Barre de tableau</translation>
    </message>
    <message>
        <source>Toggle frames bar</source>
        <translation>Afficher ou masquer la barre des cadres</translation>
    </message>
    <message>
        <source>Frames bar</source>
        <translation>Barre des cadres</translation>
    </message>
    <message>
        <source>Run spell check</source>
        <translation>Vérifier l’orthographe</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Run find</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Run replace</source>
        <translation>Lancer le remplacement</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Save file then run test browser</source>
        <translation>Enregistrer le fichier puis tester dans le navigateur</translation>
    </message>
    <message>
        <source>Test in browser</source>
        <translation>Tester dans le navigateur</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d’outils</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The recovery copy %1 cannot be read.<byte value="xd"/>
%2<byte value="xd"/>
Remove it?</source>
        <translation>La copie de récupération %1 ne peut pas être lue.<byte value="xd"/>
%2<byte value="xd"/>
La supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>The recovery copy %1 is damaged: nothing of it can be recovered.<byte value="xd"/>
Remove it?</source>
        <translation>La copie de récupération %1 est endommagée&#xa0;: rien ne peut en être récupéré.<byte value="xd"/>
La supprimer&#xa0;?</translation>
    </message>
    <message>
        <source>The recovery copy %1 of %2 is damaged: the last byte of its text is missing.<byte value="xd"/>
Recover the part that could be read?</source>
        <translation>La copie de récupération %1 de %2 est endommagée&#xa0;: le dernier octet de son texte manque.<byte value="xd"/>
Récupérer la partie lisible&#xa0;?</translation>
    </message>
    <message>
        <source>The recovery copy %1 of %2 is damaged: the last %3 of its text are missing.<byte value="xd"/>
Recover the part that could be read?</source>
        <translation>La copie de récupération %1 de %2 est endommagée&#xa0;: les derniers %3 de son texte manquent.<byte value="xd"/>
Récupérer la partie lisible&#xa0;?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1?</source>
        <translation>Récupérer les modifications non enregistrées de %1&#xa0;?</translation>
    </message>
    <message>
        <source>Cannot open file %1<byte value="xd"/>
No such file or directory</source>
        <translation>Impossible d’ouvrir le fichier %1<byte value="xd"/>
Aucun fichier ou dossier de ce nom</translation>
    </message>
    <message>
        <source>Cannot open %1 files: they do not exist.</source>
        <translation>Impossible d’ouvrir %1 fichiers&#xa0;: ils n’existent pas.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Unable to process request.<byte value="xd"/>
This file is currently open.</source>
        <translation>Impossible de traiter la demande.<byte value="xd"/>
Ce fichier est déjà ouvert.</translation>
    </message>
    <message>
        <source>Convert Rich Text Format to html</source>
        <translation>Convertir du Rich Text Format en HTML</translation>
    </message>
    <message>
        <source>Convert tab delimited text to tables</source>
        <translation>Convertir du texte délimité par tabulations en tableaux</translation>
    </message>
    <message>
        <source>Select test browser</source>
        <translation>Choisir le navigateur de test</translation>
    </message>
    <message>
        <source>Edit tag list</source>
        <translation>Modifier la liste des balises</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Fichier introuvable.</translation>
    </message>
    <message>
        <source>The file english.dct is missing from the kivet directory.<byte value="xd"/>
Backup kivet.ini, kcustom.txt  and dodeziz.txt.<byte value="xd"/>
Then reinstall kivet.</source>
        <translation>Le fichier english.dct manque dans le dossier de kivet.<byte value="xd"/>
Sauvegardez kivet.ini, kcustom.txt et dodeziz.txt.<byte value="xd"/>
Puis réinstallez kivet.</translation>
    </message>
    <message>
        <source>Unable to write to %1<byte value="xd"/>
%2 It is left as it is.</source>
        <translation>Impossible d’écrire dans %1<byte value="xd"/>
%2 Le fichier reste tel quel.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>SessionRestore</name>
    <message>
        <source>Not reopened, no longer there: %1</source>
        <translation>Non rouverts, introuvables&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>TSpellDlg</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>S&amp;kip All</source>
        <translation>Ignorer t&amp;out</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Spell Checker</source>
        <translation>Orthographe</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Introuvable&#xa0;:</translation>
    </message>
    <message>
        <source>Replace &amp;With:</source>
        <translation>Remplacer &amp;par&#xa0;:</translation>
    </message>
    <message>
        <source>Sugg&amp;estions:</source>
        <translation>Su&amp;ggestions&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TabCloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Fermer l’onglet</translation>
    </message>
</context>
<context>
    <name>TkPrefsDialog</name>
    <message>
        <source>HTML5 (UTF-8, LF)</source>
        <translation>HTML5 (UTF-8, LF)</translation>
    </message>
    <message>
        <source>Classic (Windows-1252, CR LF)</source>
        <translation>Classique (Windows-1252, CR LF)</translation>
    </message>
    <message>
        <source>kivet ini</source>
        <translation>kivet ini</translation>
    </message>
    <message>
        <source>Default File Extension</source>
        <translation>Extension de fichier par défaut</translation>
    </message>
    <message>
        <source>Select default extension for file open and file save</source>
        <translation>Choisissez l’extension par défaut pour ouvrir et enregistrer</translation>
    </message>
    <message>
        <source>Display hints</source>
        <translation>Afficher les info-bulles</translation>
    </message>
    <message>
        <source>New pages</source>
        <translation>Nouvelles pages</translation>
    </message>
    <message>
        <source>New pages:</source>
        <translation>Nouvelles pages&#xa0;:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
</context>
</TS>
