<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Fivelet Version %1</source>
        <translation>Fivelet version %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Réglages : %1</translation>
    </message>
    <message>
        <source>High scores, sounds and help: %1</source>
        <translation>Meilleurs scores, sons et aide : %1</translation>
    </message>
    <message>
        <source>Card faces: the &quot;%1&quot; deck of the AisleRiot card themes (gnome-cards-data), under the GNU GPL, version 3 or later.</source>
        <translation>Faces des cartes : le jeu « %1 » des thèmes de cartes d&apos;AisleRiot (gnome-cards-data), sous licence GNU GPL, version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Card faces: drawn by Fivelet itself (no card deck is installed).</source>
        <translation>Faces des cartes : dessinées par Fivelet lui-même (aucun jeu de cartes n&apos;est installé).</translation>
    </message>
</context>
<context>
    <name>Accessibility</name>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>trèfle</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>carreau</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>cœur</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>pique</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>face visible</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Table de jeu</translation>
    </message>
    <message>
        <source>Card %1, %2, face up</source>
        <translation>Carte %1, %2, face visible</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation>Carte %1, face cachée</translation>
    </message>
    <message>
        <source>not in play</source>
        <translation>hors jeu</translation>
    </message>
    <message>
        <source>empty, would score %1</source>
        <translation>vide, rapporterait %1 points</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>scored %1</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1, column %2, %3</source>
        <translation>%1, colonne %2, %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Player name %1</source>
        <translation>Nom du joueur %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>non indiqué</translation>
    </message>
    <message>
        <source>Grand total %1</source>
        <translation>Total général %1</translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Coach</source>
        <translation>Coach</translation>
    </message>
    <message>
        <source>all five</source>
        <translation>les cinq</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Short names of the ace and the picture cards, as a card&apos;s corner shows them.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>D</translation>
    </message>
    <message>
        <source>K</source>
        <translation>R</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Démo</translation>
    </message>
    <message>
        <source>Stop the &amp;demo</source>
        <translation>Arrêter la &amp;démo</translation>
    </message>
    <message>
        <source>%1, enter in %2</source>
        <translation>%1, à marquer en %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argument inconnu « %1 ».</translation>
    </message>
    <message>
        <source>fivelet: No display to show the game on.
</source>
        <translation>fivelet : aucun écran où afficher le jeu.
</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Rien à faire.</translation>
    </message>
    <message>
        <source>Fivelet, a card game: deal five cards, draw to a better hand and fill the score sheet.

The game speaks the desktop&apos;s language: the first of those named in LANGUAGE, LC_ALL, LC_MESSAGES or LANG that it knows, else English.</source>
        <translation>Fivelet, un jeu de cartes : cinq cartes sont données, tirez pour améliorer la main et remplissez la feuille de marque.

Le jeu parle la langue du bureau : la première de celles que nomment LANGUAGE, LC_ALL, LC_MESSAGES ou LANG qu&apos;il connaît, sinon l&apos;anglais.</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Draw %1</source>
        <translation>Tirer %1</translation>
    </message>
    <message>
        <source> %1 draws remaining
 Are you sure?</source>
        <translation> Il vous reste %1 tirages.
 Voulez-vous vraiment marquer ?</translation>
    </message>
    <message>
        <source>Fivelet Version %1</source>
        <translation>Fivelet version %1</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Donner</translation>
    </message>
    <message>
        <source>Input Score</source>
        <translation>Marquer les points</translation>
    </message>
    <message>
        <source>Well Done</source>
        <translation>Bien joué</translation>
    </message>
    <message>
        <source>Do you wish to
zero this box?</source>
        <translation>Voulez-vous marquer 0
dans cette case ?</translation>
    </message>
    <message>
        <source>1 draw remaining
Are you sure?</source>
        <translation>Il vous reste 1 tirage.
Voulez-vous vraiment marquer ?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>PARTIE TERMINÉE</translation>
    </message>
    <message>
        <source>Do you wish to
start a new game?</source>
        <translation>Voulez-vous commencer
une nouvelle partie ?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Error updating INI file!</source>
        <translation>Erreur lors de l&apos;écriture du fichier INI !</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>ERREUR !</translation>
    </message>
    <message>
        <source>              Values Changed   !!!!!
Do you wish to clear all the High Score Tables?</source>
        <translation>              Valeurs modifiées   !!!!!
