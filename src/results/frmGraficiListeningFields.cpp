#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/TypedValueLimits.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/GeometryChain.h"
#include "engine/ListeningGeometry.h"
#include "engine/ListeningPositionCheck.h"
#include "engine/NumericHelpers.h"
#include "engine/ProjectOperations.h"
#include "engine/Recompute.h"
#include "engine/VerticalPolarDiagram.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/GraphTitles.h"
#include "results/frmGrafici.h"
#include "results/frmGraficiDesign.h"
#include "widgets/MarkRefusedEntry.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"
#include "widgets/ResultsColours.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>

#include <algorithm>
#include <array>
#include <optional>

void frmGrafici::txtFVert_Change()
{
    if (txtFVert->ShownText().isEmpty()) {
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

void frmGrafici::ChangeHandled(const NumberBox* box)
{
    // The typing mark belongs to the change of the box typed in, not to the changes it causes.
    if (m_typedInto == box)
        m_typedInto = nullptr;
}

void frmGrafici::txtDistanza_mic_Change(int index)
{
    const auto i = static_cast<std::size_t>(index);
    // The two boxes show one distance: a change of either text ends the invalid mark of both.
    for (NumberBox* box : txtDistanza_mic)
        EvidenziaCampo(box, false);
    SettaTitoliGrafici();
    ChangeHandled(txtDistanza_mic[i]);
    if (m_mirroring)
        return;
    // Only into the twin: writing back would rewrite the box being typed in ("30." would become
    // "30"). The twin stands for the same value, the exact one behind an untouched text.
    m_mirroring = true;
    const NumberBox* from = txtDistanza_mic[i];
    NumberBox* twin = txtDistanza_mic[1 - i];
    // A text that is no number goes across as it is, so that the twin refuses it too and never
    // stands for its leading number.
    if (const std::optional<double> number = from->Number()) {
        // The text as the number it writes, the value the exact one behind it.
        const double written = from->TextNumber().value_or(*number);
        ShowFieldValue(twin, ExactNumberText(static_cast<float>(written)), FieldValue(from));
    } else {
        twin->setText(from->ShownText());
    }
    m_mirroring = false;
}

float frmGrafici::FieldValue(const NumberBox* box) const { return static_cast<float>(box->Number().value_or(0)); }

void frmGrafici::ShowFieldValue(NumberBox* box, const QString& text, float value) { box->ShowValue(text, value); }

void frmGrafici::txtAngolo_Orizzontale_mic_Change(const NumberBox* box)
{
    for (NumberBox* twin : txtAngolo_Orizzontale_mic)
        UnmarkWhenAccepted(twin);
    SettaTitoliGrafici();
    ChangeHandled(box);
}

// Only the mark: the titles read this box when another box changes, and the box keeps the text
// being typed in it until then.
void frmGrafici::txtAngolo_Verticale_mic_Change() { UnmarkWhenAccepted(txtAngolo_Verticale_mic); }

void frmGrafici::Rewrite(NumberBox* box, const NumberBox* from)
{
    if (box == m_typedInto && !m_committing)
        return;
    // A text its box refuses stays as it is, marked or waiting for its own Enter: the one-decimal
    // form of it could be a text the box takes.
    if (MarkedInvalid(*box) || !Accepts(from))
        return;
    // Also when the text stays: a twin typed through the same text on the way ("-15." then
    // "-15.0") stands for the value of the last one.
    const float value = FieldValue(from);
    ShowFieldValue(box, FormatDecimals(static_cast<double>(value), 1), value);
}

void frmGrafici::SettaTitoliGrafici()
{
    const LanguageTexts& t = m_s.texts;
    const auto ls = [&t](int n) { return t.LanguageString(n); };
    const ResultGraphs& graphs = Graphs();
    const QString degrees = QStringLiteral(" (\u00B0):");
    frmGraficiDesign::SetAutoSizeCaption(lblDistanza[0],
                                         ls(frmGraficiDesign::kListeningDistanceText) + QStringLiteral(" (")
                                             + ls(frmGraficiDesign::kCentimetres) + QStringLiteral("):"));
    frmGraficiDesign::SetAutoSizeCaption(lblAngoloVerticale, ls(frmGraficiDesign::kVerticalAngle) + degrees);
    // The box the user is typing in keeps the text as typed; Enter normalises it.
    Rewrite(txtAngolo_Verticale_mic, txtAngolo_Verticale_mic);
    frmGraficiDesign::SetAutoSizeCaption(lblAngoloOrizzontale[0], ls(frmGraficiDesign::kHorizontalAngle) + degrees);
    const bool typedHorizontal = m_typedInto == txtAngolo_Orizzontale_mic[1] && !m_committing;
    const NumberBox* horizontal = txtAngolo_Orizzontale_mic[typedHorizontal ? 1 : 0];
    Rewrite(txtAngolo_Orizzontale_mic[0], horizontal);
    Rewrite(txtAngolo_Orizzontale_mic[1], horizontal);

    // The titles state the position the project holds, whatever a box shows while it is edited
    // or refused: a printed or saved graph says where the curves it shows were computed.
    const Progetto& project = m_s.state.ProgettoCorrente;
    const QString projectTitle = project.Generale(GenTitolo).ToText();
    const auto number = [](float value) { return Variant::Single(value).ToText(); };
    const ListeningFieldTexts fields{number(project.Altoparlante(0).Geometria(GeoDistanza)),
                                     number(project.Sistema.Valore(SisAngoloVerticale).ToSingle()),
                                     number(project.Sistema.Valore(SisAngoloOrizzontale).ToSingle()), lblFRef->text(),
                                     number(project.Generale(GenFrequenzaRiferimento).ToSingle())};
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

bool frmGrafici::IsDistanceBox(const NumberBox* box) const
{
    return box == txtDistanza_mic[0] || box == txtDistanza_mic[1];
}

bool frmGrafici::Accepts(const NumberBox* box) const
{
    // The box's own range and rule first; the two that place the listener must together give a
    // finite position.
    const std::optional<float> v = box->Value();
    if (!v)
        return false;
    const Progetto& project = m_s.state.ProgettoCorrente;
    if (IsDistanceBox(box))
        return ListeningPositionFinite(project, *v, StoredValue(txtAngolo_Verticale_mic));
    return box != txtAngolo_Verticale_mic || ListeningPositionFinite(project, StoredValue(txtDistanza_mic[0]), *v);
}

float frmGrafici::StoredValue(const NumberBox* box) const
{
    const Progetto& project = m_s.state.ProgettoCorrente;
    if (IsDistanceBox(box))
        return project.Altoparlante(0).Geometria(GeoDistanza);
    if (box == txtAngolo_Verticale_mic)
        return project.Sistema.Valore(SisAngoloVerticale).ToSingle();
    return project.Sistema.Valore(SisAngoloOrizzontale).ToSingle();
}

void frmGrafici::MarkRefused(NumberBox* box)
{
    // The twin takes the look alone: the keyboard stays in the box the user is in. A twin that
    // took the focus from a hidden tab would leave the window's focus there, and the keyboard
    // would go on to the tab strip.
    for (const auto& twins : {txtDistanza_mic, txtAngolo_Orizzontale_mic})
        for (NumberBox* twin : twins)
            if (twin != box && (twins[0] == box || twins[1] == box))
                ShowMark(twin, true);
    MarkRefusedEntry(box);
}

void frmGrafici::UnmarkWhenAccepted(NumberBox* box)
{
    if (MarkedInvalid(*box) && Accepts(box))
        EvidenziaCampo(box, false);
}

void frmGrafici::ShowStoredValue(NumberBox* box)
{
    // By the box's own rule, as a start, a refresh and Esc show the same value.
    const float value = StoredValue(box);
    ShowFieldValue(box, box->TextFor(value), value);
}

QString frmGrafici::CommittedText(const NumberBox& box, float value)
{
    // A text that reads as another number stands for the exact value behind it, and stays; a typed
    // one is written as the number it gives ("30." becomes "30").
    const std::optional<double> written = box.TextNumber();
    return written && static_cast<float>(*written) == value ? ExactNumberText(value) : box.ShownText();
}

void frmGrafici::ShowCommittedValue(NumberBox* box)
{
    if (box == txtFVert) {
        const float reference = m_s.state.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
        // A project without a valid reference frequency yet shows none.
        if (TypedValueLimits::kPolarFrequency.Holds(reference))
            txtFVert->ShowValue(PolarFrequencyText(reference), reference);
        else
            txtFVert->clear();
        EvidenziaCampo(txtFVert, false);
        return;
    }
    for (const auto& twins : {txtDistanza_mic, txtAngolo_Orizzontale_mic})
        if (twins[0] == box || twins[1] == box) {
            for (NumberBox* twin : twins) {
                const float value = StoredValue(twin);
                ShowFieldValue(twin, twin->TextFor(value), value);
                EvidenziaCampo(twin, false);
            }
            return;
        }
    const float value = StoredValue(box);
    ShowFieldValue(box, box->TextFor(value), value);
    EvidenziaCampo(box, false);
}

void frmGrafici::ShowStoredWhereRefused(const NumberBox* committed)
{
    const auto other = [committed](const auto& field) {
        return std::find(field.begin(), field.end(), committed) == field.end();
    };
    const std::array<NumberBox*, 1> vertical{txtAngolo_Verticale_mic};
    // A marked box holds a refused text, or the least distance proposed for one that still waits
    // for its own Enter.
    const auto refused = [this](NumberBox* box) { return MarkedInvalid(*box) || !Accepts(box); };
    if (other(txtDistanza_mic) && refused(txtDistanza_mic[0]))
        ShowStoredValue(txtDistanza_mic[0]);
    if (other(vertical) && refused(txtAngolo_Verticale_mic))
        ShowStoredValue(txtAngolo_Verticale_mic);
    // The two horizontal boxes show one angle: a refused text in either goes from both.
    if (other(txtAngolo_Orizzontale_mic)
        && (refused(txtAngolo_Orizzontale_mic[0]) || refused(txtAngolo_Orizzontale_mic[1])))
        for (NumberBox* twin : txtAngolo_Orizzontale_mic)
            ShowStoredValue(twin);
    // Each taken alone, a waiting distance and vertical angle may still give no finite geometry
    // together: the one not committed goes back to the project's value.
    const Progetto& project = m_s.state.ProgettoCorrente;
    if (!ListeningPositionFinite(project, FieldValue(txtDistanza_mic[0]), FieldValue(txtAngolo_Verticale_mic))) {
        if (other(txtDistanza_mic))
            ShowStoredValue(txtDistanza_mic[0]);
        if (other(vertical))
            ShowStoredValue(txtAngolo_Verticale_mic);
    }
}

void frmGrafici::CommitListeningPosition(NumberBox* box)
{
    const float v = FieldValue(box);
    const bool distance = IsDistanceBox(box);
    // A whole number below the least distance is replaced by it; a text that is no number is
    // refused below.
    const std::optional<double> number = box->Number();
    if (distance && number && *number < TypedValueLimits::kListeningDistance.lowest) {
        box->setText(QString::number(TypedValueLimits::kListeningDistance.lowest));
        MarkRefusedEntry(box);
        return;
    }
    // Refused: nothing reaches the project, and the text stays to be mended.
    if (!Accepts(box)) {
        MarkRefused(box);
        return;
    }
    if (distance)
        EvidenziaCampo(box, false);
    m_committing = true;
    // Box 0 takes the committed value: a text re-entered as the program wrote it stands for the
    // exact value behind it, and a typed one for the number typed.
    NumberBox* first = distance          ? txtDistanza_mic[0]
        : box != txtAngolo_Verticale_mic ? txtAngolo_Orizzontale_mic[0]
                                         : nullptr;
    if (first)
        ShowFieldValue(first, CommittedText(*box, v), v);
    // The project is written from every box below: only texts their boxes take may be there.
    ShowStoredWhereRefused(box);
    m_committing = false;

    AppState& state = m_s.state;
    Progetto& project = state.ProgettoCorrente;
    const float newDistance = FieldValue(txtDistanza_mic[0]);
    const float vertical = FieldValue(txtAngolo_Verticale_mic);
    DatiAltoparlante& tweeter = project.Altoparlante(0);
    // The listening height follows the distance and the vertical angle only when one of them
    // moved: the same position computed again would round the height it gave.
    const bool moved = newDistance != tweeter.Geometria(GeoDistanza)
        || vertical != project.Sistema.Valore(SisAngoloVerticale).ToSingle();
    tweeter.Geometria(GeoDistanza) = newDistance;
    tweeter.Geometria(GeoAngoloVerticale) = vertical;
    // An angle the commit leaves as it was keeps its stored value, an empty one included.
    const auto store = [&project](int index, float angle) {
        Variant& stored = project.Sistema.Valore(index);
        if (angle != stored.ToSingle())
            stored = Variant::Single(angle);
    };
    store(SisAngoloOrizzontale, FieldValue(txtAngolo_Orizzontale_mic[0]));
    store(SisAngoloVerticale, vertical);
    m_committing = true;
    SettaTitoliGrafici();
    m_committing = false;
    if (project.Aperto != RecordFalse) {
        if (moved) {
            const ResultsListeningFields fields{newDistance, vertical};
            CalcolaAltezzaAscolto(QStringLiteral("Grafico"), project, nullptr, &fields);
        }
        GeometryChain(m_s.engine, distance);
        CalcolaCurve(m_s.engine, -1, false);
    }
    TakeUndoSnapshot(m_s.engine);
    m_s.engine.Yield();
}

void frmGrafici::CommitPolarFrequency()
{
    if (!Accepts(txtFVert)) {
        MarkRefused(txtFVert);
        return;
    }
    const float f = txtFVert->Value().value_or(0.0f);
    AppState& state = m_s.state;
    // A frequency the box gives back as it was keeps its stored form.
    Variant& reference = state.ProgettoCorrente.Generale(GenFrequenzaRiferimento);
    if (f != reference.ToSingle())
        reference = Variant::Single(f);
    // A changed reference frequency is a change of the project, to be saved or asked about.
    state.ProgettoModificato = true;
    // The box writes the frequency as every road shows it, and stands for the one committed.
    txtFVert->ShowValue(PolarFrequencyText(f), f);
    const int point = Graphs().Response.SearchCursorFrequency(f);
    Graphs().VerticalPolar.SetCurveVisible(0, true);
    m_polarHiddenByEmptiedBox = false;
    CalcolaDiagrammaPolareVerticale(m_s.engine, static_cast<int16_t>(point));
    // The titles state the new frequency also when the reference level stayed the same.
    SettaTitoliGrafici();
    TakeUndoSnapshot(m_s.engine);
}

void frmGrafici::StepPolarFrequency(bool up)
{
    // A text that writes no frequency ("2 kHz", "12,500" in English) gives the step no start: the
    // number it begins with is none anybody wrote. The step does nothing, and the text stays marked
    // to be mended. An empty box steps from the start of the audio band, and a number beyond the
    // box's range from itself, to the band's end.
    const std::optional<double> written = txtFVert->Number();
    if (!written) {
        MarkRefused(txtFVert);
        return;
    }
    const BodeCurveStore& response = Graphs().Response;
    int k = response.SearchCursorFrequency(static_cast<float>(*written));
    k += up ? 1 : -2;
    const int hi = response.SearchCursorFrequency(20000);
    const int lo = response.SearchCursorFrequency(20);
    if (k >= hi)
        k = hi;
    if (k <= lo)
        k = lo;
    // The step's frequency is the one its text shows, which the commit stores and searches the
    // grid for: the grid's own would keep digits nobody sees behind "1002.4".
    const auto frequency = static_cast<float>(response.Frequency(k));
    const QString text = PolarFrequencyText(frequency);
    txtFVert->ShowValue(text, static_cast<float>(WholeNumberText(text).value_or(frequency)));
    CommitPolarFrequency();
}

void frmGrafici::ShowListeningPosition(float distance, float verticalAngle, float horizontalAngle)
{
    ShowFieldValue(txtDistanza_mic[0], FormatDecimals(distance, 0), distance);
    ShowFieldValue(txtAngolo_Verticale_mic, FormatDecimals(verticalAngle, 1), verticalAngle);
    ShowFieldValue(txtAngolo_Orizzontale_mic[0], FormatDecimals(horizontalAngle, 1), horizontalAngle);
    // The vertical-angle box has no change handler of its own, and an unchanged distance or
    // horizontal angle calls none: the titles must still state the position just shown.
    SettaTitoliGrafici();
}

void frmGrafici::ShowOpenedListeningPosition(float distance, float verticalAngle, float horizontalAngle)
{
    ShowListeningPosition(distance, verticalAngle, horizontalAngle);
    ShowFieldValue(txtAngolo_Orizzontale_mic[1], FormatDecimals(horizontalAngle, 1), horizontalAngle);
    for (NumberBox* box : txtDistanza_mic)
        EvidenziaCampo(box, false); // also when the new project shows the same text
}

QString frmGrafici::PolarFrequencyText(float frequency)
{
    QString text = FormatDecimals(static_cast<double>(frequency), 1);
    const QString noTenths = QLocale().decimalPoint() + QLatin1Char('0');
    if (text.endsWith(noTenths))
        text.chop(noTenths.size());
    return text;
}

void frmGrafici::ShowReferenceFrequency(bool empty)
{
    const float reference = m_s.state.ProgettoCorrente.Generale(GenFrequenzaRiferimento).ToSingle();
    if (empty)
        txtFVert->clear();
    else
        txtFVert->ShowValue(PolarFrequencyText(reference), reference);
    if (m_polarHiddenByEmptiedBox && TypedValueLimits::kPolarFrequency.Holds(reference)) {
        m_polarHiddenByEmptiedBox = false;
        Graphs().VerticalPolar.SetCurveVisible(0, true);
        m_polarGraph->GraphPaint();
    }
}
