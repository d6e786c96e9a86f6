<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>DocumentMenus</name>
    <message>
        <source>Reload as</source>
        <translation>Recharger en</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
</context>
<context>
    <name>TkEdit</name>
    <message>
        <source>The file %1 is not valid %2; the document stays as it is.</source>
        <translation>Le fichier %1 n’est pas en %2 valide ; le document reste tel quel.</translation>
    </message>
    <message>
        <source>Reload %1 as %2 and lose the changes made here?</source>
        <translation>Recharger %1 en %2 et perdre les modifications faites ici ?</translation>
    </message>
    <message>
        <source>Every character of the document is kept in %1.</source>
        <translation>Chaque caractère du document est conservé en %1.</translation>
    </message>
    <message>
        <source>1 character that %1 cannot hold was written as a character reference (&amp;#N;).</source>
        <translation>1 caractère que %1 ne peut pas contenir a été écrit comme référence de caractère (&amp;#N;).</translation>
    </message>
    <message>
        <source>%1 characters that %2 cannot hold were written as character references (&amp;#N;).</source>
        <translation>%1 caractères que %2 ne peut pas contenir ont été écrits comme références de caractère (&amp;#N;).</translation>
    </message>
    <message>
        <source>As %1 the document would be longer than %2 characters; it stays %3.</source>
        <translation>En %1, le document dépasserait %2 caractères ; il reste en %3.</translation>
    </message>
</context>
</TS>
