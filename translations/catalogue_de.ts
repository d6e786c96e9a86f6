<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CharacterBar</name>
    <message>
        <source>Insert ISO character codes at cursor</source>
        <translation>ISO-Zeichencodes an der Cursorposition einfügen</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Leiste schließen</translation>
    </message>
</context>
<context>
    <name>ColourBar</name>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>maroon</source>
        <translation>rotbraun</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>green</source>
        <translation>grün</translation>
    </message>
    <message>
        <source>lime</source>
        <translation>hellgrün</translation>
    </message>
    <message>
        <source>navy</source>
        <translation>marineblau</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>olive</source>
        <translation>oliv</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>grey</source>
        <translation>grau</translation>
    </message>
    <message>
        <source>silver</source>
        <translation>silber</translation>
    </message>
    <message>
        <source>teal</source>
        <translation>petrol</translation>
    </message>
    <message>
        <source>aqua</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>fuchsia</source>
        <translation>fuchsia</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>lila</translation>
    </message>
    <message>
        <source>Color tags</source>
        <translation>Farb-Tags</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Leiste schließen</translation>
    </message>
</context>
<context>
    <name>FormsBar</name>
    <message>
        <source>text: line input</source>
        <translation>Text: einzeilige Eingabe</translation>
    </message>
    <message>
        <source>text: box input</source>
        <translation>Text: mehrzeilige Eingabe</translation>
    </message>
    <message>
        <source>radio buttons template</source>
        <translation>Vorlage Optionsfelder</translation>
    </message>
    <message>
        <source>Three radio buttons, one checked</source>
        <translation>Drei Optionsfelder, eines ausgewählt</translation>
    </message>
    <message>
        <source>checkboxes template</source>
        <translation>Vorlage Kontrollkästchen</translation>
    </message>
    <message>
        <source>Three checkboxes, one checked</source>
        <translation>Drei Kontrollkästchen, eines angekreuzt</translation>
    </message>
    <message>
        <source>list box: single selection</source>
        <translation>Listenfeld: Einfachauswahl</translation>
    </message>
    <message>
        <source>Three options, one selected</source>
        <translation>Drei Optionen, eine ausgewählt</translation>
    </message>
    <message>
        <source>list box: multiple selections</source>
        <translation>Listenfeld: Mehrfachauswahl</translation>
    </message>
    <message>
        <source>Six options, one selected</source>
        <translation>Sechs Optionen, eine ausgewählt</translation>
    </message>
    <message>
        <source>Insert form elements at cursor</source>
        <translation>Formularelemente an der Cursorposition einfügen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&lt;! form options &gt;</source>
        <translation>&lt;! Formularoptionen &gt;</translation>
    </message>
    <message>
        <source>&lt;! frame options &gt;</source>
        <translation>&lt;! Frame-Optionen &gt;</translation>
    </message>
    <message>
        <source>&lt;! hr options&gt;</source>
        <translation>&lt;! hr-Optionen&gt;</translation>
    </message>
    <message>
        <source>&lt;! table options&gt;</source>
        <translation>&lt;! Tabellenoptionen&gt;</translation>
    </message>
    <message>
        <source>&lt;! ol ul options&gt;</source>
        <translation>&lt;! ol-ul-Optionen&gt;</translation>
    </message>
    <message>
        <source>&lt;! img options&gt;</source>
        <translation>&lt;! img-Optionen&gt;</translation>
    </message>
    <message>
        <source>Unable to find &lt;/title&gt; tag in document.<byte value="xd"/>
Cannot paste meta name tags.</source>
        <translation>Im Dokument ist kein &lt;/title&gt;-Tag zu finden.<byte value="xd"/>
Die meta-name-Tags können nicht eingefügt werden.</translation>
    </message>
</context>
<context>
    <name>TypeBar</name>
    <message>
        <source>lowercase</source>
        <translation>Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Convert selected to lowercase</source>
        <translation>Auswahl in Kleinbuchstaben umwandeln</translation>
    </message>
    <message>
        <source>uppercase</source>
        <translation>Großbuchstaben</translation>
    </message>
    <message>
        <source>Convert selected to uppercase</source>
        <translation>Auswahl in Großbuchstaben umwandeln</translation>
    </message>
    <message>
        <source>title selected</source>
        <translation>Wortanfänge groß</translation>
    </message>
    <message>
        <source>Uppercase first letter each word of selected text</source>
        <translation>Ersten Buchstaben jedes Worts der Auswahl großschreiben</translation>
    </message>
    <message>
        <source>space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Insert non-breaking space tag</source>
        <translation>Geschütztes Leerzeichen einfügen</translation>
    </message>
    <message>
        <source>Block Bold</source>
        <translation>Block fett</translation>
    </message>
    <message>
        <source>Hand Written</source>
        <translation>Handschrift</translation>
    </message>
    <message>
        <source>Script: Light &gt; Heavy</source>
        <translation>Schreibschrift: leicht &gt; kräftig</translation>
    </message>
    <message>
        <source>Script: Heavy &gt; Light</source>
        <translation>Schreibschrift: kräftig &gt; leicht</translation>
    </message>
    <message>
        <source>Old Style</source>
        <translation>Altdeutsch</translation>
    </message>
    <message>
        <source>Rounded</source>
        <translation>Abgerundet</translation>
    </message>
    <message>
        <source>Select typeface from list</source>
        <translation>Schriftart aus der Liste wählen</translation>
    </message>
    <message>
        <source>browser default</source>
        <translation>Browser-Standard</translation>
    </message>
    <message>
        <source>face=&quot;(selected from list)&quot;</source>
        <translation>face=&quot;(aus der Liste gewählt)&quot;</translation>
    </message>
    <message>
        <source>Insert tags at cursor</source>
        <translation>Tags an der Cursorposition einfügen</translation>
    </message>
    <message>
        <source>Close bar</source>
        <translation>Leiste schließen</translation>
    </message>
    <message>
        <source>Typeface list</source>
        <translation>Schriftartenliste</translation>
    </message>
</context>
</TS>
