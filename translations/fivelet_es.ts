<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutBox</name>
    <message>
        <source>Fivelet Version %1</source>
        <translation>Fivelet versión %1</translation>
    </message>
    <message>
        <source>Free software under the MIT licence.</source>
        <translation>Software libre con licencia MIT.</translation>
    </message>
    <message>
        <source>Settings: %1</source>
        <translation>Ajustes: %1</translation>
    </message>
    <message>
        <source>High scores, sounds and help: %1</source>
        <translation>Puntuaciones, sonidos y ayuda: %1</translation>
    </message>
    <message>
        <source>Card faces: the &quot;%1&quot; deck of the AisleRiot card themes (gnome-cards-data), under the GNU GPL, version 3 or later.</source>
        <translation>Caras de las cartas: la baraja «%1» de los temas de cartas de AisleRiot (gnome-cards-data), con licencia GNU GPL, versión 3 o posterior.</translation>
    </message>
    <message>
        <source>Card faces: drawn by Fivelet itself (no card deck is installed).</source>
        <translation>Caras de las cartas: dibujadas por el propio Fivelet (no hay ninguna baraja instalada).</translation>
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
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>clubs</source>
        <translation>tréboles</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>diamantes</translation>
    </message>
    <message>
        <source>hearts</source>
        <translation>corazones</translation>
    </message>
    <message>
        <source>spades</source>
        <translation>picas</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>A card&apos;s name: %1 its rank (&quot;queen&quot;), %2 its suit (&quot;hearts&quot;).</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>face up</source>
        <translation>boca arriba</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>boca abajo</translation>
    </message>
    <message>
        <source>Card table</source>
        <translation>Mesa de juego</translation>
    </message>
    <message>
        <source>Card %1, %2, face up</source>
        <translation>Carta %1, %2, boca arriba</translation>
    </message>
    <message>
        <source>Card %1, face down</source>
        <translation>Carta %1, boca abajo</translation>
    </message>
    <message>
        <source>not in play</source>
        <translation>fuera de juego</translation>
    </message>
    <message>
        <source>empty, would score %1</source>
        <translation>vacía, daría %1 puntos</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>scored %1</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>%1, column %2, %3</source>
        <translation>%1, columna %2, %3</translation>
    </message>
    <message>
        <source>none</source>
        <translation>vacío</translation>
    </message>
    <message>
        <source>Player name %1</source>
        <translation>Nombre del jugador %1</translation>
    </message>
    <message>
        <source>not given</source>
        <translation>sin indicar</translation>
    </message>
    <message>
        <source>Grand total %1</source>
        <translation>Total general %1</translation>
    </message>
</context>
<context>
    <name>CoachWindow</name>
    <message>
        <source>Coach</source>
        <translation>Entrenador</translation>
    </message>
    <message>
        <source>all five</source>
        <translation>las cinco</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>Short names of the ace and the picture cards, as a card&apos;s corner shows them.</extracomment>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>Q</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <translation>&amp;Demostración</translation>
    </message>
    <message>
        <source>Stop the &amp;demo</source>
        <translation>&amp;Detener la demostración</translation>
    </message>
    <message>
        <source>%1, enter in %2</source>
        <translation>%1, anotar en %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Unknown argument &apos;%1&apos;.</source>
        <translation>Argumento desconocido «%1».</translation>
    </message>
    <message>
        <source>fivelet: No display to show the game on.
</source>
        <translation>fivelet: no hay ninguna pantalla en la que mostrar el juego.
</translation>
    </message>
    <message>
        <source>Nothing to do.</source>
        <translation>Nada que hacer.</translation>
    </message>
    <message>
        <source>Fivelet, a card game: deal five cards, draw to a better hand and fill the score sheet.

The game speaks the desktop&apos;s language: the first of those named in LANGUAGE, LC_ALL, LC_MESSAGES or LANG that it knows, else English.</source>
        <translation>Fivelet, un juego de cartas: se reparten cinco cartas, cambie para mejorar la mano y rellene la hoja de puntuación.

El juego habla el idioma del escritorio: el primero de los indicados en LANGUAGE, LC_ALL, LC_MESSAGES o LANG que conozca; si no, el inglés.</translation>
    </message>
</context>
<context>
    <name>Core</name>
    <message>
        <source>Draw %1</source>
        <translation>Cambiar %1</translation>
    </message>
    <message>
        <source> %1 draws remaining
 Are you sure?</source>
        <translation> Aún le quedan %1 cambios.
 ¿Seguro que quiere anotar ya?</translation>
    </message>
    <message>
        <source>Fivelet Version %1</source>
        <translation>Fivelet versión %1</translation>
    </message>
    <message>
        <source>Deal</source>
        <translation>Repartir</translation>
    </message>
    <message>
        <source>Input Score</source>
        <translation>Anotar puntos</translation>
    </message>
    <message>
        <source>Well Done</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>Do you wish to
