#include "platformkeys.h"

#include <iterator>

namespace {
struct Alternative {
    QKeyCombination kept; // by the browser
    QKeyCombination instead;
};
// Ctrl+W and Ctrl+Q both end the game: Escape stands beside Ctrl+Q alone, as
// one key given to two of the window's keys would do neither.
constexpr Alternative kAlternatives[] = {
    {Qt::CTRL | Qt::Key_N, Qt::Key_F2},
    {Qt::CTRL | Qt::Key_Q, Qt::Key_Escape},
};
} // namespace

QList<QKeySequence> platformKeys(const QList<QKeySequence> &keys) {
    QList<QKeySequence> all = keys;
    for (const QKeySequence &key : keys)
        for (const Alternative &alternative : kAlternatives)
            if (key == QKeySequence(alternative.kept) && !all.contains(alternative.instead))
                all.append(alternative.instead);
    return all;
}
