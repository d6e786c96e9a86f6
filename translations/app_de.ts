<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>An editor for writing HTML pages as source text.</source>
        <translation>Ein Editor, mit dem Sie HTML-Seiten als Quelltext schreiben.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Kommandozeilenoptionen an.</translation>
    </message>
    <message>
        <source>files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>The files to open.</source>
        <translation>Die zu öffnenden Dateien.</translation>
    </message>
    <message>
        <source>[FILE...]</source>
        <translation>[DATEI...]</translation>
    </message>
</context>
<context>
    <name>FileFilters</name>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>Tab delimited text (*.txt)</source>
        <translation>Tabulatorgetrennter Text (*.txt)</translation>
    </message>
    <message>
        <source>test browser</source>
        <translation>Test-Browser</translation>
    </message>
</context>
<context>
    <name>FontDialog</name>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;Strike-out</source>
        <translation>&amp;Durchgestrichen</translation>
    </message>
    <message>
        <source>C&amp;olor ...</source>
        <translation>F&amp;arbe ...</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Schriftart:</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>MainMenus</name>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Test Right</source>
        <translation>Test rechts</translation>
    </message>
    <message>
        <source>Test Bottom</source>
        <translation>Test unten</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open ...</source>
        <translation>Ö&amp;ffnen ...</translation>
    </message>
    <message>
        <source>&amp;Browser</source>
        <translation>&amp;Browser</translation>
    </message>
    <message>
        <source>S&amp;etup ...</source>
        <translation>Einric&amp;hten ...</translation>
    </message>
    <message>
        <source>Screen &amp;Font</source>
        <translation>Bildschirm&amp;schrift</translation>
    </message>
    <message>
        <source>Custom T&amp;ags</source>
        <translation>Eigene T&amp;ags</translation>
    </message>
    <message>
        <source>S&amp;ettings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Ty&amp;pe</source>
        <translation>Te&amp;xt</translation>
    </message>
    <message>
        <source>Co&amp;lor</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>C&amp;har</source>
        <translation>&amp;Zeichen</translation>
    </message>
    <message>
        <source>&amp;Code</source>
        <translation>&amp;Code</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>T&amp;able</source>
        <translation>T&amp;abelle</translation>
    </message>
    <message>
        <source>Fra&amp;mes</source>
        <translation>Fra&amp;mes</translation>
    </message>
    <message>
        <source>Sc&amp;ript</source>
        <translation>S&amp;kript</translation>
    </message>
    <message>
        <source>Tool&amp;bar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
</context>
<context>
    <name>MainToolbar</name>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save file</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cut selected text</source>
        <translation>Markierten Text ausschneiden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy selected text</source>
        <translation>Markierten Text kopieren</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste from clipboard</source>
        <translation>Aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Toggle type bar</source>
        <translation>Textleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Type bar</source>
        <translation>Textleiste</translation>
    </message>
    <message>
        <source>Toggle color bar</source>
        <translation>Farbleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Color bar</source>
        <translation>Farbleiste</translation>
    </message>
    <message>
        <source>Toggle character bar</source>
        <translation>Zeichenleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Character bar</source>
        <translation>Zeichenleiste</translation>
    </message>
    <message>
        <source>Toggle code bar</source>
        <translation>Codeleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Code bar</source>
        <translation>Codeleiste</translation>
    </message>
    <message>
        <source>Toggle image bar</source>
        <translation>Bildleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Image bar</source>
        <translation>Bildleiste</translation>
    </message>
    <message>
        <source>Toggle table bar</source>
        <translation>Tabellenleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Table bar</source>
        <translation>Tabellenleiste</translation>
    </message>
    <message>
        <source>Toggle frames bar</source>
        <translation>Frames-Leiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Frames bar</source>
        <translation>Frames-Leiste</translation>
    </message>
    <message>
        <source>Run spell check</source>
        <translation>Rechtschreibung prüfen</translation>
    </message>
    <message>
        <source>Spell check</source>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Run find</source>
        <translation>Suchen starten</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Run replace</source>
        <translation>Ersetzen starten</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Save file then run test browser</source>
        <translation>Datei speichern und im Browser testen</translation>
    </message>
    <message>
        <source>Test in browser</source>
        <translation>Im Browser testen</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Symbolleiste</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The recovery copy %1 cannot be read.<byte value="xd"/>
%2<byte value="xd"/>
Remove it?</source>
        <translation>Die Wiederherstellungskopie %1 kann nicht gelesen werden.<byte value="xd"/>
%2<byte value="xd"/>
Soll sie entfernt werden?</translation>
    </message>
    <message>
        <source>The recovery copy %1 is damaged: nothing of it can be recovered.<byte value="xd"/>
Remove it?</source>
        <translation>Die Wiederherstellungskopie %1 ist beschädigt: Nichts davon kann wiederhergestellt werden.<byte value="xd"/>
