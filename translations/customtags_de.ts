<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CodeBar</name>
    <message>
        <source>Close bar</source>
        <translation>Leiste schließen</translation>
    </message>
    <message>
        <source>Custom tags</source>
        <translation>Eigene Tags</translation>
    </message>
    <message>
        <source>Double click to paste tag</source>
        <translation>Doppelklick fügt das Tag ein</translation>
    </message>
</context>
<context>
    <name>CustomTagList</name>
    <message>
        <source>%1 It is left as it is.</source>
        <translation>%1 Sie bleibt, wie sie ist.</translation>
    </message>
</context>
<context>
    <name>TkSetUpDialog</name>
    <message>
        <source>Setup</source>
        <translation>Einrichtung</translation>
    </message>
    <message>
        <source>New tag</source>
        <translation>Neues Tag</translation>
    </message>
    <message>
        <source>Tag list</source>
        <translation>Tag-Liste</translation>
    </message>
    <message>
        <source>&lt; Add Tag &gt;</source>
        <translation>&lt; Hinzufügen &gt;</translation>
    </message>
    <message>
        <source>&lt; Remove &gt;</source>
        <translation>&lt; Entfernen &gt;</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Speichern </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot create file %1<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 kann nicht angelegt werden<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Cannot open file %1<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
