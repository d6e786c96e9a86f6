<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Import</name>
    <message>
        <source>The converted text would be longer than %1 characters.<byte value="xd"/>
The file stays as it was read.</source>
        <translation>Der umgewandelte Text wäre länger als %1 Zeichen.<byte value="xd"/>
Die Datei bleibt, wie sie gelesen wurde.</translation>
    </message>
    <message>
        <source>There is not enough memory to convert the file.<byte value="xd"/>
The file stays as it was read.</source>
        <translation>Zum Umwandeln der Datei ist nicht genug Speicher frei.<byte value="xd"/>
Die Datei bleibt, wie sie gelesen wurde.</translation>
    </message>
</context>
</TS>
