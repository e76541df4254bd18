#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {
// Where the build puts the game's translations: in the program itself.
const QString kTranslations = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("trivarro_");

// Qt takes the window's direction from the translation of this text.
//: "LTR" for a language written left to right, "RTL" for one written right to
//: left, such as Arabic or Hebrew.
[[maybe_unused]] const char *const kDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Spanish as the Americas write it: Latin America's (es_419), not Spain's
// (es), in the countries whose Spanish Unicode's locale data (CLDR) counts
// as Latin America's, from Mexico and the United States to Argentina.
bool latinAmericanSpanish(const QLocale &locale) {
    using T = QLocale::Territory;
    static constexpr T americas[] = {
        T::LatinAmerica, T::Argentina,  T::Belize,    T::Bolivia,  T::Brazil,
        T::Chile,        T::Colombia,   T::CostaRica, T::Cuba,     T::DominicanRepublic,
        T::Ecuador,      T::ElSalvador, T::Guatemala, T::Honduras, T::Mexico,
        T::Nicaragua,    T::Panama,     T::Paraguay,  T::Peru,     T::PuertoRico,
        T::UnitedStates, T::Uruguay,    T::Venezuela,
    };
    return locale.language() == QLocale::Spanish &&
           std::find(std::begin(americas), std::end(americas), locale.territory()) !=
               std::end(americas);
}

// The first of the locale's languages that the game has a translation for.
// Qt would take Spain's Spanish for "es-MX", as it falls back from "es-MX"
// (and from "es-419", by way of "es-Latn-419") to "es": a Spanish of the
// Americas looks for Latin America's by its name first.
bool loadGame(QTranslator &translator, const QLocale &locale) {
    for (const QString &language : locale.uiLanguages()) {
        const QLocale one(language);
        if (latinAmericanSpanish(one) &&
            translator.load(kPrefix + QStringLiteral("es_419"), kTranslations))
            return true;
        if (translator.load(one, QStringLiteral("trivarro"), QStringLiteral("_"), kTranslations))
            return true;
    }
    return false;
}
} // namespace

Language::Language(QCoreApplication &app, const QLocale &locale) : app(app) {
    if (!loadGame(game, locale))
        return;
    app.installTranslator(&game);
    // Qt's own, where the system has them (Debian: qt6-translations-l10n),
    // or beside the program (Windows).
    for (const QString &where :
         {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
          QCoreApplication::applicationDirPath() + QStringLiteral("/translations")})
        if (qtOwn.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), where)) {
            app.installTranslator(&qtOwn);
            break;
        }
}

Language::~Language() {
    app.removeTranslator(&qtOwn);
    app.removeTranslator(&game);
}

QString Language::name() const {
    return translated() ? game.language() : QStringLiteral("en");
}

QStringList Language::shipped() {
    QStringList languages;
    for (const QString &file : QDir(kTranslations).entryList({kPrefix + QStringLiteral("*.qm")}))
        languages.append(file.mid(kPrefix.size()).chopped(3));
    return languages;
}

QString Language::outsideWindow(const char *context, const char *text,
                                std::optional<std::uint64_t> count, const QLocale &locale) {
    QTranslator translator;
    QString translated;
    // Plural rules need only tell small numbers apart, and those past
    // int's range end as the largest ones do.
    const int n = count ? int(std::min<std::uint64_t>(*count, INT_MAX)) : -1;
    if (loadGame(translator, locale))
        translated = translator.translate(context, text, nullptr, n);
    if (translated.isEmpty())
        translated = QString::fromUtf8(text);
    if (count)
        translated.replace(QLatin1String("%n"), QString::number(*count));
    return translated;
}
