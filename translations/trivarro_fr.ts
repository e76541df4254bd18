<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppStream</name>
    <message>
        <source>The three-door switching puzzle</source>
        <extracomment>The line a software centre shows under the game&apos;s name: the same words as the first sentence about the game in its help text, &quot;The three-door switching puzzle.&quot;</extracomment>
        <translation>L’énigme des trois portes</translation>
    </message>
    <message>
        <source>A car hides behind one of three doors. Pick a door; the game opens one of the other two, never the car&apos;s, and asks whether you want to switch to the door still closed. Then it shows whether you won the car and keeps a running score of wins, losses and the win percentage.</source>
        <extracomment>The software centre&apos;s description of the game, first paragraph: how a game goes.</extracomment>
        <translation>Une voiture se cache derrière l’une des trois portes. Choisissez une porte&#xa0;; le jeu ouvre l’une des deux autres, jamais celle de la voiture, et vous demande si vous voulez changer pour la porte encore fermée. Il montre ensuite si vous avez gagné la voiture et tient le compte des victoires, des défaites et du pourcentage de victoires.</translation>
    </message>
    <message>
        <source>Two buttons play 500 games in one go, always switching or never switching, so you can see what the odds really are.</source>
        <extracomment>The description, second paragraph: the buttons &quot;Switch&quot; and &quot;No Switch&quot; each play 500 games with one strategy; the odds are each strategy&apos;s chances of winning, as the results show them.</extracomment>
        <translation>Deux boutons jouent 500 parties d’un coup, en changeant toujours ou jamais, pour voir ce que valent vraiment les chances.</translation>
    </message>
    <message>
        <source>The game is played with the mouse or with the keyboard alone: 1, 2 and 3 pick a door, Y and N answer, and a screen reader speaks every move.</source>
        <extracomment>The description, third paragraph. The keys stay as they are. A move is any step of a game: a pick, an answer. A screen reader is any program that reads the screen aloud, such as Orca or NVDA.</extracomment>
        <translation>Le jeu se joue à la souris ou au clavier seul&#xa0;: 1, 2 et 3 choisissent une porte, Y et N répondent, et un lecteur d’écran annonce chaque coup.</translation>
    </message>
    <message>
        <source>The game asking whether to switch doors</source>
        <extracomment>The caption of the screenshot, which shows the window asking &quot;Would you like to switch to door #3?&quot;.</extracomment>
        <translation>Le jeu demande si vous voulez changer de porte</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Door Puzzle</source>
        <extracomment>What kind of program this is, which a menu shows beside or instead of the game&apos;s name: a few words, a name rather than a sentence.</extracomment>
        <translation>Énigme des portes</translation>
    </message>
    <message>
        <source>Pick a door, switch or stay, and see if you win the car</source>
        <extracomment>The menu&apos;s tool tip for the game: what a player does in it, in one short line, speaking to the player as the window does.</extracomment>
        <translation>Choisissez une porte, changez ou gardez-la, et voyez si vous gagnez la voiture</translation>
    </message>
    <message>
        <source>puzzle;doors;switch;probability;</source>
        <extracomment>Words a menu&apos;s search finds the game by, each followed by a semicolon, no spaces around them: your language&apos;s words for these, and any other a player of your language would search with.</extracomment>
        <translation>énigme;portes;changer;probabilité;</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Wins</source>
        <extracomment>Heading over the number of games won (a noun); the screen reader calls that number so too.</extracomment>
        <translation>Victoires</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Heading over the number of games lost (a noun); the screen reader calls that number so too.</extracomment>
        <translation>Défaites</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>Short heading over the win percentage, a number such as 67%.</extracomment>
        <translation>% de victoires</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <extracomment>What the screen reader calls the number under &quot;Win %&quot;. It may be the heading&apos;s own words, where they name the win percentage in full.</extracomment>
        <translation>Pourcentage de victoires</translation>
    </message>
    <message>
        <source>Reset Stats</source>
        <extracomment>A button: sets the wins and losses back to zero.</extracomment>
        <translation>Remettre à zéro</translation>
    </message>
    <message>
        <source>Set wins and losses back to zero</source>
        <translation>Remettre les victoires et les défaites à zéro</translation>
    </message>
    <message>
        <source>Door 1</source>
        <translation>Porte 1</translation>
    </message>
    <message>
        <source>Pick door 1</source>
        <translation>Choisir la porte 1</translation>
    </message>
    <message>
        <source>Door 2</source>
        <translation>Porte 2</translation>
    </message>
    <message>
        <source>Pick door 2</source>
        <translation>Choisir la porte 2</translation>
    </message>
    <message>
        <source>Door 3</source>
        <translation>Porte 3</translation>
    </message>
    <message>
        <source>Pick door 3</source>
        <translation>Choisir la porte 3</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Ja&quot;, &quot;Oui&quot;).</extracomment>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Switch to the other closed door</source>
        <extracomment>What the screen reader says the yes button does.</extracomment>
        <translation>Changer pour l’autre porte fermée</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Nein&quot;, &quot;Non&quot;).</extracomment>
        <translation>Non</translation>
    </message>
    <message>
        <source>Stay with the door you picked</source>
        <extracomment>What the no button does: the player keeps the door.</extracomment>
        <translation>Garder la porte choisie</translation>
    </message>
    <message>
        <source>Auto play 500 games:</source>
        <extracomment>Stands before the two buttons that each play 500 games at once with one strategy.</extracomment>
        <translation>Jouer 500 parties automatiquement&#xa0;:</translation>
    </message>
    <message>
        <source>Switch</source>
        <extracomment>A button: plays 500 games, always switching to the other closed door (the strategy, not a device).</extracomment>
        <translation>Changer</translation>
    </message>
    <message>
        <source>Play 500 games, always switching</source>
        <translation>Jouer 500 parties en changeant toujours</translation>
    </message>
    <message>
        <source>No Switch</source>
        <extracomment>A button: plays 500 games, never switching, always staying with the door picked.</extracomment>
        <translation>Ne pas changer</translation>
    </message>
    <message>
        <source>Play 500 games, never switching</source>
        <translation>Jouer 500 parties sans jamais changer</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A button, once a game has ended: starts a new one.</extracomment>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>Commencer une nouvelle partie</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button, once a game has ended: quits the game. Use the verb of &quot;Quit the game&quot; and of the help&apos;s &quot;Ctrl+Q or Ctrl+W quits&quot;: one verb for quitting.</extracomment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <extracomment>What the screen reader says the Exit button does, with the button&apos;s verb.</extracomment>
        <translation>Quitter le jeu</translation>
    </message>
    <message>
        <source>Select a door:</source>
        <extracomment>Shown above the doors until the player picks one.</extracomment>
        <translation>Choisissez une porte&#xa0;:</translation>
    </message>
    <message>
        <source>YOU WON A CAR!</source>
        <extracomment>Shown in capitals when the door the player ends with hides the car. Say it and &quot;YOU LOSE!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>VOUS AVEZ GAGNÉ UNE VOITURE&#xa0;!</translation>
    </message>
    <message>
        <source>YOU LOSE!</source>
        <extracomment>Shown in capitals when the door the player ends with does not hide the car. Say it and &quot;YOU WON A CAR!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>VOUS AVEZ PERDU&#xa0;!</translation>
    </message>
    <message>
        <source>Door #%1 selected. #%2 removed</source>
        <extracomment>%1 is the door the player picked, %2 the door the game opened to show that it hides no car. That door stays on the screen: it is ruled out, out of the game. Say so with your language&apos;s word for that (éliminée, scheidet aus).</extracomment>
        <translation>Porte %1 choisie. Porte %2 éliminée</translation>
    </message>
    <message>
        <source>Would you like to switch to door #%1?</source>
        <extracomment>%1 is the one other door still closed.</extracomment>
        <translation>Voulez-vous changer pour la porte %1&#xa0;?</translation>
    </message>
    <message>
        <source>Wins %1, Losses %2, Win % %3</source>
        <extracomment>Said by the screen reader. %3 is the win percentage with its sign, such as 67%.</extracomment>
        <translation>Victoires %1, défaites %2, pourcentage de victoires %3</translation>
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
        <translation>Utilisation&#xa0;: trivarro [--help] [--version]
                      [options de Qt comme -stylesheet FICHIER]

