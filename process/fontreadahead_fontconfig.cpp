#include "fontreadahead.h"

#include <QThreadPool>

#include <fontconfig/fontconfig.h>

#include <memory>

FontReadAhead::FontReadAhead(QThreadPool &pool) {
    // Fontconfig keeps what it reads as its current configuration, which is
    // what Qt asks it for.
    auto reading = std::make_shared<std::packaged_task<void()>>([] { FcInit(); });
    read = reading->get_future();
    if (!pool.tryStart([reading] { (*reading)(); }))
        read = {}; // no thread to spare: Qt reads it itself, as it would anyway
}