zero this box?</source>
        <translation>¿Quiere anotar un 0
en esta casilla?</translation>
    </message>
    <message>
        <source>1 draw remaining
Are you sure?</source>
        <translation>Aún le queda 1 cambio.
¿Seguro que quiere anotar ya?</translation>
    </message>
    <message>
        <source>GAME OVER</source>
        <translation>FIN DE LA PARTIDA</translation>
    </message>
    <message>
        <source>Do you wish to
start a new game?</source>
        <translation>¿Quiere empezar
una partida nueva?</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Error updating INI file!</source>
        <translation>¡Error al escribir el archivo INI!</translation>
    </message>
    <message>
        <source>ERROR!</source>
        <translation>¡ERROR!</translation>
    </message>
    <message>
        <source>              Values Changed   !!!!!
Do you wish to clear all the High Score Tables?</source>
        <translation>              Valores cambiados   !!!!!
¿Quiere borrar todas las tablas de mejores puntuaciones?</translation>
    </message>
    <message>
        <source>Invalid value</source>
        <translation>Valor no válido</translation>
    </message>
    <message>
        <source>Values cannot be changed midgame!</source>
        <translation>¡No se pueden cambiar a mitad de partida!</translation>
    </message>
    <message>
        <source>Could not save the high scores to %1 in the folder %2:</source>
        <translation>No se pudieron guardar las puntuaciones en %1, en la carpeta %2:</translation>
    </message>
    <message>
        <source>The settings file %1 in the folder %2 could not be read: it is not plain text with line ends the game knows.</source>
        <translation>No se pudo leer el archivo de ajustes %1 de la carpeta %2: no es texto sencillo con finales de línea que el juego conozca.</translation>
    </message>
    <message>
        <source>The game uses its defaults and keeps that file as %1.unreadable beside the new one.</source>
        <translation>El juego usa sus valores por defecto y guarda ese archivo como %1.unreadable junto al nuevo.</translation>
    </message>
    <message>
        <source>The settings file %1 in the folder %2 holds %3 MB, far more than any settings file.</source>
        <translation>El archivo de ajustes %1 de la carpeta %2 ocupa %3 MB, mucho más que cualquier archivo de ajustes.</translation>
    </message>
    <message>
        <source>Cannot write %1 in the folder %2: %3.</source>
        <translation>No se puede escribir %1 en la carpeta %2: %3.</translation>
    </message>
    <message>
        <source>The game takes its settings from it, and a change rewrites only its own value.</source>
        <translation>El juego toma de él sus ajustes, y un cambio solo reescribe su propio valor.</translation>
    </message>
    <message>
        <source>A name needs at least one character that is not a blank.</source>
        <translation>Un nombre necesita al menos un carácter que no sea un espacio.</translation>
    </message>
    <message>
        <source>not a coach table</source>
        <translation>no es una tabla del entrenador</translation>
    </message>
    <message>
        <source>solved for other values</source>
        <translation>resuelta para otros valores</translation>
    </message>
    <message>
        <source>wrong size</source>
        <translation>tamaño incorrecto</translation>
    </message>
    <message>
        <source>damaged value</source>
        <translation>valor dañado</translation>
    </message>
    <message>
        <source>Abandon the game in progress?</source>
        <translation>¿Abandonar la partida en curso?</translation>
    </message>
    <message>
        <source>This game is now an assisted game.
Assisted games are not entered in the top-ten tables.</source>
        <translation>Esta partida es ahora una partida con ayuda.
