#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace {
const QLatin1String kNoticeName("announcement");

// The accessibility bridge asks this for each notice's interface: a widget
// in the role of a notification.
QAccessibleInterface *notificationFor(const QString &className, QObject *object) {
    if (className == QLatin1String("QWidget") && object && object->objectName() == kNoticeName &&
        object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    return nullptr;
}
} // namespace

Announcer::Announcer(QWidget *window) : QObject(window) {
    static const bool installed = [] {
        QAccessible::installFactory(notificationFor);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    for (QWidget *&notice : notices) {
        notice = new QWidget(window);
        notice->setObjectName(kNoticeName);
        notice->setFocusPolicy(Qt::NoFocus);
        notice->hide();
    }
}

void Announcer::announce(const QString &text) {
    QWidget *const notice = notices[next];
    next = (next + 1) % kRing;
    notice->setAccessibleName(text);
    // Shown in the screen reader's eyes only: nothing is drawn and the
    // layout does not change.
    QAccessibleEvent shown(notice, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    emit announced(text);
}
