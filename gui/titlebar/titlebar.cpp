#include "titlebar.h"

#include "textunits.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWindow>

namespace {
QColor mixed(const QColor &a, const QColor &b, qreal ofB) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * ofB,
                            a.greenF() + (b.greenF() - a.greenF()) * ofB,
                            a.blueF() + (b.blueF() - a.blueF()) * ofB);
}

bool isDark(const QPalette &colours) {
    return colours.color(QPalette::Window).lightness() < 128;
}

// The title's and the buttons' colour: the palette's text colour, greyed
// as GTK greys it while the window is not active (where the palette's
// inactive group gives no colour of its own).
QColor ink(const QWidget &widget) {
    const QPalette &colours = widget.palette();
    const QColor active = colours.color(QPalette::Active, QPalette::WindowText);
    if (widget.isActiveWindow())
        return active;
    const QColor inactive = colours.color(QPalette::Inactive, QPalette::WindowText);
    return inactive != active ? inactive : mixed(active, colours.color(QPalette::Window), 0.5);
}

// The line under the bar and the edge around the window, as GTK draws
// them: a shade of the window's colour, darker where the palette is dark.
QColor edge(const QPalette &colours) {
    return colours.color(QPalette::Window).darker(isDark(colours) ? 200 : 130);
}

// Minimise and close, drawn as a line and a cross in the title's colour.
class TitleButton final : public QAbstractButton {
public:
    TitleButton(QWidget *bar, TitleBarSettings::Button kind) : QAbstractButton(bar), kind(kind) {
        const bool minimise = kind == TitleBarSettings::Button::Minimise;
        //: The title bar's button that minimises the window: its tool tip, and what
        //: the screen reader calls it.
        const QString minimiseName = TitleBar::tr("Minimise");
        //: The title bar's button that closes the window, which ends the game: its
        //: tool tip, and what the screen reader calls it.
        const QString closeName = TitleBar::tr("Close");
        const QString name = minimise ? minimiseName : closeName;
        setObjectName(minimise ? QStringLiteral("minimise") : QStringLiteral("close"));
        setToolTip(name);
        setAccessibleName(name);
        // As on any title bar, the keys go to the game: Ctrl+Q or Ctrl+W
        // close it, and the desktop's own keys minimise it.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override { return titleButtonSize(this); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor colour = ink(*this);
        if (underMouse() || isDown()) {
            QColor shade = colour;
            shade.setAlphaF(isDown() ? 0.25 : 0.12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
        }
        QPen pen(colour, 1.5);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const qreal half = height() / 6.0;
        const QPointF centre = QRectF(rect()).center();
        if (kind == TitleBarSettings::Button::Minimise) {
            painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, half));
        } else {
            painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
            painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
        }
    }

private:
    const TitleBarSettings::Button kind;
};
} // namespace

TitleBarSettings TitleBarSettings::parse(const QString &layout, const QString &doubleClick,
                                         const QString &middleClick, const QString &rightClick) {
    // A desktop session (GNOME's, KDE's, ...) names itself and has a task
    // list or a dock; a bare compositor such as weston has neither.
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const bool taskList = !desktop.isEmpty();
    const auto buttons = [&](QStringView side) {
        QList<Button> found;
        for (QStringView name : side.split(u',')) {
            name = name.trimmed();
            if (name == u"close")
                found.append(Button::Close);
            else if (name == u"minimize" && taskList)
                found.append(Button::Minimise);
        }
        return found;
    };
    const auto action = [&](const QString &name) {
        if (name == u"minimize")
            return taskList ? Action::Minimise : Action::None;
        if (name == u"lower")
            return Action::Lower;
        if (name == u"menu")
            return Action::Menu;
        return Action::None; // maximising above all
    };
    TitleBarSettings settings;
    const qsizetype colon = layout.indexOf(u':');
    settings.left = buttons(QStringView(layout).left(colon < 0 ? layout.size() : colon));
    if (colon >= 0)
        settings.right = buttons(QStringView(layout).mid(colon + 1));
    settings.doubleClick = action(doubleClick);
    settings.middleClick = action(middleClick);
    settings.rightClick = action(rightClick);
    settings.icon = !desktop.split(u':').contains(QStringLiteral("GNOME"), Qt::CaseInsensitive);
    return settings;
}

TitleBarSettings TitleBarSettings::gtkDefaults() {
    return parse(QStringLiteral("menu:minimize,maximize,close"), QStringLiteral("toggle-maximize"),
                 QStringLiteral("none"), QStringLiteral("menu"));
}

