<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Import</name>
    <message>
        <source>The converted text would be longer than %1 characters.<byte value="xd"/>
The file stays as it was read.</source>
        <translation>Le texte converti dépasserait %1 caractères.<byte value="xd"/>
Le fichier reste tel qu’il a été lu.</translation>
    </message>
    <message>
        <source>There is not enough memory to convert the file.<byte value="xd"/>
The file stays as it was read.</source>
        <translation>La mémoire ne suffit pas pour convertir le fichier.<byte value="xd"/>
Le fichier reste tel qu’il a été lu.</translation>
    </message>
</context>
</TS>
