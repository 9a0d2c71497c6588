/*
 * Builds a modal view from a fixed layout in twips: a panel of labels for each way, then one
 * calculation whose results are written into them. Building and filling are two passes over the
 * same five rows, tied together by index: kRows gives the caption, the model parameter and the
 * place, and a matching list of label arrays gives the widget. DialogoModaleAperto in the shared
 * state is raised on loading and cleared when the view is closed or destroyed.
 */
#include "editors/crossover/frmReteCompensazione.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "editors/crossover/CompensationSchematic.h"
#include "editors/crossover/DriverTypeName.h"
#include "editors/crossover/FilterWindowSet.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/ValueBoxWidest.h"
#include "editors/crossover/WayColour.h"
#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "engine/CompensationNetworks.h"
#include "engine/NumericHelpers.h"
#include "graphs/common/TwipsScale.h"
#include "widgets/DialogButtonTexts.h"
#include "widgets/PanelColour.h"
#include "widgets/QtColour.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/WidgetTwips.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kPanelTop = 120;
// The panels are wide enough for the captions beside the widest values at a readable size.
constexpr int kPanelWidth = 2000;
constexpr int kPanelHeight = 2900;
// The step is the panel width plus the gap: 120 + 2000 + 80 = 2200, then 4280, and the schematic
// follows at 4280 + 2000 + 80 = 6360. A change of kPanelWidth has to be carried into these numbers
// and kSchemaLeft by hand.
constexpr std::array<int, 3> kPanelLeft{4280, 2200, 120}; // by way, 80 apart
constexpr int kSchemaLeft = 6360;
constexpr int kCaptionLeft = 120;
constexpr int kValueLeft = 940;
constexpr int kValueWidth = 765;
constexpr int kValueHeight = 270;

// The five rows of a panel, top to bottom.
struct ValueRow
{
    const char* caption;
    int parameter;
    int captionTop;
    int valueTop;
};
// The order must match the values lists in BuildPanel and MostraValori: index 1 is Ce here and
// lblCe there. A row moved in one place alone would put a value beside the wrong caption.
const ValueRow kRows[] = {
    {"R (ohm):", ViaZobelR, 600, 555},        {"Ce (\u00b5F):", ViaZobelC, 990, 952},
    {"Cm (\u00b5F):", ViaNotchC, 1380, 1342}, {"Lm (mH):", ViaNotchL, 1770, 1720},
    {"Rm (ohm):", ViaNotchR, 2160, 2122},
};

constexpr int kTitleText = 39;
constexpr int kEnabledText = 116;
} // namespace

frmReteCompensazione::frmReteCompensazione(CompensationViewServices services, QWidget* parent)
    : QDialog(parent),
      m_s(services)
{
    setObjectName(QStringLiteral("frmReteCompensazione"));
    Form_Load();
}

frmReteCompensazione::~frmReteCompensazione() { Unload(); }

void frmReteCompensazione::Form_Load()
{
    m_s.engine.State.DialogoModaleAperto = true;
    const LanguageTexts& t = m_s.engine.Lingua;
    // CustomizeWindowHint with the title hint alone leaves the close button out of the title bar,
    // so the view is closed with OK, Enter or Esc.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kTwips.RoundToPixelsX(DesignWidth), kTwips.RoundToPixelsY(DesignHeight));
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, SharedPictures::BackColour());
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(t.LanguageString(kTitleText));

    linAppColor = new QFrame(this);
    linAppColor->setAutoFillBackground(true);
    SetPaletteColour(linAppColor, QPalette::Window, SharedPictures::AccentColour());
    // The strip's height is in pixels, not twips. width() is already the final width because
    // setFixedSize has run above.
    linAppColor->setGeometry(0, 0, width(), 3);

    QFont buttonFont = font();
    buttonFont.setPointSizeF(9.75);
    cmdOk = new QPushButton(t.LanguageString(kOkText), this);
    cmdOk->setFont(buttonFont);
    cmdOk->setDefault(true);
    PlaceInTwips(cmdOk, 120, 3450, 1200, 375);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    picSchema = new CompensationSchematic(m_s.pictures, m_s.windows.Pictures(), this);
    MoveInTwips(picSchema, kSchemaLeft, 120);
    picSchema->InizializzaCaptions(t);

    // MostraValori writes through the label pointers that BuildPanel stores, and these are null
    // until then, so the panels come first.
    for (int way = 0; way < 3; ++way)
        BuildPanel(way);
    MostraValori();
}