TitleBar::TitleBar(QWidget &window, const TitleBarSettings &settings)
    : QWidget(&window), window(window), settings(settings) {
    setObjectName(QStringLiteral("titleBar"));
    setAccessibleName(window.windowTitle());
    // As wide as the window, whatever the title's length.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    // The room GTK leaves around its title bar's buttons, and the line
    // under it.
    row->setContentsMargins(4, 4, 4, 4 + 1);
    row->setSpacing(2);
    const auto place = [&](const QList<TitleBarSettings::Button> &buttons) {
        for (TitleBarSettings::Button kind : buttons) {
            auto *button = new TitleButton(this, kind);
            if (kind == TitleBarSettings::Button::Minimise)
                connect(button, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
            else
                connect(button, &QAbstractButton::clicked, &window, &QWidget::close);
            row->addWidget(button);
        }
    };
    place(settings.left);
    row->addStretch();
    place(settings.right);
    window.installEventFilter(this); // to draw the window's edge
}

QSize TitleBar::sizeHint() const {
    return QSize(0, titleBarHeight(this));
}

// Qt knows whether it draws the title bar once the window is shown: its
// decoration is then in the window's frame margins. Asked of Qt, on Qt's own
// connection, this holds however the game was connected to the compositor.
bool TitleBar::replacesQtsOwn(QWidget &window) {
    QWindow *handle = window.windowHandle();
    if (!handle || QGuiApplication::platformName() != QLatin1String("wayland") ||
        handle->frameMargins().top() <= 0 || qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION"))
        return false;
    handle->setFlags(handle->flags() | Qt::FramelessWindowHint);
    window.overrideWindowFlags(handle->flags()); // the widget knows, and changes nothing
    return handle->frameMargins().isNull();
}

bool TitleBar::event(QEvent *event) {
    // The icon follows the window's. Its larger sizes come after the first
    // frame, and the bar is drawn again for them only where it shows the
    // icon. The bar and the window's edge grey while it is not active.
    if (event->type() == QEvent::WindowIconChange && settings.icon)
        update();
    if (event->type() == QEvent::ActivationChange)
        window.update();
    return QWidget::event(event);
}

// The window's edge, one pixel inside it all round (the window's layout
// leaves it free), drawn before the window's own painting.
bool TitleBar::eventFilter(QObject *watched, QEvent *event) {
    if (watched == &window && event->type() == QEvent::Paint) {
        QPainter painter(&window);
        const QRect all = window.rect();
        painter.setClipRegion(
            QRegion(all).subtracted(all.marginsRemoved(QMargins(kEdge, kEdge, kEdge, kEdge))));
        painter.fillRect(all, edge(palette()));
    }
    return QWidget::eventFilter(watched, event);
}

void TitleBar::mousePressEvent(QMouseEvent *event) {
    switch (event->button()) {
    case Qt::LeftButton:
        if (window.windowHandle())
            window.windowHandle()->startSystemMove();
        break;
    case Qt::MiddleButton:
        act(settings.middleClick);
        break;
    case Qt::RightButton:
        act(settings.rightClick);
        break;
    default:
        break;
    }
    QWidget::mousePressEvent(event);
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        act(settings.doubleClick);
    QWidget::mouseDoubleClickEvent(event);
}

// Qt 6.4 offers no way to show the window system's window menu, so a click
// meant for it does nothing, rather than something else.
void TitleBar::act(TitleBarSettings::Action action) {
    switch (action) {
    case TitleBarSettings::Action::Minimise:
        window.showMinimized();
        break;
    case TitleBarSettings::Action::Lower:
        if (window.windowHandle())
            window.windowHandle()->lower();
        break;
    case TitleBarSettings::Action::Menu:
    case TitleBarSettings::Action::None:
        break;
    }
}

// As GTK draws its title bar: a shade darker than the window while it is
// active (its own colour while not), a line along the bottom, the title in
// the middle, and the game's icon at the left where the desktop's title
// bars show one.
void TitleBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &colours = palette();
    const QColor base = colours.color(QPalette::Window);
    const QRect line(0, height() - 1, width(), 1);
    const QRect above = rect().adjusted(0, 0, 0, -1);
    if (isActiveWindow()) {
        const bool dark = isDark(colours);
        QLinearGradient shade(above.topLeft(), above.bottomLeft());
        shade.setColorAt(0, base.darker(dark ? 112 : 104));
        shade.setColorAt(1, base.darker(dark ? 118 : 108));
        painter.fillRect(above, shade);
    } else {
        painter.fillRect(above, base);
    }
    painter.fillRect(line, edge(colours));

    if (settings.icon) {
        const QSize side = lineSquare(this);
        int x = 8;
        for (const QAbstractButton *button : findChildren<QAbstractButton *>())
            if (button->x() < width() / 2)
                x = std::max(x, button->geometry().right() + 8);
        window.windowIcon().paint(&painter,
                                  QRect(QPoint(x, (above.height() - side.height()) / 2), side));
    }
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ink(*this));
    // The title in its own direction, as GTK writes it: "Trivarro!" keeps its
    // mark after the name in a window laid out right to left.
    const QString title = window.windowTitle();
    painter.setLayoutDirection(title.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    painter.drawText(above, Qt::AlignCenter, title);
}
