#pragma once

#include <QLayoutItem>
#include <QMargins>

// A widget's place in a grid cell with outer padding around it: the cell is as
// large as the widget plus the padding, and the widget stays centred in what
// is left. A hidden widget leaves its cell, padding and all, empty.
class PaddedWidgetItem final : public QLayoutItem {
public:
    PaddedWidgetItem(QWidget *widget, QMargins padding);

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    void setGeometry(const QRect &rect) override;
    QRect geometry() const override;
    bool isEmpty() const override;
    QWidget *widget() const override;
    void invalidate() override;

    QMargins padding() const { return pad; }

private:
    QSize padded(QSize size) const;

    QWidgetItem inner;
    QMargins pad;
};