Las partidas con ayuda no entran en las tablas de mejores puntuaciones.</translation>
    </message>
    <message>
        <source>Fivelet cannot write its record of games</source>
        <translation>Fivelet no puede escribir su registro de partidas</translation>
    </message>
    <message>
        <source>Play goes on; games are recorded again once the file can be written.</source>
        <translation>El juego sigue; las partidas se volverán a registrar en cuanto se pueda escribir el archivo.</translation>
    </message>
    <message>
        <source>The record of games was damaged. It has been moved aside as</source>
        <translation>El registro de partidas estaba dañado. Se ha apartado como</translation>
    </message>
    <message>
        <source>and a new record begins.</source>
        <translation>y empieza un registro nuevo.</translation>
    </message>
    <message>
        <source>A folder stands where the file should be.</source>
        <translation>Hay una carpeta donde debería estar el archivo.</translation>
    </message>
    <message>
        <source>Something other than a plain file stands where the file should be.</source>
        <translation>Hay algo que no es un archivo normal donde debería estar el archivo.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>El disco está lleno.</translation>
    </message>
    <message>
        <source>The file or its folder cannot be written.</source>
        <translation>No se puede escribir en el archivo ni en su carpeta.</translation>
    </message>
    <message>
        <source>The file could not be written.</source>
        <translation>No se pudo escribir el archivo.</translation>
    </message>
    <message>
        <source>The file is damaged and cannot be moved aside.</source>
        <translation>El archivo está dañado y no se puede apartar.</translation>
    </message>
    <message>
        <source>It was written by a newer version of Fivelet.</source>
        <translation>Lo escribió una versión más reciente de Fivelet.</translation>
    </message>
</context>
<context>
    <name>GameFolder</name>
    <message>
        <source>Cannot work in the game folder %1.</source>
        <translation>No se puede trabajar en la carpeta del juego %1.</translation>
    </message>
    <message>
        <source>Cannot write %1 in the folder %2: %3.</source>
        <translation>No se puede escribir %1 en la carpeta %2: %3.</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>No es una carpeta</translation>
    </message>
    <message>
        <source>There is no folder for the game&apos;s files: neither XDG_DATA_HOME nor HOME is set.</source>
        <translation>No hay carpeta para los archivos del juego: no están definidas ni XDG_DATA_HOME ni HOME.</translation>
    </message>
    <message>
        <source>Cannot create the game folder %1: %2.</source>
        <translation>No se puede crear la carpeta del juego %1: %2.</translation>
    </message>
    <message>
        <source>The high scores of this run are kept in memory only; Help shows the text built into the program.</source>
        <translation>Las puntuaciones de esta sesión solo se guardan en memoria; la ayuda muestra el texto incluido en el programa.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Fivelet Help</source>
        <translation>Ayuda de Fivelet</translation>
    </message>
    <message>
        <source>The help file is too large to show.</source>
        <translation>El archivo de ayuda es demasiado grande para mostrarlo.</translation>
    </message>
</context>
<context>
    <name>HighScoreWindow</name>
    <message>
        <source>Nobody</source>
        <translation>Nadie</translation>
    </message>
    <message>
        <source>dd/mm/yy</source>
        <translation>dd/mm/aa</translation>
    </message>
    <message>
        <source>hh:mm:ss</source>
        <translation>hh:mm:ss</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>HIGH SCORES (x%1)</source>
        <translation>MEJORES PUNTUACIONES (x%1)</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Crown</source>
        <translation>&amp;Corona</translation>
    </message>
    <message>
        <source>&amp;Butterfly</source>
        <translation>&amp;Mariposa</translation>
    </message>
    <message>
        <source>&amp;Monroe</source>
        <translation>M&amp;onroe</translation>
    </message>
    <message>
        <source>&amp;Fractal</source>
        <translation>&amp;Fractal</translation>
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
        <translation>&amp;Apagado</translation>
    </message>
    <message>
        <source>&amp;Sluggish</source>
        <translation>&amp;Cansina</translation>
    </message>
    <message>
        <source>S&amp;low</source>
        <translation>&amp;Lenta</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Media</translation>
    </message>
    <message>
        <source>&amp;Quick</source>
        <translation>&amp;Rápida</translation>
    </message>
    <message>
        <source>&amp;Flying</source>
        <translation>&amp;Vertiginosa</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Mejores puntuaciones...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Configure</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Values...</source>
        <translation>&amp;Valores...</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>Card&amp;Backs</source>
        <translation>&amp;Reversos</translation>
    </message>
    <message>
        <source>&amp;Dealspeed</source>
        <translation>V&amp;elocidad</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Pista</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Input Name</source>
        <translation>Escriba su nombre</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Your name goes on the score sheet and into the high-score tables.</source>
        <translation>Su nombre va en la hoja de puntuación y en las tablas de mejores puntuaciones.</translation>
    </message>
    <message>
        <source>A name is needed: type one, then press OK.</source>
        <translation>Hace falta un nombre: escriba uno y pulse Aceptar.</translation>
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
        <translation>Elija Nueva partida en el menú Archivo y escriba su nombre</translation>
    </message>
    <message>
        <source>Click the cards you want to change, then press Draw</source>
        <translation>Pulse en las cartas que quiera cambiar y después en Cambiar</translation>
    </message>
    <message>
        <source>Game over. To play again choose New Game from the File menu (Ctrl+N); Enter keeps the name already in the box</source>
        <translation>Partida terminada. Para volver a jugar, elija Nueva partida en el menú Archivo (Ctrl+N); Intro conserva el nombre que ya está en la casilla</translation>
    </message>
