/*
 * Makes a bold label the menu bar's right corner widget, its right margin keeping the title off
 * the edge.
 */
#include "shell/NamePlateLabel.h"

#include <QMainWindow>
#include <QMenuBar>

NamePlateLabel::NamePlateLabel(QMainWindow& window) : QLabel(&window)
{
    setObjectName(QStringLiteral("lblNomeProgetto"));
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
    setContentsMargins(0, 0, 8, 0);
    window.menuBar()->setCornerWidget(this, Qt::TopRightCorner);
}
