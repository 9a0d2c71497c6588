#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/GeometryChain.h"
#include "engine/ListeningGeometry.h"
#include "engine/ListeningPositionCheck.h"
#include "engine/NumericHelpers.h"
#include "engine/Recompute.h"
#include "engine/VerticalPolarDiagram.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/GraphTitles.h"
#include "results/frmGrafici.h"
#include "results/frmGraficiDesign.h"
#include "widgets/ResultsColours.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using namespace frmGraficiDesign;

namespace {

constexpr int kLeastDistance = 25; // cm
// The polar frequencies the polar box takes, Hz.
constexpr float kLowestPolarFrequency = 2;
constexpr float kHighestPolarFrequency = 200000;

} // namespace

void frmGrafici::txtFVert_Change()
{
    if (txtFVert->text().isEmpty()) {
        Graphs().VerticalPolar.SetCurveVisible(0, false);
        m_polarGraph->GraphPaint();
    }
    SettaTitoliGrafici();
    ChangeHandled(txtFVert);
}

void frmGrafici::ChangeHandled(const QLineEdit* box)
{
    // The typing mark belongs to the change of the box typed in, not to the changes it causes.
    if (m_typedInto == box)
        m_typedInto = nullptr;
}

void frmGrafici::txtDistanza_mic_Change(int index)
{
    const auto i = static_cast<std::size_t>(index);
    // The two boxes show one distance: a change of either text ends the invalid mark of both.
    for (QLineEdit* box : txtDistanza_mic)
        EvidenziaCampo(box, false);
    SettaTitoliGrafici();
    ChangeHandled(txtDistanza_mic[i]);
    if (m_mirroring)
        return;
    // Only into the twin: writing back would rewrite the box being typed in ("30." would become
    // "30").
    m_mirroring = true;
    txtDistanza_mic[1 - i]->setText(Variant::Single(TextToNumber(txtDistanza_mic[i]->text())).ToText());
    m_mirroring = false;
}

void frmGrafici::txtAngolo_Orizzontale_mic_Change(const QLineEdit* box)
{
    SettaTitoliGrafici();
    ChangeHandled(box);
}

void frmGrafici::Rewrite(QLineEdit* box, const QString& text)
{
    if (box == m_typedInto && !m_committing)
        return;
    if (box->text() != text)
        box->setText(text);
}

void frmGrafici::SettaTitoliGrafici()
{
    const LanguageTexts& t = m_s.texts;
    const auto ls = [&t](int n) { return t.LanguageString(n); };
    const ResultGraphs& graphs = Graphs();
    const QString degrees = QStringLiteral(" (\u00B0):");
    SetAutoSizeCaption(lblDistanza[0],
                       ls(kListeningDistance) + QStringLiteral(" (") + ls(kCentimetres) + QStringLiteral("):"));
    SetAutoSizeCaption(lblAngoloVerticale, ls(kVerticalAngle) + degrees);
    // The box the user is typing in keeps the text as typed; Enter normalises it.
    Rewrite(txtAngolo_Verticale_mic, FieldDecimals(txtAngolo_Verticale_mic->text(), 1));
    SetAutoSizeCaption(lblAngoloOrizzontale[0], ls(kHorizontalAngle) + degrees);
    const QLineEdit* typedHorizontal = m_typedInto == txtAngolo_Orizzontale_mic[1] && !m_committing
        ? txtAngolo_Orizzontale_mic[1]
        : nullptr;
    const QString horizontal = FieldDecimals(
        typedHorizontal ? txtAngolo_Orizzontale_mic[1]->text() : txtAngolo_Orizzontale_mic[0]->text(), 1);
    Rewrite(txtAngolo_Orizzontale_mic[0], horizontal);
    Rewrite(txtAngolo_Orizzontale_mic[1], horizontal);

    const QString projectTitle = m_s.state.ProgettoCorrente.Generale(GenTitolo).ToText();
    const ListeningFieldTexts fields{txtDistanza_mic[0]->text(), txtAngolo_Verticale_mic->text(),
                                     txtAngolo_Orizzontale_mic[0]->text(), lblFRef->text(), txtFVert->text()};
    graphs.Response.SetTitle(ls(kCaptionSeparate));
    graphs.Response.SetPrintTitle(ResponsePrintTitle(t, projectTitle, fields));
    graphs.FineResponse.SetTitle(ls(kCaptionSeparate));
    graphs.FineResponse.SetPrintTitle(projectTitle + QStringLiteral(" - ") + ls(kCaptionSeparate));
    graphs.Impedance.SetTitle(ls(kImpedanceWord));
    graphs.Impedance.SetPrintTitle(projectTitle + QStringLiteral(" - ") + ls(kImpedanceWord));
    graphs.VerticalPolar.SetTitle(ls(kPolarTitle));
    graphs.VerticalPolar.SetPrintTitle(PolarPrintTitle(t, projectTitle, fields));
    SistemaTextBoxGrafico();
    m_s.state.ErroreTitoliGrafici.clear();
}

