#include "widgets/WidgetTree.h"

#include <QWidget>

QString WidgetName(const QWidget& w)
{
    QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    if (w.isWindow() && !w.windowTitle().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(w.windowTitle());
    return name;
}

QString WidgetPath(const QWidget& w, const QWidget& window)
{
    QString path = WidgetName(w);
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path = p->objectName() + QLatin1Char('/') + path;
    return path;
}

bool HoldsOrIs(const QWidget& holder, const QWidget& w)
{
    for (const QWidget* p = &w; p; p = p->parentWidget())
        if (p == &holder)
            return true;
    return false;
}
