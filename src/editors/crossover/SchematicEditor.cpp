/*
 * Turns mouse and key events on the ladder's slots into a popup of component commands, greyed
 * previews and hover borders. A left press or menu key on a slot with commands stores it in
 * CellaSelezionata, and the command chosen later works on that stored slot. Command sets the
 * slot's picture, tag and box, has the host read them into the project, then shows the whole
 * position from there. Hovering keeps its state in the controls: an image's pointer tells whether
 * the mouse was already on it, its tag whether it is empty.
 */
#include "editors/crossover/SchematicEditor.h"

#include "base/NumberText.h"
#include "editors/crossover/FilterPictures.h"
#include "editors/crossover/FilterWindowServices.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/SchematicEditorHost.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltroControls.h"
#include "engine/AppState.h"
#include "engine/LadderCells.h"
#include "widgets/ImageControl.h"
#include "widgets/LineControl.h"
#include "widgets/MenuPlace.h"

#include <QAction>
#include <QMenu>

#include <cmath>

namespace {

// The enum's value is the index, so the names must keep the order of SlotCells: Za is 2 and gives
// "ZA".
const QString& KindName(SlotCells cells)
{
    static const QString names[] = {QStringLiteral("R"), QStringLiteral("Z"), QStringLiteral("ZA"),
                                    QStringLiteral("ZB")};
    return names[static_cast<int>(cells)];
}

bool IsEmptyTag(const QString& tag) { return tag == QLatin1String("CA") || tag == QLatin1String("CC"); }

} // namespace

SchematicEditor::SchematicEditor(SchematicEditorHost& host, const FilterWindowServices& services)
    : m_host(host),
      m_s(services)
{}

// The last series position differs by array: R at 5 has commands, Z at 5 has none. Za and Zb have
// none at any position.
bool SchematicEditor::HasPopup(SlotRef slot)
{
    switch (slot.cells) {
    case SlotCells::R:
        return slot.position >= 1 && slot.position <= 5;
    case SlotCells::Z:
        return slot.position >= 1 && slot.position <= 4;
    default:
        return false;
    }
}

// ---- Popup ---------------------------------------------------------------------------------

void SchematicEditor::SlotMouseDown(SlotRef slot, Qt::MouseButton button, const QPoint& globalPosition)
{
    // Runs for every button, so a right press also brings the window forward, though only a left
    // one offers commands.
    m_host.Form_Click();
    if (button == Qt::LeftButton)
        OfferCommands(slot, globalPosition);
}

void SchematicEditor::SlotMenuKey(SlotRef slot)
{
    m_host.Form_Click();
    const ImageControl* image = m_host.Controls().SlotImage(slot.cells, slot.position);
    OfferCommands(slot, MenuPlaceUnder(*image));
}

void SchematicEditor::OfferCommands(SlotRef slot, const QPoint& globalPosition)
{
    if (!HasPopup(slot))
        return;
    frmFiltroControls& w = m_host.Controls();
    // Stored before the menu opens, because popup() returns at once and the menu's commands carry
    // no slot of their own.
    CellaSelezionata = slot;
    // The number the box writes, through its check: a text that writes none ("3,074.16") is no
    // value here either, never the number its first digits give.
    const double value = w.SlotBox(slot.cells, slot.position)->Number().value_or(0);
    const bool resistor = slot.cells == SlotCells::R;
    w.mnuInduttanza->setVisible(!resistor);
    w.mnuCondensatore->setVisible(!resistor);
    w.mnuResistenza->setVisible(resistor);
    // An empty resistor box reads 0 and may still be deleted; a reactive one needs a value.
    w.mnuElimina->setVisible(resistor ? value >= 0 : value > 0);
    w.mnuComponente->popup(globalPosition);
}

void SchematicEditor::mnuInduttanza_Click() { Command(CellInductor); }

void SchematicEditor::mnuCondensatore_Click() { Command(CellCapacitor); }

void SchematicEditor::mnuResistenza_Click() { Command(CellResistor); }

void SchematicEditor::mnuElimina_Click() { Command(CellShort); }

// The way is the window's index text, rounded: index "1" with slot Z at 3 rewrites cell Z(3) of
// way 1. Without an index or a stored slot nothing happens.
void SchematicEditor::Command(int32_t kind)
{
    frmFiltroControls& w = m_host.Controls();
    if (w.txtIndex.text().isEmpty() || !CellaSelezionata)
        return;
    const auto way = static_cast<int16_t>(std::lround(ReadNumberText(w.txtIndex.text())));
    const SlotRef slot = *CellaSelezionata;
    const auto p = static_cast<int16_t>(slot.position);
    ImageControl* image = w.SlotImage(slot.cells, p);
    ValueBox* box = w.SlotBox(slot.cells, p);
    Progetto& project = m_s.state.ProgettoCorrente;
    // A command carries the box's number over to the new kind and shows the whole position again
    // from the way: while a box holds a text it refuses, the command does nothing and that box is
    // marked with the keyboard in it, so no number is read from a text nobody wrote as one and no
    // refused text is dropped unseen. A delete reads nothing from its own box.
    const bool element = kind != CellShort;
    if (!m_host.TypedValuesAcceptedBeside(element ? nullptr : box))
        return;

    // Picture, tag and box take their new state before LeggiCella, which reads the cell from them;
    // read earlier, the project would get the old component.
    image->setPicture(m_s.pictures.Element(kind, IsHorizontalPosition(p)));
    image->Tag = CellTag(kind);
    box->setEnabled(element);
    box->setVisible(element);
    if (!element)
        box->clear();
    m_host.LeggiCella(p, CellOf(project.Via(way), slot.cells, p), image, box);
    // The rules work on the project between the reading and the showing, so whatever they change
    // in the position's other cells reaches the screen too.
    RegolePosizione(project, way, p);
    m_host.MostraPosizione(way, p);

    if (element) {
        box->setFocus();
        box->SelectNumber(); // the new component's value, to type over
    } else if (project.Via(way).Za(p).Tipo == CellOpen) {
        // Only odd positions have a linZa1, hence the null check: a delete at 2 with Za open hides
        // linZa2 alone.
        if (LineControl* first = w.linZa1[static_cast<std::size_t>(p)])
            first->hide();
        w.linZa2[static_cast<std::size_t>(p)]->hide();
    }
    w.imgOk->setPicture(m_s.pictures.imgUpdateRed());
}

