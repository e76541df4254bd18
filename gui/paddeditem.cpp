#include "paddeditem.h"

#include <QWidget>

PaddedWidgetItem::PaddedWidgetItem(QWidget *widget, QMargins padding)
    : QLayoutItem(Qt::AlignCenter), inner(widget), padding(padding) {
    inner.setAlignment(Qt::AlignCenter);
}

QSize PaddedWidgetItem::padded(QSize size) const {
    const QSize grown = size.grownBy(padding);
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
    return inner.hasHeightForWidth();
}

int PaddedWidgetItem::heightForWidth(int width) const {
    const int horizontal = padding.left() + padding.right();
    return inner.heightForWidth(width - horizontal) + padding.top() + padding.bottom();
}

void PaddedWidgetItem::setGeometry(const QRect &rect) {
    inner.setGeometry(rect.marginsRemoved(padding));
}

QRect PaddedWidgetItem::geometry() const {
    return inner.geometry().marginsAdded(padding);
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
