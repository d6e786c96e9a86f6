<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ImagePanel</name>
    <message>
        <source>add image path</source>
        <translation>Bildpfad angeben</translation>
    </message>
    <message>
        <source>Scale image</source>
        <translation>Bild einpassen</translation>
    </message>
    <message>
        <source>paste &lt;img&gt;</source>
        <translation>&lt;img&gt; einfügen</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Leiste schließen</translation>
    </message>
    <message>
        <source>Place</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Double click file name to display image</source>
        <translation>Doppelklicken Sie auf einen Dateinamen, um das Bild anzuzeigen</translation>
    </message>
    <message>
        <source>Add image path to &lt;img...&gt; tag</source>
        <translation>Bildpfad zum &lt;img...&gt;-Tag hinzufügen</translation>
    </message>
    <message>
        <source>Scale image to display box</source>
        <translation>Bild in das Vorschaufeld einpassen</translation>
    </message>
    <message>
        <source>Paste &lt;img..&gt; tag at cursor position in html document</source>
        <translation>&lt;img..&gt;-Tag an der Cursorposition in das HTML-Dokument einfügen</translation>
    </message>
</context>
<context>
    <name>PicturePreview</name>
    <message>
        <source>Displays selected image</source>
        <translation>Zeigt das ausgewählte Bild</translation>
    </message>
</context>
</TS>
