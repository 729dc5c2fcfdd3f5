<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Fivelet Version %1</source>
        <translation>Fivelet Version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Einstellungen: %1</translation>
    </message>
    <message>
        <source>High scores, sounds and help: %1</source>
        <translation>Bestenlisten, Klänge und Hilfe: %1</translation>
    </message>
    <message>
        <source>Card faces: the &quot;%1&quot; deck of the AisleRiot card themes (gnome-cards-data), under the GNU GPL, version 3 or later.</source>
        <translation>Kartenbilder: das Blatt „%1“ der AisleRiot-Kartenmotive (gnome-cards-data), unter der GNU GPL, Version 3 oder neuer.</translation>
    </message>
    <message>
        <source>Card faces: drawn by Fivelet itself (no card deck is installed).</source>
        <translation>Kartenbilder: von Fivelet selbst gezeichnet (kein Kartenblatt installiert).</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>Kreuz</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>Karo</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>Herz</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>Pik</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%2-%1</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>aufgedeckt</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Kartentisch</translation>
    </message>
    <message>
        <source>Card %1, %2, face up</source>
        <translation>Karte %1, %2, aufgedeckt</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation>Karte %1, verdeckt</translation>
    </message>
    <message>
        <source>not in play</source>
        <translation>nicht im Spiel</translation>
    </message>
    <message>
        <source>empty, would score %1</source>
        <translation>leer, brächte %1 Punkte</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>scored %1</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1, column %2, %3</source>
        <translation>%1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Player name %1</source>
        <translation>Spielername %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>nicht angegeben</translation>
    </message>
    <message>
        <source>Grand total %1</source>
        <translation>Endsumme %1</translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Coach</source>
        <translation>Trainer</translation>
    </message>
    <message>
        <source>all five</source>
        <translation>alle fünf</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Short names of the ace and the picture cards, as a card&apos;s corner shows them.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Vorführung</translation>
    </message>
    <message>
        <source>Stop the &amp;demo</source>
        <translation>&amp;Vorführung beenden</translation>
    </message>
    <message>
        <source>%1, enter in %2</source>
        <translation>%1, in %2 eintragen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Unbekanntes Argument „%1“.</translation>
    </message>
    <message>
        <source>fivelet: No display to show the game on.
</source>
        <translation>fivelet: Kein Bildschirm, auf dem das Spiel erscheinen könnte.
</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nichts zu tun.</translation>
    </message>
    <message>
        <source>Fivelet, a card game: deal five cards, draw to a better hand and fill the score sheet.

The game speaks the desktop&apos;s language: the first of those named in LANGUAGE, LC_ALL, LC_MESSAGES or LANG that it knows, else English.</source>
        <translation>Fivelet, ein Kartenspiel: fünf Karten geben, zu einem besseren Blatt tauschen und den Spielzettel füllen.

Das Spiel spricht die Sprache der Arbeitsumgebung: die erste der in LANGUAGE, LC_ALL, LC_MESSAGES oder LANG genannten, die es kennt, sonst Englisch.</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Draw %1</source>
        <translation>Tauschen %1</translation>
    </message>
    <message>
        <source> %1 draws remaining
 Are you sure?</source>
        <translation> Sie können noch %1-mal tauschen.
 Trotzdem schon eintragen?</translation>
    </message>
    <message>
        <source>Fivelet Version %1</source>
        <translation>Fivelet Version %1</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Geben</translation>
    </message>
    <message>
        <source>Input Score</source>
        <translation>Punkte eintragen</translation>
    </message>
    <message>
        <source>Well Done</source>
        <translation>Gut gemacht</translation>
    </message>
    <message>
        <source>Do you wish to
zero this box?</source>
        <translation>Wollen Sie dieses Feld
mit 0 werten?</translation>
    </message>
    <message>
        <source>1 draw remaining
Are you sure?</source>
        <translation>Sie können noch einmal tauschen.
Trotzdem schon eintragen?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>SPIEL VORBEI</translation>
    </message>
    <message>
        <source>Do you wish to
