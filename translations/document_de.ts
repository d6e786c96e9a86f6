<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BrowserTest</name>
    <message>
        <source>Unable to run browser.<byte value="xd"/>
Be sure you have:<byte value="xd"/>
Saved the file if it is &apos;untitled.&apos;<byte value="xd"/>
Selected a default browser from the File menu.</source>
        <translation>Der Browser kann nicht gestartet werden.<byte value="xd"/>
Prüfen Sie, ob Sie:<byte value="xd"/>
die Datei gespeichert haben, falls sie „Unbenannt“ ist,<byte value="xd"/>
im Menü Datei einen Standardbrowser gewählt haben.</translation>
    </message>
</context>
<context>
    <name>DocumentField</name>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
    </message>
    <message>
        <source>Line break</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Options &gt; Line breaks converts them</source>
        <translation>Optionen &gt; Zeilenenden wandelt sie um</translation>
    </message>
    <message>
        <source>mixed</source>
        <translation>gemischt</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Options &gt; Word wrap wraps the lines</source>
        <translation>Optionen &gt; Zeilenumbruch bricht die Zeilen um</translation>
    </message>
    <message>
        <source>Not wrapped: large page</source>
        <translation>Kein Umbruch: große Seite</translation>
    </message>
    <message>
        <source>Not wrapped</source>
        <translation>Kein Umbruch</translation>
    </message>
    <message>
        <source>Caret position</source>
        <translation>Cursorposition</translation>
    </message>
    <message>
        <source>Ln %1, Col %2</source>
        <translation>Z. %1, Sp. %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DocumentFile</name>
    <message>
        <source>The editor cannot hold its text.</source>
        <translation>Der Editor kann ihren Text nicht aufnehmen.</translation>
    </message>
    <message>
        <source>There is not enough memory to open it.</source>
        <translation>Zum Öffnen ist nicht genug Speicher frei.</translation>
    </message>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Der Datenstrom konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>Cannot open file %1<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 kann nicht geöffnet werden<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program since it was opened or saved here.<byte value="xd"/>
Save over it and lose that program&apos;s changes?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert, seit sie hier geöffnet oder gespeichert wurde.<byte value="xd"/>
Soll sie überschrieben werden? Die Änderungen des anderen Programms gehen dann verloren.</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot create file %1<byte value="xd"/>
%2</source>
        <translation>Die Datei %1 kann nicht angelegt werden<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>The file %1 was deleted or moved by another program.<byte value="xd"/>
Save writes it again.</source>
        <translation>Die Datei %1 wurde von einem anderen Programm gelöscht oder verschoben.<byte value="xd"/>
