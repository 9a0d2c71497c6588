/*
 * Builds the results window's widget tree in one pass: the caption strip with its images and
 * switches, the tabs and their panels, then the graph boxes with the graphs and entry fields
 * inside them. Each control gets a parent, which owns it, and a pointer in a member that
 * frmGrafici uses afterwards. Many places given here are provisional, with a left or top of 0, and
 * the window's layout methods move them once captions and sizes are known. BuildControls must run
 * before any of those methods, since they use the pointers without a check.
 */
#include "results/frmGraficiControls.h"

#include "base/TypedValueLimits.h"
#include "engine/AcousticEngine.h"
#include "engine/NumericHelpers.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/polar/PolarGraph.h"
#include "results/ResultsPictures.h"
#include "results/ScaleBadge.h"
#include "results/TabImage.h"
#include "results/TwipsRectPlacement.h"
#include "results/frmGraficiDesign.h"
#include "widgets/CaptionGroup.h"
#include "widgets/ImageControl.h"
#include "widgets/MarkRoom.h"
#include "widgets/NumberBox.h"
#include "widgets/QtColour.h"
#include "widgets/ReachCheck.h"
#include "widgets/ResultsColours.h"
#include "widgets/SharedPictures.h"
#include "widgets/TextFit.h"
#include "widgets/WidgetTwips.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// An auto-size label: its width follows its caption.
QLabel* AutoSizeLabel(QWidget* parent, int left, int top, GraphColour colour = frmGraficiDesign::kBlack)
{
    // The label has no text and is only moved here, so whoever sets its caption must also call
    // adjustSize, or the width measured by the layout stays that of the old text.
    auto* label = new QLabel(parent);
    MoveInTwips(label, left, top);
    frmGraficiDesign::SetTextColour(label, colour);
    return label;
}

NumberBox* Box(QWidget* parent, const TwipsRect& place, const ValueRange& range, int decimals, int maxLength = 0)
{
    auto* box = new NumberBox(range, decimals, parent);
    Place(box, place);
    box->SetMaxCharacters(maxLength);
    // The window reads each box as a number, and a blank and any text after it left unread.
    box->SetReadsPastBlank(true);
    EvidenziaCampo(box, false);
    return box;
}

// Gives the box a colour but no place; the caller or a later layout step does that.
QWidget* PictureBox(QWidget* parent, GraphColour back)
{
    auto* box = new QWidget(parent);
    frmGraficiDesign::SetBackColour(box, back);
    return box;
}

} // namespace

