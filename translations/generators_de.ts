<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FramesPanel</name>
    <message>
        <source>Enter test *.htm</source>
        <translation>Test-*.htm eingeben</translation>
    </message>
    <message>
        <source>Frames : Select rows,  set height. Select columns, set width.</source>
        <translation>Frames: Zeilen wählen, Höhe festlegen. Spalten wählen, Breite festlegen.</translation>
    </message>
    <message>
        <source>Frame row %1</source>
        <translation>Frame-Zeile %1</translation>
    </message>
    <message>
        <source>Set height of row %1</source>
        <translation>Höhe der Zeile %1 festlegen</translation>
    </message>
    <message>
        <source>Row %1 column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>Set width of row %1 column %2</source>
        <translation>Breite von Zeile %1, Spalte %2 festlegen</translation>
    </message>
    <message>
        <source>&lt;! include comments&gt;</source>
        <translation>&lt;! Kommentare einfügen&gt;</translation>
    </message>
    <message>
        <source>Identify frames with comments</source>
        <translation>Frames mit Kommentaren kennzeichnen</translation>
    </message>
    <message>
        <source>Enter test document path and file name.</source>
        <translation>Geben Sie Pfad und Dateinamen des Testdokuments ein.</translation>
    </message>
    <message>
        <source>Test document</source>
        <translation>Testdokument</translation>
    </message>
    <message>
        <source>&lt;insert frames&gt;</source>
        <translation>&lt;Frames einfügen&gt;</translation>
    </message>
    <message>
        <source>Insert frames tags</source>
        <translation>Frame-Tags einfügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Unable to find &lt;/head&gt; tag in document.<byte value="xd"/>
Cannot paste frame tags.</source>
        <translation>Im Dokument wurde kein &lt;/head&gt;-Tag gefunden.<byte value="xd"/>
Die Frame-Tags können nicht eingefügt werden.</translation>
    </message>
</context>
<context>
    <name>TablePanel</name>
    <message>
        <source>columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Set number of columns</source>
        <translation>Anzahl der Spalten festlegen</translation>
    </message>
    <message>
        <source>rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>Set number of rows</source>
        <translation>Anzahl der Zeilen festlegen</translation>
    </message>
    <message>
        <source>Set table width in pixels</source>
        <translation>Tabellenbreite in Pixeln festlegen</translation>
    </message>
    <message>
        <source>Set table height in pixels</source>
        <translation>Tabellenhöhe in Pixeln festlegen</translation>
    </message>
    <message>
        <source>Set cellpadding</source>
        <translation>Innenabstand der Zellen (cellpadding) festlegen</translation>
    </message>
    <message>
        <source>Set cellspacinng</source>
        <translation>Abstand zwischen den Zellen (cellspacing) festlegen</translation>
    </message>
    <message>
        <source>Set table border width</source>
        <translation>Rahmenbreite der Tabelle festlegen</translation>
    </message>
    <message>
        <source>Table designer</source>
        <translation>Tabellen-Designer</translation>
    </message>
    <message>
        <source>&lt;! include comments&gt;</source>
        <translation>&lt;! Kommentare einfügen&gt;</translation>
    </message>
    <message>
        <source>Identify row and column with comments</source>
        <translation>Zeile und Spalte mit Kommentaren kennzeichnen</translation>
    </message>
    <message>
        <source>&lt;insert table centered&gt;</source>
        <translation>&lt;Tabelle zentriert einfügen&gt;</translation>
    </message>
    <message>
        <source>Insert table at cursor, add &lt;center&gt;&lt;/center&gt; tags to center table on screen</source>
        <translation>Tabelle an der Cursorposition einfügen, mit &lt;center&gt;&lt;/center&gt;-Tags auf dem Bildschirm zentriert</translation>
    </message>
    <message>
        <source>&lt;insert table&gt;</source>
        <translation>&lt;Tabelle einfügen&gt;</translation>
    </message>
    <message>
        <source>Insert table at cursor</source>
        <translation>Tabelle an der Cursorposition einfügen</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Leiste schließen</translation>
    </message>
</context>
</TS>