</context>
<context>
    <name>RowTips</name>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>jota</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>reina</translation>
    </message>
    <message>
        <source>king</source>
        <translation>rey</translation>
    </message>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>1 point</source>
        <translation>1 punto</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>%1: %2 for each %3 × column</source>
        <translation>%1: %2 por cada %3 × columna</translation>
    </message>
    <message>
        <source>%1: the sum of the five cards × column</source>
        <translation>%1: la suma de las cinco cartas × columna</translation>
    </message>
    <message>
        <source>%1: %2 × column</source>
        <translation>%1: %2 × columna</translation>
    </message>
    <message>
        <source>Bonus: %1 × column once the Subtotal reaches %2 × column</source>
        <translation>Bono: %1 × columna en cuanto el subtotal llega a %2 × columna</translation>
    </message>
</context>
<context>
    <name>Sheet</name>
    <message>
        <source>Tens</source>
        <translation>Dieces</translation>
    </message>
    <message>
        <source>Jacks</source>
        <translation>Jotas</translation>
    </message>
    <message>
        <source>Queens</source>
        <translation>Reinas</translation>
    </message>
    <message>
        <source>Kings</source>
        <translation>Reyes</translation>
    </message>
    <message>
        <source>Aces</source>
        <translation>Ases</translation>
    </message>
    <message>
        <source>One Pair</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>Two Pairs</source>
        <translation>Doble pareja</translation>
    </message>
    <message>
        <source>Prial</source>
        <translation>Trío</translation>
    </message>
    <message>
        <source>Full House</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Escalera</translation>
    </message>
    <message>
        <source>Flush</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Fivelet</source>
        <translation>Póquer</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Azar</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>GRAND TOTAL</source>
        <translation>TOTAL GENERAL</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Faltan</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bono</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Upper total</source>
        <translation>Total superior</translation>
    </message>
    <message>
        <source>Lower total</source>
        <translation>Total inferior</translation>
    </message>
</context>
<context>
    <name>Splash</name>
    <message>
        <source>A game of cards and chance</source>
        <translation>Un juego de cartas y de azar</translation>
    </message>
</context>
<context>
    <name>ValuesDialog</name>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
    </message>
    <message>
        <source>Seven</source>
        <translation>Siete</translation>
    </message>
    <message>
        <source>Eight</source>
        <translation>Ocho</translation>
    </message>
    <message>
        <source>Nine</source>
        <translation>Nueve</translation>
    </message>
    <message>
        <source>Ten</source>
        <translation>Diez</translation>
    </message>
    <message>
        <source>Jack</source>
        <translation>Jota</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Reina</translation>
    </message>
    <message>
        <source>King</source>
        <translation>Rey</translation>
    </message>
    <message>
        <source>Ace</source>
        <translation>As</translation>
    </message>
    <message>
        <source>Bonus Requirement</source>
        <translation>Mínimo para el bono</translation>
    </message>
    <message>
        <source>Bonus Value</source>
        <translation>Valor del bono</translation>
    </message>
    <message>
        <source>Number of Draws per Deal</source>
        <translation>Número de cambios por mano</translation>
    </message>
    <message>
        <source>Configuration </source>
        <translation>Configuración </translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>NB. A Value of zero means the hand is scored as the sum of the cards.</source>
        <translation>Nota: un valor de cero significa que la mano vale la suma de las cartas.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ui::CoachUi</name>
    <message>
        <source>The game is over: there is no hand to advise on. Choose New Game to play again.</source>
        <translation>La partida ha terminado: no hay ninguna mano que aconsejar. Elija Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>There is no hand yet: press Deal, then ask for a hint.</source>
        <translation>Todavía no hay mano: pulse Repartir y luego pida una pista.</translation>
    </message>
    <message>
        <source>There is no hand yet: choose New Game, then press Deal.</source>
        <translation>Todavía no hay mano: elija Nueva partida y luego pulse Repartir.</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