L’énigme des trois portes. Une voiture se cache derrière l’une des trois
portes&#xa0;: choisissez une porte, regardez s’ouvrir une porte perdante, puis
changez ou gardez votre choix. Le jeu compte les victoires, les défaites et le
pourcentage de victoires, et peut jouer 500 parties d’un coup avec une seule
stratégie.

Touches&#xa0;: 1, 2 et 3 choisissent une porte&#xa0;; Y change et N garde&#xa0;; Ctrl+N
rejoue&#xa0;; Entrée ou Espace appuie sur le bouton qui a le focus&#xa0;; Ctrl+Q ou
Ctrl+W quitte.

En plus de sa fenêtre, le jeu écrit une trace sur la sortie standard, et cette
trace indique la porte derrière laquelle se trouve la voiture. Pour ne pas la
voir, lancez le jeu ainsi&#xa0;:
    trivarro &gt; trace.txt

  --help     afficher cette aide et quitter
  --version  afficher la version et quitter

Plus d’informations dans la page de manuel&#xa0;: man 6 trivarro
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the trace stopped at line %1: %2</source>
        <extracomment>%1 is the number of the first trace line not written, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>la trace s’est arrêtée à la ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the connection to the display was lost</source>
        <extracomment>The display is the display server the window is shown through (X11 or Wayland), not the monitor.</extracomment>
        <translation>la connexion à l’affichage a été perdue</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of a variable of the environment, such as DISPLAY.</extracomment>
        <translation>%1 n’est pas défini</translation>
    </message>
    <message>
        <source>no display can be reached (%1, %2)</source>
        <extracomment>%1 and %2 say what DISPLAY and WAYLAND_DISPLAY are: &quot;DISPLAY=:1&quot;, or the message &quot;%1 is not set&quot;. A display is a display server (X11 or Wayland), not a monitor.</extracomment>
        <translation>aucun affichage n’est joignable (%1, %2)</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>le système de fenêtres n’a pas démarré</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>%1 is the reason: one of the messages &quot;no display can be reached (%1, %2)&quot; and &quot;the window system did not start&quot;, or the window system&apos;s own words.</extracomment>
        <translation>impossible d’ouvrir une fenêtre&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>trace lines dropped: %n; the trace&apos;s reader fell %1 MiB behind</source>
        <extracomment>%n is the number of lines, %1 the size of what waited for the reader. The trace&apos;s reader is whatever takes the game&apos;s standard output, a program or a file (trivarro &gt; trace.txt), never a person.</extracomment>
        <translation>
            <numerusform>%n ligne de la trace a été perdue&#xa0;: le lecteur de la trace avait %1 Mio de retard</numerusform>
            <numerusform>%n lignes de la trace ont été perdues&#xa0;: le lecteur de la trace avait %1 Mio de retard</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading the game…</source>
        <extracomment>Shown on the web page while the game loads.</extracomment>
        <translation>Chargement du jeu…</translation>
    </message>
    <message>
        <source>The game cannot start in this browser.</source>
        <extracomment>Shown on the web page when the browser cannot run the game.</extracomment>
        <translation>Le jeu ne peut pas démarrer dans ce navigateur.</translation>
    </message>
    <message>
        <source>Keys: 1, 2 and 3 pick a door; Y switches and N stays; F2 plays again; Tab moves between the buttons and Space or Return presses one; Escape quits.</source>
        <extracomment>The keys, listed on the web page under the game&apos;s window. A browser keeps Ctrl+N and Ctrl+Q for itself, so the page names F2 and Escape instead.</extracomment>
        <translation>Touches : 1, 2 et 3 choisissent une porte ; Y change et N garde ; F2 rejoue ; Tab passe d’un bouton à l’autre et Espace ou Entrée appuie dessus ; Échap quitte.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <extracomment>Shown on the web page once the player has quit the game (Exit or Escape).</extracomment>
        <translation>Le jeu est terminé.</translation>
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
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The title bar&apos;s button that closes the window, which ends the game: its tool tip, and what the screen reader calls it.</extracomment>
        <translation>Fermer</translation>
    </message>
</context>
</TS>
