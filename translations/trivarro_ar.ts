<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AppStream</name>
    <message>
        <source>The three-door switching puzzle</source>
        <extracomment>The line a software centre shows under the game&apos;s name: the same words as the first sentence about the game in its help text, &quot;The three-door switching puzzle.&quot;</extracomment>
        <translation>لغز الأبواب الثلاثة</translation>
    </message>
    <message>
        <source>A car hides behind one of three doors. Pick a door; the game opens one of the other two, never the car&apos;s, and asks whether you want to switch to the door still closed. Then it shows whether you won the car and keeps a running score of wins, losses and the win percentage.</source>
        <extracomment>The software centre&apos;s description of the game, first paragraph: how a game goes.</extracomment>
        <translation>تختبئ سيارة خلف أحد ثلاثة أبواب. اختر بابًا؛ تفتح اللعبة أحد البابين الآخرين، وليس أبدًا الباب الذي خلفه السيارة، وتسألك إن كنت تريد التبديل إلى الباب الذي ما زال مغلقًا. ثم تعرض ما إذا كنت قد ربحت السيارة، وتحسب مرات الفوز والخسارة ونسبة الفوز.</translation>
    </message>
    <message>
        <source>Two buttons play 500 games in one go, always switching or never switching, so you can see what the odds really are.</source>
        <extracomment>The description, second paragraph: the buttons &quot;Switch&quot; and &quot;No Switch&quot; each play 500 games with one strategy; the odds are each strategy&apos;s chances of winning, as the results show them.</extracomment>
        <translation>يلعب زرّان 500 جولة دفعة واحدة، بالتبديل دائمًا أو دون تبديل أبدًا، لترى حقيقة الاحتمالات.</translation>
    </message>
    <message>
        <source>The game is played with the mouse or with the keyboard alone: 1, 2 and 3 pick a door, Y and N answer, and a screen reader speaks every move.</source>
        <extracomment>The description, third paragraph. The keys stay as they are. A move is any step of a game: a pick, an answer. A screen reader is any program that reads the screen aloud, such as Orca or NVDA.</extracomment>
        <translation>تُلعب اللعبة بالفأرة أو بلوحة المفاتيح وحدها: 1 و2 و3 لاختيار باب، وY وN للإجابة، وقارئ الشاشة ينطق كل حركة.</translation>
    </message>
    <message>
        <source>The game asking whether to switch doors</source>
        <extracomment>The caption of the screenshot, which shows the window asking &quot;Would you like to switch to door #3?&quot;.</extracomment>
        <translation>اللعبة تسأل عمّا إذا كنت تريد تبديل الباب</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Door Puzzle</source>
        <extracomment>What kind of program this is, which a menu shows beside or instead of the game&apos;s name: a few words, a name rather than a sentence.</extracomment>
        <translation>لغز الأبواب</translation>
    </message>
    <message>
        <source>Pick a door, switch or stay, and see if you win the car</source>
        <extracomment>The menu&apos;s tool tip for the game: what a player does in it, in one short line, speaking to the player as the window does.</extracomment>
        <translation>اختر بابًا، ثم بدّل أو ابقَ، وانظر هل تربح السيارة</translation>
    </message>
    <message>
        <source>puzzle;doors;switch;probability;</source>
        <extracomment>Words a menu&apos;s search finds the game by, each followed by a semicolon, no spaces around them: your language&apos;s words for these, and any other a player of your language would search with.</extracomment>
        <translation>لغز;أبواب;تبديل;احتمال;</translation>
    </message>