</context>
<context>
    <name>ui::CoachWindow</name>
    <message>
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Against the best</source>
        <translation>Frente a lo mejor</translation>
    </message>
    <message>
        <source>The cards to keep before the next draw.</source>
        <translation>Las cartas que conservar antes del siguiente cambio.</translation>
    </message>
    <message>
        <source>Points this choice is expected to bring over the whole game, against the best choice (0.0). ≈ marks an estimate.</source>
        <translation>Puntos que se espera que esta elección aporte en toda la partida, frente a la mejor elección (0.0). ≈ indica una estimación.</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>If you aim at it</source>
        <translation>Si va a por ella</translation>
    </message>
    <message>
        <source>Cards to keep for it</source>
        <translation>Cartas que conservar para ella</translation>
    </message>
    <message>
        <source>What the hand scores in this box if you enter it now.</source>
        <translation>Lo que vale la mano en esta casilla si la anota ahora.</translation>
    </message>
    <message>
        <source>The score this box should get on average if you play the rest of the hand for it alone. ≈ marks an estimate.</source>
        <translation>La puntuación que esta casilla debería obtener de media si juega el resto de la mano solo para ella. ≈ indica una estimación.</translation>
    </message>
    <message>
        <source>The cards to keep when you play the hand for this box.</source>
        <translation>Las cartas que conservar si juega la mano para esta casilla.</translation>
    </message>
    <message>
        <source>The coach plays the rest of the game as well as it can reckon. A figure marked ≈ is an estimate; a plain figure is exact (with no box left after this hand, or a score the hand already has).</source>
        <translation>El entrenador juega el resto de la partida lo mejor que sabe calcular. Una cifra marcada con ≈ es una estimación; una cifra sin marca es exacta (si no queda casilla tras esta mano, o para una puntuación que la mano ya tiene).</translation>
    </message>
    <message>
        <source>no</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>one</source>
        <translation>una</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>about %1 points</source>
        <translation>unos %1 puntos</translation>
    </message>
    <message>
        <source>Enter the hand in %1</source>
        <translation>Anote la mano en %1</translation>
    </message>
    <message>
        <source>Throw all five and draw five new cards</source>
        <translation>Descarte las cinco y pida cinco cartas nuevas</translation>
    </message>
    <message>
        <source>Keep %1 and draw %2</source>
        <translation>Quédese con %1 y cambie %2</translation>
    </message>
    <message>
        <source>entering the hand now</source>
        <translation>anotar la mano ahora</translation>
    </message>
    <message>
        <source>drawing five new cards</source>
        <translation>cambiar las cinco cartas</translation>
    </message>
    <message>
        <source>keeping %1</source>
        <translation>quedarse con %1</translation>
    </message>
    <message>
        <source>%1: on average %2 more than %3.</source>
        <translation>%1: de media %2 más que %3.</translation>
    </message>
    <message>
        <source>%1: it is the only box left.</source>
        <translation>%1: es la única casilla libre.</translation>
    </message>
    <message>
        <source>%1: on average %2 more than in %3.</source>
        <translation>%1: de media %2 más que en %3.</translation>
    </message>
    <message>
        <source>The game is over: the total is %1. Choose New Game to play again.</source>
        <translation>La partida ha terminado: el total es %1. Elija Nueva partida para volver a jugar.</translation>
    </message>
    <message>
        <source>No hand on the table yet: press Deal.</source>
        <translation>Todavía no hay mano en la mesa: pulse Repartir.</translation>
    </message>
    <message>
        <source>No hand on the table.</source>
        <translation>No hay cartas en la mesa.</translation>
    </message>
    <message>
        <source>Working out the odds…</source>
        <translation>Calculando las probabilidades…</translation>
    </message>
    <message>
        <source>No box is open: the game is over.</source>
        <translation>No queda ninguna casilla libre: la partida ha terminado.</translation>
    </message>
    <message>
        <source>No draw left.</source>
        <translation>No quedan cambios.</translation>
    </message>
    <message>
        <source>1 draw left.</source>
        <translation>Queda 1 cambio.</translation>
    </message>
    <message>
        <source>%1 draws left.</source>
        <translation>Quedan %1 cambios.</translation>
    </message>
    <message>
        <source>Expected final total: %1. %2</source>
        <translation>Total final esperado: %1. %2</translation>
    </message>
    <message>
        <source>The rest of the game is estimated. The built-in table of the coach cannot be used: %1.</source>
        <translation>El resto de la partida es una estimación. No se puede usar la tabla incluida del entrenador: %1.</translation>
    </message>
</context>
<context>
    <name>ui::HistoryUi</name>
    <message>
        <source>This game is no longer in the record.</source>
        <translation>Esta partida ya no está en el registro.</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Would you like the coach to go through this game with you?
It shows, hand by hand, where points were lost.</source>
        <translation>¿Quiere que el entrenador repase esta partida con usted?
