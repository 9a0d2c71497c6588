/*
 * Lays out the driver editor in twips from its current pixel size. A window resize places the
 * accent line, the graph panel and the button row; when the graph panel's own size changes, the
 * window's event filter calls the second pass, which arranges the caption strip and the graph
 * inside it.
 */
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakerDesign.h"
#include "graphs/bode/BodeGraph.h"
#include "widgets/WidgetTwips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

// The driver editor's placement as the window and its graph panel change size.

void frmLoudspeaker::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeLayout();
}

void frmLoudspeaker::ResizeLayout()
{
    // A resize can arrive while these pointers are still null, before the controls are built.
    if (!picGrafico || !cmdCalcola)
        return;
    const int innerWidth = frmLoudspeakerDesign::TwipsX(width());
    const int innerHeight = frmLoudspeakerDesign::TwipsY(height());
    int w = innerWidth - frmLoudspeakerDesign::kGraphPanelLeft - frmLoudspeakerDesign::kMargin;
    // At 3000 twips or less the panel takes a fixed 5000 instead of shrinking further: an inner
    // width of 7440 leaves 3000, so the panel becomes 5000 wide and extends past the window's
    // edge.
    if (w <= frmLoudspeakerDesign::kNarrowGraphPanel)
        w = frmLoudspeakerDesign::kFallbackGraphPanelWidth;
    int h = innerHeight - frmLoudspeakerDesign::kPanelTop - frmLoudspeakerDesign::kMargin;
    if (h < frmLoudspeakerDesign::kParameterPanelHeight)
        h = frmLoudspeakerDesign::kParameterPanelHeight;
    PlaceInTwips(linAppColor, 0, 0, innerWidth, frmLoudspeakerDesign::TwipsY(3));
    PlaceInTwips(picGrafico, frmLoudspeakerDesign::kGraphPanelLeft, frmLoudspeakerDesign::kPanelTop, w, h);
    // The buttons follow the bottom edge but stop below the help box, at 4680 + 1650 + 120 = 6450
    // twips, reached once the inner height falls below 6945.
    int t = innerHeight - frmLoudspeakerDesign::kButtonHeight - frmLoudspeakerDesign::kMargin;
    if (t < frmLoudspeakerDesign::kHelpTop + frmLoudspeakerDesign::kHelpHeight + frmLoudspeakerDesign::kMargin)
        t = frmLoudspeakerDesign::kHelpTop + frmLoudspeakerDesign::kHelpHeight + frmLoudspeakerDesign::kMargin;
    // Only the height changes; each button keeps its own x.
    for (QPushButton* button : {cmdOk, cmdCancel, cmdCalcola})
        button->move(button->x(), kTwips.RoundToPixelsY(t));
}

void frmLoudspeaker::GraphPanelLayout()
{
    const int innerWidth = frmLoudspeakerDesign::TwipsX(picGrafico->width());
    const int innerHeight = frmLoudspeakerDesign::TwipsY(picGrafico->height());
    QWidget* strip = lblCaptionGrafico->parentWidget();
    PlaceInTwips(strip, 0, 0, innerWidth, frmLoudspeakerDesign::kCaptionHeight);
    // The box keeps the width its widest angle needs; the caption before it moves aside.
    const int boxWidth = std::max(frmLoudspeakerDesign::kAngleBoxWidth,
                                  frmLoudspeakerDesign::TwipsX(txtAngoloFuoriAsse->minimumWidth()));
    // The strip is filled from the right: box, its label 30 twips before it, then the caption in
    // what remains.
    const int boxLeft = innerWidth - boxWidth - frmLoudspeakerDesign::kMargin;
    PlaceInTwips(txtAngoloFuoriAsse, boxLeft,
                 (frmLoudspeakerDesign::kCaptionHeight - frmLoudspeakerDesign::kAngleBoxHeight) / 2, boxWidth,
                 frmLoudspeakerDesign::kAngleBoxHeight);
    const int labelWidth = frmLoudspeakerDesign::TwipsX(lblAngoloFuoriAsse->width());
    PlaceInTwips(lblAngoloFuoriAsse, boxLeft - labelWidth - 30, 0, labelWidth, frmLoudspeakerDesign::kCaptionHeight);
    PlaceInTwips(lblCaptionGrafico, frmLoudspeakerDesign::kMargin, 0,
                 boxLeft - labelWidth - 30 - frmLoudspeakerDesign::kMargin, frmLoudspeakerDesign::kCaptionHeight);
    PlaceInTwips(BodeGraph1, 0, frmLoudspeakerDesign::kCaptionHeight, innerWidth,
                 innerHeight - frmLoudspeakerDesign::kCaptionHeight);
}
