/*
 * Sets the application's icon in two steps: the constructor installs two small sizes from raw
 * pixels, then the window's first update request starts a timer that replaces them with an icon
 * built from every PNG.
 */
#include "windowicon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {
using namespace std::chrono_literals;
// After the first frame, once the window system has settled (it exposes a
// new window more than once).
constexpr auto kLargeSizesDelay = 100ms;
} // namespace

WindowIcon::WindowIcon(QWidget &window) : window(window) {
    QIcon icon;
    for (int size : {16, 32}) {
        const QByteArray pixels =
            QResource(QStringLiteral(":/icons/trivarro-%1.rgba").arg(size)).uncompressedData();
        // The QImage only borrows `pixels`, which must hold size × size × 4 bytes (1024 for 16)
        // and outlive the conversion.
        icon.addPixmap(
            QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(pixels.constData()), size,
                                      size, QImage::Format_RGBA8888)));
    }
    QApplication::setWindowIcon(icon);
    window.installEventFilter(this);
}

bool WindowIcon::eventFilter(QObject *, QEvent *event) {
    if (event->type() == QEvent::UpdateRequest) {
        // Later update requests would otherwise each start another load.
        window.removeEventFilter(this);
        QTimer::singleShot(kLargeSizesDelay, this, &WindowIcon::loadEverySize);
    }
    // The window must still receive the request, or it would not paint.
    return false;
}

void WindowIcon::loadEverySize() {
    QIcon icon;
    const QDir icons(QStringLiteral(":/icons"), QStringLiteral("*.png"));
    for (const QString &file : icons.entryList())
        icon.addFile(icons.filePath(file));
    // This replaces the first icon whole, so small sizes must be among the PNGs too.
    QApplication::setWindowIcon(icon);
}
