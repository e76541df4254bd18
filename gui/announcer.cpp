#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {
// The accessibility bridge asks this for the announcer's interface: a widget
// in the role of a notification.
QAccessibleInterface *notificationFor(const QString &className, QObject *object) {
    if (className == QLatin1String(Announcer::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}
} // namespace

Announcer::Announcer(QWidget *parent) : QWidget(parent) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::announce(const QString &text) {
    setAccessibleName(text);
    // Shown in the screen reader's eyes only: nothing is drawn and the
    // layout does not change.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text);
}
