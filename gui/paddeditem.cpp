#include "paddeditem.h"

#include <QWidget>

PaddedWidgetItem::PaddedWidgetItem(QWidget *widget, QMargins padding)
    : QLayoutItem(Qt::AlignCenter), inner(widget), pad(padding) {
    inner.setAlignment(Qt::AlignCenter);
}

QSize PaddedWidgetItem::padded(QSize size) const {
    const QSize grown = size.grownBy(pad);
    return grown.boundedTo(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

QSize PaddedWidgetItem::sizeHint() const {
    return padded(inner.sizeHint());
}

QSize PaddedWidgetItem::minimumSize() const {
    return padded(inner.minimumSize());
}

QSize PaddedWidgetItem::maximumSize() const {
    return padded(inner.maximumSize());
}

Qt::Orientations PaddedWidgetItem::expandingDirections() const {
    return inner.expandingDirections();
}

bool PaddedWidgetItem::hasHeightForWidth() const {
    // A widget of fixed height (a wrapped label sized from its text) leaves
    // height-for-width nothing to decide, and the grid's height-for-width
    // pass would give its row more room than it takes.
    const QWidget *widget = inner.widget();
    return inner.hasHeightForWidth() && widget->minimumHeight() != widget->maximumHeight();
}

int PaddedWidgetItem::heightForWidth(int width) const {
    const int horizontal = pad.left() + pad.right();
    return inner.heightForWidth(width - horizontal) + pad.top() + pad.bottom();
}

void PaddedWidgetItem::setGeometry(const QRect &rect) {
    inner.setGeometry(rect.marginsRemoved(pad));
}

QRect PaddedWidgetItem::geometry() const {
    return inner.geometry().marginsAdded(pad);
}

bool PaddedWidgetItem::isEmpty() const {
    return inner.isEmpty();
}

QWidget *PaddedWidgetItem::widget() const {
    return inner.widget();
}

void PaddedWidgetItem::invalidate() {
    inner.invalidate();
}
