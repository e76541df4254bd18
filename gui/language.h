#pragma once

#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <cstdint>
#include <optional>

class QCoreApplication;

// The player's language: the game speaks the first of the desktop's languages
// (QLocale::uiLanguages(): on Linux LANGUAGE, LC_ALL, LC_MESSAGES and LANG; on
// Windows the display language) that it has a translation for (Spanish:
// Latin America's in the Americas, Spain's elsewhere), and Qt's own texts (a
// scroll bar's menu) follow where Qt has one. Without one, with LANG=C, or
// with a translation that cannot be read, it speaks English. A
// right-to-left language mirrors the window, as its translation says. The
// trace never changes: it is not the player's to read.
class Language {
public:
    // Installs the translations for `locale` into `app` while this lives.
    explicit Language(QCoreApplication &app, const QLocale &locale = QLocale());
    ~Language();
    Language(const Language &) = delete;
    Language &operator=(const Language &) = delete;

    // Whether the game speaks other than English.
    bool translated() const { return !game.isEmpty(); }

    // The language the game speaks, as its translation names it, as in "de"
    // or "pt_BR": "en" where it speaks English.
    QString name() const;

    // The languages the game has a translation for, as in "de" or "pt_BR".
    static QStringList shipped();

    // The game's translation of a text outside the window (--help, the
    // messages on standard error), for the desktop's languages or `locale`'s,
    // from any thread, whether or not the application exists. Where the text
    // counts something (%n), `count` picks the language's plural form and
    // stands for %n, in the digits 0 to 9.
    static QString outsideWindow(const char *context, const char *text,
                                 std::optional<std::uint64_t> count = {},
                                 const QLocale &locale = QLocale::system());

private:
    QCoreApplication &app;
    QTranslator game;
    QTranslator qtOwn;
};
