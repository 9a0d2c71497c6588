/*
 * Lays out the polar graph's preferences window in twips and fills it with texts in the user's
 * language. The constructor builds the fixed controls, creates and hides row 0 of the curve table,
 * and then sets the captions and the angle entries. The graph first hands over its switches, then
 * asks for one row per enabled curve, moves it into place and sets its values. After OK it reads
 * the same public controls and finds the rows again by curve index. Controls that are hidden still
 * carry values between those two steps.
 */
#include "graphs/polar/frmPolarGraphPreferences.h"

#include "base/LanguageTexts.h"
#include "base/TypedValueLimits.h"
#include "graphs/polar/store/PolarCurveStore.h"
#include "widgets/CaptionGroup.h"
#include "widgets/NumberBox.h"
#include "widgets/SetTranslucency.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// The level group is wider than the grid's and the display's by what its captions need to stand
// beside their lists at a readable size in every language; what stands right of it moves along.
constexpr int kLevelGroupWidth = 2355;
constexpr int kLevelCaptionWidth = 1140;
// Captions start at 120 and are 1140 wide, so they end at 1260, exactly where the lists begin.
constexpr int kLevelListLeft = 1260;
constexpr int kLevelListWidth = 975; // to 120 twips from the group's right edge, as the captions from its left
// The level group ends at 2310 + 2355 = 4665, which leaves 75 twips before this column; the column
// ends at 5985, 60 short of DesignWidth. Widening the group means moving all of these.
constexpr int kRightColumn = 4740;   // the buttons and the colour swatches, as wide as the graph dialog's
constexpr int kRightColumnWidth = 1245;
} // namespace

