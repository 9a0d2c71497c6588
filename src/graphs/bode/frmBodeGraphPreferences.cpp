/*
 * Builds the properties window of a Bode graph and keeps its linked frequency lists in step while
 * entries are chosen. The constructor places the controls, fills the axis lists and then attaches
 * the selection handlers. A new start frequency rebuilds the decade list; where pen changes are
 * offered, that selection rebuilds the pen-up list, and this one the pen-down list. Rebuilding
 * loses the selection, so the stored axis and pen numbers carry the choice across.
 * SetBodeGraphProperties has to supply them before the lists get their first selection.
 */
#include "graphs/bode/frmBodeGraphPreferences.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "base/RoundEven.h"
#include "base/TypedValueLimits.h"
#include "engine/AppState.h"
#include "files/MessageBoxService.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "platform/ColourPicker.h"
#include "widgets/CaptionGroup.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"
#include "widgets/SetTranslucency.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include <cmath>

namespace {
// The number a list entry begins with; the empty text of a list without a selection gives 0.
double SelectedNumber(const QComboBox& list)
{
    // Zero thus doubles as "nothing chosen", and callers that hold a stored value test for it
    // before replacing that value.
    return list.currentIndex() < 0 ? 0.0 : LeadingNumber(list.currentText());
}

// Selects the last entry that begins with the value, else the fallback entry (-1: the last);
// an empty list stays without a selection. The selection is announced.
void SelectLastMatching(QComboBox& list, double value, int fallback)
{
    // With an empty list a negative fallback gives -1 here, which the count check below keeps from
    // being applied.
    int chosen = fallback < 0 ? list.count() - 1 : fallback;
    for (int k = 0; k < list.count(); ++k)
        if (LeadingNumber(list.itemText(k)) == value)
            chosen = k;
    // After Rebuild the index is -1, so this counts as a change even when the same number is
    // picked again. The list's handler therefore runs and the lists that depend on it follow.
    if (list.count() > 0)
        list.setCurrentIndex(chosen);
}

// Rebuilds a list without announcing the intermediate selections; nothing is selected after.
template <class Fill>
void Rebuild(QComboBox& list, Fill fill)
{
    // The blocker lives to the end of the function, so the reset to -1 is silent as well.
    const QSignalBlocker quiet(&list);
    list.clear();
    fill();
    // Qt selects the first entry by itself when an empty list is filled; this undoes it.
    list.setCurrentIndex(-1);
}
}

