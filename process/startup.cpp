#include "startup.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QRunnable>
#include <QThreadPool>

bool startup::platformChosen(int argc, char *argv[]) {
    bool chosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i)
        chosen = chosen || qstrcmp(argv[i], "-platform") == 0;
    return chosen;
}

void startup::keepGtkOffAPassedSocket() {
    const QByteArray theme = qgetenv("QT_QPA_PLATFORMTHEME");
    if (qEnvironmentVariableIsEmpty("WAYLAND_SOCKET") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
        !qEnvironmentVariableIsEmpty("DISPLAY") || !(theme.isEmpty() || theme.startsWith("gtk")))
        return;
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false); // nor GTK's for the desktop
}

void startup::quietTextInput() {
    QLoggingCategory::setFilterRules(QStringLiteral("qt.qpa.wayland.textinput.warning=false"));
}

namespace {
// One runnable that does nothing starts them all and is never freed: made on
// this thread and freed on a pool thread, as a runnable per thread would be,
// it is a race to ThreadSanitizer, which cannot see Qt's own locks, once Qt
// 6.8's headers build that freeing into the game.
class Nothing final : public QRunnable {
public:
    Nothing() { setAutoDelete(false); }
    void run() override {}
};
} // namespace

void startup::warmPaintThreads(QThreadPool &pool) {
    static Nothing nothing;
    for (int i = 0; i < pool.maxThreadCount(); ++i)
        pool.start(&nothing);
}
