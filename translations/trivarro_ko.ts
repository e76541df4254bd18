<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AppStream</name>
    <message>
        <source>The three-door switching puzzle</source>
        <extracomment>The line a software centre shows under the game&apos;s name: the same words as the first sentence about the game in its help text, &quot;The three-door switching puzzle.&quot;</extracomment>
        <translation>문 세 개 퍼즐</translation>
    </message>
    <message>
        <source>A car hides behind one of three doors. Pick a door; the game opens one of the other two, never the car&apos;s, and asks whether you want to switch to the door still closed. Then it shows whether you won the car and keeps a running score of wins, losses and the win percentage.</source>
        <extracomment>The software centre&apos;s description of the game, first paragraph: how a game goes.</extracomment>
        <translation>문 세 개 중 하나 뒤에 자동차가 숨어 있습니다. 문을 하나 고르면 게임이 나머지 두 문 중 자동차가 없는 문을 하나 열고, 아직 닫힌 문으로 바꿀지 묻습니다. 그런 다음 자동차에 당첨되었는지 보여 주고 승, 패, 승률을 기록합니다.</translation>
    </message>
    <message>
        <source>Two buttons play 500 games in one go, always switching or never switching, so you can see what the odds really are.</source>
        <extracomment>The description, second paragraph: the buttons &quot;Switch&quot; and &quot;No Switch&quot; each play 500 games with one strategy; the odds are each strategy&apos;s chances of winning, as the results show them.</extracomment>
        <translation>두 버튼으로 항상 바꾸거나 절대 바꾸지 않는 방식으로 500판을 한 번에 플레이해 실제 확률이 어떤지 볼 수 있습니다.</translation>
    </message>
    <message>
        <source>The game is played with the mouse or with the keyboard alone: 1, 2 and 3 pick a door, Y and N answer, and a screen reader speaks every move.</source>
        <extracomment>The description, third paragraph. The keys stay as they are. A move is any step of a game: a pick, an answer. A screen reader is any program that reads the screen aloud, such as Orca or NVDA.</extracomment>
        <translation>마우스로도, 키보드만으로도 즐길 수 있습니다. 1, 2, 3으로 문을 고르고 Y와 N으로 답하며, 화면 낭독기가 게임 진행을 하나하나 읽어 줍니다.</translation>
    </message>
    <message>
        <source>The game asking whether to switch doors</source>
        <extracomment>The caption of the screenshot, which shows the window asking &quot;Would you like to switch to door #3?&quot;.</extracomment>
        <translation>문을 바꿀지 묻는 게임 화면</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Door Puzzle</source>
        <extracomment>What kind of program this is, which a menu shows beside or instead of the game&apos;s name: a few words, a name rather than a sentence.</extracomment>
        <translation>문 퍼즐</translation>
    </message>
    <message>
        <source>Pick a door, switch or stay, and see if you win the car</source>
        <extracomment>The menu&apos;s tool tip for the game: what a player does in it, in one short line, speaking to the player as the window does.</extracomment>
        <translation>문을 고르고, 바꿀지 그대로 둘지 정한 뒤 자동차에 당첨되는지 확인하십시오</translation>
    </message>
    <message>
        <source>puzzle;doors;switch;probability;</source>
        <extracomment>Words a menu&apos;s search finds the game by, each followed by a semicolon, no spaces around them: your language&apos;s words for these, and any other a player of your language would search with.</extracomment>
        <translation>퍼즐;문;바꾸기;확률;</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Wins</source>
        <extracomment>Heading over the number of games won (a noun); the screen reader calls that number so too.</extracomment>
        <translation>승</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Heading over the number of games lost (a noun); the screen reader calls that number so too.</extracomment>
        <translation>패</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>Short heading over the win percentage, a number such as 67%.</extracomment>
        <translation>승률</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <extracomment>What the screen reader calls the number under &quot;Win %&quot;. It may be the heading&apos;s own words, where they name the win percentage in full.</extracomment>
        <translation>승률</translation>
    </message>
    <message>
        <source>Reset Stats</source>
        <extracomment>A button: sets the wins and losses back to zero.</extracomment>
        <translation>전적 초기화</translation>
    </message>
    <message>
        <source>Set wins and losses back to zero</source>
        <translation>승과 패를 0으로 되돌리기</translation>
    </message>
    <message>
        <source>Door 1</source>
        <translation>1번 문</translation>
    </message>
    <message>
        <source>Pick door 1</source>
        <translation>1번 문 고르기</translation>
    </message>
    <message>
        <source>Door 2</source>
        <translation>2번 문</translation>
    </message>
    <message>
        <source>Pick door 2</source>
        <translation>2번 문 고르기</translation>
    </message>
    <message>
        <source>Door 3</source>
        <translation>3번 문</translation>
    </message>
    <message>
        <source>Pick door 3</source>
        <translation>3번 문 고르기</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Ja&quot;, &quot;Oui&quot;).</extracomment>
        <translation>예</translation>
    </message>
    <message>
        <source>Switch to the other closed door</source>
        <extracomment>What the screen reader says the yes button does.</extracomment>
        <translation>닫힌 다른 문으로 바꾸기</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Nein&quot;, &quot;Non&quot;).</extracomment>
        <translation>아니요</translation>
    </message>
    <message>
        <source>Stay with the door you picked</source>
        <extracomment>What the no button does: the player keeps the door.</extracomment>
        <translation>고른 문 그대로 두기</translation>
    </message>
    <message>
        <source>Auto play 500 games:</source>
        <extracomment>Stands before the two buttons that each play 500 games at once with one strategy.</extracomment>
        <translation>500판 자동 플레이:</translation>
    </message>
    <message>
        <source>Switch</source>
        <extracomment>A button: plays 500 games, always switching to the other closed door (the strategy, not a device).</extracomment>
        <translation>바꾸기</translation>
    </message>
    <message>
        <source>Play 500 games, always switching</source>
        <translation>500판 플레이, 항상 바꾸기</translation>
    </message>
    <message>
        <source>No Switch</source>
        <extracomment>A button: plays 500 games, never switching, always staying with the door picked.</extracomment>
        <translation>안 바꾸기</translation>
    </message>
    <message>
        <source>Play 500 games, never switching</source>
        <translation>500판 플레이, 절대 안 바꾸기</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A button, once a game has ended: starts a new one.</extracomment>
        <translation>다시 하기</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>새 게임 시작</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button, once a game has ended: quits the game. Use the verb of &quot;Quit the game&quot; and of the help&apos;s &quot;Ctrl+Q or Ctrl+W quits&quot;: one verb for quitting.</extracomment>
        <translation>끝내기</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <extracomment>What the screen reader says the Exit button does, with the button&apos;s verb.</extracomment>
        <translation>게임 끝내기</translation>
    </message>
    <message>
        <source>Select a door:</source>
        <extracomment>Shown above the doors until the player picks one.</extracomment>
        <translation>문을 고르십시오:</translation>
    </message>
    <message>
        <source>YOU WON A CAR!</source>
        <extracomment>Shown in capitals when the door the player ends with hides the car. Say it and &quot;YOU LOSE!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>자동차에 당첨되었습니다!</translation>
    </message>
    <message>
        <source>YOU LOSE!</source>
        <extracomment>Shown in capitals when the door the player ends with does not hide the car. Say it and &quot;YOU WON A CAR!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>당첨되지 않았습니다!</translation>
    </message>
    <message>
        <source>Door #%1 selected. #%2 removed</source>
        <extracomment>%1 is the door the player picked, %2 the door the game opened to show that it hides no car. That door stays on the screen: it is ruled out, out of the game. Say so with your language&apos;s word for that (éliminée, scheidet aus).</extracomment>
        <translation>%1번 문 선택. %2번 문 제외</translation>
    </message>
    <message>
        <source>Would you like to switch to door #%1?</source>
        <extracomment>%1 is the one other door still closed.</extracomment>
        <translation>%1번 문으로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Wins %1, Losses %2, Win % %3</source>
        <extracomment>Said by the screen reader. %3 is the win percentage with its sign, such as 67%.</extracomment>
        <translation>승 %1, 패 %2, 승률 %3</translation>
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
        <translation>%1%</translation>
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
        <translation>사용법: trivarro [--help] [--version] [-stylesheet 파일 같은 Qt 옵션]

