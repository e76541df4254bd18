/*
 * Hands back the caller's keys unchanged, adding no alternatives beside them.
 */
#include "platformkeys.h"

QList<QKeySequence> platformKeys(const QList<QKeySequence> &keys) {
    return keys;
}