void frmGraficiControls::BuildControls(QWidget* form, const ResultGraphs& graphs, const LanguageTexts& texts,
                                       const ResultsPictures& pictures)
{
    // Created before the strip's other controls because Qt stacks later siblings on top; created
    // after them, it would cover them. LayOutWindow later stretches it to the window's width.
    imgCaption = new ImageControl(form);
    Place(imgCaption, {0, 0, 11160, frmGraficiDesign::kCaptionStripHeight});
    lblCaption = AutoSizeLabel(form, 600, 45, frmGraficiDesign::kWhite);
    lblCaption->setFont(frmGraficiDesign::BoldCaptionFont());
    imgUndo = new ImageControl(form);
    Place(imgUndo, {120, 22, 300, 300});
    imgAggiornaGrafici = new ImageControl(form);
    Place(imgAggiornaGrafici, {2040, 22, 300, 300});
    imgAggiornaGrafici->setPicture(pictures.imgAggiornaGrafici());
    // Undo and the refresh of the graphs reach the keyboard too (Undo only while it has something
    // to take back: a disabled control takes no focus).
    for (ImageControl* button : {imgUndo, imgAggiornaGrafici})
        button->TakeKeys();

    for (QCheckBox** box : {&chkFlagFiltro, &chkFlagRisposta, &chkFlagImpedenza, &chkFlagPavimento}) {
        *box = new QCheckBox(form);
        // Must come before the next call, which reads this geometry back. The left of 0 holds only
        // until LayOutWindow spreads the switches along the strip.
        Place(*box, {0, frmGraficiDesign::kStripTop, 195, 195});
        PlaceWithMarkRoom(**box, (*box)->geometry(), SharedPictures::CaptionDarkGround());
    }
    for (QLabel** label : {&lblFlagFiltro, &lblFlagRisposta, &lblFlagImpedenza, &lblFlagPavimento})
        *label = AutoSizeLabel(form, 0, frmGraficiDesign::kStripTop, frmGraficiDesign::kWhite);

    // The tabs start 1665 twips apart and are 1905 wide: the first ends at 135 + 1905 = 2040, 240
    // past the second's start at 1800. Its caption runs from 390 to 1800, ending where the second
    // tab begins. A change to one of these numbers needs the others changed too.
    const std::array<int, 3> tabLefts{135, 1800, 3465};
    for (std::size_t i = 0; i < imgTab.size(); ++i) {
        imgTab[i] = new TabImage(form);
        imgTab[i]->setProperty(kOverlapsNeighboursProperty, true); // neighbouring tabs overlap by 240
        Place(imgTab[i], {tabLefts[i], 480, 1905, 375});
        // Both shapes are computed from the tab's size in pixels, so they must follow Place.
        imgTab[i]->setProperty(kKeepTextsClearProperty, TabOutline(imgTab[i]->size()));
        imgTab[i]->setProperty(kHidesWithinProperty, TabBody(imgTab[i]->size()));
        lblTab[i] = new QLabel(form);
        // The caption keeps two pixels clear of the slanted sides of its own tab and of its
        // neighbours', which reach 240 twips over its ends.
        Place(lblTab[i], {tabLefts[i] + 255, 555, 1905 - 255 - 240, 240});
        lblTab[i]->setAlignment(Qt::AlignCenter);
        lblTab[i]->setFont(frmGraficiDesign::BoldCaptionFont());
        picTabPanel[i] = PictureBox(
            form, i == 1 ? FromQColor(form->palette().color(QPalette::Base)) : frmGraficiDesign::kWhite);
        // Only the left of 120 lasts: LayOutWindow reads it back and works out the rest from the
        // tab and the window's size.
        Place(picTabPanel[i], {120, 855, 2000, 2000});
    }

    // The arrangement with the filter windows beside the graphs: the third tab is not used.
    imgTab[2]->hide();
    lblTab[2]->hide();

    // ArrangeTabs moves the second and third boxes to other panels when the arrangement changes;
    // the first stays in this one.
    picGraph1 = PictureBox(picTabPanel[0], frmGraficiDesign::kWhite);
    picGraph2 = PictureBox(picTabPanel[0], frmGraficiDesign::kWhite);
    picGraph3 = PictureBox(picTabPanel[1], frmGraficiDesign::kWhite);

    // Graphs 0 and 2 share a box and are shown one at a time, while 1 is the impedance graph.
    // Callers address them by these indices, so the order must stay.
    m_bodeGraphs[0] = new BodeGraph(graphs.Response, texts, picGraph1);
    m_bodeGraphs[1] = new BodeGraph(graphs.Impedance, texts, picGraph2);
    m_bodeGraphs[2] = new BodeGraph(graphs.FineResponse, texts, picGraph1);
    m_bodeGraphs[0]->hide();
    m_bodeGraphs[2]->hide();

    lblScala = AutoSizeLabel(picGraph1, 0, 0);
    lbl50dB = new ScaleBadge(ToQColor(0x000088), picGraph1);
    lbl5dB = new ScaleBadge(ToQColor(0x880000), picGraph1);
    for (ScaleBadge* badge : {lbl50dB, lbl5dB}) {
        Place(badge, {0, 28, 500, 230});
        // LayOutResponseBox takes an enabled 50 dB badge to mean that the fine graph is on show,
        // so with both disabled the window starts on the 50 dB graph.
        badge->setEnabled(false);
    }

    // The row's lefts are set by LayOutResponseBox, which also moves pairs to a further line where
    // needed. Labels stand 45 twips lower than the boxes beside them.
    lblDistanza[0] = AutoSizeLabel(picGraph1, 60, frmGraficiDesign::kRowLabelTop);
    txtDistanza_mic[0] = Box(picGraph1,
                             {0, frmGraficiDesign::kRowTop, frmGraficiDesign::kBoxWidth, frmGraficiDesign::kBoxHeight},
                             TypedValueLimits::kListeningDistance, 0);
    lblAngoloVerticale = AutoSizeLabel(picGraph1, 0, frmGraficiDesign::kRowLabelTop);
    txtAngolo_Verticale_mic = Box(
        picGraph1, {0, frmGraficiDesign::kRowTop, frmGraficiDesign::kBoxWidth, frmGraficiDesign::kBoxHeight},
        TypedValueLimits::kListeningAngle, 1, 10);
    lblAngoloOrizzontale[0] = AutoSizeLabel(picGraph1, 0, frmGraficiDesign::kRowLabelTop);
    txtAngolo_Orizzontale_mic[0] = Box(
        picGraph1, {0, frmGraficiDesign::kRowTop, frmGraficiDesign::kBoxWidth, frmGraficiDesign::kBoxHeight},
        TypedValueLimits::kListeningAngle, 1, 10);

    // Has to run before the loops and caption groups below: they use the second distance and angle
    // boxes and the polar frequency box, which are null until then.
    BuildPolarTab(graphs, texts);
    // The widest texts the fields hold: a distance in cm (just below its farthest, with the seven
    // digits a commit keeps), a signed angle, the polar frequency (Enter takes it up to the top of
    // its range; a step stays in the audio band).
    using namespace TypedValueLimits;
    for (NumberBox* box : txtDistanza_mic)
        SetWidestText(*box, FormatDecimals(kListeningDistance.highest - 0.01, 2));
    // The lowest angle is used because its minus sign makes it wider than the highest.
    for (NumberBox* box : {txtAngolo_Verticale_mic, txtAngolo_Orizzontale_mic[0], txtAngolo_Orizzontale_mic[1]})
        SetWidestText(*box, FormatDecimals(kListeningAngle.lowest, 1));
    SetWidestText(*txtFVert, FormatDecimals(kPolarFrequency.highest, 1));

    SetCaptionGroup({lblTab[0], lblTab[1], lblTab[2]});
    SetCaptionGroup({lblFlagFiltro, lblFlagRisposta, lblFlagImpedenza, lblFlagPavimento});
    SetCaptionGroup({lblDistanza[0], lblAngoloVerticale, lblAngoloOrizzontale[0]});
    // The captions of the polar tab's two frames stand in one column.
    SetCaptionGroup({lblDistanza[1], lblAngoloOrizzontale[1], lblRef, lblVert});
}