Soll sie entfernt werden?</translation>
    </message>
    <message>
        <source>The recovery copy %1 of %2 is damaged: the last byte of its text is missing.<byte value="xd"/>
Recover the part that could be read?</source>
        <translation>Die Wiederherstellungskopie %1 von %2 ist beschädigt: Das letzte Byte ihres Textes fehlt.<byte value="xd"/>
Soll der lesbare Teil wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>The recovery copy %1 of %2 is damaged: the last %3 of its text are missing.<byte value="xd"/>
Recover the part that could be read?</source>
        <translation>Die Wiederherstellungskopie %1 von %2 ist beschädigt: Die letzten %3 ihres Textes fehlen.<byte value="xd"/>
Soll der lesbare Teil wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>Recover the unsaved changes of %1?</source>
        <translation>Sollen die nicht gespeicherten Änderungen an %1 wiederhergestellt werden?</translation>
    </message>
    <message>
        <source>Cannot open file %1<byte value="xd"/>
No such file or directory</source>
        <translation>Die Datei %1 kann nicht geöffnet werden<byte value="xd"/>
Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot open %1 files: they do not exist.</source>
        <translation>%1 Dateien können nicht geöffnet werden: Es gibt sie nicht.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Unable to process request.<byte value="xd"/>
This file is currently open.</source>
        <translation>Die Anforderung kann nicht ausgeführt werden.<byte value="xd"/>
Diese Datei ist bereits geöffnet.</translation>
    </message>
    <message>
        <source>Convert Rich Text Format to html</source>
        <translation>Rich Text Format in HTML umwandeln</translation>
    </message>
    <message>
        <source>Convert tab delimited text to tables</source>
        <translation>Tabulatorgetrennten Text in Tabellen umwandeln</translation>
    </message>
    <message>
        <source>Select test browser</source>
        <translation>Test-Browser auswählen</translation>
    </message>
    <message>
        <source>Edit tag list</source>
        <translation>Tag-Liste bearbeiten</translation>
    </message>
    <message>
        <source>File not found.</source>
        <translation>Datei nicht gefunden.</translation>
    </message>
    <message>
        <source>The file english.dct is missing from the kivet directory.<byte value="xd"/>
Backup kivet.ini, kcustom.txt  and dodeziz.txt.<byte value="xd"/>
Then reinstall kivet.</source>
        <translation>Die Datei english.dct fehlt im kivet-Verzeichnis.<byte value="xd"/>
Sichern Sie kivet.ini, kcustom.txt und dodeziz.txt.<byte value="xd"/>
Installieren Sie kivet dann neu.</translation>
    </message>
    <message>
        <source>Unable to write to %1<byte value="xd"/>
%2 It is left as it is.</source>
        <translation>%1 kann nicht geschrieben werden<byte value="xd"/>
%2 Die Datei bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>SessionRestore</name>
    <message>
        <source>Not reopened, no longer there: %1</source>
        <translation>Nicht wieder geöffnet, nicht mehr vorhanden: %1</translation>
    </message>
</context>
<context>
    <name>TSpellDlg</name>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>Ü&amp;berspringen</translation>
    </message>
    <message>
        <source>S&amp;kip All</source>
        <translation>Alle übe&amp;rspringen</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Spell Checker</source>
        <translation>Rechtschreibprüfung</translation>
    </message>
    <message>
        <source>Not found:</source>
        <translation>Nicht gefunden:</translation>
    </message>
    <message>
        <source>Replace &amp;With:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>Sugg&amp;estions:</source>
        <translation>&amp;Vorschläge:</translation>
    </message>
</context>
<context>
    <name>TabCloseButton</name>
    <message>
        <source>Close Tab</source>
        <translation>Tab schließen</translation>
    </message>
</context>
<context>
    <name>TkPrefsDialog</name>
    <message>
        <source>HTML5 (UTF-8, LF)</source>
        <translation>HTML5 (UTF-8, LF)</translation>
    </message>
    <message>
        <source>Classic (Windows-1252, CR LF)</source>
        <translation>Klassisch (Windows-1252, CR LF)</translation>
    </message>
    <message>
        <source>kivet ini</source>
        <translation>kivet ini</translation>
    </message>
    <message>
        <source>Default File Extension</source>
        <translation>Standard-Dateiendung</translation>
    </message>
    <message>
        <source>Select default extension for file open and file save</source>
        <translation>Wählen Sie die Standard-Dateiendung für Öffnen und Speichern</translation>
    </message>
    <message>
        <source>Display hints</source>
        <translation>Hinweise anzeigen</translation>
    </message>
    <message>
        <source>New pages</source>
        <translation>Neue Seiten</translation>
    </message>
    <message>
        <source>New pages:</source>
        <translation>Neue Seiten:</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UserDialogs</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
</TS>
