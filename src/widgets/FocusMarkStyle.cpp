#include "widgets/FocusMarkStyle.h"

#include "widgets/FocusMark.h"
#include "widgets/MarkRoom.h"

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
#include <QScrollArea>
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

// The box of a check box or an option without caption placed with room round its box for the mark
// (MarkRoom.h: a caption strip's switch), in its own place; a null rectangle for any other control.
QRect BoxWithRoomRound(const QStyleOption& option, const QWidget* widget)
{
    const auto* toggle = qobject_cast<const QAbstractButton*>(widget);
    if (!toggle || !IsToggle(toggle) || !toggle->text().isEmpty() || MarkRoomOf(*toggle) == 0)
        return {};
    const int room = MarkRoomOf(*toggle);
    return option.rect.adjusted(room, room, -room, -room);
}

// A box whose page, scrolled inside its outline, takes the keyboard: text of several lines, a table,
// a pane of controls that scrolls (the toolkit's printer properties make it a Tab stop of its own).
bool IsPagedBox(const QWidget* widget)
{
    return qobject_cast<const QTextEdit*>(widget) || qobject_cast<const QPlainTextEdit*>(widget)
        || qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QScrollArea*>(widget);
}

// The colour of a paged box's page at rest: text and tables on the box's white, a pane of controls
// on its window's ground.
QColor PageOf(const QStyleOption& option, const QWidget* widget)
{
    return option.palette.color(qobject_cast<const QScrollArea*>(widget) ? QPalette::Window : QPalette::Base);
}

// Whether the toolkit marks the focus on this control: it holds the keyboard, which has moved in
// its window.
bool MarkedByKeys(const QStyleOption& option)
{
    return option.state.testFlag(QStyle::State_HasFocus) && option.state.testFlag(QStyle::State_KeyboardFocusChange);
}

} // namespace

void FocusMarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    if (element == CE_CheckBox || element == CE_RadioButton) {
        // The toolkit would draw the box at its place's left: it is drawn inside the room, without the
        // toolkit's tint of a box that holds the keyboard, and the mark round it.
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (const QRect box = button ? BoxWithRoomRound(*option, widget) : QRect(); !box.isNull()) {
            QStyleOptionButton indicator = *button;
            indicator.rect = box;
            indicator.state &= ~State_HasFocus;
            proxy()->drawPrimitive(element == CE_CheckBox ? PE_IndicatorCheckBox : PE_IndicatorRadioButton, &indicator,
                                   painter, widget);
            if (MarkedByKeys(*option))
                DrawFocusFrame(*painter, option->rect, MarkGroundOf(*widget));
            return;
        }
    }
    if (element == CE_TabBarTabLabel) {
        // The toolkit marks a tab with a pale tint of its own, drawn past this style: the label is
        // drawn as if without the keyboard, and the plain mark round the tab's face.
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option)) {
            QStyleOptionTab unmarked = *tab;
            unmarked.state &= ~State_HasFocus;
            QProxyStyle::drawControl(element, &unmarked, painter, widget);
            if (MarkedByKeys(*option))
                DrawFocusFrame(*painter, tab->rect.adjusted(2, 2, -2, -2), option->palette.color(QPalette::Window));
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    if (element == CE_ShapedFrame && IsPagedBox(widget)) {
        // The room kept for the mark is the page's at rest.
        const QColor page = PageOf(*option, widget);
        if (widget->hasFocus())
            DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), page);
        else
            DrawFocusFrameIn(*painter, option->rect.adjusted(1, 1, -1, -1), page);
        return;
    }
    // As the toolkit marks the focus: once the keyboard has moved it in the window.
    if (element != CE_PushButton || !MarkedByKeys(*option))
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
    if (control == CC_ComboBox && MarkedByKeys(*option))
        DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Button));
    // A number box with arrows (the printer dialogs' copies and margins) is marked as a text box:
    // inside its outline, on its white, while it holds the keyboard.
    if (control == CC_SpinBox && option->state.testFlag(State_HasFocus))
        DrawFocusFrame(*painter, option->rect.adjusted(1, 1, -1, -1), option->palette.color(QPalette::Base));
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
    if (element == SE_CheckBoxIndicator || element == SE_RadioButtonIndicator || element == SE_CheckBoxClickRect
        || element == SE_RadioButtonClickRect) {
        // A click anywhere in the place of a box with room round it takes it.
        if (const QRect box = option ? BoxWithRoomRound(*option, widget) : QRect(); !box.isNull())
            return element == SE_CheckBoxClickRect || element == SE_RadioButtonClickRect ? option->rect : box;
    }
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

void FocusMarkStyle::polish(QWidget* widget)
{
    QProxyStyle::polish(widget);
    // A pane of controls that scrolls and takes the keyboard itself (the printer properties'
    // Advanced tab) gets an outline, inside which its mark has room; without one its page covers
    // every pixel of it.
    if (auto* pane = qobject_cast<QScrollArea*>(widget);
        pane && pane->focusPolicy() != Qt::NoFocus && pane->frameShape() == QFrame::NoFrame)
        pane->setFrameShape(QFrame::StyledPanel);
}

void FocusMarkStyle::Install()
{
    QPixmapCache::setCacheLimit(kPixmapCacheKilobytes);
    if (!dynamic_cast<FocusMarkStyle*>(QApplication::style()))
        QApplication::setStyle(new FocusMarkStyle);
}
