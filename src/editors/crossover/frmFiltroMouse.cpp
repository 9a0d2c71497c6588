#include "editors/crossover/ModificaAltoparlante.h"
#include "editors/crossover/frmFiltro.h"
#include "engine/AppState.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/SharedPictures.h"

#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

// The mouse over the filter window: the image buttons' pressed look and clicks, the caption drag,
// and the slots, value boxes and background of the schematic.

// ---- Image buttons -------------------------------------------------------------------------

void frmFiltro::MoveDriverPicture(int pixels)
{
    const QPoint step(pixels, pixels);
    imgSpeaker1->move(imgSpeaker1->pos() + step);
    imgSpeaker2->move(imgSpeaker1->pos() + QPoint(kTwips.RoundToPixelsX(60), kTwips.RoundToPixelsY(60)));
    imgSpeakerButton->move(imgSpeakerButton->pos() + step);
}

bool frmFiltro::IsEnabledWidget(QObject* object)
{
    const auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isEnabled();
}

// The pressed look: one pixel right and down while a button is held, back on its release.
void frmFiltro::ButtonMouse(QObject* watched, QEvent* event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (!press && event->type() != QEvent::MouseButtonRelease)
        return;
    const int pixels = press ? 1 : -1;
    if (watched == imgSpeakerButton) {
        // The frame follows every press and release, outside the shared flags.
        MoveDriverPicture(pixels);
        return;
    }
    if (watched != imgOk && watched != imgPolarità && watched != imgSpeaker1)
        return;
    if (press ? m_look.Press() : m_look.Release()) {
        if (watched == imgSpeaker1)
            MoveDriverPicture(pixels);
        else
            static_cast<QWidget*>(watched)->move(static_cast<QWidget*>(watched)->pos() + QPoint(pixels, pixels));
    }
}

void frmFiltro::DriverPicture_Click()
{
    imgSpeakerButton->setPicture(m_s.shared.imgButton());
    if (m_s.state.BusyPointer)
        return;
    Form_Click();
    AppState& state = m_s.state; // the window may be gone once the editor's loop has run
    ModificaAltoparlante(m_s.drivers, static_cast<int16_t>(WayOfIndexText()));
    state.DialogCancelled = false;
}

// ---- Mouse over the schematic --------------------------------------------------------------

bool frmFiltro::SlotMouse(QObject* watched, QEvent* event)
{
    const auto found = m_slotOf.constFind(watched);
    if (found == m_slotOf.cend())
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (event->type() == QEvent::MouseButtonPress)
        m_schematic.SlotMouseDown(*found, mouse->button(), mouse->globalPosition().toPoint());
    else if (event->type() == QEvent::MouseMove)
        m_schematic.SlotMouseMove(*found);
    return true;
}

bool frmFiltro::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this && watched == Holder()) {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            Holder()->setMask(mask());
        return false;
    }
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (watched == imgCaption || watched == lblNomeFiltro || watched == lblNome) {
            m_captionDrag.Mouse(static_cast<QWidget*>(watched), event);
            return false;
        }
        if (!IsEnabledWidget(watched))
            return false; // a disabled control (a way switched off) takes no mouse
        if (SlotMouse(watched, event))
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            ButtonMouse(watched, event);
            return false;
        }
        return HoverElsewhere(watched);
    case QEvent::MouseButtonRelease:
        if (!IsEnabledWidget(watched))
            return false;
        ButtonMouse(watched, event);
        if (watched == picCell || watched == lblAggiorna || watched == lblNomeFiltro) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton
                && static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
                Form_Click();
        }
        return false;
    default:
        return false;
    }
}

// The mouse leaving the slots for the schematic's background, the driver pictures, the type label
// or a wire piece puts the empty slots' pictures back; the frame button shows where the mouse is.
bool frmFiltro::HoverElsewhere(QObject* watched)
{
    if (watched == imgSpeakerButton)
        imgSpeakerButton->setPicture(m_s.shared.imgButtonMouseMove());
    else if (watched == picCell)
        imgSpeakerButton->setPicture(m_s.shared.imgButton());
    if (watched == imgSpeakerButton || watched == imgSpeaker1 || watched == picCell || watched == lblTipo) {
        m_schematic.AzzeraBordiHover();
        m_schematic.RipristinaCelleVuote();
        return watched == lblTipo; // the label's move is not the background's as well
    }
    if (std::find(imgCC.begin(), imgCC.end(), watched) != imgCC.end())
        m_schematic.RipristinaCelleVuote();
    return false;
}
