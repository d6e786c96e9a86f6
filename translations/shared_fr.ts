<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FileFilters</name>
    <message>
        <source>htm document</source>
        <translation>document htm</translation>
    </message>
    <message>
        <source>html document</source>
        <translation>document html</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>fichier texte</translation>
    </message>
    <message>
        <source>map file</source>
        <translation>fichier map</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>tous les fichiers</translation>
    </message>
</context>
<context>
    <name>ImportMenu</name>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mporter</translation>
    </message>
    <message>
        <source>&amp;Tab delimited text to table</source>
        <translation>&amp;Texte délimité par tabulations en tableau</translation>
    </message>
    <message>
        <source>&amp;Rich Text Format to html</source>
        <translation>&amp;Rich Text Format en HTML</translation>
    </message>
</context>
</TS>
