#include "editors/drivers/frmSistema.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/ListeningGeometry.h"
#include "engine/NumericHelpers.h"
#include "widgets/NumberBox.h"
#include "widgets/ResultsColours.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <optional>

namespace {
using C = GeometryControl;
} // namespace

// The boxes and labels as the engine's geometry reads and writes them.

QLabel* frmSistema::DerivedLabel(GeometryControl control, int index) const
{
    switch (control) {
    case C::lblDistanza_mic:
        return lblDistanza_mic.at(index);
    case C::lblRitardo_mic:
        return lblRitardo_mic.at(index);
    case C::lblAngolo_Verticale_mic:
        return index > 0 ? lblAngolo_Verticale_mic.at(index) : nullptr;
    case C::lblDistanzaRiflessione_mic:
        return lblDistanzaRiflessione_mic.at(index);
    case C::lblRitardoRiflessione_mic:
        return lblRitardoRiflessione_mic.at(index);
    case C::lblPosizioneRiflessione:
        return lblPosizioneRiflessione.at(index);
    default:
        return nullptr;
    }
}

QWidget* frmSistema::Control(GeometryControl control, int index) const
{
    switch (control) {
    case C::txtDistanza_tw_mic:
        return txtDistanza_tw_mic;
    case C::txtAltezza_tw:
        return txtAltezza_tw;
    case C::txtAltezza_mic:
        return txtAltezza_mic;
    case C::txtAngolo_Verticale_mic:
        return txtAngolo_Verticale_mic;
    case C::txtDistanza_tw:
        return txtDistanza_tw.at(index);
    case C::txtOffset_tw:
        return txtOffset_tw.at(index);
    default:
        return DerivedLabel(control, index);
    }
}

QString frmSistema::Text(GeometryControl control, int index) const
{
    if (control == C::lblDistanzaPavimento)
        return m_floorDistances.at(index);
    if (control == C::lblDistanzaPareteAnteriore)
        return m_frontWallDistances.at(index);
    if (const auto* box = qobject_cast<const NumberBox*>(Control(control, index)))
        return box->ShownText();
    if (const QLabel* label = DerivedLabel(control, index))
        return label->text();
    return QString(); // the hidden wall-distance box is empty
}

void frmSistema::SetText(GeometryControl control, int index, const QString& text)
{
    if (control == C::lblDistanzaPavimento) {
        m_floorDistances.at(index) = text;
    } else if (control == C::lblDistanzaPareteAnteriore) {
        m_frontWallDistances.at(index) = text;
    } else if (auto* box = qobject_cast<NumberBox*>(Control(control, index))) {
        // What the user is typing stays as typed ("3" on the way to "30" is not made "3.0").
        if (box != m_typedInto)
            box->setText(FittedText(*box, text));
    } else if (QLabel* label = DerivedLabel(control, index)) {
        label->setText(text);
        label->adjustSize();
    }
}

float frmSistema::Value(GeometryControl control, int index) const
{
    if (const auto* box = qobject_cast<const NumberBox*>(Control(control, index)))
        return Number(box);
    return TextToNumber(Text(control, index));
}

void frmSistema::ShowValue(GeometryControl control, int index, const QString& text, float value)
{
    auto* box = qobject_cast<NumberBox*>(Control(control, index));
    if (!box) {
        SetText(control, index, text);
        return;
    }
    // What the user is typing stays as typed.
    if (box == m_typedInto)
        return;
    // The computation run again shows the value the box stands for in the same text: the box keeps
    // that value, so that a value the user gave is not replaced by its own recomputation. So does
    // one that gives back the text of the project's own value (the distance typed again as it
    // was): the project's value comes back, not the last bit of a recomputation of it.
    const QLocale locale;
    const auto point = static_cast<int>(text.indexOf(locale.decimalPoint()));
    const int decimals = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    for (const std::optional<float> kept : {std::optional<float>(Number(box)), ProjectValue(box)})
        if (kept && FormatDecimals(*kept, decimals) == text) {
            ShowNumber(box, text, *kept);
            return;
        }
    ShowNumber(box, text, value);
}

std::optional<float> frmSistema::ProjectValue(const NumberBox* box) const
{
    const Progetto& p = m_s.engine.State.ProgettoCorrente;
    if (box == txtDistanza_tw_mic)
        return p.Altoparlante(0).Geometria(GeoDistanza);
    if (box == txtAltezza_mic)
        return p.Sistema.Valore(SisAltezzaAscolto).ToSingle();
    if (box == txtAngolo_Verticale_mic)
        return p.Sistema.Valore(SisAngoloVerticale).ToSingle();
    return std::nullopt;
}

void frmSistema::EvidenziaCampo(GeometryControl control, bool invalid) { ShowMark(Control(control, 0), invalid); }

void frmSistema::ComputeGeometryFromBoxes()
{
    // Nothing is computed from a box while its text writes no number or is refused.
    if (!Feeds({txtDistanza_tw_mic, txtAltezza_tw, txtAltezza_mic, txtDistanza_tw[1], txtOffset_tw[1],
                txtDistanza_tw[2], txtOffset_tw[2]}))
        return;
    const GeometryDialog dialog{*this, m_s.engine.Lingua};
    CalcolaGeometria(m_s.engine.State.ProgettoCorrente, &dialog);
}

void frmSistema::ComputeHeightFromBoxes()
{
    if (!Feeds({txtDistanza_tw_mic, txtAngolo_Verticale_mic, txtAltezza_tw}))
        return;
    CalcolaAltezzaAscolto(QStringLiteral("Sistema"), m_s.engine.State.ProgettoCorrente, this, nullptr);
}
