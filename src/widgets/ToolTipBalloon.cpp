/*
 * Escapes title and text, so that a "<" in them shows literally, and hangs them below the box's
 * middle.
 */
#include "widgets/ToolTipBalloon.h"

#include <QLineEdit>
#include <QToolTip>

void ToolTipBalloon::ShowBalloonTip(QLineEdit& box, const QString& title, const QString& text, int)
{
    const QString html = QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(), text.toHtmlEscaped());
    QToolTip::showText(box.mapToGlobal(QPoint(box.width() / 2, box.height())), html, &box);
}
