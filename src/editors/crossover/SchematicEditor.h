#pragma once
#include "editors/crossover/LadderSlotScheme.h"

#include <QPoint>
#include <QString>
#include <Qt>

#include <optional>

class SchematicEditorHost;
class ValueBox;
struct FilterWindowServices;

// One slot of the schematic: a cell array and a position.
struct SlotRef
{
    SlotCells cells;
    int position;
    bool operator==(const SlotRef&) const = default;
};

// The mouse over a filter window's schematic: a left press on a resistor slot (1 to 5) or a
// reactive slot (1 to 4) offers the component commands that fit it, which rewrite the cell in the
// project at once, bring its position into line and mark the window as changed; nothing is
// recomputed until the window commits or steps. The keyboard offers the same commands from the
// slot that holds it (Space, Enter, the menu key or Shift+F10), below the slot. Hovering an empty
// slot shows a greyed preview of what it can take; moving on puts the empty pictures back. Value
// boxes get a border under the mouse unless a box of the window has the focus.
class SchematicEditor
{
public:
    SchematicEditor(SchematicEditorHost& host, const FilterWindowServices& services);

    // Whether the slot offers component commands and a preview.
    static bool HasPopup(SlotRef slot);

    // A press of a mouse button on a slot.
    void SlotMouseDown(SlotRef slot, Qt::MouseButton button, const QPoint& globalPosition);
    // A key that asks for the menu of the slot that holds the keyboard: what a left press on it
    // does, with the menu below the slot.
    void SlotMenuKey(SlotRef slot);
    // A move of the mouse over a slot.
    void SlotMouseMove(SlotRef slot);

    // The component commands on the slot pressed last.
    void mnuInduttanza_Click();
    void mnuCondensatore_Click();
    void mnuResistenza_Click();
    void mnuElimina_Click();

    // A move of the mouse over a value box: only that box is bordered, unless a box has the focus.
    void ValueBoxMouseMove(ValueBox& box);

    // Puts the short or open picture back on the empty slots that may show a preview.
    void RipristinaCelleVuote();
    // Takes the hover border off every value box, unless a box of the window has the focus.
    void AzzeraBordiHover();
    // Every slot but the one named ("R", "Z", "ZA" or "ZB" and its position) gets the default
    // pointer, so that the next entry into it is noticed.
    void AzzeraPuntatori(const QString& kind, int position);

    // The slot of the last left press that opened the popup.
    std::optional<SlotRef> CellaSelezionata;

private:
    // The commands that fit the slot, offered at the given place on the screen.
    void OfferCommands(SlotRef slot, const QPoint& globalPosition);
    void Command(int32_t kind);
    bool TextBoxHasFocus() const;

    SchematicEditorHost& m_host;
    const FilterWindowServices& m_s;
};