Voulez-vous effacer tous les tableaux des meilleurs scores ?</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valeur non valable</translation>
    </message>
    <message>
        <source>Values cannot be changed midgame!</source>
        <translation>Pas de changement en cours de partie !</translation>
    </message>
    <message>
        <source>Could not save the high scores to %1 in the folder %2:</source>
        <translation>Impossible d&apos;enregistrer les meilleurs scores dans %1, dans le dossier %2 :</translation>
    </message>
    <message>
        <source>The settings file %1 in the folder %2 could not be read: it is not plain text with line ends the game knows.</source>
        <translation>Le fichier de réglages %1, dans le dossier %2, n&apos;a pas pu être lu : ce n&apos;est pas du texte simple avec des fins de ligne que le jeu connaît.</translation>
    </message>
    <message>
        <source>The game uses its defaults and keeps that file as %1.unreadable beside the new one.</source>
        <translation>Le jeu prend ses réglages par défaut et garde ce fichier sous le nom %1.unreadable à côté du nouveau.</translation>
    </message>
    <message>
        <source>The settings file %1 in the folder %2 holds %3 MB, far more than any settings file.</source>
        <translation>Le fichier de réglages %1, dans le dossier %2, fait %3 Mo, bien plus que n&apos;importe quel fichier de réglages.</translation>
    </message>
    <message>
        <source>Cannot write %1 in the folder %2: %3.</source>
        <translation>Impossible d&apos;écrire %1 dans le dossier %2 : %3.</translation>
    </message>
    <message>
        <source>The game takes its settings from it, and a change rewrites only its own value.</source>
        <translation>Le jeu y lit ses réglages, et une modification ne réécrit que sa propre valeur.</translation>
    </message>
    <message>
        <source>A name needs at least one character that is not a blank.</source>
        <translation>Un nom doit contenir au moins un caractère qui ne soit pas un blanc.</translation>
    </message>
    <message>
        <source>not a coach table</source>
        <translation>pas une table du coach</translation>
    </message>
    <message>
        <source>solved for other values</source>
        <translation>résolue pour d&apos;autres valeurs</translation>
    </message>
    <message>
        <source>wrong size</source>
        <translation>mauvaise taille</translation>
    </message>
    <message>
        <source>damaged value</source>
        <translation>valeur endommagée</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>Abandonner la partie en cours ?</translation>
    </message>
    <message>
        <source>This game is now an assisted game.
Assisted games are not entered in the top-ten tables.</source>
        <translation>Cette partie est désormais une partie assistée.
