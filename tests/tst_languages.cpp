// The game in each language it ships: every text translated and whole,
// right to left where the language reads so, numbers and plural forms as
// the language writes them.
#include "windowfixture.h"
#include "windowsuite.h"

#include "language.h"

#include <QHash>
#include <QRegularExpression>
#include <QTranslator>

#include <optional>

namespace {
// A translation into no language, for every text the game translates: each
// comes back marked and about 40 % longer, its placeholders kept. A text
// shown without the marks was never translated; a layout that does not grow
// with its texts shows them cut off.
class PseudoTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override {
        if (qstrcmp(context, "QGuiApplication") == 0)
            return QString(); // the layout's direction stays
        QString text = QString::fromUtf8(source);
        const QString plain = QStringLiteral("aceinorsuADEIOU");
        const QString accented = QStringLiteral("àçéîñøŕšüÀÐÉÎÖÜ");
        for (qsizetype i = 0; i < text.size(); ++i)
            if (const qsizetype at = plain.indexOf(text[i]);
                at >= 0 && (i == 0 || text[i - 1] != u'%'))
                text[i] = accented[at];
        return QLatin1Char('[') + text + QLatin1Char(' ') +
               QString(int(text.size()) * 2 / 5, u'~') + QLatin1Char(']');
    }
    bool isEmpty() const override { return false; }
};

// The texts of the window's labels and buttons as they stand, and what the
// buttons say to a screen reader.
QStringList shownTexts(const Table &t) {
    QStringList texts;
    for (const QLabel *label : t.window.findChildren<QLabel *>())
        if (label->isVisible())
            texts.append(label->text());
    for (const QPushButton *button : t.window.findChildren<QPushButton *>()) {
        if (button->isVisible())
            texts.append(button->text());
        texts << button->accessibleName() << button->accessibleDescription();
    }
    texts.removeAll(QString());
    return texts;
}

// From the finished state, a new game lost: a door without the car kept.
void loseAGame(Table &t) {
    t.click("playAgainBtn");
    t.clickDoor(t.window.gameState().rand % 3 + 1);
    t.click("switchNo");
}

// The win percentage `whole` as `language` writes it, after Unicode's locale
// data (CLDR), in the digits 0 to 9: the sign after the number, after a
// no-break space in German, French, Spanish and Russian, and before the
// number in Turkish.
QString percentAs(const QString &language, int whole) {
    static const QHash<QString, QString> patterns{
        {QStringLiteral("de"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("es"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("es_419"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("fr"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("ru"), QStringLiteral("%1\u00a0%")},
        {QStringLiteral("tr"), QStringLiteral("%%1")},
    };
    return patterns.value(language, QStringLiteral("%1%")).arg(whole);
}
} // namespace

class LanguagesTest : public WindowSuite {
    Q_OBJECT

private slots:
    void countsInEachLanguagesPluralForms_data();
    void countsInEachLanguagesPluralForms();
    void speaksSpanishAsItsReadersWriteIt_data();
    void speaksSpanishAsItsReadersWriteIt();
    void speaksEachLanguage_data();
    void speaksEachLanguage();
};

void LanguagesTest::countsInEachLanguagesPluralForms_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said"); // up to the colon
    const auto add = [](const char *language, const QList<int> &counts, const QStringList &said) {
        for (qsizetype i = 0; i < counts.size(); ++i)
            QTest::addRow("%s, %d", language, counts[i])
                << QString::fromLatin1(language) << counts[i] << said[i];
    };
    const QList<int> counts{1, 2, 5, 22, 101};
    add("pl", counts,
        {"odrzucono 1 wiersz dziennika", "odrzucono 2 wiersze dziennika",
         "odrzucono 5 wierszy dziennika", "odrzucono 22 wiersze dziennika",
         "odrzucono 101 wierszy dziennika"});
    add("ru", counts,
        {"отброшена 1 строка журнала", "отброшены 2 строки журнала", "отброшено 5 строк журнала",
         "отброшены 22 строки журнала", "отброшена 101 строка журнала"});
    add("uk", counts,
        {"відкинуто 1 рядок журналу", "відкинуто 2 рядки журналу", "відкинуто 5 рядків журналу",
         "відкинуто 22 рядки журналу", "відкинуто 101 рядок журналу"});
    add("ar", counts,
        {"أُسقط سطر واحد من السجل", "أُسقط سطران من السجل", "أُسقطت 5 أسطر من السجل",
         "أُسقط 22 سطرًا من السجل", "أُسقط 101 سطر من السجل"});
    add("C", {1, 22}, {"trace lines dropped", "trace lines dropped"});
}

// A message that counts something, outside the window as the player reads
// it on standard error, takes the plural form the count needs in the
// player's language.
void LanguagesTest::countsInEachLanguagesPluralForms() {
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, said);
    const QString message = Language::outsideWindow(
        "Messages", "trace lines dropped: %n; the trace's reader fell %1 MiB behind",
        std::uint64_t(count), QLocale(language));
    QCOMPARE(message.section(u':', 0, 0), said);
    QVERIFY2(message.contains(QString::number(count)) || count <= 2, qPrintable(message));
}

void LanguagesTest::speaksSpanishAsItsReadersWriteIt_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("file"); // the translation it speaks
    for (const char *locale : {"es_MX", "es_AR", "es_US", "es_419"})
        QTest::newRow(locale) << QString::fromLatin1(locale) << QStringLiteral("es_419");
    for (const char *locale : {"es_ES", "es", "es_IC"})
        QTest::newRow(locale) << QString::fromLatin1(locale) << QStringLiteral("es");
}