// The order matters: the captions can be set once the labels exist, and the handlers are attached
// last so that building the window runs none of them.
frmBodeGraphPreferences::frmBodeGraphPreferences(AppState& state, const LanguageTexts& texts, ColourPicker& colours,
                                                 MessageBoxService& messages, QWidget* parent)
    : GraphPreferencesDialog(state, texts, colours, messages, parent)
{
    fraGrid = MakeControl(new QGroupBox, this, 60, 0, 1100, 1860);
    // The captions beside the buttons start three units lower: 297 against 300, 657 against 660,
    // 1017 against 1020.
    const std::array<int, 3> optionTops{297, 657, 1017};
    for (std::size_t k = 0; k < 3; ++k) {
        OptGriglia[k] = MakeControl(new QRadioButton, fraGrid, 120, optionTops[k], 200, 200);
        lblGriglia[k] = MakeLabel(fraGrid, 330, 300 + 360 * static_cast<int>(k), 600, 195);
    }
    fraGraph = MakeControl(new QGroupBox, this, 1230, 0, 1100, 1860);
    ChkTitolo = MakeControl(new QCheckBox, fraGraph, 120, 300, 200, 200);
    ChkScale = MakeControl(new QCheckBox, fraGraph, 120, 657, 200, 200);
    chkGradiente = MakeControl(new QCheckBox, fraGraph, 120, 1017, 200, 200);
    lblTitoloVisibile = MakeLabel(fraGraph, 330, 300, 720, 195);
    lblScaleVisibile = MakeLabel(fraGraph, 330, 657, 720, 195);
    lblGradienteVisibile = MakeLabel(fraGraph, 330, 1017, 720, 195);
    fraXAxis = MakeControl(new QGroupBox, this, 2400, 0, 2175, 1860);
    cmbFreqMin = MakeList(fraXAxis, 960, 300, 1110, false);
    cmbFreqRange = MakeList(fraXAxis, 960, 680, 1110, false);
    cmbPenDown = MakeList(fraXAxis, 960, 1060, 1110, false);
    cmbPenUp = MakeList(fraXAxis, 960, 1440, 1110, false);
    lblFreqMin = MakeLabel(fraXAxis, 120, 340, 780, 195);
    lblFreqRange = MakeLabel(fraXAxis, 120, 720, 780, 195);
    lblPenDown = MakeLabel(fraXAxis, 120, 1100, 780, 195);
    lblPenUp = MakeLabel(fraXAxis, 120, 1480, 780, 195);
    const std::array<int, 5> swatchTops{75, 438, 801, 1164, 1530};
    for (std::size_t k = 0; k < LblColore.size(); ++k)
        LblColore[k] = MakeSwatch(4680, swatchTops[k], 1245, 315);
    MakeButtons(5995, 75, 438, 750, 315);
    lblSmoothing = MakeLabel(this, 6000, 1320, 750, 195);
    lblSmoothing->setText(QStringLiteral("Smoothing"));
    cmbSmoothing = MakeList(this, 5995, 1530, 750, false);
    cmbSmoothing->addItems({QStringLiteral("1/1 oct."), QStringLiteral("1/3 oct."), QStringLiteral("1/6 oct.")});
    // Filling the list has selected its first entry; -1 leaves the smoothing width open until one
    // is set from outside.
    cmbSmoothing->setCurrentIndex(-1);
    TxtTitle = MakeControl(new QLineEdit, this, 2400, LineTop, 2175, 285);
    TxtTitle->setEnabled(false);
    // At 8000 units the line is wider than the window's 6840, so it reaches the right edge and the
    // window cuts off the rest.
    Line1 = MakeControl(new QFrame, this, 0, LineTop, 8000, 15);
    Line1->setFrameShape(QFrame::HLine);
    SetBackground(*Line1, Qt::white);

    lblCurva = MakeLabel(this, 300, 2040, 3195, 195);
    lblSpessore = MakeLabel(this, 3540, 2040, 460, 195);
    lblPermanent = MakeLabel(this, 4065, 2040, 200, 195);
    lblYMin = MakeLabel(this, 4305, 2040, 1000, 195);
    lblYRange = MakeLabel(this, 5400, 2040, 1000, 195);
    lblSmth = MakeLabel(this, 6482, 2040, 400, 195);
    lblSmth->setText(QStringLiteral("Smt."));

    // The template row: only the width box shows until the graph fills the window.
    CreateRow(0);
    CurveRow& row = m_rows[0];
    for (QWidget* w : std::initializer_list<QWidget*>{row.ChkCurva, row.txtCurva, row.chkPermanent, row.cmbYMin,
                                                      row.cmbYRange, row.chkSmoothing})
        w->hide();
    // Being disabled is separate from being hidden: code that shows these boxes must also enable
    // them before the user can change them.
    for (QWidget* w : std::initializer_list<QWidget*>{row.chkPermanent, row.chkSmoothing, row.cmbYMin, row.cmbYRange})
        w->setEnabled(false);
    for (QWidget* w :
         std::initializer_list<QWidget*>{lblPermanent, lblSmth, lblSmoothing, cmbSmoothing, cmbPenDown, cmbPenUp,
                                         lblPenDown, lblPenUp, chkGradiente, lblGradienteVisibile})
        w->hide();
    // Disabling stops the user, not the program: an entry selected by code still runs the handlers
    // attached below.
    cmbFreqMin->setEnabled(false);
    cmbFreqRange->setEnabled(false);
    SetCaptionGroup(
        {lblGriglia[0], lblGriglia[1], lblGriglia[2], lblTitoloVisibile, lblScaleVisibile, lblGradienteVisibile});
    SetCaptionGroup({lblFreqMin, lblFreqRange, lblPenDown, lblPenUp});
    SetCaptionGroup({lblCurva, lblSpessore, lblPermanent, lblYMin, lblYRange, lblSmth});
    SetCaptionGroup({Command1, Command2});
    SetCaptionGroup({LblColore[0], LblColore[1], LblColore[2], LblColore[3], LblColore[4]});

    // The design height ends 75 units below the template row (2265 + 315 = 2580 of 2655), so rows
    // placed further down need a taller window.
    setFixedSize(m_twips.RoundToPixelsX(DesignWidth), m_twips.RoundToPixelsY(DesignHeight));
    SetTranslucency(*this, 240);
    SetCaptions();
    FillFrequencyLists();

    // An index of -1 means that a list has lost its selection and has no number to offer, so the
    // four handlers ignore it.
    connect(cmbFreqMin, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            UpdateDecadeList();
    });
    // This links the axis to the pen lists. If pen-up is not offered, a new range leaves both pen
    // lists as they are, because pen-down is reached through pen-up.
    connect(cmbFreqRange, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0 && m_penUpOffered)
            UpdatePenUpList();
    });
    connect(cmbPenDown, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            PenDownChosen();
    });
    connect(cmbPenUp, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            PenUpChosen();
    });
}