frmPolarGraphPreferences::frmPolarGraphPreferences(AppState& state, const LanguageTexts& texts, ColourPicker& colours,
                                                   MessageBoxService& messages, QWidget* parent)
    : GraphPreferencesDialog(state, texts, colours, messages, parent)
{
    // The grid options stand in a borderless panel at (45, 240) of their group.
    fraGrid = MakeControl(new QGroupBox, this, 60, 0, 1035, 1515);
    // The options stand 295 twips apart, at 240, 535, 830 and 1125; each label sits 60 lower to
    // line up with its button.
    for (std::size_t k = 0; k < OptGriglia.size(); ++k) {
        const int step = 295 * static_cast<int>(k);
        OptGriglia[k] = MakeControl(new QRadioButton, fraGrid, 45 + 60, 240 + step, 200, 315);
        lblGriglia[k] = MakeLabel(fraGrid, 45 + 270, 240 + 60 + step, 600, 195);
    }
    // Hidden but kept in the arrays, so that an index stays equal to its GridStyle value.
    OptGriglia[3]->hide();
    lblGriglia[3]->hide();

    fraDisplay = MakeControl(new QGroupBox, this, 1160, 0, 1100, 1515);
    ChkTitolo = MakeControl(new QCheckBox, fraDisplay, 120, 240, 180, 315);
    ChkScale = MakeControl(new QCheckBox, fraDisplay, 120, 600, 180, 315);
    chkGradiente = MakeControl(new QCheckBox, fraDisplay, 120, 960, 180, 315);
    lblTitolo = MakeLabel(fraDisplay, 330, 300, 720, 195);
    lblScale = MakeLabel(fraDisplay, 330, 660, 720, 195);
    lblGradiente = MakeLabel(fraDisplay, 330, 1020, 720, 195);
    // The hidden box still takes the graph's GradientBackground and gives it back after OK, so it
    // cannot simply be removed.
    chkGradiente->hide();
    lblGradiente->hide();

    // The captions of a level and a span have the room their longest translation needs at a
    // readable size; the lists, as wide as their widest entry, end where they were designed to.
    fraLevels = MakeControl(new QGroupBox, this, 2310, 0, kLevelGroupWidth, 1035);
    Label4 = MakeLabel(fraLevels, 120, 300, kLevelCaptionWidth, 195);
    cmbRMin = MakeList(fraLevels, kLevelListLeft, 225, kLevelListWidth, true);
    Label6 = MakeLabel(fraLevels, 120, 675, kLevelCaptionWidth, 195);
    cmbRRange = MakeList(fraLevels, kLevelListLeft, 615, kLevelListWidth, true);
    for (QComboBox* list : {cmbRMin, cmbRRange}) {
        // Text typed into an editable list and confirmed with Enter must not become a new entry.
        list->setInsertPolicy(QComboBox::NoInsert);
        // Stays locked until ShowProperties applies the graph's EnableScaleChange.
        list->setEnabled(false);
    }

    fraAngles = MakeControl(new QGroupBox, this, 2310, 990, kLevelGroupWidth, 1035);
    for (std::size_t k = 0; k < CMBGraph.size(); ++k) {
        Label1[k] = MakeLabel(fraAngles, 120, k == 0 ? 300 : 675, kLevelCaptionWidth, 195);
        CMBGraph[k] = MakeList(fraAngles, kLevelListLeft, k == 0 ? 240 : 615, kLevelListWidth, false);
    }
    // The group is hidden, yet the selections in its lists are read back into AngleMin and
    // AngleRange.
    fraAngles->hide();

    MakeButtons(kRightColumn, 60, 410, kRightColumnWidth, 315);
    // The swatches are 290 twips apart and 255 high, leaving gaps of 35; the last one ends at
    // 2175, above the separator at 2325.
    const std::array<int, 5> swatchTops{760, 1050, 1340, 1630, 1920};
    for (std::size_t k = 0; k < LblColore.size(); ++k)
        LblColore[k] = MakeSwatch(kRightColumn, swatchTops[k], kRightColumnWidth, 255);

    TxtTitle = MakeControl(new QLineEdit, this, 915, 1960, 3420, 285);
    lblCaptionTitolo = MakeLabel(this, 75, 2005, 780, 195);
    // The hidden box carries the title through the window; its trimmed text becomes the graph's
    // title after OK.
    TxtTitle->hide();
    lblCaptionTitolo->hide();
    Line1 = MakeControl(new QFrame, this, 0, LineTop, DesignWidth + 30, 15);
    Line1->setFrameShape(QFrame::HLine);
    SetBackground(*Line1, Qt::white);
    Label2 = MakeLabel(this, 300, 2430, 3195, 195);
    Label3 = MakeLabel(this, 3540, 2430, 460, 195);
    lblPermanent = MakeLabel(this, 4065, 2430, 150, 195);
    for (QLabel* heading : {Label3, lblPermanent})
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPermanent->hide();
    lblPermanent->setEnabled(false);

    // The template row shows nothing until the graph fills the window.
    CreateRow(0);
    for (QWidget* w : std::initializer_list<QWidget*>{m_rows[0].ChkCurva, m_rows[0].txtCurva, m_rows[0].TxtSpessore,
                                                      m_rows[0].chkPermanent})
        w->hide();

    SetCaptionGroup({lblGriglia[0], lblGriglia[1], lblGriglia[2], lblGriglia[3], lblTitolo, lblScale, lblGradiente});
    SetCaptionGroup({Label4, Label6, Label1[0], Label1[1]});
    SetCaptionGroup({Label2, Label3, lblPermanent});
    SetCaptionGroup({Command1, Command2});
    SetCaptionGroup({LblColore[0], LblColore[1], LblColore[2], LblColore[3], LblColore[4]});

    // The height is only a starting value: ShowProperties sets it again once the number of rows is
    // known.
    setFixedSize(m_twips.RoundToPixelsX(DesignWidth), m_twips.RoundToPixelsY(DesignHeight));
    SetTranslucency(*this, 240);
    SetCaptions();
    // Each entry begins with its number, which is what gets read back. The ascending order
    // matters, because ShowProperties takes the last start angle not above the graph's.
    CMBGraph[0]->addItems({QStringLiteral("-90 deg"), QStringLiteral("0 deg"), QStringLiteral("90 deg"),
                           QStringLiteral("180 deg"), QStringLiteral("270 deg")});
    CMBGraph[1]->addItems(
        {QStringLiteral("90 deg"), QStringLiteral("180 deg"), QStringLiteral("270 deg"), QStringLiteral("360 deg")});
    // Adding entries selects the first one; without this reset, a graph whose angle matches no
    // entry would take over that first angle on OK.
    for (QComboBox* list : CMBGraph)
        list->setCurrentIndex(-1);
}

