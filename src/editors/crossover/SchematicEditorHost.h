#pragma once
#include <cstdint>

class ImageControl;
class QWidget;
class ValueBox;
struct CellaFiltro;
struct frmFiltroControls;

// What the schematic editor needs from the filter window it edits: the window's controls, its own
// click, reading one slot into the project and showing a position from it, and where its focus is.
class SchematicEditorHost
{
public:
    virtual ~SchematicEditorHost() = default;
    // The controls of the window.
    virtual frmFiltroControls& Controls() = 0;
    // The window's own click: the filter windows are stacked and this one comes to the front.
    virtual void Form_Click() = 0;
    // Reads a slot's picture and box into the project's cell of that position.
    virtual void LeggiCella(int16_t position, CellaFiltro& cell, ImageControl* image, ValueBox* box) = 0;
    // Redisplays every slot of one position of the way from the project.
    virtual void MostraPosizione(int16_t way, int16_t position) = 0;
    // Whether every element box holds a text it takes, other than the one given; those that do not
    // are marked, and the first takes the keyboard.
    virtual bool TypedValuesAcceptedBeside(const ValueBox* aside) = 0;
    // The control of the window that has the focus, or had it last.
    virtual QWidget* FocusedControl() const = 0;
};
