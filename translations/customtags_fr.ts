<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>CodeBar</name>
    <message>
        <source>Close bar</source>
        <translation>Fermer la barre</translation>
    </message>
    <message>
        <source>Custom tags</source>
        <translation>Balises personnalisées</translation>
    </message>
    <message>
        <source>Double click to paste tag</source>
        <translation>Double-cliquez pour coller la balise</translation>
    </message>
</context>
<context>
    <name>CustomTagList</name>
    <message>
        <source>%1 It is left as it is.</source>
        <translation>%1 Il reste tel quel.</translation>
    </message>
</context>
<context>
    <name>TkSetUpDialog</name>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>New tag</source>
        <translation>Nouvelle balise</translation>
    </message>
    <message>
        <source>Tag list</source>
        <translation>Liste des balises</translation>
    </message>
    <message>
        <source>&lt; Add Tag &gt;</source>
        <translation>&lt; Ajouter &gt;</translation>
    </message>
    <message>
        <source>&lt; Remove &gt;</source>
        <translation>&lt; Supprimer &gt;</translation>
    </message>
    <message>
        <source> Save </source>
        <translation> Enregistrer </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cannot create file %1<byte value="xd"/>
%2</source>
        <translation>Impossible de créer le fichier %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Cannot open file %1<byte value="xd"/>
%2</source>
        <translation>Impossible d’ouvrir le fichier %1<byte value="xd"/>
%2</translation>
    </message>
</context>
</TS>
