/*
 * Answers questions about a control by climbing its chain of parentWidget() holders. Names and
 * paths are built from that chain, and the stacking order is read where the chains of two controls
 * meet.
 */
#include "widgets/WidgetTree.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QMdiSubWindow>
#include <QWidget>

#include <algorithm>
#include <vector>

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
    // The window's own name is left out, and so are holders without an object name.
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path = p->objectName() + QLatin1Char('/') + path;
    return path;
}

bool HoldsOrIs(const QWidget& holder, const QWidget& w)
{
    // The climb does not stop at window borders, so a dialog counts as held by its parent window.
    for (const QWidget* p = &w; p; p = p->parentWidget())
        if (p == &holder)
            return true;
    return false;
}

bool DrawnAbove(const QWidget& a, const QWidget& b)
{
    if (HoldsOrIs(b, a))
        return true;
    if (HoldsOrIs(a, b))
        return false;
    std::vector<const QWidget*> chainB;
    for (const QWidget* p = &b; p; p = p->parentWidget())
        chainB.push_back(p);
    const QWidget* branchA = &a;
    for (const QWidget* p = a.parentWidget(); p; branchA = p, p = p->parentWidget()) {
        const auto at = std::find(chainB.begin(), chainB.end(), p);
        if (at == chainB.end())
            continue;
        // Never before the first entry: p equal to b would mean that b holds a, which was answered
        // above.
        const QWidget* branchB = *(at - 1);
        const QObjectList& siblings = p->children();
        // Qt keeps child widgets in stacking order, the topmost last.
        return siblings.indexOf(branchA) > siblings.indexOf(branchB);
    }
    return false;
}

bool LooksInto(const QWidget& w, const QWidget& window)
{
    // The climb starts at the parent, so a combo box itself is looked into but its parts are not.
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p)
            || qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QMdiSubWindow*>(p))
            return false;
    return true;
}
