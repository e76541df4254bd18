#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <algorithm>
#include <climits>

namespace {
// Where the build puts the game's translations: in the program itself.
const QString kTranslations = QStringLiteral(":/i18n");
const QString kPrefix = QStringLiteral("trivarro_");

// Qt takes the window's direction from the translation of this text.
//: "LTR" for a language written left to right, "RTL" for one written right to
//: left, such as Arabic or Hebrew.
[[maybe_unused]] const char *const kDirection =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

bool loadGame(QTranslator &translator, const QLocale &locale) {
    return translator.load(locale, QStringLiteral("trivarro"), QStringLiteral("_"), kTranslations);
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
