#pragma once

#include <QKeySequence>
#include <QList>

// The keys that stand for a control or for the window where the game runs:
// the game's own, and in a browser another beside each that the browser
// keeps for itself and never hands to the page (Ctrl+N opens a browser
// window, Ctrl+W closes the tab, Ctrl+Q quits the browser): F2 plays again,
// Escape quits. platformkeys_wasm.cpp for the web, platformkeys_none.cpp
// everywhere else, where the desktop keeps none of the game's keys.
QList<QKeySequence> platformKeys(const QList<QKeySequence> &keys);
