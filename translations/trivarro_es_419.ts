<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_419">
<context>
    <name>AppStream</name>
    <message>
        <source>The three-door switching puzzle</source>
        <extracomment>The line a software centre shows under the game&apos;s name: the same words as the first sentence about the game in its help text, &quot;The three-door switching puzzle.&quot;</extracomment>
        <translation>El acertijo de las tres puertas</translation>
    </message>
    <message>
        <source>A car hides behind one of three doors. Pick a door; the game opens one of the other two, never the car&apos;s, and asks whether you want to switch to the door still closed. Then it shows whether you won the car and keeps a running score of wins, losses and the win percentage.</source>
        <extracomment>The software centre&apos;s description of the game, first paragraph: how a game goes.</extracomment>
        <translation>Un auto se esconde tras una de tres puertas. Elige una puerta; el juego abre una de las otras dos, nunca la del auto, y te pregunta si quieres cambiar a la que sigue cerrada. Luego muestra si ganaste el auto y lleva la cuenta de victorias, derrotas y el porcentaje de victorias.</translation>
    </message>
    <message>
        <source>Two buttons play 500 games in one go, always switching or never switching, so you can see what the odds really are.</source>
        <extracomment>The description, second paragraph: the buttons &quot;Switch&quot; and &quot;No Switch&quot; each play 500 games with one strategy; the odds are each strategy&apos;s chances of winning, as the results show them.</extracomment>
        <translation>Dos botones juegan 500 partidas de una vez, cambiando siempre o nunca, para que veas cómo se reparten de verdad las probabilidades.</translation>
    </message>
    <message>
        <source>The game is played with the mouse or with the keyboard alone: 1, 2 and 3 pick a door, Y and N answer, and a screen reader speaks every move.</source>
        <extracomment>The description, third paragraph. The keys stay as they are. A move is any step of a game: a pick, an answer. A screen reader is any program that reads the screen aloud, such as Orca or NVDA.</extracomment>
        <translation>Se juega con el mouse o solo con el teclado: 1, 2 y 3 eligen una puerta, con Y o N se responde, y un lector de pantalla anuncia cada jugada.</translation>
    </message>
    <message>
        <source>The game asking whether to switch doors</source>
        <extracomment>The caption of the screenshot, which shows the window asking &quot;Would you like to switch to door #3?&quot;.</extracomment>
        <translation>El juego pregunta si quieres cambiar de puerta</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Door Puzzle</source>
        <extracomment>What kind of program this is, which a menu shows beside or instead of the game&apos;s name: a few words, a name rather than a sentence.</extracomment>
        <translation>Acertijo de puertas</translation>
    </message>
    <message>
        <source>Pick a door, switch or stay, and see if you win the car</source>
        <extracomment>The menu&apos;s tool tip for the game: what a player does in it, in one short line, speaking to the player as the window does.</extracomment>
        <translation>Elige una puerta, cambia o quédate, y mira si ganas el auto</translation>
    </message>
    <message>
        <source>puzzle;doors;switch;probability;</source>
        <extracomment>Words a menu&apos;s search finds the game by, each followed by a semicolon, no spaces around them: your language&apos;s words for these, and any other a player of your language would search with.</extracomment>
        <translation>acertijo;puertas;cambiar;probabilidad;</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Wins</source>
        <extracomment>Heading over the number of games won (a noun); the screen reader calls that number so too.</extracomment>
        <translation>Victorias</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Heading over the number of games lost (a noun); the screen reader calls that number so too.</extracomment>
        <translation>Derrotas</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>Short heading over the win percentage, a number such as 67%.</extracomment>
        <translation>% de victorias</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <extracomment>What the screen reader calls the number under &quot;Win %&quot;. It may be the heading&apos;s own words, where they name the win percentage in full.</extracomment>
        <translation>Porcentaje de victorias</translation>
    </message>
    <message>
        <source>Reset Stats</source>
        <extracomment>A button: sets the wins and losses back to zero.</extracomment>
        <translation>Reiniciar marcador</translation>
    </message>
    <message>
        <source>Set wins and losses back to zero</source>
        <translation>Poner victorias y derrotas en cero</translation>
    </message>
    <message>
        <source>Door 1</source>
        <translation>Puerta 1</translation>
    </message>
    <message>
        <source>Pick door 1</source>
        <translation>Elegir la puerta 1</translation>
    </message>
    <message>
        <source>Door 2</source>
        <translation>Puerta 2</translation>
    </message>
    <message>
        <source>Pick door 2</source>
        <translation>Elegir la puerta 2</translation>
    </message>
    <message>
        <source>Door 3</source>
        <translation>Puerta 3</translation>
    </message>
    <message>
        <source>Pick door 3</source>
        <translation>Elegir la puerta 3</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Ja&quot;, &quot;Oui&quot;).</extracomment>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Switch to the other closed door</source>
        <extracomment>What the screen reader says the yes button does.</extracomment>
        <translation>Cambiar a la otra puerta cerrada</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Nein&quot;, &quot;Non&quot;).</extracomment>
        <translation>No</translation>
    </message>
    <message>
        <source>Stay with the door you picked</source>
        <extracomment>What the no button does: the player keeps the door.</extracomment>
        <translation>Quedarse con la puerta elegida</translation>
    </message>
    <message>
        <source>Auto play 500 games:</source>
        <extracomment>Stands before the two buttons that each play 500 games at once with one strategy.</extracomment>
        <translation>Jugar 500 partidas automáticamente:</translation>
    </message>
    <message>
        <source>Switch</source>
        <extracomment>A button: plays 500 games, always switching to the other closed door (the strategy, not a device).</extracomment>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Play 500 games, always switching</source>
        <translation>Jugar 500 partidas cambiando siempre</translation>
    </message>
    <message>
        <source>No Switch</source>
        <extracomment>A button: plays 500 games, never switching, always staying with the door picked.</extracomment>
        <translation>No cambiar</translation>
    </message>
    <message>
        <source>Play 500 games, never switching</source>
        <translation>Jugar 500 partidas sin cambiar nunca</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A button, once a game has ended: starts a new one.</extracomment>
        <translation>Jugar de nuevo</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Empezar una partida nueva</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button, once a game has ended: quits the game. Use the verb of &quot;Quit the game&quot; and of the help&apos;s &quot;Ctrl+Q or Ctrl+W quits&quot;: one verb for quitting.</extracomment>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <extracomment>What the screen reader says the Exit button does, with the button&apos;s verb.</extracomment>
        <translation>Salir del juego</translation>
    </message>
    <message>
        <source>Select a door:</source>
        <extracomment>Shown above the doors until the player picks one.</extracomment>
        <translation>Elige una puerta:</translation>
    </message>
    <message>
        <source>YOU WON A CAR!</source>
        <extracomment>Shown in capitals when the door the player ends with hides the car. Say it and &quot;YOU LOSE!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>¡GANASTE UN AUTO!</translation>
    </message>
    <message>
        <source>YOU LOSE!</source>
        <extracomment>Shown in capitals when the door the player ends with does not hide the car. Say it and &quot;YOU WON A CAR!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>¡PERDISTE!</translation>
    </message>
    <message>
        <source>Door #%1 selected. #%2 removed</source>
        <extracomment>%1 is the door the player picked, %2 the door the game opened to show that it hides no car. That door stays on the screen: it is ruled out, out of the game. Say so with your language&apos;s word for that (éliminée, scheidet aus).</extracomment>
        <translation>Puerta %1 elegida. Puerta %2 descartada</translation>
    </message>
    <message>
        <source>Would you like to switch to door #%1?</source>
        <extracomment>%1 is the one other door still closed.</extracomment>
        <translation>¿Quieres cambiar a la puerta %1?</translation>
    </message>
    <message>
        <source>Wins %1, Losses %2, Win % %3</source>
        <extracomment>Said by the screen reader. %3 is the win percentage with its sign, such as 67%.</extracomment>
        <translation>Victorias %1, derrotas %2, porcentaje de victorias %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>Said by the screen reader after a pick: what happened, then the question.</extracomment>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>Said by the screen reader after a game: the result, then the score.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>The win percentage under &quot;Win %&quot;: %1 is the whole number, such as 67. Put the percent sign where, and with the space, your language writes it: &quot;%1 %&quot; with a no-break space (German, French), &quot;%%1&quot; (Turkish).</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>Usage: trivarro [--help] [--version] [Qt options such as -stylesheet FILE]

