#include "titlebar.h"

#include "textunits.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {
// Whether replaceQtsOwn() asked Qt to leave the title bar to the window.
bool qtLeavesItToUs = false;

// Minimise and close, drawn as a line and a cross in the text's colour, as
// large as the title's font makes them.
class TitleButton final : public QAbstractButton {
public:
    enum class Shape { Minimise, Close };

    TitleButton(QWidget *bar, Shape shape, const QString &name)
        : QAbstractButton(bar), shape(shape) {
        setObjectName(name.toLower());
        setToolTip(name);
        setAccessibleName(name);
        // As on any title bar, the keys go to the game: Ctrl+Q or Ctrl+W
        // close it, and the desktop's own keys minimise it.
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
    }

    QSize sizeHint() const override { return lineSquare(this, 4); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        if (underMouse() || isDown()) {
            QColor shade = palette().color(QPalette::ButtonText);
            shade.setAlphaF(isDown() ? 0.25 : 0.12);
            painter.setPen(Qt::NoPen);
            painter.setBrush(shade);
            painter.drawEllipse(rect().adjusted(2, 2, -2, -2));
        }
        QPen pen(palette().color(QPalette::ButtonText), 1.5);
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const qreal half = height() / 6.0;
        const QPointF centre = QRectF(rect()).center();
        if (shape == Shape::Minimise) {
            painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, half));
        } else {
            painter.drawLine(centre + QPointF(-half, -half), centre + QPointF(half, half));
            painter.drawLine(centre + QPointF(-half, half), centre + QPointF(half, -half));
        }
    }

private:
    const Shape shape;
};
} // namespace

TitleBar::TitleBar(QWidget &window) : QWidget(&window), window(window) {
    setObjectName(QStringLiteral("titleBar"));
    setAccessibleName(window.windowTitle());
    // As wide as the window, whatever the title's length.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto *minimise = new TitleButton(this, TitleButton::Shape::Minimise, tr("Minimise"));
    auto *close = new TitleButton(this, TitleButton::Shape::Close, tr("Close"));
    connect(minimise, &QAbstractButton::clicked, &window, &QWidget::showMinimized);
    connect(close, &QAbstractButton::clicked, &window, &QWidget::close);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(4, 4, 4, 4);
    row->setSpacing(2);
    row->addStretch();
    row->addWidget(minimise);
    row->addWidget(close);
}

void TitleBar::replaceQtsOwn() {
    if (!compositorCanBeAsked() || qEnvironmentVariableIsSet("QT_WAYLAND_DECORATION") ||
        qEnvironmentVariableIsSet("QT_WAYLAND_DISABLE_WINDOWDECORATION"))
        return;
    qputenv("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
    qtLeavesItToUs = true;
}

bool TitleBar::wanted() {
    return qtLeavesItToUs && QGuiApplication::platformName() == QLatin1String("wayland") &&
           !compositorDrawsTitleBars();
}

bool TitleBar::event(QEvent *event) {
    // The icon follows the window's: its larger sizes come after the first
    // frame.
    if (event->type() == QEvent::WindowIconChange)
        update();
    return QWidget::event(event);
}

void TitleBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && window.windowHandle())
        window.windowHandle()->startSystemMove();
    QWidget::mousePressEvent(event);
}

// A shade darker than the window (lighter where the palette is dark), a line
// below, the game's icon on the left and its title in the middle.
void TitleBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPalette &colours = palette();
    const bool dark = colours.color(QPalette::Window).lightness() < 128;
    painter.fillRect(rect(), dark ? colours.color(QPalette::Window).lighter(130)
                                  : colours.color(QPalette::Window).darker(108));
    painter.setPen(colours.color(QPalette::Mid));
    painter.drawLine(rect().bottomLeft(), rect().bottomRight());

    const QSize side = lineSquare(this);
    window.windowIcon().paint(&painter, QRect(QPoint(8, (height() - side.height()) / 2), side));
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(rect(), Qt::AlignCenter, window.windowTitle());
}
