/*
 * Converts sizes counted in characters and lines into pixels, reading the font of the widget
 * passed in at each call. No function keeps state or resizes the widget, so a caller must ask
 * again after a font or style change.
 */
#include "textunits.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

int charsWide(const QWidget *widget, int chars) {
    return chars * widget->fontMetrics().averageCharWidth();
}

int wrapLength(const QWidget *widget, int pixels, int chars) {
    // The fractional average is multiplied before rounding: 40 characters of 7.4 pixels give 296,
    // where charsWide() would count whole pixels.
    return std::max(pixels, qRound(chars * QFontMetricsF(widget->font()).averageCharWidth()));
}

QSize lineSquare(const QWidget *widget, int padding) {
    const int side = widget->fontMetrics().height() + 2 * padding;
    return QSize(side, side);
}

int titleBarHeight(const QWidget *bar) {
    // A 20-pixel font gives 28 + 8 + 1 = 37, a 34-pixel one 43.
    return std::max(28, bar->fontMetrics().height()) + 2 * 4 + 1;
}

QSize titleButtonSize(const QWidget *button) {
    const int side = std::max(26, button->fontMetrics().height());
    return QSize(side, side);
}

QSize buttonSize(const QPushButton *button, int chars, int lines) {
    const QFontMetrics metrics = button->fontMetrics();
    const QSize natural = button->sizeHint();
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QSize label(charsWide(button, chars), lines * metrics.lineSpacing());
    const QSize styled =
        button->style()->sizeFromContents(QStyle::CT_PushButton, &option, label, button);
    // With lines == 0 the label passed to the style has no height, so only the styled width
    // counts.
    return QSize(qMax(styled.width(), natural.width()),
                 lines > 0 ? qMax(styled.height(), natural.height()) : natural.height());
}

QSize labelSize(const QLabel *label, const QString &text, int wrapLength) {
    const QFontMetrics metrics = label->fontMetrics();
    // Without wrapping, only the text's own newlines start new lines.
    QSize size = metrics.size(0, text);
    if (wrapLength > 0) {
        const auto wrapped = [&](int width) {
            return metrics
                .boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX),
                              Qt::AlignCenter | Qt::TextWordWrap, text)
                .size();
        };
        size = wrapped(wrapLength);
        // The label wraps its text again at the width it gets, the widest
        // line's, which is rounded: where that breaks a line more, it keeps
        // the whole wrap length.
        if (wrapped(size.width()).height() > size.height())
            size.setWidth(wrapLength);
    }
    // Margins come on top of the wrap length, which limits the text alone.
    return size.grownBy(label->contentsMargins());
}