</context>
<context>
    <name>GameWindow</name>
    <message>
        <source>Wins</source>
        <extracomment>Heading over the number of games won (a noun); the screen reader calls that number so too.</extracomment>
        <translation>مرات الفوز</translation>
    </message>
    <message>
        <source>Losses</source>
        <extracomment>Heading over the number of games lost (a noun); the screen reader calls that number so too.</extracomment>
        <translation>مرات الخسارة</translation>
    </message>
    <message>
        <source>Win %</source>
        <extracomment>Short heading over the win percentage, a number such as 67%.</extracomment>
        <translation>نسبة الفوز</translation>
    </message>
    <message>
        <source>Win percentage</source>
        <extracomment>What the screen reader calls the number under &quot;Win %&quot;. It may be the heading&apos;s own words, where they name the win percentage in full.</extracomment>
        <translation>نسبة الفوز المئوية</translation>
    </message>
    <message>
        <source>Reset Stats</source>
        <extracomment>A button: sets the wins and losses back to zero.</extracomment>
        <translation>تصفير النتائج</translation>
    </message>
    <message>
        <source>Set wins and losses back to zero</source>
        <translation>إعادة مرات الفوز والخسارة إلى الصفر</translation>
    </message>
    <message>
        <source>Door 1</source>
        <translation>الباب 1</translation>
    </message>
    <message>
        <source>Pick door 1</source>
        <translation>اختيار الباب 1</translation>
    </message>
    <message>
        <source>Door 2</source>
        <translation>الباب 2</translation>
    </message>
    <message>
        <source>Pick door 2</source>
        <translation>اختيار الباب 2</translation>
    </message>
    <message>
        <source>Door 3</source>
        <translation>الباب 3</translation>
    </message>
    <message>
        <source>Pick door 3</source>
        <translation>اختيار الباب 3</translation>
    </message>
    <message>
        <source>yes</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Ja&quot;, &quot;Oui&quot;).</extracomment>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Switch to the other closed door</source>
        <extracomment>What the screen reader says the yes button does.</extracomment>
        <translation>التبديل إلى الباب المغلق الآخر</translation>
    </message>
    <message>
        <source>no</source>
        <extracomment>The answer to &quot;Would you like to switch to door #%1?&quot;, on a button: capitalise it as your language&apos;s buttons are (&quot;Nein&quot;, &quot;Non&quot;).</extracomment>
        <translation>لا</translation>
    </message>
    <message>
        <source>Stay with the door you picked</source>
        <extracomment>What the no button does: the player keeps the door.</extracomment>
        <translation>البقاء على الباب المختار</translation>
    </message>
    <message>
        <source>Auto play 500 games:</source>
        <extracomment>Stands before the two buttons that each play 500 games at once with one strategy.</extracomment>
        <translation>لعب 500 جولة تلقائيًا:</translation>
    </message>
    <message>
        <source>Switch</source>
        <extracomment>A button: plays 500 games, always switching to the other closed door (the strategy, not a device).</extracomment>
        <translation>تبديل</translation>
    </message>
    <message>
        <source>Play 500 games, always switching</source>
        <translation>لعب 500 جولة مع التبديل دائمًا</translation>
    </message>
    <message>
        <source>No Switch</source>
        <extracomment>A button: plays 500 games, never switching, always staying with the door picked.</extracomment>
        <translation>عدم التبديل</translation>
    </message>
    <message>
        <source>Play 500 games, never switching</source>
        <translation>لعب 500 جولة دون تبديل أبدًا</translation>
    </message>
    <message>
        <source>Play Again</source>
        <extracomment>A button, once a game has ended: starts a new one.</extracomment>
        <translation>اللعب مجددًا</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <translation>بدء جولة جديدة</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>A button, once a game has ended: quits the game. Use the verb of &quot;Quit the game&quot; and of the help&apos;s &quot;Ctrl+Q or Ctrl+W quits&quot;: one verb for quitting.</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <extracomment>What the screen reader says the Exit button does, with the button&apos;s verb.</extracomment>
        <translation>الخروج من اللعبة</translation>
    </message>
    <message>
        <source>Select a door:</source>
        <extracomment>Shown above the doors until the player picks one.</extracomment>
        <translation>يُرجى اختيار باب:</translation>
    </message>
    <message>
        <source>YOU WON A CAR!</source>
        <extracomment>Shown in capitals when the door the player ends with hides the car. Say it and &quot;YOU LOSE!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>لقد ربحت سيارة!</translation>
    </message>
    <message>
        <source>YOU LOSE!</source>
        <extracomment>Shown in capitals when the door the player ends with does not hide the car. Say it and &quot;YOU WON A CAR!&quot; in the same tense and with the same politeness.</extracomment>
        <translation>لقد خسرت!</translation>
    </message>
    <message>
        <source>Door #%1 selected. #%2 removed</source>
        <extracomment>%1 is the door the player picked, %2 the door the game opened to show that it hides no car. That door stays on the screen: it is ruled out, out of the game. Say so with your language&apos;s word for that (éliminée, scheidet aus).</extracomment>
        <translation>اخترت الباب %1. استُبعد الباب %2</translation>
    </message>
    <message>
        <source>Would you like to switch to door #%1?</source>
        <extracomment>%1 is the one other door still closed.</extracomment>
        <translation>هل تريد التبديل إلى الباب %1؟</translation>
    </message>
    <message>
        <source>Wins %1, Losses %2, Win % %3</source>
        <extracomment>Said by the screen reader. %3 is the win percentage with its sign, such as 67%.</extracomment>
        <translation>مرات الفوز %1، مرات الخسارة %2، نسبة الفوز %3</translation>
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
        <translation>الاستخدام: trivarro [--help] [--version] [خيارات Qt مثل -stylesheet ملف]

لغز الأبواب الثلاثة. تختبئ سيارة خلف أحد ثلاثة أبواب: اختر بابًا، وشاهد فتح
باب خاسر، ثم بدّل اختيارك أو ابقَ عليه. تحسب اللعبة مرات الفوز والخسارة ونسبة
الفوز، ويمكنها أن تلعب 500 جولة دفعة واحدة باستراتيجية واحدة.

المفاتيح: 1 و2 و3 لاختيار باب؛ Y للتبديل وN للبقاء؛ Ctrl+N للعب مجددًا؛
Enter أو المسافة لضغط الزر الذي عليه التركيز؛ Ctrl+Q أو Ctrl+W للخروج.

