<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FileFilters</name>
    <message>
        <source>htm document</source>
        <translation>htm-Dokument</translation>
    </message>
    <message>
        <source>html document</source>
        <translation>html-Dokument</translation>
    </message>
    <message>
        <source>text file</source>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>map file</source>
        <translation>map-Datei</translation>
    </message>
    <message>
        <source>all files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>ImportMenu</name>
    <message>
        <source>I&amp;mport</source>
        <translation>I&amp;mportieren</translation>
    </message>
    <message>
        <source>&amp;Tab delimited text to table</source>
        <translation>&amp;Tabulatorgetrennter Text in Tabelle</translation>
    </message>
    <message>
        <source>&amp;Rich Text Format to html</source>
        <translation>&amp;Rich Text Format in HTML</translation>
    </message>
</context>
</TS>
