#include "look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWidget>

namespace {
Q_LOGGING_CATEGORY(lcLook, "trivarro.look", QtInfoMsg)

bool isDark() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    return QGuiApplication::styleHints()->colorScheme() == Qt::ColorScheme::Dark;
#else
    return false; // (Qt 6.4 has no dark Windows 11 style to mend)
#endif
}

// After the style has polished the button and set its disabled colours.
void mend(QAbstractButton &button) {
    if (button.style()->name().compare(QLatin1String("windows11"), Qt::CaseInsensitive) != 0 ||
        !isDark())
        return;
    QPalette colours = button.palette();
    colours.setColor(QPalette::Disabled, QPalette::Button, QColor(0xFF, 0xFF, 0xFF, 0x0B));
    button.setPalette(colours);
}

// `colour` as it shows, painted on `background`.
QColor over(const QColor &colour, const QColor &background) {
    const qreal a = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * a + background.redF() * (1 - a),
                            colour.greenF() * a + background.greenF() * (1 - a),
                            colour.blueF() * a + background.blueF() * (1 - a));
}

// The controls that show less than they need, by name.
QStringList clipped(const QWidget &window) {
    QStringList names;
    const auto shown = window.findChildren<QWidget *>();
    for (const QWidget *control : shown) {
        if (!control->isVisibleTo(&window) || !(qobject_cast<const QAbstractButton *>(control) ||
                                                qobject_cast<const QLabel *>(control)))
            continue;
        const QSize needs = control->minimumSizeHint();
        if (control->width() < needs.width() || control->height() < needs.height())
            names.append(control->objectName());
    }
    return names;
}

// Where the shown buttons lie in the window, by name: "door1 17,93 74x172".
QStringList places(const QWidget &window) {
    QStringList places;
    const auto buttons = window.findChildren<QPushButton *>();
    for (const QPushButton *button : buttons)
        if (button->isVisibleTo(&window)) {
            const QPoint at = button->mapTo(&window, QPoint());
            places.append(QStringLiteral("%1 %2,%3 %4x%5")
                              .arg(button->objectName())
                              .arg(at.x())
                              .arg(at.y())
                              .arg(button->width())
                              .arg(button->height()));
        }
    return places;
}

void describe(const QWidget &window) {
    const auto *button = window.findChild<QPushButton *>();
    if (!lcLook().isDebugEnabled() || !button)
        return;
    const QColor background = window.palette().color(QPalette::Active, QPalette::Window);
    const QPalette &colours = button->palette();
    const auto shown = [&](QPalette::ColorGroup group, QPalette::ColorRole role) {
        return over(colours.color(group, role), background).name();
    };
    const QStringList small = clipped(window);
    qCDebug(lcLook).noquote().nospace()
        << "style " << window.style()->name() << ", " << (isDark() ? "dark" : "light")
        << "; window " << background.name() << ", button "
        << shown(QPalette::Active, QPalette::Button) << " with text "
        << shown(QPalette::Active, QPalette::ButtonText) << ", disabled button "
        << shown(QPalette::Disabled, QPalette::Button) << " with text "
        << shown(QPalette::Disabled, QPalette::ButtonText)
        << "; buttons: " << places(window).join(QStringLiteral(", "))
        << "; clipped: " << (small.isEmpty() ? QStringLiteral("none") : small.join(u' '));
}

// Watches the window and its buttons: a button is mended each time the
// style polishes it (when it first shows, and again on a change of style
// or of the player's colours), and the window described once it shows.
class Follower final : public QObject {
public:
    explicit Follower(QWidget &window) : QObject(&window), window(window) {
        window.installEventFilter(this);
        const auto buttons = window.findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            button->installEventFilter(this);
            mend(*button); // (where the window's sizing has polished it already)
        }
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type type = event->type();
        if (watched != &window) {
            if (type == QEvent::Polish || type == QEvent::StyleChange ||
                type == QEvent::ApplicationPaletteChange)
                mend(*static_cast<QAbstractButton *>(watched));
        } else if (type == QEvent::Show || type == QEvent::StyleChange ||
                   type == QEvent::ApplicationPaletteChange) {
            // (Once the layout has given every control its size.)
            QTimer::singleShot(0, this, [this] { describe(window); });
        }
        return false;
    }

private:
    QWidget &window;
};
} // namespace

void look::follow(QWidget &window) {
    new Follower(window);
}

void look::Button::initStyleOption(QStyleOptionButton *option) const {
    QPushButton::initStyleOption(option);
    if (!isEnabled())
        option->state &= ~QStyle::State_MouseOver;
}