The three-door switching puzzle. A car hides behind one of three doors: pick
a door, see a losing door opened, then switch or stay. The game keeps score
of wins, losses and the win percentage, and can play 500 games in one go
with one strategy.

Keys: 1, 2 and 3 pick a door; Y switches and N stays; Ctrl+N plays again;
Return or Space presses the button with the focus; Ctrl+Q or Ctrl+W quits.

Besides its window, the game writes a trace to standard output, and the trace
names the car&apos;s door. To keep it out of sight, start the game as
    trivarro &gt; trace.txt

  --help     print this help and exit
  --version  print the version and exit

More in the manual page: man 6 trivarro
</source>
        <extracomment>The whole of `trivarro --help`. Keep the options and the commands as they are. &quot;quits&quot; takes the verb of the Exit button and of &quot;Quit the game&quot;. &quot;Besides its window&quot; means in addition to its window, not next to it: the game shows its window and also writes the trace.</extracomment>
        <translation>Uso: trivarro [--help] [--version] [opciones de Qt como -stylesheet ARCHIVO]

El acertijo de las tres puertas. Un auto se esconde tras una de tres puertas:
elige una puerta, mira cómo se abre una puerta perdedora y luego cambia o
quédate. El juego lleva la cuenta de victorias, derrotas y el porcentaje de
victorias, y puede jugar 500 partidas seguidas con una sola estrategia.

