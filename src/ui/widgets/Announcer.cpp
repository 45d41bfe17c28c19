/*
 * Gives the widget an accessible interface whose name is read from the current message whenever it
 * is asked for. The constructor registers the factory that builds this interface, and Announce
 * stores the text while the widget is hidden, so the show that follows already exposes it.
 */
#include "ui/widgets/Announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer)
        : QAccessibleWidget(announcer, QAccessible::Notification)
    {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->Message();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface *AnnouncerInterface(const QString &className, QObject *object)
{
    // Null tells Qt to go on looking, so other widgets keep their usual interfaces.
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new AccessibleAnnouncer(static_cast<Announcer *>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    // The static's initialiser runs once per process, so further announcers add no second factory.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(AnnouncerInterface);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setObjectName(objectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::Announce(const QString &message)
{
    // Appearing is what is announced: hide first so that every message,
    // also the same one twice, appears anew.
    hide();
    m_message = message;
    show();
}