void frmGrafici::CommitListeningPosition(QLineEdit* box)
{
    const float v = TextToNumber(box->text());
    const bool distance = box == txtDistanza_mic[0] || box == txtDistanza_mic[1];
    if (distance) {
        if (v < kLeastDistance) {
            box->setText(QString::number(kLeastDistance));
            EvidenziaCampo(box, true);
            box->selectAll();
            return;
        }
        // A distance the geometry cannot hold is refused the same way, its text kept to be mended.
        if (!ListeningPositionFinite(m_s.state.ProgettoCorrente, box->text(), txtAngolo_Verticale_mic->text())) {
            EvidenziaCampo(box, true);
            box->selectAll();
            return;
        }
        EvidenziaCampo(box, false);
    } else if (v < -90 || v > 90) {
        return;
    }
    m_committing = true;
    if (distance)
        txtDistanza_mic[0]->setText(Variant::Single(v).ToText());
    else if (box != txtAngolo_Verticale_mic)
        txtAngolo_Orizzontale_mic[0]->setText(Variant::Single(v).ToText());
    SettaTitoliGrafici();
    m_committing = false;

    AppState& state = m_s.state;
    Progetto& project = state.ProgettoCorrente;
    const float vertical = TextToNumber(txtAngolo_Verticale_mic->text());
    project.Altoparlante(0).Geometria(GeoDistanza) = TextToNumber(txtDistanza_mic[0]->text());
    project.Altoparlante(0).Geometria(GeoAngoloVerticale) = vertical;
    project.Sistema.Valore(SisAngoloOrizzontale) = Variant::Single(TextToNumber(txtAngolo_Orizzontale_mic[0]->text()));
    project.Sistema.Valore(SisAngoloVerticale) = Variant::Single(vertical);
    if (project.Aperto != RecordFalse) {
        const ResultsListeningFields fields{txtDistanza_mic[0]->text(), txtAngolo_Verticale_mic->text()};
        CalcolaAltezzaAscolto(QStringLiteral("Grafico"), project, nullptr, &fields);
        GeometryChain(m_s.engine, distance);
        CalcolaCurve(m_s.engine, -1, false);
    }
    m_s.engine.Yield();
}

void frmGrafici::CommitPolarFrequency()
{
    const float f = TextToNumber(txtFVert->text());
    if (f < kLowestPolarFrequency || f > kHighestPolarFrequency)
        return;
    AppState& state = m_s.state;
    state.ProgettoCorrente.Generale(GenFrequenzaRiferimento) = Variant::Single(f);
    // A changed reference frequency is a change of the project, to be saved or asked about.
    state.ProgettoModificato = true;
    const int point = Graphs().Response.SearchCursorFrequency(f);
    Graphs().VerticalPolar.SetCurveVisible(0, true);
    CalcolaDiagrammaPolareVerticale(m_s.engine, static_cast<int16_t>(point));
}

void frmGrafici::StepPolarFrequency(bool up)
{
    const BodeCurveStore& response = Graphs().Response;
    int k = response.SearchCursorFrequency(TextToNumber(txtFVert->text()));
    k += up ? 1 : -2;
    const int hi = response.SearchCursorFrequency(20000);
    const int lo = response.SearchCursorFrequency(20);
    if (k >= hi)
        k = hi;
    if (k <= lo)
        k = lo;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    txtFVert->setText(locale.toString(static_cast<double>(response.Frequency(k)), 'f', 1));
    CommitPolarFrequency();
}

void frmGrafici::ShowListeningPosition(const QString& distance, const QString& verticalAngle,
                                       const QString& horizontalAngle)
{
    txtDistanza_mic[0]->setText(distance);
    txtAngolo_Verticale_mic->setText(verticalAngle);
    txtAngolo_Orizzontale_mic[0]->setText(horizontalAngle);
    // The vertical-angle box has no change handler of its own, and an unchanged distance or
    // horizontal angle calls none: the titles must still state the position just shown.
    SettaTitoliGrafici();
}

void frmGrafici::ShowReferenceFrequency(const QString& text)
{
    txtFVert->setText(text);
    const float reference = m_s.state.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
    PolarCurveStore& polar = Graphs().VerticalPolar;
    if (reference >= kLowestPolarFrequency && reference <= kHighestPolarFrequency && !polar.CurveVisible(0)) {
        polar.SetCurveVisible(0, true);
        m_polarGraph->GraphPaint();
    }
}
