#include "widgets/FocusMarkStyle.h"

#include "widgets/FocusMark.h"

#include <QApplication>
#include <QPalette>
#include <QStyleOption>

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // As the toolkit marks the focus: once the keyboard has moved it in the window.
    if (element != CE_PushButton || !option->state.testFlag(State_HasFocus)
        || !option->state.testFlag(State_KeyboardFocusChange))
        return;
    QRect around = subElementRect(SE_PushButtonFocusRect, option, widget);
    if (around.isEmpty())
        around = option->rect.adjusted(3, 3, -3, -3);
    DrawFocusMarkOnGround(*painter, around, option->palette.color(QPalette::Button));
}

void FocusMarkStyle::Install()
{
    if (!dynamic_cast<FocusMarkStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle);
}
