<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CharacterBar</name>
    <message>
        <source>Insert ISO character codes at cursor</source>
        <translation>Insérer des codes de caractères ISO au curseur</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Fermer la barre</translation>
    </message>
</context>
<context>
    <name>ColourBar</name>
    <message>
        <source>black</source>
        <translation>noir</translation>
    </message>
    <message>
        <source>white</source>
        <translation>blanc</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>bordeaux</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rouge</translation>
    </message>
    <message>
        <source>green</source>
        <translation>vert</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>vert vif</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>bleu marine</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>bleu</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>olive</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>jaune</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>gris</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>argent</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>sarcelle</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violet</translation>
    </message>
    <message>
        <source>Color tags</source>
        <translation>Balises de couleur</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Fermer la barre</translation>
    </message>
</context>
<context>
    <name>FormsBar</name>
    <message>
        <source>text: line input</source>
        <translation>texte&#xa0;: saisie sur une ligne</translation>
    </message>
    <message>
        <source>text: box input</source>
        <translation>texte&#xa0;: zone de saisie</translation>
    </message>
    <message>
        <source>radio buttons template</source>
        <translation>modèle de boutons radio</translation>
    </message>
    <message>
        <source>Three radio buttons, one checked</source>
        <translation>Trois boutons radio, un coché</translation>
    </message>
    <message>
        <source>checkboxes template</source>
        <translation>modèle de cases à cocher</translation>
    </message>
    <message>
        <source>Three checkboxes, one checked</source>
        <translation>Trois cases à cocher, une cochée</translation>
    </message>
    <message>
        <source>list box: single selection</source>
        <translation>liste&#xa0;: choix unique</translation>
    </message>
    <message>
        <source>Three options, one selected</source>
        <translation>Trois options, une sélectionnée</translation>
    </message>
    <message>
        <source>list box: multiple selections</source>
        <translation>liste&#xa0;: choix multiple</translation>
    </message>
    <message>
        <source>Six options, one selected</source>
        <translation>Six options, une sélectionnée</translation>
    </message>
    <message>
        <source>Insert form elements at cursor</source>
        <translation>Insérer des éléments de formulaire au curseur</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&lt;! form options &gt;</source>
        <translation>&lt;! options de formulaire &gt;</translation>
    </message>
    <message>
        <source>&lt;! frame options &gt;</source>
        <translation>&lt;! options de cadre &gt;</translation>
    </message>
    <message>
        <source>&lt;! hr options&gt;</source>
        <translation>&lt;! options hr&gt;</translation>
    </message>
    <message>
        <source>&lt;! table options&gt;</source>
        <translation>&lt;! options de tableau&gt;</translation>
    </message>
    <message>
        <source>&lt;! ol ul options&gt;</source>
        <translation>&lt;! options ol ul&gt;</translation>
    </message>
    <message>
        <source>&lt;! img options&gt;</source>
        <translation>&lt;! options img&gt;</translation>
    </message>
    <message>
        <source>Unable to find &lt;/title&gt; tag in document.<byte value="xd"/>
Cannot paste meta name tags.</source>
        <translation>Balise &lt;/title&gt; introuvable dans le document.<byte value="xd"/>
Impossible de coller les balises meta name.</translation>
    </message>
</context>
<context>
    <name>TypeBar</name>
    <message>
        <source>lowercase</source>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>Convert selected to lowercase</source>
        <translation>Convertir la sélection en minuscules</translation>
    </message>
    <message>
        <source>uppercase</source>
        <translation>majuscules</translation>
    </message>
    <message>
        <source>Convert selected to uppercase</source>
        <translation>Convertir la sélection en majuscules</translation>
    </message>
    <message>
        <source>title selected</source>
        <translation>initiales majuscules</translation>
    </message>
    <message>
        <source>Uppercase first letter each word of selected text</source>
        <translation>Mettre en majuscule la première lettre de chaque mot sélectionné</translation>
    </message>
    <message>
        <source>space</source>
        <translation>espace</translation>
    </message>
    <message>
        <source>Insert non-breaking space tag</source>
        <translation>Insérer une espace insécable</translation>
    </message>
    <message>
        <source>Block Bold</source>
        <translation>Bâton gras</translation>
    </message>
    <message>
        <source>Hand Written</source>
        <translation>Manuscrite</translation>
    </message>
    <message>
        <source>Script: Light &gt; Heavy</source>
        <translation>Script&#xa0;: léger &gt; gras</translation>
    </message>
    <message>
        <source>Script: Heavy &gt; Light</source>
        <translation>Script&#xa0;: gras &gt; léger</translation>
    </message>
    <message>
        <source>Old Style</source>
        <translation>Gothique</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Arrondie</translation>
    </message>
    <message>
        <source>Select typeface from list</source>
        <translation>Choisir une police dans la liste</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>police par défaut</translation>
    </message>
    <message>
        <source>face=&quot;(selected from list)&quot;</source>
        <translation>face=&quot;(choisie dans la liste)&quot;</translation>
    </message>
    <message>
        <source>Insert tags at cursor</source>
        <translation>Insérer des balises au curseur</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Fermer la barre</translation>
    </message>
    <message>
        <source>Typeface list</source>
        <translation>Liste des polices</translation>
    </message>
</context>
</TS>
