<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ImagePanel</name>
    <message>
        <source>add image path</source>
        <translation>ajouter un chemin</translation>
    </message>
    <message>
        <source>Scale image</source>
        <translation>Ajuster l’image</translation>
    </message>
    <message>
        <source>paste &lt;img&gt;</source>
        <translation>coller &lt;img&gt;</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Fermer la barre</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Double click file name to display image</source>
        <translation>Double-cliquez sur un nom de fichier pour afficher l’image</translation>
    </message>
    <message>
        <source>Add image path to &lt;img...&gt; tag</source>
        <translation>Ajouter le chemin de l’image à la balise &lt;img...&gt;</translation>
    </message>
    <message>
        <source>Scale image to display box</source>
        <translation>Ajuster l’image au cadre d’aperçu</translation>
    </message>
    <message>
        <source>Paste &lt;img..&gt; tag at cursor position in html document</source>
        <translation>Coller la balise &lt;img..&gt; à la position du curseur dans le document HTML</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <source>Displays selected image</source>
        <translation>Affiche l’image sélectionnée</translation>
    </message>
</context>
</TS>