문 세 개 퍼즐입니다. 문 세 개 중 하나 뒤에 자동차가 숨어 있습니다. 문을
하나 고르면 자동차가 없는 문 하나가 열리고, 그다음 바꿀지 그대로 둘지
정합니다. 게임은 승, 패, 승률을 기록하고, 한 가지 전략으로 500판을 한 번에
플레이할 수도 있습니다.

키: 1, 2, 3은 문을 고릅니다. Y는 바꾸고 N은 그대로 둡니다. Ctrl+N은 새 판을
시작하고, Enter 키나 스페이스바는 포커스가 있는 버튼을 누릅니다. Ctrl+Q나
Ctrl+W는 끝냅니다.

게임은 창과 별도로 표준 출력에 기록을 쓰며, 그 기록에는 자동차가 있는 문이
나옵니다. 보이지 않게 하려면 이렇게 실행하십시오:
    trivarro &gt; trace.txt

  --help     이 도움말을 보여 주고 끝내기
  --version  버전을 보여 주고 끝내기

자세한 내용은 매뉴얼 페이지를 보십시오: man 6 trivarro
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the trace stopped at line %1: %2</source>
        <extracomment>%1 is the number of the first trace line not written, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>기록이 %1번째 줄에서 멈췄습니다: %2</translation>
    </message>
    <message>
        <source>the connection to the display was lost</source>
        <extracomment>The display is the display server the window is shown through (X11 or Wayland), not the monitor.</extracomment>
        <translation>디스플레이와의 연결이 끊어졌습니다</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of a variable of the environment, such as DISPLAY.</extracomment>
        <translation>%1이(가) 설정되지 않았습니다</translation>
    </message>
    <message>
        <source>no display can be reached (%1, %2)</source>
        <extracomment>%1 and %2 say what DISPLAY and WAYLAND_DISPLAY are: &quot;DISPLAY=:1&quot;, or the message &quot;%1 is not set&quot;. A display is a display server (X11 or Wayland), not a monitor.</extracomment>
        <translation>어떤 디스플레이에도 연결할 수 없습니다 (%1, %2)</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>창 시스템이 시작되지 않았습니다</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>%1 is the reason: one of the messages &quot;no display can be reached (%1, %2)&quot; and &quot;the window system did not start&quot;, or the window system&apos;s own words.</extracomment>
        <translation>창을 열 수 없습니다: %1</translation>
    </message>
    <message numerus="yes">
        <source>trace lines dropped: %n; the trace&apos;s reader fell %1 MiB behind</source>
        <extracomment>%n is the number of lines, %1 the size of what waited for the reader. The trace&apos;s reader is whatever takes the game&apos;s standard output, a program or a file (trivarro &gt; trace.txt), never a person.</extracomment>
        <translation>
            <numerusform>기록 %n줄을 버렸습니다: 기록을 읽는 쪽이 %1 MiB 뒤처졌습니다</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading the game…</source>
        <extracomment>Shown on the web page while the game loads.</extracomment>
        <translation>게임을 불러오는 중…</translation>
    </message>
    <message>
        <source>The game cannot start in this browser.</source>
        <extracomment>Shown on the web page when the browser cannot run the game.</extracomment>
        <translation>이 브라우저에서는 게임을 시작할 수 없습니다.</translation>
    </message>
    <message>
        <source>Keys: 1, 2 and 3 pick a door; Y switches and N stays; F2 plays again; Tab moves between the buttons and Space or Return presses one; Escape quits.</source>
        <extracomment>The keys, listed on the web page under the game&apos;s window. A browser keeps Ctrl+N and Ctrl+Q for itself, so the page names F2 and Escape instead.</extracomment>
        <translation>키: 1, 2, 3은 문을 고릅니다. Y는 바꾸고 N은 그대로 둡니다. F2는 다시 하기, Tab은 버튼 사이를 옮겨 가고 Space나 Enter는 버튼을 누릅니다. Escape는 끝냅니다.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <extracomment>Shown on the web page once the player has quit the game (Exit or Escape).</extracomment>
        <translation>게임이 끝났습니다.</translation>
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
        <translation>최소화</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The title bar&apos;s button that closes the window, which ends the game: its tool tip, and what the screen reader calls it.</extracomment>
        <translation>닫기</translation>
    </message>
</context>
</TS>