// ---- Hover ---------------------------------------------------------------------------------

void SchematicEditor::SlotMouseMove(SlotRef slot)
{
    AzzeraBordiHover();
    ImageControl* image = m_host.Controls().SlotImage(slot.cells, slot.position);
    if (!HasPopup(slot)) {
        image->SetMousePointer(ImageControl::DefaultPointer);
        return;
    }
    AzzeraPuntatori(KindName(slot.cells), slot.position);
    // The pointer doubles as the entry flag, so the restore runs once per entry and not on every
    // move. It covers this slot too and therefore has to come before the preview below, which it
    // would otherwise wipe.
    if (image->MousePointer() == ImageControl::DefaultPointer) {
        // The mouse has just come in.
        image->SetMousePointer(ImageControl::CustomPointer);
        RipristinaCelleVuote();
    }
    if (IsEmptyTag(image->Tag)) {
        const bool horizontal = IsHorizontalPosition(slot.position);
        const FilterPictures& p = m_s.pictures;
        // Only the picture changes. The tag stays "CA" or "CC", so the slot still counts as empty
        // and the restore can find it. A shorted Z at 3 shows the horizontal Z greyed, an empty R
        // at 2 the vertical R.
        if (slot.cells == SlotCells::R)
            image->setPicture(horizontal ? p.imgROrizzGreyed() : p.imgRVertGreyed());
        else
            image->setPicture(horizontal ? p.imgZOrizzGreyed() : p.imgZVertGreyed());
    }
}

// Goes by the tag, not by the picture shown, so a slot that holds a component keeps its picture.
void SchematicEditor::RipristinaCelleVuote()
{
    frmFiltroControls& w = m_host.Controls();
    const FilterPictures& pictures = m_s.pictures;
    const auto putBack = [&](ImageControl* image, const QString& tag, const QPixmap& picture) {
        if (image->Tag == tag)
            image->setPicture(picture);
    };
    const QString open = QStringLiteral("CA");
    const QString shorted = QStringLiteral("CC");
    for (int p : {1, 3}) {
        putBack(w.imgZ[p], shorted, pictures.imgCCOrizz());
        putBack(w.imgR[p], shorted, pictures.imgCCOrizz());
        putBack(w.imgZa[p], open, pictures.imgCAOrizz());
    }
    putBack(w.imgR[5], shorted, pictures.imgCCOrizz());
    putBack(w.imgZa[5], open, pictures.imgCAOrizz());
    // A shunt slot may be empty either way, so both tags are tried; at most one matches.
    for (int p : {2, 4}) {
        for (ImageControl* image : {w.imgZ[p], w.imgR[p], w.imgZa[p], w.imgZb[p]}) {
            putBack(image, shorted, pictures.imgCCVert());
            putBack(image, open, pictures.imgCAVert());
        }
    }
}

// The cast gives null for no control as well as for one that is not a line edit.
bool SchematicEditor::TextBoxHasFocus() const { return qobject_cast<QLineEdit*>(m_host.FocusedControl()) != nullptr; }

// Clearing every box first leaves at most one hover border. While a text box has the focus neither
// step acts, so the focus border stays.
void SchematicEditor::ValueBoxMouseMove(ValueBox& box)
{
    AzzeraBordiHover();
    if (!TextBoxHasFocus())
        box.SetBorderStyle(1);
}

void SchematicEditor::AzzeraBordiHover()
{
    if (TextBoxHasFocus())
        return;
    const frmFiltroControls& w = m_host.Controls();
    // The arrays may hold null entries, which are skipped.
    for (const auto* boxes : {&w.txtR, &w.txtZ, &w.txtZa, &w.txtZb})
        for (ValueBox* box : *boxes)
            if (box)
                box->SetBorderStyle(0);
}

// Kind and position must both match for a slot to be spared: "Z" with 3 keeps the pointer of
// imgZ[3] but resets imgZa[3] and imgZ[1].
void SchematicEditor::AzzeraPuntatori(const QString& kind, int position)
{
    frmFiltroControls& w = m_host.Controls();
    const auto reset = [&](ImageControl* image, SlotCells cells, int p) {
        if (image && !(KindName(cells) == kind && p == position))
            image->SetMousePointer(ImageControl::DefaultPointer);
    };
    for (int p = 1; p <= 7; ++p) {
        reset(w.imgR[p], SlotCells::R, p);
        reset(w.imgZa[p], SlotCells::Za, p);
        if (p % 2 == 0)
            reset(w.imgZb[p], SlotCells::Zb, p);
        reset(w.imgZ[p], SlotCells::Z, p);
    }
}