void frmGraficiControls::BuildPolarTab(const ResultGraphs& graphs, const LanguageTexts& texts)
{
    // Created before the frames so that they stack above it; LayOutPolarBox raises them again
    // after placing them.
    m_polarGraph = new PolarGraph(graphs.VerticalPolar, texts, picGraph3);

    fraMicrofono = new QGroupBox(picGraph3);
    Place(fraMicrofono, {0, 0, frmGraficiDesign::kFrameMicrophoneWidth, frmGraficiDesign::kFrameMicrophoneHeight});
    fraRiferimento = new QGroupBox(picGraph3);
    Place(fraRiferimento, {0, 0, frmGraficiDesign::kFrameReferenceWidth, frmGraficiDesign::kFrameReferenceHeight});
    for (QGroupBox* frame : {fraMicrofono, fraRiferimento})
        frame->setAutoFillBackground(true);

    const int boxWidth = 700;
    // 2860 - 700 - 120 = 2040, which leaves a right margin of 120 equal to the labels' left one.
    // The reference frame uses the same value, which fits only while both frames are equally wide.
    const int boxLeft = frmGraficiDesign::kFrameMicrophoneWidth - boxWidth - 120;
    lblDistanza[1] = AutoSizeLabel(fraMicrofono, 120, 345);
    // Twin of the response tab's distance box: both show the same project value. As a child of the
    // frame, it travels with it when the frame is lent to a separate window.
    txtDistanza_mic[1] = Box(fraMicrofono, {boxLeft, 300, boxWidth, frmGraficiDesign::kBoxHeight},
                             TypedValueLimits::kListeningDistance, 0, 10);
    lblAngoloOrizzontale[1] = AutoSizeLabel(fraMicrofono, 120, 675);
    txtAngolo_Orizzontale_mic[1] = Box(fraMicrofono, {boxLeft, 630, boxWidth, frmGraficiDesign::kBoxHeight},
                                       TypedValueLimits::kListeningAngle, 1, 10);

    lblRef = AutoSizeLabel(fraRiferimento, 120, 345);
    // A label, so it takes no typing; its text comes from the program. The outline, white ground
    // and right alignment set it in line with the box below.
    lblFRef = new QLabel(fraRiferimento);
    Place(lblFRef, {boxLeft, 300, boxWidth, frmGraficiDesign::kBoxHeight});
    lblFRef->setFrameShape(QFrame::Box);
    lblFRef->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    frmGraficiDesign::SetBackColour(lblFRef, frmGraficiDesign::kWhite);
    lblVert = AutoSizeLabel(fraRiferimento, 120, 675);
    txtFVert = Box(fraRiferimento, {boxLeft, 630, boxWidth, frmGraficiDesign::kBoxHeight},
                   TypedValueLimits::kPolarFrequency, 1);
}