Muestra, mano a mano, dónde se perdieron puntos.</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>&amp;Play Numbered Game...</source>
        <translation>Partida &amp;numerada...</translation>
    </message>
    <message>
        <source>&amp;Replay This Game</source>
        <translation>&amp;Repetir esta partida</translation>
    </message>
    <message>
        <source>&amp;Undo Entry</source>
        <translation>&amp;Deshacer anotación</translation>
    </message>
    <message>
        <source>S&amp;tatistics...</source>
        <translation>E&amp;stadísticas...</translation>
    </message>
    <message>
        <source>Play Numbered Game</source>
        <translation>Partida numerada</translation>
    </message>
    <message>
        <source>This game is number %1.
Game number to play (1 to 4294967295):</source>
        <translation>Esta partida es la número %1.
Número de la partida que quiere jugar (1 a 4294967295):</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a game number.
Type a whole number from 1 to 4294967295.</source>
        <translation>«%1» no es un número de partida.
Escriba un número entero de 1 a 4294967295.</translation>
    </message>
</context>
<context>
    <name>ui::Review</name>
    <message>
        <source>aces</source>
        <translation>ases</translation>
    </message>
    <message>
        <source>twos</source>
        <translation>doses</translation>
    </message>
    <message>
        <source>threes</source>
        <translation>treses</translation>
    </message>
    <message>
        <source>fours</source>
        <translation>cuatros</translation>
    </message>
    <message>
        <source>fives</source>
        <translation>cincos</translation>
    </message>
    <message>
        <source>sixes</source>
        <translation>seises</translation>
    </message>
    <message>
        <source>sevens</source>
        <translation>sietes</translation>
    </message>
    <message>
        <source>eights</source>
        <translation>ochos</translation>
    </message>
    <message>
        <source>nines</source>
        <translation>nueves</translation>
    </message>
    <message>
        <source>tens</source>
        <translation>dieces</translation>
    </message>
    <message>
        <source>jacks</source>
        <translation>jotas</translation>
    </message>
    <message>
        <source>queens</source>
        <translation>reinas</translation>
    </message>
    <message>
        <source>kings</source>
        <translation>reyes</translation>
    </message>
    <message>
        <source>%1 points</source>
        <translation>%1 puntos</translation>
    </message>
    <message>
        <source>about %1 points</source>
        <translation>unos %1 puntos</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>all five cards</source>
        <translation>las cinco cartas</translation>
    </message>
    <message>
        <source>the %1 alone</source>
        <translation>solo %1</translation>
    </message>
    <message>
        <source>the pair of %1</source>
        <translation>la pareja de %1</translation>
    </message>
    <message>
        <source>three %1</source>
        <translation>tres %1</translation>
    </message>
    <message>
        <source>four %1</source>
        <translation>cuatro %1</translation>
    </message>
    <message>
        <source>the %1 and the %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>, the </source>
        <translation>, </translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>unos %1</translation>
    </message>
    <message>
        <source>You entered the hand in %1 for %2 points</source>
        <translation>Anotó la mano en %1 por %2 puntos</translation>
    </message>
    <message>
        <source>; the coach would have done the same.</source>
        <translation>; el entrenador habría hecho lo mismo.</translation>
    </message>
    <message>
        <source>; %1 (%2 points) was worth %3 more on average.</source>
        <translation>; %1 (%2 puntos) valía de media %3 más.</translation>
    </message>
    <message>
        <source>1 draw left</source>
        <translation>queda 1 cambio</translation>
    </message>
    <message>
        <source>%1 draws left</source>
        <translation>quedan %1 cambios</translation>
    </message>
    <message>
        <source>With %1 you stopped drawing</source>
        <translation>Con %1 dejó de cambiar</translation>
    </message>
    <message>
        <source>With %1 you kept %2</source>
        <translation>Con %1 se quedó con %2</translation>
    </message>
    <message>
        <source>stopping there</source>
        <translation>plantarse ahí</translation>
    </message>
    <message>
        <source>keeping %1</source>
        <translation>quedarse con %1</translation>
    </message>
    <message>
        <source>; %1 was worth %2 more on average.</source>
        <translation>; %1 valía de media %2 más.</translation>
    </message>
    <message>
        <source>Your total: %1 (%2 of %3 boxes filled). The coach&apos;s total on the same deals: %4 (%5 hands).</source>
        <translation>Su total: %1 (%2 de %3 casillas llenas). El total del entrenador con los mismos repartos: %4 (%5 manos).</translation>
    </message>
    <message>
        <source>Expected points lost: %1 over %2 decisions, %3 a decision.</source>
        <translation>Puntos perdidos esperados: %1 en %2 decisiones, %3 por decisión.</translation>
    </message>
    <message>
        <source>Every choice was the coach&apos;s own.</source>
        <translation>Cada elección fue la misma que la del entrenador.</translation>
    </message>
    <message>
        <source>The biggest losses:</source>
        <translation>Las mayores pérdidas:</translation>
    </message>
    <message>
        <source>Hand %1 (%2): %3</source>
        <translation>Mano %1 (%2): %3</translation>
    </message>
    <message>
        <source>Every decision:</source>
        <translation>Cada decisión:</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message>
        <source>Review</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>The coach&apos;s review of the game of %1 by %2: %3 column(s), game number %4, %5.</source>
        <translation>El análisis del entrenador de la partida del %1 de %2: %3 columna(s), partida número %4, %5.</translation>
    </message>
    <message>
        <source>The coach is going through every decision of the game…</source>
        <translation>El entrenador está repasando cada decisión de la partida…</translation>
    </message>
    <message>
        <source>Review progress</source>
        <translation>Progreso del análisis</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Stopping the review…</source>
        <translation>Deteniendo el análisis…</translation>
    </message>
    <message>
        <source>, thrown</source>
        <translation>, descartada</translation>
    </message>
    <message>
        <source>Hand %1: %2</source>
        <translation>Mano %1: %2</translation>
    </message>
    <message>
        <source>The review was cancelled.</source>
        <translation>Se canceló el análisis.</translation>
    </message>
    <message>
        <source>Your total: %1. The coach, playing the same deals from the start: %2.
