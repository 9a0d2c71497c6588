#include "widgets/FocusMarkStyle.h"

#include "widgets/FocusMark.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPainter>
#include <QPalette>
#include <QPixmapCache>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

// A check box or an option, which stands on its window's ground.
bool IsToggle(const QWidget* widget)
{
    return qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget);
}

// The ground a control's mark stands on: a check box or an option is drawn on its window's, any
// other control on its own.
QColor GroundOf(const QStyleOption& option, const QWidget* widget)
{
    if (IsToggle(widget))
        return option.palette.color(QPalette::Window);
    return option.palette.color(widget ? widget->backgroundRole() : QPalette::Window);
}

// The frame round a check box or an option without caption, whose box fills it or most of it: on
// the window's ground, and on the box's white where the box lies under the frame.
void DrawFrameRoundBox(const QStyle& style, QPainter& painter, const QStyleOption& option,
                       const QAbstractButton& toggle)
{
    DrawFocusFrame(painter, toggle.rect(), option.palette.color(QPalette::Window));
    QStyleOptionButton box;
    box.initFrom(&toggle);
    const QStyle::SubElement indicator = qobject_cast<const QCheckBox*>(&toggle) ? QStyle::SE_CheckBoxIndicator
                                                                                 : QStyle::SE_RadioButtonIndicator;
    painter.save();
    painter.setClipRect(style.subElementRect(indicator, &box, &toggle), Qt::IntersectClip);
    DrawFocusFrame(painter, toggle.rect(), option.palette.color(QPalette::Base));
    painter.restore();
}

// A box whose page, scrolled inside its outline, takes the keyboard: text of several lines, a table.
bool IsPagedBox(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QAbstractItemView*>(widget);
}

} // namespace

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_ShapedFrame && IsPagedBox(widget)) {
        // The room kept for the mark is the page's at rest.
        const QColor page = option->palette.color(QPalette::Base);
        if (widget->hasFocus())
            DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), page);
        else
            DrawFocusFrameIn(*painter, option->rect.adjusted(1, 1, -1, -1), page);
        return;
    }
    // As the toolkit marks the focus: once the keyboard has moved it in the window.
    if (element != CE_PushButton || !option->state.testFlag(State_HasFocus)
        || !option->state.testFlag(State_KeyboardFocusChange))
        return;
    DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Button));
}

void FocusMarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (element == PE_FrameFocusRect) {
        // The toolkit asks for it only while the control holds the keyboard and the keyboard has
        // moved in the window. The frame goes round the whole control (a check box's box and its
        // text, a list box), not the text alone.
        if (qobject_cast<const QComboBox*>(widget))
            return; // marked whole with the list box
        // A check box or an option whole, a tool button inside its outline, on its face.
        QRect around = option->rect;
        if (qobject_cast<const QToolButton*>(widget))
            around = widget->rect().adjusted(1, 1, -1, -1);
        else if (qobject_cast<const QAbstractButton*>(widget))
            around = widget->rect();
        if (!option->state.testFlag(State_KeyboardFocusChange))
            return;
        if (const auto* toggle = qobject_cast<const QAbstractButton*>(widget);
            toggle && IsToggle(toggle) && toggle->text().isEmpty())
            DrawFrameRoundBox(*this, *painter, *option, *toggle);
        else
            DrawFocusFrame(*painter, around, GroundOf(*option, widget));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    // Inside the outline, on the box's own white.
    if (element == PE_FrameLineEdit && option->state.testFlag(State_HasFocus))
        DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Base));
}

void FocusMarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (control == CC_ComboBox && option->state.testFlag(State_HasFocus)
        && option->state.testFlag(State_KeyboardFocusChange))
        DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Button));
}

int FocusMarkStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // A text box of several lines or a table keeps room inside its outline for the mark, which its
    // page would cover otherwise.
    if (metric == PM_DefaultFrameWidth && IsPagedBox(widget))
        return 3;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

QRect FocusMarkStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    // A text box that holds the keyboard keeps its text and its selection off its mark: in a low
    // box the selection's band reached over the mark's inner line. Only the height is kept: the
    // text stays where it stands, and a box as wide as before.
    if (element == SE_LineEditContents && option && option->state.testFlag(State_HasFocus)) {
        const int clear = 1 + kFocusFrameWidth;
        rect.setTop(std::max(rect.top(), option->rect.top() + clear));
        rect.setBottom(std::min(rect.bottom(), option->rect.bottom() - clear));
    }
    return rect;
}

void FocusMarkStyle::Install()
{
    QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
    if (!dynamic_cast<FocusMarkStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle);
}
