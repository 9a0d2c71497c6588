#pragma once
#include "base/NumberText.h"

#include <QString>

// The controls of the listening-geometry dialog that the geometry computation reads and fills.
// The indexed ones (txtDistanza_tw, txtOffset_tw and every label) take a way 0..2 as index; the
// others ignore the index.
enum class GeometryControl {
    // Boxes the user types into (lengths in cm, the angle in degrees).
    txtDistanza_tw_mic,            // tweeter to listening point
    txtAltezza_tw,                 // tweeter height above the floor
    txtAltezza_mic,                // listening-point height
    txtAngolo_Verticale_mic,       // vertical listening angle
    txtDistanzaPareteAnteriore_tw, // tweeter distance from the front wall
    txtDistanza_tw,                // (w) vertical distance of driver w below the tweeter
    txtOffset_tw,                  // (w) depth offset of driver w behind the tweeter
    // Read-outs.
    lblDistanza_mic,
    lblRitardo_mic,
    lblAngolo_Verticale_mic,
    lblDistanzaRiflessione_mic,
    lblRitardoRiflessione_mic,
    lblPosizioneRiflessione,
    lblDistanzaPavimento,
    lblDistanzaPareteAnteriore,
};

// Implemented by the dialog; tests fake it. Writing a box's text must not start a new computation
// unless that box has the focus and the dialog is not loading.
class ListeningGeometryDialogView
{
public:
    virtual ~ListeningGeometryDialogView() = default;
    virtual QString Text(GeometryControl control, int index = 0) const = 0;
    virtual void SetText(GeometryControl control, int index, const QString& text) = 0;
    // The number a box stands for. A dialog that remembers the exact value behind a text it wrote
    // gives that value while the text is still the one written; by default the text is read.
    virtual float Value(GeometryControl control, int index = 0) const { return TextToNumber(Text(control, index)); }
    // Writes a box's text for an exact value, which a dialog may remember with it.
    virtual void ShowValue(GeometryControl control, int index, const QString& text, float /*value*/)
    {
        SetText(control, index, text);
    }
    // Red background and white text when invalid, the normal colours otherwise.
    virtual void EvidenziaCampo(GeometryControl control, bool invalid) = 0;
};