void frmBodeGraphPreferences::SetCaptions()
{
    const auto text = [this](int index) { return m_texts.LanguageString(index); };
    const QString colon = QStringLiteral(":");
    lblPermanent->setText(QStringLiteral("M"));
    lblCurva->setText(text(170));
    lblSpessore->setText(text(171));
    lblYMin->setText(text(194));
    lblYRange->setText(text(195) + colon);
    fraGrid->setTitle(text(172));
    fraGraph->setTitle(text(173));
    fraXAxis->setTitle(text(191));
    lblFreqMin->setText(text(192) + colon);
    lblFreqRange->setText(text(193) + colon);
    lblPenDown->setText(text(192) + colon);
    lblPenUp->setText(text(95) + colon);
    // The grid captions are the consecutive entries 179 to 181, so the texts must keep the order
    // of the option buttons.
    for (std::size_t k = 0; k < 3; ++k)
        lblGriglia[k]->setText(text(179 + static_cast<int>(k)));
    lblTitoloVisibile->setText(text(183));
    lblScaleVisibile->setText(text(184));
    lblGradienteVisibile->setText(text(185));
    // Likewise entries 186 to 190, in the order of the swatches.
    for (std::size_t k = 0; k < LblColore.size(); ++k)
        LblColore[k]->setText(text(186 + static_cast<int>(k)));
    Command1->setText(text(196));
    Command2->setText(text(197));
}

// The decade entries are a starting set: UpdateDecadeList replaces them as soon as a start
// frequency is selected.
void frmBodeGraphPreferences::FillFrequencyLists()
{
    Rebuild(*cmbFreqMin, [this] { cmbFreqMin->addItems({QStringLiteral("2 Hz"), QStringLiteral("20 Hz")}); });
    Rebuild(*cmbFreqRange, [this] {
        cmbFreqRange->addItems({QStringLiteral("1 dec."), QStringLiteral("2 dec."), QStringLiteral("3 dec.")});
    });
}

// Stores numbers and switches without touching a list. At the first selection the other lists
// still read as 0, so the numbers kept here decide which entries are selected, and the handlers
// already test the two pen switches.
void frmBodeGraphPreferences::SetBodeGraphProperties(const BodeCurveStore& graph)
{
    m_penUpOffered = graph.EnablePenUp();
    m_penDownOffered = graph.EnablePenDown();
    SetCurveSwitches(graph.EnableCurvesCaptionChange(), graph.EnableCurvesColorChange());
    m_axisStart = static_cast<std::int16_t>(graph.xMin());
    m_axisDecades = static_cast<std::int16_t>(graph.xRange());
    m_penDownFrequency = graph.PenDown();
    m_penUpFrequency = graph.PenUp();
}

