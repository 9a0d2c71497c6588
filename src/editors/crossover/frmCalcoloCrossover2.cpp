/*
 * Fills the crossover design dialog from the project and keeps its controls consistent while the
 * user changes them. A change in the number of ways refills the list of orders; the order and the
 * number of ways together decide whether an alignment can be chosen; last, the middle way's
 * controls are opened or greyed and missing or crossed frequencies are replaced. The handlers of
 * the lists and options work on the controls alone and store nothing in the project.
 */
#include "editors/crossover/frmCalcoloCrossover2.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "editors/crossover/frmCalcoloCrossover2Design.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CurvaGrafico.h"
#include "engine/FilterSynthesis.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/ImageControl.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/UnitForms.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

// The dialog's life cycle, its captions, the load from the project and the handlers of its
// lists and options. The driver panels are in frmCalcoloCrossover2Drivers.cpp, the check and
// the storing of OK in frmCalcoloCrossover2Ok.cpp.

namespace {

const QColor kGreyedLabel(0xAA, 0xAA, 0xAA);
constexpr double kDefaultPeak = 1.3; // dB, the compromise's peak until the user gives one

} // namespace

frmCalcoloCrossover2::frmCalcoloCrossover2(CrossoverDesignServices services, QWidget* parent)
    : QDialog(parent),
      m_s(services)
{
    AppState& state = m_s.engine.State;
    // Held for the dialog's whole life: the destructor clears it, whichever way the dialog was
    // closed.
    state.DialogoModaleAperto = true;
    setObjectName(QStringLiteral("frmCalcoloCrossover2"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, SharedPictures::BackColour());
    // Copied once, so the bars that paintEvent draws keep these colours while the dialog is open.
    for (int w = 0; w < WayCount; ++w)
        m_wayColours.at(w) = ToQColor(m_s.engine.Graphs.Response.CurveColor(CurvaGrafico::Level(w)));

    // The order matters. The later steps use the controls made here, and CaricaDati comes last
    // because it needs the lists filled and the handlers connected: its setting of the lists is
    // what enables the alignment options and the middle way's controls.
    BuildControls(this, m_s.pictures);
    ImpostaCaptions();
    RiempiListe();
    ConnectControls();
    ImpostaAltoparlanti();
    CaricaDati();
}

frmCalcoloCrossover2::~frmCalcoloCrossover2() { m_s.engine.State.DialogoModaleAperto = false; }

// Index 0 stands for 2 ways and index 1 for 3; with nothing selected, index -1, the result is 1.
int frmCalcoloCrossover2::Ways() const { return cmbNumeroVie->currentIndex() + 2; }

bool frmCalcoloCrossover2::UsesWay(int way) const { return way != 1 || Ways() == 3; }

void frmCalcoloCrossover2::ConnectControls()
{
    connect(cmbNumeroVie, &QComboBox::currentIndexChanged, this, [this] { cmbNumeroVie_Click(); });
    connect(cmbOrdineFiltro, &QComboBox::currentIndexChanged, this, [this] { cmbOrdineFiltro_Click(); });
    // One change of alignment can send two signals, one option going off and another coming on, so
    // the handler has to give the same result when it runs twice.
    for (QRadioButton* option : {optAPC, optCPC, optCompromesso})
        connect(option, &QRadioButton::toggled, this, [this] { Allineamento_Click(); });
    auto clearMark = [this](QLineEdit* box) {
        // Unlike textEdited, textChanged also fires for texts set by code, so a value that a
        // handler fills in clears the mark as typing does.
        connect(box, &QLineEdit::textChanged, this, [box] { EvidenziaCampo(box, false); });
    };
    for (QLineEdit* box : txtFt)
        clearMark(box);
    for (QLineEdit* box : txtRe)
        clearMark(box);
    clearMark(txtAmpiezzaPicco);
    for (int16_t w = 0; w < WayCount; ++w) {
        // The driver panels and pictures: pressed looks, hover and clicks.
        picAltoparlante.at(w)->installEventFilter(this);
        for (ImageControl* picture : {imgSpeakerButton.at(w), imgSpeaker1.at(w)})
            picture->installEventFilter(this);
        connect(txtAltoparlante.at(w), &QLineEdit::textChanged, this, [this, w] { txtAltoparlante_Change(w); });
        txtAltoparlante.at(w)->installEventFilter(this); // after the selection on focus, so it runs first
        for (ImageControl* picture : {imgSpeakerButton.at(w), imgSpeaker1.at(w)})
            connect(picture, &ImageControl::clicked, this, [this, w] { imgSpeaker1_Click(w); });
    }
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmCalcoloCrossover2::ImpostaCaptions()
{
    const LanguageTexts& t = m_s.engine.Lingua;
    setWindowTitle(t.LanguageString(80));
    lblCrossover->setText(t.LanguageString(100));
    lblNumeroVie->setText(t.LanguageString(37) + QStringLiteral(":"));
    lblOrdineFiltro->setText(t.LanguageString(24) + QStringLiteral(":"));
    lblAmpiezzaPicco->setText(t.LanguageString(46) + QStringLiteral(" (dB):"));
    for (QLabel* label : lblFt)
        label->setText(t.LanguageString(36) + QStringLiteral(" (Hz):"));
    // Each box takes the unit its caption shows.
    txtAmpiezzaPicco->SetCaptionUnit(UnitInCaption(lblAmpiezzaPicco->text()));
    for (std::size_t i = 0; i < txtFt.size(); ++i)
        txtFt.at(i)->SetCaptionUnit(UnitInCaption(lblFt.at(i)->text()));
    lblAggiornaGrafici->setText(t.LanguageString(261));
    cmdOk->setText(t.LanguageString(kOkText));
    cmdCancel->setText(t.LanguageString(kCancelText));
    for (int w = 0; w < WayCount; ++w) {
        imgSpeaker1.at(w)->setToolTip(t.LanguageString(87));
        imgSpeakerButton.at(w)->setToolTip(t.LanguageString(87));
    }
}

void frmCalcoloCrossover2::RiempiListe()
{
    const QSignalBlocker waysBlocker(cmbNumeroVie);
    const QSignalBlocker orderBlocker(cmbOrdineFiltro);
    cmbNumeroVie->clear();
    cmbNumeroVie->addItems({QStringLiteral("2"), QStringLiteral("3")});
    // Adding items to an empty list selects the first one. Back at -1, even a two-way project,
    // which selects index 0, makes a change when it is loaded; left at 0, it would send no signal
    // and the handler would not run.
    cmbNumeroVie->setCurrentIndex(-1);
    cmbOrdineFiltro->clear();
    cmbOrdineFiltro->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")});
    cmbOrdineFiltro->setCurrentIndex(-1);
}

void frmCalcoloCrossover2::CaricaDati()
{
    using namespace frmCalcoloCrossover2Design;
    Progetto& p = m_s.engine.State.ProgettoCorrente;
    // Both references reach into the project, so a missing number of ways or order becomes 2 in
    // the project itself and not just in the lists.
    Variant& ways = p.Generale(GenNumeroVie);
    if (EmptyOrZero(ways))
        ways = Variant::Integer16(2);
    Variant& order = p.Via(0).Parametro(ViaOrdine);
    if (EmptyOrZero(order))
        order = Variant::Integer16(2);

    // A cut-off shows its whole-number part and the box stands for the cut-off itself, so that an
    // OK that leaves the box alone designs at the frequency the project holds.
    const double lower = p.Via(2).Parametro(ViaFtPB).ToDouble();
    // Box 1 holds the lower cut-off, read from way 2, and box 0 the upper, read from way 0. A
    // cut-off of zero or less leaves its box empty, and AggiornaNumeroVie then offers a default if
    // the box is in use.
    if (lower > 0)
        txtFt[1]->ShowValue(txtFt[1]->TextFor(std::floor(lower)), static_cast<float>(lower));
    const double upper = p.Via(0).Parametro(ViaFtPA).ToDouble();
    if (upper > 0)
        txtFt[0]->ShowValue(txtFt[0]->TextFor(std::floor(upper)), static_cast<float>(upper));

    // Read as the synthesis reads it, so that a project stored under the other language's texts
    // shows the alignment it was designed with. A project with none chosen yet offers the all-pass.
    const FilterAlignment alignment = AlignmentOfText(p.Via(0).Parametro(ViaAllineamento).ToText());
    if (alignment == FilterAlignment::ConstantPower) {
        optCPC->setChecked(true);
    } else if (alignment == FilterAlignment::Compromise) {
        optCompromesso->setChecked(true);
        txtAmpiezzaPicco->ShowValue(p.Via(0).Parametro(ViaAmpiezzaPicco).ToSingle());
    } else {
        optAPC->setChecked(true);
    }

    // The order goes first, while its list still has all four entries, because the handler of the
    // number of ways reads it and lowers it if needed. A stored order 4 with three ways selects
    // index 3 here and ends at index 1, order 2. The other way round, index 3 would not exist in
    // the shortened list.
    cmbOrdineFiltro->setCurrentIndex(WholeNumber(order) - 1);
    cmbNumeroVie->setCurrentIndex(WholeNumber(ways) - 2);
    // The default peak in the user's number format, the one the box takes and reads.
    if (txtAmpiezzaPicco->ShownText().isEmpty())
        txtAmpiezzaPicco->ShowValue(static_cast<float>(kDefaultPeak));
    for (int16_t w = 0; w < WayCount; ++w)
        ShowDriverData(w);
    if (m_s.engine.Yield)
        m_s.engine.Yield();
}

void frmCalcoloCrossover2::cmbNumeroVie_Click()
{
    // Read before clear(), which loses the selection.
    int order = cmbOrdineFiltro->currentIndex();
    {
        // Clearing and refilling move the selection by themselves; without the blocker
        // cmbOrdineFiltro_Click would run on a half-filled list.
        const QSignalBlocker blocker(cmbOrdineFiltro);
        cmbOrdineFiltro->clear();
        cmbOrdineFiltro->addItems({QStringLiteral("1"), QStringLiteral("2")});
        // Orders 3 and 4 are offered with two ways or with none selected; three ways take orders 1
        // and 2.
        if (cmbNumeroVie->currentIndex() <= 0)
            cmbOrdineFiltro->addItems({QStringLiteral("3"), QStringLiteral("4")});
        if (order > cmbOrdineFiltro->count() - 1)
            order = cmbOrdineFiltro->count() - 1;
        cmbOrdineFiltro->setCurrentIndex(order);
    }
    // Called directly because the signals were blocked, and because the alignment options depend
    // on the number of ways even when the order stays the same.
    cmbOrdineFiltro_Click();
    AggiornaNumeroVie();
}

void frmCalcoloCrossover2::cmbOrdineFiltro_Click()
{
    const int order = cmbOrdineFiltro->currentIndex();
    const int ways = cmbNumeroVie->currentIndex();
    const bool evenOrderOfTwoWays = (order == 1 || order == 3) && ways == 0;
    // Three ways go back to the all-pass. With two ways and an odd order the chosen alignment
    // stays ticked and is just disabled, so it is there again when the order becomes even.
    if (!evenOrderOfTwoWays && ways == 1)
        optAPC->setChecked(true);
    for (QWidget* control :
         std::initializer_list<QWidget*>{optAPC, optCPC, optCompromesso, txtAmpiezzaPicco, lblAmpiezzaPicco})
        control->setEnabled(evenOrderOfTwoWays);
}

void frmCalcoloCrossover2::Allineamento_Click()
{
    txtAmpiezzaPicco->setEnabled(optCompromesso->isChecked());
    lblAmpiezzaPicco->setEnabled(optCompromesso->isChecked());
}

void frmCalcoloCrossover2::AggiornaNumeroVie()
{
    const int ways = cmbNumeroVie->currentIndex();
    if (ways < 0)
        return;
    const bool three = ways == 1;
    for (QWidget* control :
         std::initializer_list<QWidget*>{txtFt[1], txtAltoparlante[1], txtRe[1], imgSpeaker1[1], imgSpeakerButton[1]})
        control->setEnabled(three);
    // These labels stay enabled and are greyed by their colour, while the boxes and pictures above
    // are really disabled.
    for (QLabel* label : {lblFt[1], lblAltoparlante[1], lblSPeakerFile[1], lblRe[1]}) {
        label->setEnabled(true);
        SetPaletteColour(label, QPalette::WindowText, three ? QColor(Qt::black) : kGreyedLabel);
    }
    for (QLineEdit* box : std::initializer_list<QLineEdit*>{txtFt[1], txtAltoparlante[1], txtRe[1]})
        if (three)
            SetPaletteColour(box, QPalette::Text, Qt::black);

    // The upper frequency is needed with two ways as well as three, so its default comes before
    // the return for two ways.
    if (txtFt[0]->ShownText().isEmpty())
        txtFt[0]->setText(QStringLiteral("3500"));
    if (!three)
        return;
    if (txtFt[1]->ShownText().isEmpty())
        txtFt[1]->setText(QStringLiteral("350"));
    // A text that writes no number is left for the check of OK to refuse.
    const std::optional<float> upper = txtFt[0]->Value();
    const std::optional<double> lower = txtFt[1]->Number();
    // The lower cut-off has to lie below the upper, and equal ones count as crossed. With both
    // boxes at 3000 Hz, 3000 >= 3000 holds and the lower one gets 3000 / 10 = 300 Hz. The two
    // defaults, 3500 and 350, already keep this distance.
    if (upper && lower && *lower >= *upper)
        txtFt[1]->ShowValue(ExactNumberText(*upper / 10.0f), *upper / 10.0f);
}