Teclas: 1, 2 y 3 eligen una puerta; Y cambia de puerta, N se queda con ella;
Ctrl+N juega de nuevo; Enter o Espacio presiona el botón que tiene el foco;
Ctrl+Q o Ctrl+W sale.

Además de la ventana, el juego escribe una traza en la salida estándar, y la
traza dice tras qué puerta está el auto. Para no verla, inicia el juego así:
    trivarro &gt; trace.txt

  --help     mostrar esta ayuda y salir
  --version  mostrar la versión y salir

Más información en la página de manual: man 6 trivarro
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the trace stopped at line %1: %2</source>
        <extracomment>%1 is the number of the first trace line not written, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>la traza se detuvo en la línea %1: %2</translation>
    </message>
    <message>
        <source>the connection to the display was lost</source>
        <extracomment>The display is the display server the window is shown through (X11 or Wayland), not the monitor.</extracomment>
        <translation>se perdió la conexión con el servidor gráfico</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of a variable of the environment, such as DISPLAY.</extracomment>
        <translation>%1 no está definida</translation>
    </message>
    <message>
        <source>no display can be reached (%1, %2)</source>
        <extracomment>%1 and %2 say what DISPLAY and WAYLAND_DISPLAY are: &quot;DISPLAY=:1&quot;, or the message &quot;%1 is not set&quot;. A display is a display server (X11 or Wayland), not a monitor.</extracomment>
        <translation>no se puede conectar con ningún servidor gráfico (%1, %2)</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>el sistema de ventanas no se inició</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>%1 is the reason: one of the messages &quot;no display can be reached (%1, %2)&quot; and &quot;the window system did not start&quot;, or the window system&apos;s own words.</extracomment>
        <translation>no se puede abrir una ventana: %1</translation>
    </message>
    <message numerus="yes">
        <source>trace lines dropped: %n; the trace&apos;s reader fell %1 MiB behind</source>
        <extracomment>%n is the number of lines, %1 the size of what waited for the reader. The trace&apos;s reader is whatever takes the game&apos;s standard output, a program or a file (trivarro &gt; trace.txt), never a person.</extracomment>
        <translation>
            <numerusform>se descartó %n línea de la traza: su lector se quedó %1 MiB atrás</numerusform>
            <numerusform>se descartaron %n líneas de la traza: su lector se quedó %1 MiB atrás</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading the game…</source>
        <extracomment>Shown on the web page while the game loads.</extracomment>
        <translation>Cargando el juego…</translation>
    </message>
    <message>
        <source>The game cannot start in this browser.</source>
        <extracomment>Shown on the web page when the browser cannot run the game.</extracomment>
        <translation>El juego no puede iniciarse en este navegador.</translation>
    </message>
    <message>
        <source>Keys: 1, 2 and 3 pick a door; Y switches and N stays; F2 plays again; Tab moves between the buttons and Space or Return presses one; Escape quits.</source>
        <extracomment>The keys, listed on the web page under the game&apos;s window. A browser keeps Ctrl+N and Ctrl+Q for itself, so the page names F2 and Escape instead.</extracomment>
        <translation>Teclas: 1, 2 y 3 eligen una puerta; Y cambia de puerta, N se queda con ella; F2 juega de nuevo; Tab pasa de un botón a otro y Espacio o Enter lo presiona; Escape sale.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <extracomment>Shown on the web page once the player has quit the game (Exit or Escape).</extracomment>
        <translation>El juego terminó.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left, such as Arabic or Hebrew.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimise</source>
        <extracomment>The title bar&apos;s button that minimises the window: its tool tip, and what the screen reader calls it.</extracomment>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The title bar&apos;s button that closes the window, which ends the game: its tool tip, and what the screen reader calls it.</extracomment>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
