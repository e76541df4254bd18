#pragma once

#include <QString>
#include <QStringList>

// What the game tells the web page it plays in (packaging/web/index.html),
// which shows the window and what lies around it: the page's title and
// language, the keys it names, what it
// hands a screen reader, and the game's end. A page without the game's
// script (another page that loads the game) hears nothing of it. Only the
// web build has it: webpage_wasm.cpp.
namespace webpage {

// The page takes the window's title, and the game's language and direction
// (a BCP 47 name such as "de" or "ar", and whether it is written right to
// left) for its own words.
void takeTitle(const QString &title);
void takeLanguage(const QString &name, bool rightToLeft);

// The keys, as the page lists them beside the window.
void showKeys(const QString &keys);

// Qt's own accessibility for the page's screen reader, which Qt would
// otherwise turn on only from a button hidden for screen readers to find.
void turnOnScreenReader();

// Qt's mirror of the window for the screen reader keeps the order of
// `names` (the controls' object names: the window's reading order), in
// whatever order Qt mirrors them.
void keepReadingOrder(const QStringList &names);

// A line for the screen reader, once, whatever has the focus: the page's
// live region takes it.
void announce(const QString &text);

// The game has ended: the window has gone. The page says so (`message`) and
// offers a new game (a button that says `playAgain`, which loads the page
// afresh).
void showEnded(const QString &message, const QString &playAgain);

} // namespace webpage