// An index outside 0 to 19 throws std::out_of_range from at(), where Row would answer null. The
// window owns the widgets as their parent; m_rows just points to them.
frmBodeGraphPreferences::CurveRow& frmBodeGraphPreferences::CreateRow(int i)
{
    CurveRow& row = m_rows.at(static_cast<std::size_t>(i));
    // ChkCurva marks a row as created, here and in Row. A repeated call returns the same widgets
    // with their contents untouched.
    if (row.ChkCurva)
        return row;
    // Whatever its number, a new row lies exactly on the template row; moving it to its own line
    // is left to the caller.
    const int top = RowTop;
    const auto regular = [](QWidget* w) {
        QFont f = w->font();
        f.setBold(false);
        w->setFont(f);
        return w;
    };
    row.ChkCurva = new QCheckBox(this);
    PlaceTwips(*regular(row.ChkCurva), 60, top, 195, 315);
    row.txtCurva = NewCaptionBox();
    row.txtCurva->setParent(this);
    PlaceTwips(*regular(row.txtCurva), 300, top, 3195, 315);
    row.TxtSpessore = new NumberBox(TypedValueLimits::kCurveWidth, 0, this);
    PlaceTwips(*regular(row.TxtSpessore), 3540, top, 460, 315);
    row.chkPermanent = new QCheckBox(this);
    PlaceTwips(*row.chkPermanent, 4050, top, 195, 315);
    row.cmbYMin = new QComboBox(this);
    PlaceTwips(*regular(row.cmbYMin), 4305, top, 1000, 315);
    row.cmbYRange = new QComboBox(this);
    PlaceTwips(*regular(row.cmbYRange), 5400, top, 1000, 315);
    row.chkSmoothing = new QCheckBox(this);
    PlaceTwips(*row.chkSmoothing, 6550, top, 195, 315);
    // The user may type a value that is not listed; NoInsert keeps that text from becoming a new
    // entry.
    for (QComboBox* box : {row.cmbYMin, row.cmbYRange}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        GiveListLook(*box);
    }
    WatchCaptionBox(*row.txtCurva);
    WatchWidthBox(*row.TxtSpessore);
    return row;
}

// Null stands both for an index out of range and for a row that has not been created yet.
frmBodeGraphPreferences::CurveRow* frmBodeGraphPreferences::Row(int i)
{
    if (i < 0 || i >= CurveCount || !m_rows[static_cast<std::size_t>(i)].ChkCurva)
        return nullptr;
    return &m_rows[static_cast<std::size_t>(i)];
}

// Rows not yet created are skipped, so a position in the result equals the row number only if the
// rows were created without gaps.
std::vector<QLineEdit*> frmBodeGraphPreferences::CaptionBoxes()
{
    std::vector<QLineEdit*> boxes;
    for (CurveRow& row : m_rows)
        if (row.txtCurva)
            boxes.push_back(row.txtCurva);
    return boxes;
}

// ---- Axis and pen lists ---------------------------------------------------------------------

void frmBodeGraphPreferences::UpdateDecadeList()
{
    // The start and the range are read before the rebuild below, which clears the selected range.
    m_axisStart = static_cast<std::int16_t>(RoundEven(SelectedNumber(*cmbFreqMin)));
    const double r = SelectedNumber(*cmbFreqRange);
    // Zero means that no range is selected, as on the first fill; the stored count then stays in
    // force.
    if (r != 0)
        m_axisDecades = static_cast<std::int16_t>(RoundEven(r));
    Rebuild(*cmbFreqRange, [this] {
        const int start = m_axisStart;
        // Element d - 1 tells whether d decades from the start still end within 200000 Hz: 2000
        // allows 1 and 2, 20 allows 1 to 4, and 2 also allows 5.
        const std::array<bool, 5> offered{start <= 20000, start <= 2000, start <= 200, start <= 20, start == 2};
        for (int d = 1; d <= 5; ++d)
            if (offered[static_cast<std::size_t>(d - 1)])
                cmbFreqRange->addItem(QStringLiteral("%1 dec.").arg(d));
    });
    // A count that is no longer offered falls back to the first entry: going from 2 Hz with 5
    // decades to 20 Hz leaves 1 to 4 and selects "1 dec.".
    SelectLastMatching(*cmbFreqRange, m_axisDecades, 0);
}

