/*
 * Constructs the object without using the pool, so no work is queued.
 */
#include "fontreadahead.h"

FontReadAhead::FontReadAhead(QThreadPool &) {}
