// The game in a web page (packaging/web/): the same window, rules and trace
// as on the desktop, in a browser. The trace goes to standard output, which
// is the page's console, a line at a time as the game writes it. The page
// has no command line, no signals and no second thread; and the browser
// keeps the program running after main() has handed it the event loop:
// app.exec() never returns there, so the game's end is the window's close,
// heard from Qt, and the page shows it.
#include "announcer.h"
#include "consoletrace.h"
#include "doors.h"
#include "gamewindow.h"
#include "language.h"
#include "look.h"
#include "webpage.h"
#include "windowicon.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QRect>
#include <QScreen>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {
// The page's own words, which the site takes from the translations when it
// is made (packaging/web/translations.py), before the game has loaded.
//: Shown on the web page while the game loads.
[[maybe_unused]] const char *const kLoading = QT_TRANSLATE_NOOP("Page", "Loading the game…");
//: Shown on the web page when the browser cannot run the game.
[[maybe_unused]] const char *const kCannotStart =
    QT_TRANSLATE_NOOP("Page", "The game cannot start in this browser.");

QString keys() {
    //: The keys, listed on the web page under the game's window. A browser keeps
    //: Ctrl+N and Ctrl+Q for itself, so the page names F2 and Escape instead.
    return QCoreApplication::translate(
        "Page", "Keys: 1, 2 and 3 pick a door; Y switches and N stays; F2 plays again; Tab "
                "moves between the buttons and Space or Return presses one; Escape quits.");
}

QString ended() {
    //: Shown on the web page once the player has quit the game (Exit or Escape).
    return QCoreApplication::translate("Page", "The game has ended.");
}

// The page gives the game its whole width and the height above the keys it
// lists (Qt's screen), and the window sits in the middle of it, whole and
// without a frame, as the page is its frame; again whenever the window fits
// its text anew or the browser's window changes size.
class PageFrame final : public QObject {
public:
    explicit PageFrame(QWidget &window) : window(window) {
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Show) {
            connect(window.screen(), &QScreen::geometryChanged, this, &PageFrame::centre,
                    Qt::UniqueConnection);
            connect(window.screen(), &QScreen::availableGeometryChanged, this, &PageFrame::centre,
                    Qt::UniqueConnection);
        }
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
            centre();
        return false;
    }

private:
    void centre() {
        if (const QScreen *screen = window.screen()) {
            // (Where the page is smaller than the window, from its top left.)
            const QRect room = screen->availableGeometry();
            QRect place(QPoint(), window.size());
            place.moveCenter(room.center());
            window.move(std::max(place.left(), room.left()), std::max(place.top(), room.top()));
        }
    }

    QWidget &window;
};

// Qt for the web brings DejaVu Sans alone. Where a translation has
// characters it lacks (Chinese, Japanese, Korean), the site brings a font of
// that language's own, cut down to the characters of its translation when
// the site is made (packaging/web/), which the window's text then falls back
// on.
void useFontOf(const Language &language) {
    const int font =
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/%1.otf").arg(language.name()));
    if (font < 0)
        return;
    QFont text = QApplication::font();
    text.setFamilies({text.family(), QFontDatabase::applicationFontFamilies(font).value(0)});
    QApplication::setFont(text);
}

// Qt's accessibility for the page's screen reader, turned on for the player.
// Qt for the web (6.8) mirrors each control in the page where a screen
// reader finds it, but only those that show after it is turned on, and each
// where it was when it showed: the mirror hears of every control shown
// already, and of each again when it moves or changes size (the layout
// makes room for the switch prompt), so that a screen reader's touch and
// its focus find the control where it is drawn.
//
// Qt puts each control's mirror last in the page whenever it shows, so the
// page keeps them in the window's reading order, which the table gives.
//
// What the window announces goes to the page's live region, which a screen
// reader speaks; Qt's mirror of the window's notices (announcer.h), which no
// screen reader in a browser speaks, is hidden again at once, so that the
// page holds each line once.
class ScreenReader final : public QObject {
public:
    explicit ScreenReader(QWidget &window) {
        webpage::turnOnScreenReader();
        QStringList order;
        for (QWidget *control : window.findChildren<QWidget *>()) {
            order.append(control->objectName());
            control->installEventFilter(this);
            mirror(*control);
        }
        webpage::keepReadingOrder(order);
        auto *announcer = window.findChild<Announcer *>();
        connect(announcer, &Announcer::announced, this, [&window](const QString &text) {
            webpage::announce(text);
            for (QWidget *notice : window.findChildren<QWidget *>(QStringLiteral("announcement"))) {
                QAccessibleEvent hidden(notice, QAccessible::ObjectHide);
                QAccessible::updateAccessibility(&hidden);
            }
        });
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            mirror(static_cast<QWidget &>(*watched));
        return false;
    }

private:
    static void mirror(QWidget &control) {
        if (!control.isVisible())
            return;
        QAccessibleEvent shown(&control, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
};

// The game's end: the window is gone, the trace whole on the console.
void showTheEnd() {
    webpage::showEnded(ended(), QCoreApplication::translate("GameWindow", "Play Again"));
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const Language language(app);
    useFontOf(language);
    webpage::takeLanguage(QString(language.name()).replace(QLatin1Char('_'), QLatin1Char('-')),
                          QGuiApplication::layoutDirection() == Qt::RightToLeft);

    // Each line reaches the console as the game writes it: it never waits.
    ConsoleTrace trace(stdout);
    RandomDoors doors;
    // All of it lives on after main() hands the page the event loop: the
    // browser keeps main()'s frame as it was, and never leaves it.
    GameWindow window(doors, trace);
    PageFrame frame(window);
    look::follow(window);
    WindowIcon icon(window);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, showTheEnd);
    webpage::takeTitle(window.windowTitle());
    webpage::showKeys(keys());
    // Qt for the web shows a window full screen unless asked for its own size.
    window.showNormal();
    ScreenReader screenReader(window);
    return app.exec();
}