// Array captions take consecutive text numbers: grid styles from 179 to 182 and swatches from 186
// to 190. Texts 176 and 177 serve the level group and the angle group alike.
void frmPolarGraphPreferences::SetCaptions()
{
    const auto text = [this](int index) { return m_texts.LanguageString(index); };
    const QString colon = QStringLiteral(":");
    Label2->setText(text(170));
    Label3->setText(text(171));
    fraGrid->setTitle(text(172));
    fraDisplay->setTitle(text(173));
    fraAngles->setTitle(text(174));
    fraLevels->setTitle(text(175));
    Label1[0]->setText(text(176) + colon);
    Label4->setText(text(176) + colon);
    Label1[1]->setText(text(177) + colon);
    Label6->setText(text(177) + colon);
    lblCaptionTitolo->setText(text(178) + colon);
    for (std::size_t k = 0; k < lblGriglia.size(); ++k)
        lblGriglia[k]->setText(text(179 + static_cast<int>(k)));
    lblTitolo->setText(text(183));
    lblScale->setText(text(184));
    lblGradiente->setText(text(185));
    for (std::size_t k = 0; k < LblColore.size(); ++k)
        LblColore[k]->setText(text(186 + static_cast<int>(k)));
    lblPermanent->setText(QStringLiteral("M"));
    Command1->setText(text(196));
    Command2->setText(text(197));
}

void frmPolarGraphPreferences::SetPolarGraphProperties(const PolarCurveStore& graph)
{
    SetCurveSwitches(graph.EnableCurvesCaptionChange(), graph.EnableCurvesColorChange());
}

// Calling it again for the same curve returns the existing row, so the boxes are not watched
// twice. A new row stands on the template's place at RowTop until the caller moves it. An index
// outside 0..3 makes at() throw std::out_of_range.
frmPolarGraphPreferences::CurveRow& frmPolarGraphPreferences::CreateRow(int i)
{
    CurveRow& row = m_rows.at(static_cast<std::size_t>(i));
    if (row.ChkCurva)
        return row;
    row.ChkCurva = MakeControl(new QCheckBox, this, 60, RowTop, 195, 315);
    row.txtCurva = MakeControl(NewCaptionBox(), this, 300, RowTop, 3195, 315);
    row.TxtSpessore = MakeControl(new NumberBox(TypedValueLimits::kCurveWidth, 0), this, 3540, RowTop, 460, 315);
    row.chkPermanent = MakeControl(new QCheckBox, this, 4050, RowTop, 195, 315);
    WatchCaptionBox(*row.txtCurva);
    WatchWidthBox(*row.TxtSpessore);
    return row;
}

// Gives null both for an index outside the table and for a row that was never created.
frmPolarGraphPreferences::CurveRow* frmPolarGraphPreferences::Row(int i)
{
    if (i < 0 || i >= CurveCount || !m_rows[static_cast<std::size_t>(i)].ChkCurva)
        return nullptr;
    return &m_rows[static_cast<std::size_t>(i)];
}

// Collects the caption boxes in curve order and skips rows not created yet; the box of row 0 is
// included even while it is hidden.
std::vector<QLineEdit*> frmPolarGraphPreferences::CaptionBoxes()
{
    std::vector<QLineEdit*> boxes;
    for (CurveRow& row : m_rows)
        if (row.txtCurva)
            boxes.push_back(row.txtCurva);
    return boxes;
}