void frmReteCompensazione::BuildPanel(int way)
{
    const LanguageTexts& t = m_s.engine.Lingua;
    const auto w = static_cast<std::size_t>(way);
    QWidget* panel = picRete[w] = new QWidget(this);
    panel->setAutoFillBackground(true);
    SetPaletteColour(panel, QPalette::Window, kPanelBack);
    PlaceInTwips(panel, kPanelLeft[w], kPanelTop, kPanelWidth, kPanelHeight);

    const QColor colour = WayColour(m_s.windows, m_s.engine, way);
    picCaptionRete[w] = new QWidget(panel);
    picCaptionRete[w]->setAutoFillBackground(true);
    SetPaletteColour(picCaptionRete[w], QPalette::Window, colour);
    PlaceInTwips(picCaptionRete[w], 0, 0, kPanelWidth, 345);
    lblRete[w] = new QLabel(DriverTypeName(t, m_s.engine.State.ProgettoCorrente.Altoparlante(way).Parametro(ParTipo)),
                            picCaptionRete[w]);
    QFont captionFont = lblRete[w]->font();
    captionFont.setBold(true);
    captionFont.setPointSizeF(9.75);
    lblRete[w]->setFont(captionFont);
    // The caption's text colour is worked out from the way colour behind it, since that colour is
    // not fixed here.
    SetPaletteColour(lblRete[w], QPalette::WindowText, ToQColor(TextColourOn(FromQColor(colour))));
    PlaceInTwips(lblRete[w], 120, 45, 1600, 240);

    // Pointers to the member arrays let one loop fill five of them: r picks the quantity and w the
    // way.
    const std::array<std::array<QLabel*, 3>*, 5> values{&lblR, &lblCe, &lblCm, &lblLm, &lblRm};
    for (std::size_t r = 0; r < values.size(); ++r) {
        auto* caption = new QLabel(QString::fromUtf8(kRows[r].caption), panel);
        QFont small = caption->font();
        small.setPointSizeF(7.5);
        caption->setFont(small);
        caption->adjustSize();
        MoveInTwips(caption, kCaptionLeft, kRows[r].captionTop);
        // A value without a driver to compute it from is greyed by disabling its label.
        auto* value = new QLabel(panel);
        value->setFrameShape(QFrame::Box);
        value->setAutoFillBackground(true);
        SetPaletteColour(value, QPalette::Window, Qt::white);
        PlaceInTwips(value, kValueLeft, kRows[r].valueTop, kValueWidth, kValueHeight);
        SetWidestText(*value, WidestCellNumberText(value->font()));
        (*values[r])[w] = value;
    }
    chkAbilitato[w] = new QCheckBox(t.LanguageString(kEnabledText), panel);
    chkAbilitato[w]->setEnabled(false);
    PlaceInTwips(chkAbilitato[w], 120, 2535, 1000, 210);
}

void frmReteCompensazione::MostraValori()
{
    AppState& state = m_s.engine.State;
    // This runs before the labels are filled, because they read each way's Parametro, where the
    // calculation leaves its results.
    CalcolaReteCompensazione(state, m_s.engine.Reporter);
    const std::array<std::array<QLabel*, 3>*, 5> values{&lblR, &lblCe, &lblCm, &lblLm, &lblRm};
    for (int way = 0; way < 3; ++way) {
        const auto w = static_cast<std::size_t>(way);
        const VariantArray& params = state.ProgettoCorrente.Via(way).Parametro;
        // A driver whose Re is zero or negative still gets its texts written below. The five value
        // labels are greyed, while the row captions keep their normal look.
        const bool hasRe = TextToNumber(state.ProgettoCorrente.Altoparlante(way).Parametro(ParRe).ToText()) > 0;
        for (std::size_t r = 0; r < values.size(); ++r) {
            QLabel* label = (*values[r])[w];
            // As a cell writes it: a proposal is a value for a cell.
            label->setText(CellNumberText(params(kRows[r].parameter).ToSingle(), 2));
            label->setEnabled(hasRe);
        }
    }
}

void frmReteCompensazione::done(int result)
{
    // The flag is cleared before QDialog::done emits its signals and ends exec, so whoever reacts
    // to the closing already finds no modal dialog open.
    Unload();
    QDialog::done(result);
}

void frmReteCompensazione::Unload()
{
    // Closing and destroying both come here. Without this guard, destroying a view closed earlier
    // would clear the flag again, even if another dialog had raised it in the meantime.
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_s.engine.State.DialogoModaleAperto = false;
}