start a new game?</source>
        <translation>Wollen Sie ein
neues Spiel beginnen?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über Fivelet</translation>
    </message>
    <message>
        <source>Error updating INI file!</source>
        <translation>Fehler beim Schreiben der INI-Datei!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>FEHLER!</translation>
    </message>
    <message>
        <source>              Values Changed   !!!!!
Do you wish to clear all the High Score Tables?</source>
        <translation>              Werte geändert   !!!!!
Wollen Sie alle Bestenlisten löschen?</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Ungültiger Wert</translation>
    </message>
    <message>
        <source>Values cannot be changed midgame!</source>
        <translation>Im laufenden Spiel nicht änderbar!</translation>
    </message>
    <message>
        <source>Could not save the high scores to %1 in the folder %2:</source>
        <translation>Die Bestenliste konnte nicht als %1 im Ordner %2 gespeichert werden:</translation>
    </message>
    <message>
        <source>The settings file %1 in the folder %2 could not be read: it is not plain text with line ends the game knows.</source>
        <translation>Die Einstellungsdatei %1 im Ordner %2 ließ sich nicht lesen: Sie ist kein einfacher Text mit Zeilenenden, die das Spiel kennt.</translation>
    </message>
    <message>
        <source>The game uses its defaults and keeps that file as %1.unreadable beside the new one.</source>
        <translation>Das Spiel nimmt seine Standardwerte und behält die Datei als %1.unreadable neben der neuen.</translation>
    </message>
    <message>
        <source>The settings file %1 in the folder %2 holds %3 MB, far more than any settings file.</source>
        <translation>Die Einstellungsdatei %1 im Ordner %2 ist %3 MB groß, weit mehr als jede Einstellungsdatei.</translation>
    </message>
    <message>
        <source>Cannot write %1 in the folder %2: %3.</source>
        <translation>%1 im Ordner %2 kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>The game takes its settings from it, and a change rewrites only its own value.</source>
        <translation>Das Spiel liest seine Einstellungen daraus, und eine Änderung schreibt nur ihren eigenen Wert neu.</translation>
    </message>
    <message>
        <source>A name needs at least one character that is not a blank.</source>
        <translation>Ein Name braucht mindestens ein Zeichen, das kein Leerzeichen ist.</translation>
    </message>
    <message>
        <source>not a coach table</source>
        <translation>keine Trainer-Tabelle</translation>
    </message>
    <message>
        <source>solved for other values</source>
        <translation>für andere Werte gelöst</translation>
    </message>
    <message>
        <source>wrong size</source>
        <translation>falsche Größe</translation>
    </message>
    <message>
        <source>damaged value</source>
        <translation>beschädigter Wert</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>Das laufende Spiel abbrechen?</translation>
    </message>
    <message>
        <source>This game is now an assisted game.
Assisted games are not entered in the top-ten tables.</source>
        <translation>Dieses Spiel ist jetzt ein Spiel mit Hilfe.
