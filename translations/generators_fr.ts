<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FramesPanel</name>
    <message>
        <source>Enter test *.htm</source>
        <translation>Saisir le *.htm de test</translation>
    </message>
    <message>
        <source>Frames : Select rows,  set height. Select columns, set width.</source>
        <translation>Cadres&#xa0;: sélectionnez des lignes, réglez la hauteur. Sélectionnez des colonnes, réglez la largeur.</translation>
    </message>
    <message>
        <source>Frame row %1</source>
        <translation>Ligne de cadres %1</translation>
    </message>
    <message>
        <source>Set height of row %1</source>
        <translation>Régler la hauteur de la ligne %1</translation>
    </message>
    <message>
        <source>Row %1 column %2</source>
        <translation>Ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>Set width of row %1 column %2</source>
        <translation>Régler la largeur de la ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>&lt;! include comments&gt;</source>
        <translation>&lt;! inclure des commentaires&gt;</translation>
    </message>
    <message>
        <source>Identify frames with comments</source>
        <translation>Identifier les cadres par des commentaires</translation>
    </message>
    <message>
        <source>Enter test document path and file name.</source>
        <translation>Saisissez le chemin et le nom de fichier du document de test.</translation>
    </message>
    <message>
        <source>Test document</source>
        <translation>Document de test</translation>
    </message>
    <message>
        <source>&lt;insert frames&gt;</source>
        <translation>&lt;insérer les cadres&gt;</translation>
    </message>
    <message>
        <source>Insert frames tags</source>
        <translation>Insérer les balises de cadres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Unable to find &lt;/head&gt; tag in document.<byte value="xd"/>
Cannot paste frame tags.</source>
        <translation>Balise &lt;/head&gt; introuvable dans le document.<byte value="xd"/>
Impossible de coller les balises de cadres.</translation>
    </message>
</context>
<context>
    <name>TablePanel</name>
    <message>
        <source>columns:</source>
        <translation>colonnes&#xa0;:</translation>
    </message>
    <message>
        <source>Set number of columns</source>
        <translation>Régler le nombre de colonnes</translation>
    </message>
    <message>
        <source>rows:</source>
        <translation>lignes&#xa0;:</translation>
    </message>
    <message>
        <source>Set number of rows</source>
        <translation>Régler le nombre de lignes</translation>
    </message>
    <message>
        <source>Set table width in pixels</source>
        <translation>Régler la largeur du tableau en pixels</translation>
    </message>
    <message>
        <source>Set table height in pixels</source>
        <translation>Régler la hauteur du tableau en pixels</translation>
    </message>
    <message>
        <source>Set cellpadding</source>
        <translation>Régler la marge intérieure des cellules (cellpadding)</translation>
    </message>
    <message>
        <source>Set cellspacinng</source>
        <translation>Régler l’espacement des cellules (cellspacing)</translation>
    </message>
    <message>
        <source>Set table border width</source>
        <translation>Régler l’épaisseur de la bordure du tableau</translation>
    </message>
    <message>
        <source>Table designer</source>
        <translation>Concepteur de tableaux</translation>
    </message>
    <message>
        <source>&lt;! include comments&gt;</source>
        <translation>&lt;! inclure des commentaires&gt;</translation>
    </message>
    <message>
        <source>Identify row and column with comments</source>
        <translation>Identifier la ligne et la colonne par des commentaires</translation>
    </message>
    <message>
        <source>&lt;insert table centered&gt;</source>
        <translation>&lt;insérer le tableau centré&gt;</translation>
    </message>
    <message>
        <source>Insert table at cursor, add &lt;center&gt;&lt;/center&gt; tags to center table on screen</source>
        <translation>Insérer le tableau au curseur, entouré des balises &lt;center&gt;&lt;/center&gt; qui le centrent à l’écran</translation>
    </message>
    <message>
        <source>&lt;insert table&gt;</source>
        <translation>&lt;insérer le tableau&gt;</translation>
    </message>
    <message>
        <source>Insert table at cursor</source>
        <translation>Insérer le tableau au curseur</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Fermer la barre</translation>
    </message>
</context>
</TS>