Speichern schreibt sie neu.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program.<byte value="xd"/>
Your changes here are kept; Save asks before it writes over that program&apos;s version.</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert.<byte value="xd"/>
Ihre Änderungen hier bleiben erhalten; Speichern fragt nach, bevor es die Fassung des anderen Programms überschreibt.</translation>
    </message>
    <message>
        <source>The file %1 was changed by another program. Reload it?</source>
        <translation>Die Datei %1 wurde von einem anderen Programm geändert. Soll sie neu geladen werden?</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>DocumentMenus</name>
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
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as ...</source>
        <translation>Speichern &amp;unter ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Print pre&amp;view ...</source>
        <translation>Druck&amp;vorschau ...</translation>
    </message>
    <message>
        <source>P&amp;rint setup ...</source>
        <translation>Drucke&amp;r einrichten ...</translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>De&amp;lete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select &amp;all</source>
        <translation>Alles &amp;markieren</translation>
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
        <source>&amp;Forms</source>
        <translation>&amp;Formulare</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Find ne&amp;xt</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find pre&amp;vious</source>
        <translation>&amp;Rückwärts weitersuchen</translation>
    </message>
    <message>
        <source>&amp;Spell Check</source>
        <translation>Rechtschreib&amp;prüfung</translation>
    </message>
    <message>
        <source>Updated Stamp</source>
        <translation>Aktualisierungsvermerk</translation>
    </message>
    <message>
        <source>Paste &lt;! tag options &gt;</source>
        <translation>&lt;! Tag-Optionen &gt; einfügen</translation>
    </message>
    <message>
        <source>Paste &lt;meta name= ...&gt;</source>
        <translation>&lt;meta name= ...&gt; einfügen</translation>
    </message>
    <message>
        <source>Syntax c&amp;olors</source>
        <translation>Syntax&amp;farben</translation>
    </message>
    <message>
        <source>Line &amp;numbers</source>
        <translation>Zeilen&amp;nummern</translation>
    </message>
    <message>
        <source>Close tags as you type</source>
        <translation>Tags beim Tippen schließen</translation>
    </message>
    <message>
        <source>Fol&amp;ding</source>
        <translation>Fal&amp;tung</translation>
    </message>
    <message>
        <source>Check page</source>
        <translation>Seite prüfen</translation>
    </message>
    <message>
        <source>&amp;Word wrap</source>
        <translation>&amp;Zeilenumbruch</translation>
    </message>
    <message>
        <source>&amp;Encoding</source>
        <translation>&amp;Kodierung</translation>
    </message>
    <message>
        <source>Line breaks</source>
        <translation>Zeilenenden</translation>
    </message>
    <message>
        <source>&amp;Zoom</source>
        <translation>Zoo&amp;m</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Normal size</source>
        <translation>&amp;Normale Größe</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Browser</source>
        <translation>&amp;Browser</translation>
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
        <source>&amp;Test</source>
        <translation>&amp;Test</translation>
    </message>
    <message>
        <source>Go to &amp;line ...</source>
        <translation>Gehe zu &amp;Zeile ...</translation>
    </message>
    <message>
        <source>&amp;Matching tag</source>
        <translation>Passendes &amp;Tag</translation>
    </message>
    <message>
        <source>Headings…</source>
        <translation>Überschriften…</translation>
    </message>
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
    <name>DocumentPrinting</name>
    <message>
        <source>There is no text to print.</source>
        <translation>Es gibt keinen Text zum Drucken.</translation>
    </message>
    <message>
        <source>Unable to print %1</source>
        <translation>%1 kann nicht gedruckt werden</translation>
    </message>
    <message>
        <source>Unable to print %1<byte value="xd"/>
%2</source>
        <translation>%1 kann nicht gedruckt werden<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>FileFormat</name>
    <message>
        <source>UTF-8 with BOM</source>
        <translation>UTF-8 mit BOM</translation>
    </message>
    <message>
        <source>Windows-1252 (not valid UTF-8)</source>
        <translation>Windows-1252 (kein gültiges UTF-8)</translation>
    </message>
</context>
<context>
    <name>FileIo</name>
    <message>
        <source>%1; the old text is kept in %2</source>
        <translation>%1; der alte Text ist in %2 aufbewahrt</translation>
    </message>
    <message>
        <source>It is not a regular file.</source>
        <translation>Sie ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The file holds %1, more than the %2 that kivet can hold on this computer.</source>
        <translation>Die Datei umfasst %1, mehr als die %2, die kivet auf diesem Computer aufnehmen kann.</translation>
    </message>
    <message>
        <source>There is not enough memory to read it.</source>
        <translation>Zum Lesen ist nicht genug Speicher frei.</translation>
    </message>
</context>
<context>
    <name>FileSize</name>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 TiB</source>
        <translation>%1 TiB</translation>
    </message>
    <message>
        <source>%1 PiB</source>
        <translation>%1 PiB</translation>
    </message>
    <message>
        <source>%1 EiB</source>
        <translation>%1 EiB</translation>
    </message>
</context>
<context>
    <name>FindCommands</name>
    <message>
        <source>Search done.</source>
        <translation>Suche beendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; not found, no text replaced.</source>
        <translation>„%1“ nicht gefunden, kein Text ersetzt.</translation>
    </message>
    <message>
        <source>All instances of &quot;%1&quot; replaced with &quot;%2&quot;.</source>
        <translation>Alle Vorkommen von „%1“ durch „%2“ ersetzt.</translation>
    </message>
</context>
<context>
    <name>FindDialog</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FindReplace</name>
    <message>
        <source>No match replaced.</source>
        <translation>Kein Treffer ersetzt.</translation>
    </message>
    <message>
        <source>1 match replaced.</source>
        <translation>1 Treffer ersetzt.</translation>
    </message>
    <message>
        <source>%1 matches replaced.</source>
        <translation>%1 Treffer ersetzt.</translation>
    </message>
