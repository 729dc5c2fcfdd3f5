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
        <source>Keep</source>
        <translation>Conservar</translation>
    </message>
    <message>
        <source>Expected total</source>
        <translation>Total esperado</translation>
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
        <source>Aimed</source>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Keep for it</source>
        <translation>Conservar para ella</translation>
    </message>
    <message>
        <source>Expected total: the grand total the game should end with if you keep these cards and the coach plays the rest. Now: what the hand scores in the box. Aimed: the score the box should get after the best hold for it. ≈ marks an estimate; plain numbers are exact.</source>
        <translation>Total esperado: el total general con el que debería terminar la partida si conserva estas cartas y el entrenador juega el resto. Ahora: lo que la mano vale en la casilla. Objetivo: la puntuación que la casilla debería obtener conservando las mejores cartas para ella. ≈ indica una estimación; los demás números son exactos.</translation>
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
        <source>No hand on the table.</source>
        <translation>No hay cartas en la mesa.</translation>
    </message>
    <message>
        <source>Working out the odds…</source>
        <translation>Calculando las probabilidades…</translation>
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
        <source> The rest of the game is estimated.</source>
        <translation> El resto de la partida es una estimación.</translation>
    </message>
    <message>
        <source>%1, enter in %2</source>
        <translation>%1, anotar en %2</translation>
    </message>
    <message>
        <source> The built-in table of the coach cannot be used: %1.</source>
        <translation> No se puede usar la tabla incluida del entrenador: %1.</translation>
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
</TS>