// Also updates the stored pen frequencies and moves them inside the axis. Both axis lists need a
// selection first: without one the axis runs from 0 to 0 and both pen frequencies end up as 0.
void frmBodeGraphPreferences::ReadPenFrequencies(double& axisStart, double& axisEnd)
{
    axisStart = RoundEven(SelectedNumber(*cmbFreqMin));
    const double decades = RoundEven(SelectedNumber(*cmbFreqRange));
    // A start of 20 Hz with 3 decades ends at 20000 Hz.
    axisEnd = std::pow(10.0, decades) * axisStart;
    const double pd = SelectedNumber(*cmbPenDown);
    const double pu = SelectedNumber(*cmbPenUp);
    // A pen list without a selection keeps the frequency stored before.
    if (pd != 0)
        m_penDownFrequency = RoundEven(pd);
    if (pu != 0)
        m_penUpFrequency = RoundEven(pu);
    if (m_penDownFrequency <= axisStart)
        m_penDownFrequency = RoundEven(axisStart);
    // A pen that hits the wrong end of the axis is set one decade inside it: between 20 and 20000
    // Hz, a pen-down of 20000 becomes 2000 and a pen-up of 20 becomes 200.
    if (m_penDownFrequency >= axisEnd)
        m_penDownFrequency = RoundEven(axisEnd / 10);
    if (m_penUpFrequency >= axisEnd)
        m_penUpFrequency = RoundEven(axisEnd);
    if (m_penUpFrequency <= axisStart)
        m_penUpFrequency = RoundEven(axisStart * 10);
}

void frmBodeGraphPreferences::UpdatePenDownList()
{
    double start = 0;
    double end = 0;
    // Must precede the rebuild, which would lose the chosen entry before it is stored.
    ReadPenFrequencies(start, end);
    Rebuild(*cmbPenDown, [this] {
        for (int d = 2; d <= 20000; d *= 10)
            if (m_penDownFrequency <= d && m_penUpFrequency >= 10 * d)
                cmbPenDown->addItem(QStringLiteral("%1 Hz").arg(d));
    });
    SelectLastMatching(*cmbPenDown, m_penDownFrequency, 0);
}

void frmBodeGraphPreferences::UpdatePenUpList()
{
    double start = 0;
    double end = 0;
    ReadPenFrequencies(start, end);
    Rebuild(*cmbPenUp, [&] {
        // An entry must lie at least a decade above pen-down and not beyond the axis end: with
        // pen-down at 20 and the end at 20000, the list holds 200, 2000 and 20000 Hz.
        for (int u = 20; u <= 200000; u *= 10)
            if (m_penDownFrequency <= u / 10 && end >= u)
                cmbPenUp->addItem(QStringLiteral("%1 Hz").arg(u));
    });
    // A pen-up frequency that is no longer offered gives way to the highest entry.
    SelectLastMatching(*cmbPenUp, m_penUpFrequency, -1);
}

void frmBodeGraphPreferences::PenDownChosen()
{
    if (m_penDownGuard)
        return;
    // Rebuilding the pen-up list selects an entry in it, which calls PenUpChosen. The guard makes
    // that call return at once, so the list the user has just used is not rebuilt in answer.
    m_penUpGuard = true;
    if (m_penUpOffered)
        UpdatePenUpList();
    m_penUpGuard = false;
}

// Mirrors PenDownChosen with the guards exchanged. It also runs when a new axis range has rebuilt
// the pen-up list, and so passes the change on to the pen-down list.
void frmBodeGraphPreferences::PenUpChosen()
{
    if (m_penUpGuard)
        return;
    m_penDownGuard = true;
    if (m_penDownOffered)
        UpdatePenDownList();
    m_penDownGuard = false;
}