</context>
<context>
    <name>GoToLine</name>
    <message>
        <source>Go to line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>&amp;Line or line:column:</source>
        <translation>&amp;Zeile oder Zeile:Spalte:</translation>
    </message>
</context>
<context>
    <name>KEditor</name>
    <message>
        <source>Document text</source>
        <translation>Text des Dokuments</translation>
    </message>
</context>
<context>
    <name>LoadCost</name>
    <message>
        <source>Opening it would take about %1 of memory, more than the %2 that are free on this computer.</source>
        <translation>Zum Öffnen wären etwa %1 Speicher nötig, mehr als die %2, die auf diesem Computer frei sind.</translation>
    </message>
</context>
<context>
    <name>MarkupTools</name>
    <message>
        <source>Page check</source>
        <translation>Seitenprüfung</translation>
    </message>
    <message>
        <source>Headings</source>
        <translation>Überschriften</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Line %1, column %2: </source>
        <translation>Zeile %1, Spalte %2: </translation>
    </message>
    <message>
        <source>No warnings or errors.</source>
        <translation>Keine Warnungen oder Fehler.</translation>
    </message>
</context>
<context>
    <name>PageCheck</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Error: HTML Tidy could not read the page.</source>
        <translation>Fehler: HTML Tidy konnte die Seite nicht lesen.</translation>
    </message>
    <message>
        <source>en</source>
        <comment>The code of the language that HTML Tidy writes its messages in: fr, or en where Tidy has none</comment>
        <translation>en</translation>
    </message>
</context>
<context>
    <name>PagePrinter</name>
    <message>
        <source>page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>PrintFile</name>
    <message>
        <source>The folder %1 cannot be written: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>RecoveryKeeper</name>
    <message>
        <source>No recovery copy can be written in %1 (%2): unsaved changes are not safe from a crash. kivet tries again at the next edit.</source>
        <translation>In %1 kann keine Wiederherstellungskopie geschrieben werden (%2): Nicht gespeicherte Änderungen sind vor einem Absturz nicht sicher. kivet versucht es bei der nächsten Änderung erneut.</translation>
    </message>
</context>
<context>
    <name>RegexPatterns</name>
    <message>
        <source>Regular expression not valid: %1</source>
        <translation>Ungültiger regulärer Ausdruck: %1</translation>
    </message>
</context>
<context>
    <name>ReplaceDialog</name>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Re&amp;place with:</source>
        <translation>Ersetzen &amp;durch:</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>&amp;Alle ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>&amp;Whole words</source>
        <translation>&amp;Nur ganze Wörter</translation>
    </message>
    <message>
        <source>Regular e&amp;xpression</source>
        <translation>Regulärer Ausdr&amp;uck</translation>
    </message>
    <message>
        <source>Search &amp;backwards</source>
        <translation>&amp;Rückwärts suchen</translation>
    </message>
</context>
<context>
    <name>SpellCheck</name>
    <message>
        <source>Unable to open the dictionary %1</source>
        <translation>Das Wörterbuch %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The spelling check is complete.</source>
        <translation>Die Rechtschreibprüfung ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Add &quot;%1&quot; to the user dictionary?</source>
        <translation>„%1“ zum Benutzerwörterbuch hinzufügen?</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>TkEdit</name>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Änderungen an „%1“ vor dem Schließen speichern?</translation>
    </message>
    <message>
        <source>&quot;Untitled&quot; file has not been saved.<byte value="xd"/>
Do you want to close it without saving it?</source>
        <translation>Die Datei „Unbenannt“ wurde nicht gespeichert.<byte value="xd"/>
Möchten Sie sie schließen, ohne sie zu speichern?</translation>
    </message>
    <message>
        <source>With %1 line breaks the document would be longer than %2 characters; its line breaks stay as they are.</source>
        <translation>Mit %1-Zeilenenden wäre das Dokument länger als %2 Zeichen; seine Zeilenenden bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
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
<context>
    <name>UserDictionary</name>
    <message>
        <source>cannot be read: %1</source>
        <translation>kann nicht gelesen werden: %1</translation>
    </message>
</context>
</TS>