Spiele mit Hilfe kommen nicht in die Bestenlisten.</translation>
    </message>
    <message>
        <source>Fivelet cannot write its record of games</source>
        <translation>Fivelet kann seine Spielaufzeichnung nicht schreiben</translation>
    </message>
    <message>
        <source>Play goes on; games are recorded again once the file can be written.</source>
        <translation>Das Spiel geht weiter; Spiele werden wieder aufgezeichnet, sobald die Datei beschreibbar ist.</translation>
    </message>
    <message>
        <source>The record of games was damaged. It has been moved aside as</source>
        <translation>Die Spielaufzeichnung war beschädigt. Sie wurde beiseitegelegt als</translation>
    </message>
    <message>
        <source>and a new record begins.</source>
        <translation>und eine neue Aufzeichnung beginnt.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Wo die Datei sein sollte, steht ein Ordner.</translation>
    </message>
    <message>
        <source>Something other than a plain file stands where the file should be.</source>
        <translation>Wo die Datei sein sollte, steht etwas anderes als eine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Der Datenträger ist voll.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written.</source>
        <translation>Die Datei oder ihr Ordner ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Die Datei konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be moved aside.</source>
        <translation>Die Datei ist beschädigt und lässt sich nicht beiseitelegen.</translation>
    </message>
    <message>
        <source>It was written by a newer version of Fivelet.</source>
        <translation>Sie wurde von einer neueren Version von Fivelet geschrieben.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>Cannot work in the game folder %1.</source>
        <translation>Im Spielordner %1 kann nicht gearbeitet werden.</translation>
    </message>
    <message>
        <source>Cannot write %1 in the folder %2: %3.</source>
        <translation>%1 im Ordner %2 kann nicht geschrieben werden: %3.</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Kein Ordner</translation>
    </message>
    <message>
        <source>There is no folder for the game&apos;s files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Es gibt keinen Ordner für die Dateien des Spiels: Weder XDG_DATA_HOME noch HOME ist gesetzt.</translation>
    </message>
    <message>
        <source>Cannot create the game folder %1: %2.</source>
        <translation>Der Spielordner %1 kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The high scores of this run are kept in memory only; Help shows the text built into the program.</source>
        <translation>Die Bestenliste dieses Laufs wird nur im Speicher gehalten; die Hilfe zeigt den ins Programm eingebauten Text.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Fivelet Help</source>
        <translation>Fivelet-Hilfe</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>Die Hilfedatei ist zu groß, um sie anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>TT.MM.JJ</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HIGH SCORES (x%1)</source>
        <translation>BESTENLISTE (x%1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Crown</source>
        <translation>&amp;Krone</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Schmetterling</translation>
    </message>
    <message>
        <source>&amp;Monroe</source>
        <translation>&amp;Monroe</translation>
    </message>
    <message>
        <source>&amp;Fractal</source>
        <translation>&amp;Fraktal</translation>
    </message>
    <message>
        <source>&amp;Smiley</source>
        <translation>Smi&amp;ley</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Grau</translation>
    </message>
    <message>
        <source>D&amp;ull</source>
        <translation>&amp;Trüb</translation>
    </message>
    <message>
        <source>&amp;Sluggish</source>
        <translation>&amp;Schleppend</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;Quick</source>
        <translation>&amp;Zügig</translation>
    </message>
    <message>
        <source>&amp;Flying</source>
        <translation>&amp;Blitzschnell</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eine</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>B&amp;estenliste...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Info...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Values...</source>
        <translation>&amp;Werte...</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Spalten</translation>
    </message>
    <message>
        <source>Card&amp;Backs</source>
        <translation>&amp;Kartenrücken</translation>
    </message>
    <message>
        <source>&amp;Dealspeed</source>
        <translation>&amp;Tempo</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>T&amp;on</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>T&amp;ipp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Input Name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name goes on the score sheet and into the high-score tables.</source>
        <translation>Ihr Name kommt auf den Spielzettel und in die Bestenlisten.</translation>
    </message>
    <message>
        <source>A name is needed: type one, then press OK.</source>
        <translation>Ein Name ist nötig: Tippen Sie einen ein und drücken Sie dann OK.</translation>
    </message>
</context>
<context>
    <name>PlayAids</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A box&apos;s tip: its name (&quot;Tens x2&quot;) and what the hand would score there.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Choose New Game from the File menu and enter your name</source>
        <translation>Wählen Sie im Menü Datei „Neues Spiel“ und geben Sie Ihren Namen ein</translation>
    </message>
    <message>
        <source>Click the cards you want to change, then press Draw</source>
        <translation>Klicken Sie die Karten an, die Sie tauschen wollen, dann auf Tauschen</translation>
    </message>
    <message>
        <source>Game over. To play again choose New Game from the File menu (Ctrl+N); Enter keeps the name already in the box</source>
        <translation>Spiel vorbei. Für ein neues Spiel wählen Sie im Menü Datei „Neues Spiel“ (Strg+N); die Eingabetaste behält den Namen, der schon im Feld steht</translation>
    </message>
</context>
<context>
    <name>RowTips</name>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 Punkt</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>%1: %2 for each %3 × column</source>
        <translation>%1: %2 je %3 × Spalte</translation>
    </message>
    <message>
        <source>%1: the sum of the five cards × column</source>
        <translation>%1: die Summe der fünf Karten × Spalte</translation>
    </message>
    <message>
        <source>%1: %2 × column</source>
        <translation>%1: %2 × Spalte</translation>
    </message>
    <message>
        <source>Bonus: %1 × column once the Subtotal reaches %2 × column</source>
        <translation>Bonus: %1 × Spalte, sobald die Summe %2 × Spalte erreicht</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Tens</source>
        <translation>Zehner</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Ein Paar</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Zwei Paare</translation>
    </message>
    <message>
        <source>Prial</source>
        <translation>Drilling</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full House</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Flush</translation>
    </message>
    <message>
        <source>Fivelet</source>
        <translation>Vierling</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <translation>ENDSUMME</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Upper total</source>
        <translation>Gesamt oben</translation>
    </message>
    <message>
        <source>Lower total</source>
        <translation>Gesamt unten</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of cards and chance</source>
        <translation>Ein Spiel mit Karten und Glück</translation>
    </message>
</context>
<context>
    <name>ValuesDialog</name>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>König</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>Bonus Requirement</source>
        <translation>Bonusgrenze</translation>
    </message>
    <message>
        <source>Bonus Value</source>
        <translation>Bonuswert</translation>
    </message>
    <message>
        <source>Number of Draws per Deal</source>
        <translation>Tauschrunden je Blatt</translation>
    </message>
    <message>
        <source>Configuration </source>
        <translation>Einstellungen </translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>NB. A Value of zero means the hand is scored as the sum of the cards.</source>
        <translation>NB: Bei einem Wert von null zählt die Summe der Karten.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ui::CoachUi</name>
    <message>
        <source>The game is over: there is no hand to advise on. Choose New Game to play again.</source>
        <translation>Das Spiel ist vorbei: Es gibt kein Blatt, zu dem sich etwas raten ließe. Wählen Sie „Neues Spiel“, um wieder zu spielen.</translation>
    </message>
    <message>
        <source>There is no hand yet: press Deal, then ask for a hint.</source>
        <translation>Es liegt noch kein Blatt: Drücken Sie Geben und fragen Sie dann nach einem Tipp.</translation>
    </message>
    <message>
        <source>There is no hand yet: choose New Game, then press Deal.</source>
        <translation>Es liegt noch kein Blatt: Wählen Sie „Neues Spiel“ und drücken Sie dann Geben.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
</context>
<context>
    <name>ui::CoachWindow</name>
    <message>
        <source>Keep</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation>Gegen das Beste</translation>
    </message>
    <message>
        <source>The cards to keep before the next draw.</source>
        <translation>Die Karten, die Sie vor dem nächsten Tausch behalten.</translation>
    </message>
    <message>
        <source>Points this choice is expected to bring over the whole game, against the best choice (0.0). ≈ marks an estimate.</source>
        <translation>Punkte, die diese Wahl über das ganze Spiel voraussichtlich bringt, verglichen mit der besten Wahl (0.0). ≈ kennzeichnet eine Schätzung.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>If you aim at it</source>
        <translation>Wenn Sie es anpeilen</translation>
    </message>
    <message>
        <source>Cards to keep for it</source>
        <translation>Karten, die Sie dafür behalten</translation>
    </message>
    <message>
        <source>What the hand scores in this box if you enter it now.</source>
        <translation>Was das Blatt in diesem Feld bringt, wenn Sie es jetzt eintragen.</translation>
    </message>
    <message>
        <source>The score this box should get on average if you play the rest of the hand for it alone. ≈ marks an estimate.</source>
        <translation>Die Punkte, die dieses Feld im Schnitt bekommen dürfte, wenn Sie den Rest des Blatts nur darauf ausrichten. ≈ kennzeichnet eine Schätzung.</translation>
    </message>
    <message>
        <source>The cards to keep when you play the hand for this box.</source>
        <translation>Die Karten, die Sie behalten, wenn Sie das Blatt für dieses Feld spielen.</translation>
    </message>
    <message>
        <source>The coach plays the rest of the game as well as it can reckon. A figure marked ≈ is an estimate; a plain figure is exact (with no box left after this hand, or a score the hand already has).</source>
        <translation>Der Trainer spielt den Rest des Spiels so gut, wie er es berechnen kann. Eine mit ≈ markierte Zahl ist eine Schätzung; eine Zahl ohne Zeichen ist genau (wenn nach diesem Blatt kein Feld mehr frei ist, oder bei Punkten, die das Blatt schon hat).</translation>
    </message>
    <message>
        <source>no</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>one</source>
        <translation>eine</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>about %1 points</source>
        <translation>etwa %1 Punkte</translation>
    </message>
    <message>
        <source>Enter the hand in %1</source>
        <translation>Tragen Sie das Blatt in %1 ein</translation>
    </message>
    <message>
        <source>Throw all five and draw five new cards</source>
        <translation>Legen Sie alle fünf ab und tauschen Sie fünf neue</translation>
    </message>
    <message>
        <source>Keep %1 and draw %2</source>
        <translation>Behalten Sie %1 und tauschen Sie %2</translation>
    </message>
    <message>
        <source>entering the hand now</source>
        <translation>das Blatt jetzt einzutragen</translation>
    </message>
    <message>
        <source>drawing five new cards</source>
        <translation>fünf neue Karten zu tauschen</translation>
    </message>
    <message>
        <source>keeping %1</source>
        <translation>%1 zu behalten</translation>
    </message>
    <message>
        <source>%1: on average %2 more than %3.</source>
        <translation>%1: im Schnitt %2 mehr, als %3.</translation>
    </message>
    <message>
        <source>%1: it is the only box left.</source>
        <translation>%1: Es ist das einzige freie Feld.</translation>
    </message>
    <message>
        <source>%1: on average %2 more than in %3.</source>
        <translation>%1: im Schnitt %2 mehr als in %3.</translation>
    </message>
    <message>
        <source>The game is over: the total is %1. Choose New Game to play again.</source>
        <translation>Das Spiel ist vorbei: Die Endsumme ist %1. Wählen Sie „Neues Spiel“, um wieder zu spielen.</translation>
    </message>
    <message>
        <source>No hand on the table yet: press Deal.</source>
        <translation>Noch kein Blatt auf dem Tisch: Drücken Sie Geben.</translation>
    </message>
    <message>
        <source>No hand on the table.</source>
        <translation>Keine Karten auf dem Tisch.</translation>
    </message>
    <message>
        <source>Working out the odds…</source>
        <translation>Die Chancen werden berechnet …</translation>
    </message>
    <message>
        <source>No box is open: the game is over.</source>
        <translation>Kein Feld ist mehr frei: Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>No draw left.</source>
        <translation>Kein Tausch mehr übrig.</translation>
    </message>
    <message>
        <source>1 draw left.</source>
        <translation>Sie können noch einmal tauschen.</translation>
    </message>
    <message>
        <source>%1 draws left.</source>
        <translation>Sie können noch %1-mal tauschen.</translation>
    </message>
    <message>
        <source>Expected final total: %1. %2</source>
        <translation>Erwartete Endsumme: %1. %2</translation>
    </message>
    <message>
        <source>The rest of the game is estimated. The built-in table of the coach cannot be used: %1.</source>
        <translation>Der Rest des Spiels ist geschätzt. Die eingebaute Tabelle des Trainers ist nicht verwendbar: %1.</translation>
    </message>
</context>
<context>
    <name>ui::HistoryUi</name>
    <message>
        <source>This game is no longer in the record.</source>
        <translation>Dieses Spiel ist nicht mehr in der Aufzeichnung.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>Would you like the coach to go through this game with you?
It shows, hand by hand, where points were lost.</source>
        <translation>Soll der Trainer dieses Spiel mit Ihnen durchgehen?
Er zeigt Blatt für Blatt, wo Punkte verloren gingen.</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>&amp;Play Numbered Game...</source>
        <translation>&amp;Nummeriertes Spiel...</translation>
    </message>
    <message>
        <source>&amp;Replay This Game</source>
        <translation>Dieses Spiel &amp;wiederholen</translation>
    </message>
    <message>
        <source>&amp;Undo Entry</source>
        <translation>Eintrag &amp;rückgängig</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistik...</translation>
    </message>
    <message>
        <source>Play Numbered Game</source>
        <translation>Nummeriertes Spiel</translation>
    </message>
    <message>
        <source>This game is number %1.
Game number to play (1 to 4294967295):</source>
        <translation>Dieses Spiel hat die Nummer %1.
Welches Spiel möchten Sie spielen (1 bis 4294967295)?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a game number.
Type a whole number from 1 to 4294967295.</source>
        <translation>„%1“ ist keine Spielnummer.
Geben Sie eine ganze Zahl von 1 bis 4294967295 ein.</translation>
    </message>
</context>
<context>
    <name>ui::Review</name>
    <message>
        <source>aces</source>
        <translation>Asse</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>Zweien</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>Dreien</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>Fünfen</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>Sechsen</translation>
    </message>
    <message>
        <source>sevens</source>
        <translation>Siebenen</translation>
    </message>
    <message>
        <source>eights</source>
        <translation>Achten</translation>
    </message>
    <message>
        <source>nines</source>
        <translation>Neunen</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>Zehnen</translation>
    </message>
    <message>
        <source>jacks</source>
        <translation>Buben</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>Damen</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>Könige</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 Punkte</translation>
    </message>
    <message>
        <source>about %1 points</source>
        <translation>etwa %1 Punkte</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>alle fünf Karten</translation>
    </message>
    <message>
        <source>the %1 alone</source>
        <translation>nur %1</translation>
    </message>
    <message>
        <source>the pair of %1</source>
        <translation>ein Paar %1</translation>
    </message>
    <message>
        <source>three %1</source>
        <translation>drei %1</translation>
    </message>
    <message>
        <source>four %1</source>
        <translation>vier %1</translation>
    </message>
    <message>
        <source>the %1 and the %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>, the </source>
        <translation>, </translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>You entered the hand in %1 for %2 points</source>
        <translation>Sie haben das Blatt für %2 Punkte in %1 eingetragen</translation>
    </message>
    <message>
        <source>; the coach would have done the same.</source>
        <translation>; der Trainer hätte es genauso gemacht.</translation>
    </message>
    <message>
        <source>; %1 (%2 points) was worth %3 more on average.</source>
        <translation>; %1 (%2 Punkte) war im Schnitt %3 mehr wert.</translation>
    </message>
    <message>
        <source>1 draw left</source>
        <translation>noch 1 Tausch</translation>
    </message>
    <message>
        <source>%1 draws left</source>
        <translation>noch %1 Tausche</translation>
    </message>
    <message>
        <source>With %1 you stopped drawing</source>
        <translation>Bei %1 haben Sie aufgehört zu tauschen</translation>
    </message>
    <message>
        <source>With %1 you kept %2</source>
        <translation>Bei %1 haben Sie %2 behalten</translation>
    </message>
    <message>
        <source>stopping there</source>
        <translation>dort aufzuhören</translation>
    </message>
    <message>
        <source>keeping %1</source>
        <translation>%1 zu behalten</translation>
    </message>
    <message>
        <source>; %1 was worth %2 more on average.</source>
        <translation>; %1 war im Schnitt %2 mehr wert.</translation>
    </message>
    <message>
        <source>Your total: %1 (%2 of %3 boxes filled). The coach&apos;s total on the same deals: %4 (%5 hands).</source>
        <translation>Ihre Endsumme: %1 (%2 von %3 Feldern gefüllt). Die Endsumme des Trainers mit denselben Karten: %4 (%5 Blätter).</translation>
    </message>
    <message>
        <source>Expected points lost: %1 over %2 decisions, %3 a decision.</source>
        <translation>Erwartete verlorene Punkte: %1 bei %2 Entscheidungen, %3 je Entscheidung.</translation>
    </message>
    <message>
        <source>Every choice was the coach&apos;s own.</source>
        <translation>Jede Wahl war auch die des Trainers.</translation>
    </message>
    <message>
        <source>The biggest losses:</source>
        <translation>Die größten Verluste:</translation>
    </message>
    <message>
        <source>Hand %1 (%2): %3</source>
        <translation>Blatt %1 (%2): %3</translation>
    </message>
    <message>
        <source>Every decision:</source>
        <translation>Jede Entscheidung:</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Auswertung</translation>
    </message>
    <message>
        <source>The coach&apos;s review of the game of %1 by %2: %3 column(s), game number %4, %5.</source>
        <translation>Die Auswertung des Trainers für das Spiel vom %1 von %2: %3 Spalte(n), Spielnummer %4, %5.</translation>
    </message>
    <message>
        <source>The coach is going through every decision of the game…</source>
        <translation>Der Trainer geht jede Entscheidung des Spiels durch …</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Fortschritt der Auswertung</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Stopping the review…</source>
        <translation>Die Auswertung wird angehalten …</translation>
    </message>
    <message>
        <source>, thrown</source>
        <translation>, abgelegt</translation>
    </message>
    <message>
        <source>Hand %1: %2</source>
        <translation>Blatt %1: %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>Die Auswertung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Your total: %1. The coach, playing the same deals from the start: %2.
Points lost on average by your choices: %3 over %4 decisions, %5 a decision. Each loss is what the coach expects the better choice to bring over yours; “about” marks an estimate.</source>
        <translation>Ihre Endsumme: %1. Der Trainer, mit denselben Karten von Anfang an: %2.
Im Schnitt durch Ihre Entscheidungen verlorene Punkte: %3 bei %4 Entscheidungen, %5 je Entscheidung. Jeder Verlust ist das, was die bessere Wahl nach Erwartung des Trainers mehr gebracht hätte als Ihre; „etwa“ kennzeichnet eine Schätzung.</translation>
    </message>
    <message>
        <source>Every choice was the coach&apos;s own.</source>
        <translation>Jede Wahl war auch die des Trainers.</translation>
    </message>
    <message>
        <source>The biggest losses:</source>
        <translation>Die größten Verluste:</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Blatt</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Verlorene Punkte</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Was geschah</translation>
    </message>
    <message>
        <source>Every decision</source>
        <translation>Jede Entscheidung</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Der Trainer</translation>
    </message>
    <message>
        <source>Your sheet beside the coach&apos;s</source>
        <translation>Ihr Zettel neben dem des Trainers</translation>
    </message>
    <message>
        <source>GRAND TOTAL (with bonus)</source>
        <translation>ENDSUMME (mit Bonus)</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Zettel</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <source>1 game</source>
        <translation>1 Spiel</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 Spiele</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>läuft</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>mit Hilfe</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Endsumme</translation>
    </message>
    <message>
        <source>Game number</source>
        <translation>Spielnummer</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Mit Hilfe</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Spalten:</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eine</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>Spi&amp;ele:</translation>
    </message>
    <message>
        <source>Unassisted</source>
        <translation>Ohne Hilfe</translation>
    </message>
    <message>
        <source>Assisted (hint, coach or undo used)</source>
        <translation>Mit Hilfe (Tipp, Trainer oder Rückgängig benutzt)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Zahlen</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Endsummen</translation>
    </message>
    <message>
        <source>The last 100 games</source>
        <translation>Die letzten 100 Spiele</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Diagramme</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Spiele, neueste zuerst</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Auswertung</translation>
    </message>
    <message>
        <source>Re&amp;play</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>G&amp;ame List</source>
        <translation>Spiel&amp;liste</translation>
    </message>
    <message>
        <source>Reset &amp;Statistics</source>
        <translation>Statistik &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Beendete Spiele</translation>
    </message>
    <message>
        <source>Games abandoned</source>
        <translation>Abgebrochene Spiele</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Durchschnittliche Endsumme</translation>
    </message>
    <message>
        <source>Median total</source>
        <translation>Median der Endsummen</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Beste Endsumme</translation>
    </message>
    <message>
        <source>Worst total</source>
        <translation>Schlechteste Endsumme</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Bonus reached in column x%1</source>
        <translation>Bonus erreicht in Spalte x%1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Average x%1</source>
        <translation>Schnitt x%1</translation>
    </message>
    <message>
        <source>Zeroed x%1</source>
        <translation>Mit 0 x%1</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 bis %2: %3</translation>
    </message>
    <message>
        <source>Total (each bar from the total below it)</source>
        <translation>Endsumme (jeder Balken ab der Summe darunter)</translation>
    </message>
    <message>
        <source>How often each total came</source>
        <translation>Wie oft jede Endsumme vorkam</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Noch keine beendeten Spiele.</translation>
    </message>
    <message>
        <source>Totals: %1.</source>
        <translation>Endsummen: %1.</translation>
    </message>
    <message>
        <source>Average of the last 10</source>
        <translation>Schnitt der letzten 10</translation>
    </message>
    <message>
        <source>Game (oldest first)</source>
        <translation>Spiel (älteste zuerst)</translation>
    </message>
    <message>
        <source>The last %1 (up to 100)</source>
        <translation>Die letzten %1 (bis zu 100)</translation>
    </message>
    <message>
        <source>Totals, oldest first: %1.</source>
        <translation>Endsummen, älteste zuerst: %1.</translation>
    </message>
    <message>
        <source>Average of each 10 in a row: %1.</source>
        <translation>Schnitt je 10 aufeinanderfolgender Spiele: %1.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Der Trainer</translation>
    </message>
    <message>
        <source>The coach (estimated)</source>
        <translation>Der Trainer (geschätzt)</translation>
    </message>
    <message>
        <source>%1: you %2, the coach %3</source>
        <translation>%1: Sie %2, der Trainer %3</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>noch keine</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Points, as in x1</source>
        <translation>Punkte, wie in x1</translation>
    </message>
    <message>
        <source>Your average per row beside the coach&apos;s</source>
        <translation>Ihr Schnitt je Zeile neben dem des Trainers</translation>
    </message>
    <message>
        <source>The coach&apos;s figures: its expected score per row in one column with the standard values, from 1,200 games it played with its solved table.</source>
        <translation>Die Zahlen des Trainers: seine erwarteten Punkte je Zeile in einer Spalte mit den Standardwerten, aus 1200 Spielen, die er mit seiner gelösten Tabelle gespielt hat.</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are estimated: its one-column expected scores with the standard values, while these games were played with %1.</source>
        <translation>Die Zahlen des Trainers sind geschätzt: seine erwarteten Punkte für eine Spalte mit den Standardwerten, während diese Spiele mit %1 gespielt wurden.</translation>
    </message>
    <message>
        <source>other values</source>
        <translation>anderen Werten</translation>
    </message>
    <message>
        <source>more columns (yours are scaled back to column x1)</source>
        <translation>mehr Spalten (Ihre sind auf Spalte x1 umgerechnet)</translation>
    </message>
    <message>
        <source>Export the Game List</source>
        <translation>Spielliste exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The game list could not be written to %1:
%2</source>
        <translation>Die Spielliste konnte nicht nach %1 geschrieben werden:
%2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Empty the record of every game? The statistics and the game list start again from nothing; the high-score tables are kept.</source>
        <translation>Die Aufzeichnung aller Spiele leeren? Statistik und Spielliste beginnen wieder bei null; die Bestenlisten bleiben erhalten.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Statistik zurücksetzen</translation>
    </message>
    <message>
        <source>The record could not be emptied:
%1</source>
        <translation>Die Aufzeichnung konnte nicht geleert werden:
%1</translation>
    </message>
</context>
</TS>
