#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/GeometryChain.h"
#include "engine/ListeningGeometry.h"
#include "engine/ListeningPositionCheck.h"
#include "engine/NumericHelpers.h"
#include "engine/Recompute.h"
#include "engine/TypedValueLimits.h"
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

#include <algorithm>
#include <array>

void frmGrafici::txtFVert_Change()
{
    if (txtFVert->text().isEmpty()) {
        PolarCurveStore& polar = Graphs().VerticalPolar;
        // Emptied by the program (the way curves of a project without a reference frequency yet:
        // a new one, or one whose crossover design gives it one), the box hides the curve until
        // the program shows a valid frequency in it, and the diagram then shows whatever it was
        // before. The user emptying the box hides the curve as a choice of their own.
        m_polarHiddenByEmptiedBox = m_typedInto != txtFVert;
        polar.SetCurveVisible(0, false);
        m_polarGraph->GraphPaint();
    }
    UnmarkWhenAccepted(txtFVert);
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
    for (QLineEdit* twin : txtAngolo_Orizzontale_mic)
        UnmarkWhenAccepted(twin);
    SettaTitoliGrafici();
    ChangeHandled(box);
}

// Only the mark: the titles read this box when another box changes, and the box keeps the text
// being typed in it until then.
void frmGrafici::txtAngolo_Verticale_mic_Change() { UnmarkWhenAccepted(txtAngolo_Verticale_mic); }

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
    frmGraficiDesign::SetAutoSizeCaption(lblDistanza[0],
                                         ls(frmGraficiDesign::kListeningDistance) + QStringLiteral(" (")
                                             + ls(frmGraficiDesign::kCentimetres) + QStringLiteral("):"));
    frmGraficiDesign::SetAutoSizeCaption(lblAngoloVerticale, ls(frmGraficiDesign::kVerticalAngle) + degrees);
    // The box the user is typing in keeps the text as typed; Enter normalises it.
    Rewrite(txtAngolo_Verticale_mic, FieldDecimals(txtAngolo_Verticale_mic->text(), 1));
    frmGraficiDesign::SetAutoSizeCaption(lblAngoloOrizzontale[0], ls(frmGraficiDesign::kHorizontalAngle) + degrees);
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
    graphs.Response.SetTitle(ls(frmGraficiDesign::kCaptionSeparate));
    graphs.Response.SetPrintTitle(ResponsePrintTitle(t, projectTitle, fields));
    graphs.FineResponse.SetTitle(ls(frmGraficiDesign::kCaptionSeparate));
    graphs.FineResponse.SetPrintTitle(projectTitle + QStringLiteral(" - ") + ls(frmGraficiDesign::kCaptionSeparate));
    graphs.Impedance.SetTitle(ls(frmGraficiDesign::kImpedanceWord));
    graphs.Impedance.SetPrintTitle(projectTitle + QStringLiteral(" - ") + ls(frmGraficiDesign::kImpedanceWord));
    graphs.VerticalPolar.SetTitle(ls(frmGraficiDesign::kPolarTitle));
    graphs.VerticalPolar.SetPrintTitle(PolarPrintTitle(t, projectTitle, fields));
    SistemaTextBoxGrafico();
    m_s.state.ErroreTitoliGrafici.clear();
}

bool frmGrafici::IsDistanceBox(const QLineEdit* box) const
{
    return box == txtDistanza_mic[0] || box == txtDistanza_mic[1];
}

bool frmGrafici::Accepts(const QLineEdit* box, const QString& text) const
{
    const float v = TextToNumber(text);
    const Progetto& project = m_s.state.ProgettoCorrente;
    if (box == txtFVert)
        return TypedValueLimits::kPolarFrequency.Holds(v);
    if (IsDistanceBox(box))
        return TypedValueLimits::kListeningDistance.Holds(v)
            && ListeningPositionFinite(project, text, StoredText(txtAngolo_Verticale_mic));
    if (!TypedValueLimits::kListeningAngle.Holds(v))
        return false;
    return box != txtAngolo_Verticale_mic || ListeningPositionFinite(project, StoredText(txtDistanza_mic[0]), text);
}

QString frmGrafici::StoredText(const QLineEdit* box) const
{
    const Progetto& project = m_s.state.ProgettoCorrente;
    if (IsDistanceBox(box))
        return Variant::Single(project.Altoparlante(0).Geometria(GeoDistanza)).ToText();
    if (box == txtAngolo_Verticale_mic)
        return Variant::Single(project.Altoparlante(0).Geometria(GeoAngoloVerticale)).ToText();
    return Variant::Single(project.Sistema.Valore(SisAngoloOrizzontale).ToSingle()).ToText();
}