// A player in the Americas reads Latin America's Spanish, one in Spain (and
// the Canary Islands) Spain's, which differ in what a win says.
void LanguagesTest::speaksSpanishAsItsReadersWriteIt() {
    QFETCH(QString, locale);
    QFETCH(QString, file);
    const auto won = [](const QString &in) {
        QTranslator translation;
        return translation.load(QStringLiteral(":/i18n/trivarro_") + in)
                   ? translation.translate("GameWindow", "YOU WON A CAR!")
                   : QString();
    };
    const QString spain = won(QStringLiteral("es"));
    const QString latinAmerica = won(QStringLiteral("es_419"));
    QVERIFY(!spain.isEmpty() && !latinAmerica.isEmpty() && spain != latinAmerica);
    QCOMPARE(Language::outsideWindow("GameWindow", "YOU WON A CAR!", {}, QLocale(locale)),
             won(file));
}

void LanguagesTest::speaksEachLanguage_data() {
    QTest::addColumn<QString>("language"); // "pseudo": the pseudo-translation
    QTest::addColumn<int>("points");       // 0: Qt's default font
    QStringList languages = Language::shipped();
    QVERIFY2(languages.size() >= 12, qPrintable(languages.join(u' ')));
    languages.append(QStringLiteral("pseudo"));
    for (const QString &language : languages)
        for (int points : {0, 24})
            QTest::addRow("%s, %s", qPrintable(language),
                          points ? qPrintable(QStringLiteral("%1 pt").arg(points)) : "default font")
                << language << points;
}

// The window in each language the game ships, and in a pseudo-translation
// longer than any: in every state no English text is left, every text is
// whole, nothing overlaps, and the window keeps one size that fits the
// screen (whole up to TRIVARRO_SCREEN_HOLDS_UP_TO_PT). Arabic and Hebrew
// read from the right: door 1 stands at the right.
void LanguagesTest::speaksEachLanguage() {
    QFETCH(QString, language);
    QFETCH(int, points);
    // What the English window says, in every state.
    QStringList english;
    {
        Table t({2, 1, 2});
        checkEveryState(t, [&](const char *) { english += shownTexts(t); });
        loseAGame(t);
        english += shownTexts(t);
    }
    english.removeIf([](const QString &text) {
        return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    });

    if (points) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    PseudoTranslator pseudo;
    QTranslator game; // to ask whether a text the same as the English one is translated
    std::optional<Language> speaking;
    if (language == QLatin1String("pseudo")) {
        QCoreApplication::installTranslator(&pseudo);
    } else {
        QVERIFY(game.load(QStringLiteral(":/i18n/trivarro_") + language));
        speaking.emplace(*qApp, QLocale(language));
        QVERIFY(speaking->translated());
    }
    const auto untranslated = [&](const QString &text) {
        if (language == QLatin1String("pseudo"))
            return text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) &&
                   !text.contains(u'[');
        return english.contains(text) &&
               game.translate("GameWindow", text.toUtf8().constData()) != text;
    };
    const bool rightToLeft = language == QLatin1String("ar") || language == QLatin1String("he");
    QCOMPARE(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    Table t({2, 1, 2});
    QVERIFY(QTest::qWaitForWindowExposed(&t.window));
    settle();
    const QSize size = gameArea(t.window);
    qInfo("%s: the game's area is %dx%d", qPrintable(language), size.width(), size.height());
    // The doors stand, and Tab walks them, in the language's reading order.
    QCOMPARE(t.button("door1")->x() > t.button("door2")->x(), rightToLeft);
    QCOMPARE(t.button("door2")->x() > t.button("door3")->x(), rightToLeft);
    QCOMPARE(t.button("door1")->nextInFocusChain(), t.button("door2"));
    QCOMPARE(t.button("door2")->nextInFocusChain(), t.button("door3"));
    const auto check = [&](const char *state) {
        const QString fault = fitFault(t, points, size);
        QVERIFY2(fault.isEmpty(), qPrintable(QString::fromLatin1(state) + ": " + fault));
        for (const QString &text : shownTexts(t)) {
            QVERIFY2(
                !untranslated(text),
                qPrintable(
                    QStringLiteral("%1: %2 is not translated").arg(QLatin1String(state), text)));
            QVERIFY2(std::all_of(text.begin(), text.end(),
                                 [](QChar c) { return !c.isDigit() || (c >= u'0' && c <= u'9'); }),
                     qPrintable(QStringLiteral("%1: %2 mixes in other digits than 0 to 9")
                                    .arg(QLatin1String(state), text)));
        }
        if (language != QLatin1String("pseudo"))
            QCOMPARE(t.text("winPCount"),
                     percentAs(language, t.window.score().roundedWinPercent()));
    };
    checkEveryState(t, check);
    loseAGame(t);
    check("lost");
    QCoreApplication::removeTranslator(&pseudo);
}

TRIVARRO_WINDOW_SUITE_MAIN(LanguagesTest)
#include "tst_languages.moc"
