/*
 * Saves the slots' pictures and the controls' hidden flags on construction and puts them back on
 * destruction. The slots and controls must outlive the object, and a slot listed twice would come
 * back as wire.
 */
#include "editors/crossover/FivePositionLadder.h"

#include "widgets/ImageControl.h"

#include <QWidget>

FivePositionLadder::FivePositionLadder(std::initializer_list<ImageControl*> wireSlots, const QPixmap& wire,
                                       std::initializer_list<QWidget*> hidden)
{
    for (ImageControl* slot : wireSlots) {
        m_pictures.push_back({slot, slot->picture()});
        slot->setPicture(wire);
    }
    for (QWidget* control : hidden) {
        if (!control)
            continue;
        // isHidden is the control's own flag, so it holds even while the parent window is not
        // shown.
        m_hidden.push_back({control, control->isHidden()});
        control->hide();
    }
}

FivePositionLadder::~FivePositionLadder()
{
    for (const auto& [slot, picture] : m_pictures)
        slot->setPicture(picture);
    for (const auto& [control, wasHidden] : m_hidden)
        control->setHidden(wasHidden);
}