void frmGrafici::MarkRefused(QLineEdit* box)
{
    // The twin first: the mark takes the focus, which stays in the box the user is in.
    for (const auto& twins : {txtDistanza_mic, txtAngolo_Orizzontale_mic})
        for (QLineEdit* twin : twins)
            if (twin != box && (twins[0] == box || twins[1] == box))
                EvidenziaCampo(twin, true);
    EvidenziaCampo(box, true);
    box->selectAll();
}

void frmGrafici::UnmarkWhenAccepted(QLineEdit* box)
{
    if (MarkedInvalid(*box) && Accepts(box, box->text()))
        EvidenziaCampo(box, false);
}

void frmGrafici::ShowStoredValue(QLineEdit* box) { box->setText(StoredText(box)); }

void frmGrafici::ShowStoredWhereRefused(const QLineEdit* committed)
{
    const auto other = [committed](const auto& field) {
        return std::find(field.begin(), field.end(), committed) == field.end();
    };
    const std::array<QLineEdit*, 1> vertical{txtAngolo_Verticale_mic};
    // A marked box holds a refused text, or the least distance proposed for one that still waits
    // for its own Enter.
    const auto refused = [this](QLineEdit* box) { return MarkedInvalid(*box) || !Accepts(box, box->text()); };
    if (other(txtDistanza_mic) && refused(txtDistanza_mic[0]))
        ShowStoredValue(txtDistanza_mic[0]);
    if (other(vertical) && refused(txtAngolo_Verticale_mic))
        ShowStoredValue(txtAngolo_Verticale_mic);
    if (other(txtAngolo_Orizzontale_mic) && refused(txtAngolo_Orizzontale_mic[0]))
        ShowStoredValue(txtAngolo_Orizzontale_mic[0]);
    // Each taken alone, a waiting distance and vertical angle may still give no finite geometry
    // together: the one not committed goes back to the project's value.
    const Progetto& project = m_s.state.ProgettoCorrente;
    if (!ListeningPositionFinite(project, txtDistanza_mic[0]->text(), txtAngolo_Verticale_mic->text())) {
        if (other(txtDistanza_mic))
            ShowStoredValue(txtDistanza_mic[0]);
        if (other(vertical))
            ShowStoredValue(txtAngolo_Verticale_mic);
    }
}

void frmGrafici::CommitListeningPosition(QLineEdit* box)
{
    const float v = TextToNumber(box->text());
    const bool distance = IsDistanceBox(box);
    if (distance && v < TypedValueLimits::kListeningDistance.lowest) {
        box->setText(QString::number(TypedValueLimits::kListeningDistance.lowest));
        EvidenziaCampo(box, true);
        box->selectAll();
        return;
    }
    // Refused: nothing reaches the project, and the text stays to be mended.
    if (!Accepts(box, box->text())) {
        MarkRefused(box);
        return;
    }
    if (distance)
        EvidenziaCampo(box, false);
    m_committing = true;
    if (distance)
        txtDistanza_mic[0]->setText(Variant::Single(v).ToText());
    else if (box != txtAngolo_Verticale_mic)
        txtAngolo_Orizzontale_mic[0]->setText(Variant::Single(v).ToText());
    // The project is written from every box below: only texts their boxes take may be there.
    ShowStoredWhereRefused(box);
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
    if (!Accepts(txtFVert, txtFVert->text())) {
        MarkRefused(txtFVert);
        return;
    }
    const float f = TextToNumber(txtFVert->text());
    AppState& state = m_s.state;
    state.ProgettoCorrente.Generale(GenFrequenzaRiferimento) = Variant::Single(f);
    // A changed reference frequency is a change of the project, to be saved or asked about.
    state.ProgettoModificato = true;
    const int point = Graphs().Response.SearchCursorFrequency(f);
    Graphs().VerticalPolar.SetCurveVisible(0, true);
    m_polarHiddenByEmptiedBox = false;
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
    if (m_polarHiddenByEmptiedBox && TypedValueLimits::kPolarFrequency.Holds(reference)) {
        m_polarHiddenByEmptiedBox = false;
        Graphs().VerticalPolar.SetCurveVisible(0, true);
        m_polarGraph->GraphPaint();
    }
}