إضافةً إلى النافذة، تكتب اللعبة سجلًا على المخرج القياسي، ويذكر السجل الباب
الذي تختبئ خلفه السيارة. لإخفائه، شغّل اللعبة هكذا:
    trivarro &gt; trace.txt

  --help     اعرض هذه المساعدة واخرج
  --version  اعرض الإصدار واخرج

المزيد في صفحة الدليل: man 6 trivarro
</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>the trace stopped at line %1: %2</source>
        <extracomment>%1 is the number of the first trace line not written, %2 the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>توقف السجل عند السطر %1: %2</translation>
    </message>
    <message>
        <source>the connection to the display was lost</source>
        <extracomment>The display is the display server the window is shown through (X11 or Wayland), not the monitor.</extracomment>
        <translation>انقطع الاتصال بخادم العرض</translation>
    </message>
    <message>
        <source>%1 is not set</source>
        <extracomment>%1 is the name of a variable of the environment, such as DISPLAY.</extracomment>
        <translation>%1 غير معيَّن</translation>
    </message>
    <message>
        <source>no display can be reached (%1, %2)</source>
        <extracomment>%1 and %2 say what DISPLAY and WAYLAND_DISPLAY are: &quot;DISPLAY=:1&quot;, or the message &quot;%1 is not set&quot;. A display is a display server (X11 or Wayland), not a monitor.</extracomment>
        <translation>لا يمكن الوصول إلى أي خادم عرض (%1، %2)</translation>
    </message>
    <message>
        <source>the window system did not start</source>
        <translation>لم يبدأ نظام النوافذ</translation>
    </message>
    <message>
        <source>cannot open a window: %1</source>
        <extracomment>%1 is the reason: one of the messages &quot;no display can be reached (%1, %2)&quot; and &quot;the window system did not start&quot;, or the window system&apos;s own words.</extracomment>
        <translation>تعذّر فتح نافذة: %1</translation>
    </message>
    <message numerus="yes">
        <source>trace lines dropped: %n; the trace&apos;s reader fell %1 MiB behind</source>
        <extracomment>%n is the number of lines, %1 the size of what waited for the reader. The trace&apos;s reader is whatever takes the game&apos;s standard output, a program or a file (trivarro &gt; trace.txt), never a person.</extracomment>
        <translation>
            <numerusform>لم يُسقط أي سطر من السجل: تأخر قارئ السجل بمقدار %1 ميبيبايت</numerusform>
            <numerusform>أُسقط سطر واحد من السجل: تأخر قارئ السجل بمقدار %1 ميبيبايت</numerusform>
            <numerusform>أُسقط سطران من السجل: تأخر قارئ السجل بمقدار %1 ميبيبايت</numerusform>
            <numerusform>أُسقطت %n أسطر من السجل: تأخر قارئ السجل بمقدار %1 ميبيبايت</numerusform>
            <numerusform>أُسقط %n سطرًا من السجل: تأخر قارئ السجل بمقدار %1 ميبيبايت</numerusform>
            <numerusform>أُسقط %n سطر من السجل: تأخر قارئ السجل بمقدار %1 ميبيبايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Page</name>
    <message>
        <source>Loading the game…</source>
        <extracomment>Shown on the web page while the game loads.</extracomment>
        <translation>جارٍ تحميل اللعبة…</translation>
    </message>
    <message>
        <source>The game cannot start in this browser.</source>
        <extracomment>Shown on the web page when the browser cannot run the game.</extracomment>
        <translation>لا يمكن تشغيل اللعبة في هذا المتصفح.</translation>
    </message>
    <message>
        <source>Keys: 1, 2 and 3 pick a door; Y switches and N stays; F2 plays again; Tab moves between the buttons and Space or Return presses one; Escape quits.</source>
        <extracomment>The keys, listed on the web page under the game&apos;s window. A browser keeps Ctrl+N and Ctrl+Q for itself, so the page names F2 and Escape instead.</extracomment>
        <translation>المفاتيح: 1 و2 و3 لاختيار باب؛ Y للتبديل وN للبقاء؛ F2 للعب مجددًا؛ Tab للتنقل بين الأزرار، وEnter أو المسافة لضغط أحدها؛ Escape للخروج.</translation>
    </message>
    <message>
        <source>The game has ended.</source>
        <extracomment>Shown on the web page once the player has quit the game (Exit or Escape).</extracomment>
        <translation>انتهت اللعبة.</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;LTR&quot; for a language written left to right, &quot;RTL&quot; for one written right to left, such as Arabic or Hebrew.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>TitleBar</name>
    <message>
        <source>Minimise</source>
        <extracomment>The title bar&apos;s button that minimises the window: its tool tip, and what the screen reader calls it.</extracomment>
        <translation>تصغير</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>The title bar&apos;s button that closes the window, which ends the game: its tool tip, and what the screen reader calls it.</extracomment>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
