/*
 * Forwards each call to the page's JavaScript object as a method of the same name, with text
 * converted to UTF-8 first; where the object is absent, the call does nothing.
 */
#include "webpage.h"

#include <emscripten/val.h>

#include <string>

namespace {
// The page's side of it: the object `trivarroPage` of its script, where the
// page has one.
template <typename... Arguments> void tell(const char *what, const Arguments &...arguments) {
    emscripten::val page = emscripten::val::global("trivarroPage");
    if (page.isUndefined() || page.isNull())
        return;
    // `what` has to name a method the object really has, since only the object itself is tested
    // above.
    page.call<void>(what, arguments...);
}

// Embind passes a std::string to JavaScript as a string; it has no conversion for QString.
std::string utf8(const QString &text) {
    return text.toStdString();
}
} // namespace

void webpage::takeTitle(const QString &title) {
    tell("takeTitle", utf8(title));
}

void webpage::takeLanguage(const QString &name, bool rightToLeft) {
    tell("takeLanguage", utf8(name), rightToLeft);
}

void webpage::showKeys(const QString &keys) {
    tell("showKeys", utf8(keys));
}

void webpage::turnOnScreenReader() {
    tell("turnOnScreenReader");
}

void webpage::keepReadingOrder(const QStringList &names) {
    // The list crosses as one string, "a" and "b" as "a b", so a name must not contain a space.
    tell("keepReadingOrder", utf8(names.join(QLatin1Char(' '))));
}

void webpage::announce(const QString &text) {
    tell("announce", utf8(text));
}

void webpage::showEnded(const QString &message, const QString &playAgain) {
    tell("showEnded", utf8(message), utf8(playAgain));
}