Les parties assistées n&apos;entrent pas dans les tableaux des meilleurs scores.</translation>
    </message>
    <message>
        <source>Fivelet cannot write its record of games</source>
        <translation>Fivelet ne peut pas écrire son historique des parties</translation>
    </message>
    <message>
        <source>Play goes on; games are recorded again once the file can be written.</source>
        <translation>Le jeu continue ; les parties seront de nouveau enregistrées dès que le fichier pourra être écrit.</translation>
    </message>
    <message>
        <source>The record of games was damaged. It has been moved aside as</source>
        <translation>L&apos;historique des parties était endommagé. Il a été mis de côté sous le nom</translation>
    </message>
    <message>
        <source>and a new record begins.</source>
        <translation>et un nouvel historique commence.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Un dossier se trouve à la place du fichier.</translation>
    </message>
    <message>
        <source>Something other than a plain file stands where the file should be.</source>
        <translation>Autre chose qu&apos;un simple fichier se trouve à la place du fichier.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Le disque est plein.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written.</source>
        <translation>Le fichier ou son dossier est protégé en écriture.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>Le fichier n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be moved aside.</source>
        <translation>Le fichier est endommagé et ne peut pas être mis de côté.</translation>
    </message>
    <message>
        <source>It was written by a newer version of Fivelet.</source>
        <translation>Il a été écrit par une version plus récente de Fivelet.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>Cannot work in the game folder %1.</source>
        <translation>Impossible de travailler dans le dossier du jeu %1.</translation>
    </message>
    <message>
        <source>Cannot write %1 in the folder %2: %3.</source>
        <translation>Impossible d&apos;écrire %1 dans le dossier %2 : %3.</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>N&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>There is no folder for the game&apos;s files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>Il n&apos;y a pas de dossier pour les fichiers du jeu : ni XDG_DATA_HOME ni HOME n&apos;est défini.</translation>
    </message>
    <message>
        <source>Cannot create the game folder %1: %2.</source>
        <translation>Impossible de créer le dossier du jeu %1 : %2.</translation>
    </message>
    <message>
        <source>The high scores of this run are kept in memory only; Help shows the text built into the program.</source>
        <translation>Les meilleurs scores de cette séance ne sont gardés qu&apos;en mémoire ; l&apos;aide montre le texte intégré au programme.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Fivelet Help</source>
        <translation>Aide de Fivelet</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>Le fichier d&apos;aide est trop volumineux pour être affiché.</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>jj/mm/aa</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>HIGH SCORES (x%1)</source>
        <translation>MEILLEURS SCORES (x%1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Crown</source>
        <translation>&amp;Couronne</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Papillon</translation>
    </message>
    <message>
        <source>&amp;Monroe</source>
        <translation>&amp;Monroe</translation>
    </message>
    <message>
        <source>&amp;Fractal</source>
        <translation>&amp;Fractale</translation>
    </message>
    <message>
        <source>&amp;Smiley</source>
        <translation>&amp;Smiley</translation>
    </message>
    <message>
        <source>&amp;Grey</source>
        <translation>&amp;Gris</translation>
    </message>
    <message>
        <source>D&amp;ull</source>
        <translation>&amp;Terne</translation>
    </message>
    <message>
        <source>&amp;Sluggish</source>
        <translation>&amp;Très lente</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Lente</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Moyenne</translation>
    </message>
    <message>
        <source>&amp;Quick</source>
        <translation>&amp;Rapide</translation>
    </message>
    <message>
        <source>&amp;Flying</source>
        <translation>&amp;Fulgurante</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Une</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Values...</source>
        <translation>&amp;Valeurs...</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>Card&amp;Backs</source>
        <translation>&amp;Dos des cartes</translation>
    </message>
    <message>
        <source>&amp;Dealspeed</source>
        <translation>Vi&amp;tesse de donne</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Conseil</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Input Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Your name goes on the score sheet and into the high-score tables.</source>
        <translation>Votre nom va sur la feuille de marque et dans les tableaux des meilleurs scores.</translation>
    </message>
    <message>
        <source>A name is needed: type one, then press OK.</source>
        <translation>Un nom est nécessaire : tapez-en un, puis appuyez sur OK.</translation>
    </message>
</context>
<context>
    <name>PlayAids</name>
    <message>
        <source>%1: %2</source>
        <extracomment>A box&apos;s tip: its name (&quot;Tens x2&quot;) and what the hand would score there.</extracomment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Choose New Game from the File menu and enter your name</source>
        <translation>Choisissez Nouvelle partie dans le menu Fichier et entrez votre nom</translation>
    </message>
    <message>
        <source>Click the cards you want to change, then press Draw</source>
        <translation>Cliquez sur les cartes à changer, puis sur Tirer</translation>
    </message>
    <message>
        <source>Game over. To play again choose New Game from the File menu (Ctrl+N); Enter keeps the name already in the box</source>
        <translation>Partie terminée. Pour rejouer, choisissez Nouvelle partie dans le menu Fichier (Ctrl+N) ; Entrée garde le nom déjà dans la case</translation>
    </message>
</context>
<context>
    <name>RowTips</name>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 point</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>%1: %2 for each %3 × column</source>
        <translation>%1 : %2 par %3 × colonne</translation>
    </message>
    <message>
        <source>%1: the sum of the five cards × column</source>
        <translation>%1 : la somme des cinq cartes × colonne</translation>
    </message>
    <message>
        <source>%1: %2 × column</source>
        <translation>%1 : %2 × colonne</translation>
    </message>
    <message>
        <source>Bonus: %1 × column once the Subtotal reaches %2 × column</source>
        <translation>Bonus : %1 × colonne dès que le sous-total atteint %2 × colonne</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Tens</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Valets</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Dames</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Rois</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>As</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Double paire</translation>
    </message>
    <message>
        <source>Prial</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Suite</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Fivelet</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <translation>TOTAL GÉNÉRAL</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Manque</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Upper total</source>
        <translation>Total du haut</translation>
    </message>
    <message>
        <source>Lower total</source>
        <translation>Total du bas</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of cards and chance</source>
        <translation>Un jeu de cartes et de hasard</translation>
    </message>
</context>
<context>
    <name>ValuesDialog</name>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Sept</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Huit</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Neuf</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Dix</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Valet</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Roi</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Bonus Requirement</source>
        <translation>Seuil du bonus</translation>
    </message>
    <message>
        <source>Bonus Value</source>
        <translation>Valeur du bonus</translation>
    </message>
    <message>
        <source>Number of Draws per Deal</source>
        <translation>Nombre de tirages par donne</translation>
    </message>
    <message>
        <source>Configuration </source>
        <translation>Configuration </translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>NB. A Value of zero means the hand is scored as the sum of the cards.</source>
        <translation>NB : une valeur de zéro signifie que la main vaut la somme des cartes.</translation>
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
        <translation>La partie est finie : il n&apos;y a pas de main à conseiller. Choisissez Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>There is no hand yet: press Deal, then ask for a hint.</source>
        <translation>Il n&apos;y a pas encore de main : appuyez sur Donner, puis demandez un conseil.</translation>
    </message>
    <message>
        <source>There is no hand yet: choose New Game, then press Deal.</source>
        <translation>Il n&apos;y a pas encore de main : choisissez Nouvelle partie, puis appuyez sur Donner.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
</context>
<context>
    <name>ui::CoachWindow</name>
    <message>
        <source>Keep</source>
        <translation>Garder</translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation>Par rapport au meilleur</translation>
    </message>
    <message>
        <source>The cards to keep before the next draw.</source>
        <translation>Les cartes à garder avant le prochain tirage.</translation>
    </message>
    <message>
        <source>Points this choice is expected to bring over the whole game, against the best choice (0.0). ≈ marks an estimate.</source>
        <translation>Points que ce choix devrait rapporter sur toute la partie, par rapport au meilleur choix (0.0). ≈ signale une estimation.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>If you aim at it</source>
        <translation>Si vous la visez</translation>
    </message>
    <message>
        <source>Cards to keep for it</source>
        <translation>Cartes à garder pour elle</translation>
    </message>
    <message>
        <source>What the hand scores in this box if you enter it now.</source>
        <translation>Ce que la main rapporte dans cette case si vous l&apos;inscrivez maintenant.</translation>
    </message>
    <message>
        <source>The score this box should get on average if you play the rest of the hand for it alone. ≈ marks an estimate.</source>
        <translation>Le score que cette case devrait obtenir en moyenne si vous jouez le reste de la main pour elle seule. ≈ signale une estimation.</translation>
    </message>
    <message>
        <source>The cards to keep when you play the hand for this box.</source>
        <translation>Les cartes à garder quand vous jouez la main pour cette case.</translation>
    </message>
    <message>
        <source>The coach plays the rest of the game as well as it can reckon. A figure marked ≈ is an estimate; a plain figure is exact (with no box left after this hand, or a score the hand already has).</source>
        <translation>Le coach joue le reste de la partie du mieux qu&apos;il peut calculer. Un nombre marqué ≈ est une estimation ; un nombre sans signe est exact (quand il ne reste aucune case après cette main, ou pour un score que la main a déjà).</translation>
    </message>
    <message>
        <source>no</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>one</source>
        <translation>une</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>about %1 points</source>
        <translation>environ %1 points</translation>
    </message>
    <message>
        <source>Enter the hand in %1</source>
        <translation>Inscrivez la main en %1</translation>
    </message>
    <message>
        <source>Throw all five and draw five new cards</source>
        <translation>Écartez les cinq et tirez cinq nouvelles cartes</translation>
    </message>
    <message>
        <source>Keep %1 and draw %2</source>
        <translation>Gardez %1 et tirez-en %2</translation>
    </message>
    <message>
        <source>entering the hand now</source>
        <translation>inscrire la main maintenant</translation>
    </message>
    <message>
        <source>drawing five new cards</source>
        <translation>tirer cinq nouvelles cartes</translation>
    </message>
    <message>
        <source>keeping %1</source>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>%1: on average %2 more than %3.</source>
        <translation>%1 : en moyenne %2 de plus que %3.</translation>
    </message>
    <message>
        <source>%1: it is the only box left.</source>
        <translation>%1 : c&apos;est la seule case libre.</translation>
    </message>
    <message>
        <source>%1: on average %2 more than in %3.</source>
        <translation>%1 : en moyenne %2 de plus qu&apos;en %3.</translation>
    </message>
    <message>
        <source>The game is over: the total is %1. Choose New Game to play again.</source>
        <translation>La partie est finie : le total est de %1. Choisissez Nouvelle partie pour rejouer.</translation>
    </message>
    <message>
        <source>No hand on the table yet: press Deal.</source>
        <translation>Pas encore de main sur la table : appuyez sur Donner.</translation>
    </message>
    <message>
        <source>No hand on the table.</source>
        <translation>Aucune main sur la table.</translation>
    </message>
    <message>
        <source>Working out the odds…</source>
        <translation>Calcul des chances…</translation>
    </message>
    <message>
        <source>No box is open: the game is over.</source>
        <translation>Aucune case n&apos;est libre : la partie est finie.</translation>
    </message>
    <message>
        <source>No draw left.</source>
        <translation>Plus aucun tirage.</translation>
    </message>
    <message>
        <source>1 draw left.</source>
        <translation>Il reste 1 tirage.</translation>
    </message>
    <message>
        <source>%1 draws left.</source>
        <translation>Il reste %1 tirages.</translation>
    </message>
    <message>
        <source>Expected final total: %1. %2</source>
        <translation>Total final attendu : %1. %2</translation>
    </message>
    <message>
        <source>The rest of the game is estimated. The built-in table of the coach cannot be used: %1.</source>
        <translation>Le reste de la partie est estimé. La table intégrée du coach est inutilisable : %1.</translation>
    </message>
</context>
<context>
    <name>ui::HistoryUi</name>
    <message>
        <source>This game is no longer in the record.</source>
        <translation>Cette partie n&apos;est plus dans l&apos;historique.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Would you like the coach to go through this game with you?
It shows, hand by hand, where points were lost.</source>
        <translation>Voulez-vous que le coach revoie cette partie avec vous ?
Il montre, main après main, où des points ont été perdus.</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>&amp;Play Numbered Game...</source>
        <translation>Partie &amp;numérotée...</translation>
    </message>
    <message>
        <source>&amp;Replay This Game</source>
        <translation>&amp;Rejouer cette partie</translation>
    </message>
    <message>
        <source>&amp;Undo Entry</source>
        <translation>&amp;Annuler l&apos;inscription</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>S&amp;tatistiques...</translation>
    </message>
    <message>
        <source>Play Numbered Game</source>
        <translation>Partie numérotée</translation>
    </message>
    <message>
        <source>This game is number %1.
Game number to play (1 to 4294967295):</source>
        <translation>Cette partie porte le numéro %1.
Numéro de la partie à jouer (1 à 4294967295) :</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a game number.
Type a whole number from 1 to 4294967295.</source>
        <translation>« %1 » n&apos;est pas un numéro de partie.
Tapez un nombre entier de 1 à 4294967295.</translation>
    </message>
</context>
<context>
    <name>ui::Review</name>
    <message>
        <source>aces</source>
        <translation>as</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>six</translation>
    </message>
    <message>
        <source>sevens</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eights</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nines</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jacks</source>
        <translation>valets</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>dames</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>rois</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 points</translation>
    </message>
    <message>
        <source>about %1 points</source>
        <translation>environ %1 points</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>les cinq cartes</translation>
    </message>
    <message>
        <source>the %1 alone</source>
        <translation>%1 uniquement</translation>
    </message>
    <message>
        <source>the pair of %1</source>
        <translation>deux %1</translation>
    </message>
    <message>
        <source>three %1</source>
        <translation>trois %1</translation>
    </message>
    <message>
        <source>four %1</source>
        <translation>quatre %1</translation>
    </message>
    <message>
        <source>the %1 and the %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>, the </source>
        <translation>, </translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>You entered the hand in %1 for %2 points</source>
        <translation>Vous avez inscrit la main en %1 pour %2 points</translation>
    </message>
    <message>
        <source>; the coach would have done the same.</source>
        <translation> ; le coach aurait fait de même.</translation>
    </message>
    <message>
        <source>; %1 (%2 points) was worth %3 more on average.</source>
        <translation> ; %1 (%2 points) valait en moyenne %3 de plus.</translation>
    </message>
    <message>
        <source>1 draw left</source>
        <translation>1 tirage restant</translation>
    </message>
    <message>
        <source>%1 draws left</source>
        <translation>%1 tirages restants</translation>
    </message>
    <message>
        <source>With %1 you stopped drawing</source>
        <translation>Avec %1, vous avez arrêté de tirer</translation>
    </message>
    <message>
        <source>With %1 you kept %2</source>
        <translation>Avec %1, vous avez gardé %2</translation>
    </message>
    <message>
        <source>stopping there</source>
        <translation>s&apos;arrêter là</translation>
    </message>
    <message>
        <source>keeping %1</source>
        <translation>garder %1</translation>
    </message>
    <message>
        <source>; %1 was worth %2 more on average.</source>
        <translation> ; %1 valait en moyenne %2 de plus.</translation>
    </message>
    <message>
        <source>Your total: %1 (%2 of %3 boxes filled). The coach&apos;s total on the same deals: %4 (%5 hands).</source>
        <translation>Votre total : %1 (%2 cases remplies sur %3). Le total du coach sur les mêmes donnes : %4 (%5 mains).</translation>
    </message>
    <message>
        <source>Expected points lost: %1 over %2 decisions, %3 a decision.</source>
        <translation>Points perdus attendus : %1 sur %2 décisions, %3 par décision.</translation>
    </message>
    <message>
        <source>Every choice was the coach&apos;s own.</source>
        <translation>Chaque choix était celui du coach.</translation>
    </message>
    <message>
        <source>The biggest losses:</source>
        <translation>Les plus grosses pertes :</translation>
    </message>
    <message>
        <source>Hand %1 (%2): %3</source>
        <translation>Main %1 (%2) : %3</translation>
    </message>
    <message>
        <source>Every decision:</source>
        <translation>Chaque décision :</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>The coach&apos;s review of the game of %1 by %2: %3 column(s), game number %4, %5.</source>
        <translation>Le bilan du coach pour la partie du %1 de %2 : %3 colonne(s), partie numéro %4, %5.</translation>
    </message>
    <message>
        <source>The coach is going through every decision of the game…</source>
        <translation>Le coach passe en revue chaque décision de la partie…</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Avancement du bilan</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Stopping the review…</source>
        <translation>Arrêt du bilan…</translation>
    </message>
    <message>
        <source>, thrown</source>
        <translation>, écartée</translation>
    </message>
    <message>
        <source>Hand %1: %2</source>
        <translation>Main %1 : %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>Le bilan a été annulé.</translation>
    </message>
    <message>
        <source>Your total: %1. The coach, playing the same deals from the start: %2.
Points lost on average by your choices: %3 over %4 decisions, %5 a decision. Each loss is what the coach expects the better choice to bring over yours; “about” marks an estimate.</source>
        <translation>Votre total : %1. Le coach, sur les mêmes donnes depuis le début : %2.
Points perdus en moyenne par vos choix : %3 sur %4 décisions, %5 par décision. Chaque perte est ce que le coach attend de plus du meilleur choix par rapport au vôtre ; « environ » signale une estimation.</translation>
    </message>
    <message>
        <source>Every choice was the coach&apos;s own.</source>
        <translation>Chaque choix était celui du coach.</translation>
    </message>
    <message>
        <source>The biggest losses:</source>
        <translation>Les plus grosses pertes :</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Points perdus</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Ce qui s&apos;est passé</translation>
    </message>
    <message>
        <source>Every decision</source>
        <translation>Chaque décision</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Case</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Le coach</translation>
    </message>
    <message>
        <source>Your sheet beside the coach&apos;s</source>
        <translation>Votre feuille à côté de celle du coach</translation>
    </message>
    <message>
        <source>GRAND TOTAL (with bonus)</source>
        <translation>TOTAL GÉNÉRAL (bonus compris)</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Feuilles</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <source>1 game</source>
        <translation>1 partie</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 parties</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonnée</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>en cours</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>assistée</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Game number</source>
        <translation>Numéro de partie</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Assistée</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Colonnes :</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Une</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Parties :</translation>
    </message>
    <message>
        <source>Unassisted</source>
        <translation>Sans aide</translation>
    </message>
    <message>
        <source>Assisted (hint, coach or undo used)</source>
        <translation>Assistées (conseil, coach ou annulation utilisés)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Parties</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>C&amp;hiffres</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>The last 100 games</source>
        <translation>Les 100 dernières parties</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Graphiques</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Parties, les plus récentes d&apos;abord</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Bilan</translation>
    </message>
    <message>
        <source>Re&amp;play</source>
        <translation>&amp;Rejouer</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>G&amp;ame List</source>
        <translation>&amp;Liste des parties</translation>
    </message>
    <message>
        <source>Reset &amp;Statistics</source>
        <translation>Réinitialiser les &amp;statistiques</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Parties terminées</translation>
    </message>
    <message>
        <source>Games abandoned</source>
        <translation>Parties abandonnées</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Total moyen</translation>
    </message>
    <message>
        <source>Median total</source>
        <translation>Total médian</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Meilleur total</translation>
    </message>
    <message>
        <source>Worst total</source>
        <translation>Plus mauvais total</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Bonus reached in column x%1</source>
        <translation>Bonus atteint en colonne x%1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Average x%1</source>
        <translation>Moyenne x%1</translation>
    </message>
    <message>
        <source>Zeroed x%1</source>
        <translation>À zéro x%1</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 à %2 : %3</translation>
    </message>
    <message>
        <source>Total (each bar from the total below it)</source>
        <translation>Total (chaque barre à partir du total en dessous)</translation>
    </message>
    <message>
        <source>How often each total came</source>
        <translation>Fréquence de chaque total</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Aucune partie terminée pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Totals: %1.</source>
        <translation>Totaux : %1.</translation>
    </message>
    <message>
        <source>Average of the last 10</source>
        <translation>Moyenne des 10 dernières</translation>
    </message>
    <message>
        <source>Game (oldest first)</source>
        <translation>Partie (la plus ancienne d&apos;abord)</translation>
    </message>
    <message>
        <source>The last %1 (up to 100)</source>
        <translation>Les %1 dernières (jusqu&apos;à 100)</translation>
    </message>
    <message>
        <source>Totals, oldest first: %1.</source>
        <translation>Totaux, les plus anciens d&apos;abord : %1.</translation>
    </message>
    <message>
        <source>Average of each 10 in a row: %1.</source>
        <translation>Moyenne de chaque série de 10 : %1.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>Le coach</translation>
    </message>
    <message>
        <source>The coach (estimated)</source>
        <translation>Le coach (estimation)</translation>
    </message>
    <message>
        <source>%1: you %2, the coach %3</source>
        <translation>%1 : vous %2, le coach %3</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>aucune pour l&apos;instant</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Points, as in x1</source>
        <translation>Points, comme en x1</translation>
    </message>
    <message>
        <source>Your average per row beside the coach&apos;s</source>
        <translation>Votre moyenne par ligne à côté de celle du coach</translation>
    </message>
    <message>
        <source>The coach&apos;s figures: its expected score per row in one column with the standard values, from 1,200 games it played with its solved table.</source>
        <translation>Les chiffres du coach : son score attendu par ligne sur une colonne avec les valeurs standard, tiré de 1 200 parties jouées avec sa table résolue.</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are estimated: its one-column expected scores with the standard values, while these games were played with %1.</source>
        <translation>Les chiffres du coach sont estimés : ses scores attendus sur une colonne avec les valeurs standard, alors que ces parties ont été jouées avec %1.</translation>
    </message>
    <message>
        <source>other values</source>
        <translation>d&apos;autres valeurs</translation>
    </message>
    <message>
        <source>more columns (yours are scaled back to column x1)</source>
        <translation>plus de colonnes (les vôtres sont ramenés à la colonne x1)</translation>
    </message>
    <message>
        <source>Export the Game List</source>
        <translation>Exporter la liste des parties</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>The game list could not be written to %1:
%2</source>
        <translation>La liste des parties n&apos;a pas pu être écrite dans %1 :
%2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Empty the record of every game? The statistics and the game list start again from nothing; the high-score tables are kept.</source>
        <translation>Vider l&apos;historique de toutes les parties ? Les statistiques et la liste des parties repartent de zéro ; les tableaux des meilleurs scores sont conservés.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Réinitialiser les statistiques</translation>
    </message>
    <message>
        <source>The record could not be emptied:
%1</source>
        <translation>L&apos;historique n&apos;a pas pu être vidé :
%1</translation>
    </message>
</context>
</TS>
