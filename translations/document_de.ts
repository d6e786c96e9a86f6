<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>DocumentMenus</name>
    <message>
        <source>Reload as</source>
        <translation>Neu laden als</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Umwandeln in</translation>
    </message>
</context>
<context>
    <name>TkEdit</name>
    <message>
        <source>The file %1 is not valid %2; the document stays as it is.</source>
        <translation>Die Datei %1 ist kein gültiges %2; das Dokument bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>Reload %1 as %2 and lose the changes made here?</source>
        <translation>%1 als %2 neu laden und die hier gemachten Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Every character of the document is kept in %1.</source>
        <translation>Jedes Zeichen des Dokuments bleibt in %1 erhalten.</translation>
    </message>
    <message>
        <source>1 character that %1 cannot hold was written as a character reference (&amp;#N;).</source>
        <translation>1 Zeichen, das %1 nicht aufnehmen kann, wurde als Zeichenreferenz (&amp;#N;) geschrieben.</translation>
    </message>
    <message>
        <source>%1 characters that %2 cannot hold were written as character references (&amp;#N;).</source>
        <translation>%1 Zeichen, die %2 nicht aufnehmen kann, wurden als Zeichenreferenzen (&amp;#N;) geschrieben.</translation>
    </message>
    <message>
        <source>As %1 the document would be longer than %2 characters; it stays %3.</source>
        <translation>In %1 wäre das Dokument länger als %2 Zeichen; es bleibt %3.</translation>
    </message>
</context>
</TS>
