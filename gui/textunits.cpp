/*
 * Converts sizes given in characters and lines into pixels, using the widget's current font and,
 * for buttons, its style, so a change of either calls for measuring again.
 */
#include "textunits.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

int charsWide(const QWidget *widget, int chars) {
    return chars * widget->fontMetrics().averageCharWidth();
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
    // The size hint is the floor, so a label longer than `chars` still fits; with `lines` 0 the
    // height is the hint's alone.
    return QSize(qMax(styled.width(), natural.width()),
                 lines > 0 ? qMax(styled.height(), natural.height()) : natural.height());
}

QSize wrappedSize(const QLabel *label, int wrapLength) {
    const QRect bounds(0, 0, wrapLength, QWIDGETSIZE_MAX);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    const QSize text = label->fontMetrics().boundingRect(bounds, flags, label->text()).size();
    const QMargins margins = label->contentsMargins();
    // The margins come on top of the wrap length: text 200 wide with margins of 5 gives 210.
    return text.grownBy(margins);
}