Points lost on average by your choices: %3 over %4 decisions, %5 a decision. Each loss is what the coach expects the better choice to bring over yours; “about” marks an estimate.</source>
        <translation>Su total: %1. El entrenador, jugando los mismos repartos desde el principio: %2.
Puntos perdidos de media por sus elecciones: %3 en %4 decisiones, %5 por decisión. Cada pérdida es lo que el entrenador espera que la mejor elección aporte sobre la suya; «unos» indica una estimación.</translation>
    </message>
    <message>
        <source>Every choice was the coach&apos;s own.</source>
        <translation>Cada elección fue la misma que la del entrenador.</translation>
    </message>
    <message>
        <source>The biggest losses:</source>
        <translation>Las mayores pérdidas:</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Mano</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartas</translation>
    </message>
    <message>
        <source>Points lost</source>
        <translation>Puntos perdidos</translation>
    </message>
    <message>
        <source>What happened</source>
        <translation>Qué pasó</translation>
    </message>
    <message>
        <source>Every decision</source>
        <translation>Cada decisión</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Casilla</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>El entrenador</translation>
    </message>
    <message>
        <source>Your sheet beside the coach&apos;s</source>
        <translation>Su hoja junto a la del entrenador</translation>
    </message>
    <message>
        <source>GRAND TOTAL (with bonus)</source>
        <translation>TOTAL GENERAL (con bono)</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Hojas</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <source>1 game</source>
        <translation>1 partida</translation>
    </message>
    <message>
        <source>%1 games</source>
        <translation>%1 partidas</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>abandoned</source>
        <translation>abandonada</translation>
    </message>
    <message>
        <source>in play</source>
        <translation>en juego</translation>
    </message>
    <message>
        <source>assisted</source>
        <translation>con ayuda</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Game number</source>
        <translation>Número de partida</translation>
    </message>
    <message>
        <source>Assisted</source>
        <translation>Con ayuda</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Final</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>&amp;Columns:</source>
        <translation>&amp;Columnas:</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Una</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>&amp;Games:</source>
        <translation>&amp;Partidas:</translation>
    </message>
    <message>
        <source>Unassisted</source>
        <translation>Sin ayuda</translation>
    </message>
    <message>
        <source>Assisted (hint, coach or undo used)</source>
        <translation>Con ayuda (pista, entrenador o deshacer)</translation>
    </message>
    <message>
        <source>Games</source>
        <translation>Partidas</translation>
    </message>
    <message>
        <source>Figures</source>
        <translation>Cifras</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>&amp;Figures</source>
        <translation>&amp;Cifras</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totales</translation>
    </message>
    <message>
        <source>The last 100 games</source>
        <translation>Las últimas 100 partidas</translation>
    </message>
    <message>
        <source>C&amp;harts</source>
        <translation>&amp;Gráficos</translation>
    </message>
    <message>
        <source>Games, newest first</source>
        <translation>Partidas, las más recientes primero</translation>
    </message>
    <message>
        <source>&amp;Review</source>
        <translation>&amp;Análisis</translation>
    </message>
    <message>
        <source>Re&amp;play</source>
        <translation>&amp;Repetir</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>G&amp;ame List</source>
        <translation>&amp;Lista de partidas</translation>
    </message>
    <message>
        <source>Reset &amp;Statistics</source>
        <translation>Reiniciar las e&amp;stadísticas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Games finished</source>
        <translation>Partidas terminadas</translation>
    </message>
    <message>
        <source>Games abandoned</source>
        <translation>Partidas abandonadas</translation>
    </message>
    <message>
        <source>Average total</source>
        <translation>Total medio</translation>
    </message>
    <message>
        <source>Median total</source>
        <translation>Total mediano</translation>
    </message>
    <message>
        <source>Best total</source>
        <translation>Mejor total</translation>
    </message>
    <message>
        <source>Worst total</source>
        <translation>Peor total</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Desviación típica</translation>
    </message>
    <message>
        <source>Bonus reached in column x%1</source>
        <translation>Bono logrado en la columna x%1</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Fila</translation>
    </message>
    <message>
        <source>Average x%1</source>
        <translation>Media x%1</translation>
    </message>
    <message>
        <source>Zeroed x%1</source>
        <translation>A cero x%1</translation>
    </message>
    <message>
        <source>%1 to %2: %3</source>
        <translation>%1 a %2: %3</translation>
    </message>
    <message>
        <source>Total (each bar from the total below it)</source>
        <translation>Total (cada barra desde el total de debajo)</translation>
    </message>
    <message>
        <source>How often each total came</source>
        <translation>Cuántas veces salió cada total</translation>
    </message>
    <message>
        <source>No finished games yet.</source>
        <translation>Todavía no hay partidas terminadas.</translation>
    </message>
    <message>
        <source>Totals: %1.</source>
        <translation>Totales: %1.</translation>
    </message>
    <message>
        <source>Average of the last 10</source>
        <translation>Media de las 10 últimas</translation>
    </message>
    <message>
        <source>Game (oldest first)</source>
        <translation>Partida (la más antigua primero)</translation>
    </message>
    <message>
        <source>The last %1 (up to 100)</source>
        <translation>Las %1 últimas (hasta 100)</translation>
    </message>
    <message>
        <source>Totals, oldest first: %1.</source>
        <translation>Totales, los más antiguos primero: %1.</translation>
    </message>
    <message>
        <source>Average of each 10 in a row: %1.</source>
        <translation>Media de cada 10 seguidas: %1.</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>The coach</source>
        <translation>El entrenador</translation>
    </message>
    <message>
        <source>The coach (estimated)</source>
        <translation>El entrenador (estimado)</translation>
    </message>
    <message>
        <source>%1: you %2, the coach %3</source>
        <translation>%1: usted %2, el entrenador %3</translation>
    </message>
    <message>
        <source>none yet</source>
        <translation>ninguna todavía</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Points, as in x1</source>
        <translation>Puntos, como en x1</translation>
    </message>
    <message>
        <source>Your average per row beside the coach&apos;s</source>
        <translation>Su media por fila junto a la del entrenador</translation>
    </message>
    <message>
        <source>The coach&apos;s figures: its expected score per row in one column with the standard values, from 1,200 games it played with its solved table.</source>
        <translation>Las cifras del entrenador: su puntuación esperada por fila en una columna con los valores normales, a partir de 1200 partidas jugadas con su tabla resuelta.</translation>
    </message>
    <message>
        <source>The coach&apos;s figures are estimated: its one-column expected scores with the standard values, while these games were played with %1.</source>
        <translation>Las cifras del entrenador son estimadas: sus puntuaciones esperadas en una columna con los valores normales, mientras que estas partidas se jugaron con %1.</translation>
    </message>
    <message>
        <source>other values</source>
        <translation>otros valores</translation>
    </message>
    <message>
        <source>more columns (yours are scaled back to column x1)</source>
        <translation>más columnas (las suyas se reducen a la columna x1)</translation>
    </message>
    <message>
        <source>Export the Game List</source>
        <translation>Exportar la lista de partidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>The game list could not be written to %1:
%2</source>
        <translation>No se pudo escribir la lista de partidas en %1:
%2</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Empty the record of every game? The statistics and the game list start again from nothing; the high-score tables are kept.</source>
        <translation>¿Vaciar el registro de todas las partidas? Las estadísticas y la lista de partidas vuelven a empezar de cero; las tablas de mejores puntuaciones se conservan.</translation>
    </message>
    <message>
        <source>Reset Statistics</source>
        <translation>Reiniciar las estadísticas</translation>
    </message>
    <message>
        <source>The record could not be emptied:
%1</source>
        <translation>No se pudo vaciar el registro:
%1</translation>
    </message>
</context>
</TS>
