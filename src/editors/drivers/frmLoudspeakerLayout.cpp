#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakerDesign.h"
#include "graphs/bode/BodeGraph.h"
#include "widgets/WidgetTwips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace frmLoudspeakerDesign;

// The driver editor's placement as the window and its graph panel change size.

void frmLoudspeaker::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ResizeLayout();
}

void frmLoudspeaker::ResizeLayout()
{
    if (!picGrafico || !cmdCalcola)
        return;
    const int innerWidth = TwipsX(width());
    const int innerHeight = TwipsY(height());
    int w = innerWidth - kGraphPanelLeft - kMargin;
    if (w <= kNarrowGraphPanel)
        w = kFallbackGraphPanelWidth;
    int h = innerHeight - kPanelTop - kMargin;
    if (h < kParameterPanelHeight)
        h = kParameterPanelHeight;
    PlaceInTwips(linAppColor, 0, 0, innerWidth, TwipsY(3));
    PlaceInTwips(picGrafico, kGraphPanelLeft, kPanelTop, w, h);
    int t = innerHeight - kButtonHeight - kMargin;
    if (t < kHelpTop + kHelpHeight + kMargin)
        t = kHelpTop + kHelpHeight + kMargin;
    for (QPushButton* button : {cmdOk, cmdCancel, cmdCalcola})
        button->move(button->x(), kTwips.RoundToPixelsY(t));
}

void frmLoudspeaker::GraphPanelLayout()
{
    const int innerWidth = TwipsX(picGrafico->width());
    const int innerHeight = TwipsY(picGrafico->height());
    QWidget* strip = lblCaptionGrafico->parentWidget();
    PlaceInTwips(strip, 0, 0, innerWidth, kCaptionHeight);
    // The box keeps the width its widest angle needs; the caption before it moves aside.
    const int boxWidth = std::max(kAngleBoxWidth, TwipsX(txtAngoloFuoriAsse->minimumWidth()));
    const int boxLeft = innerWidth - boxWidth - kMargin;
    PlaceInTwips(txtAngoloFuoriAsse, boxLeft, (kCaptionHeight - kAngleBoxHeight) / 2, boxWidth, kAngleBoxHeight);
    const int labelWidth = TwipsX(lblAngoloFuoriAsse->width());
    PlaceInTwips(lblAngoloFuoriAsse, boxLeft - labelWidth - 30, 0, labelWidth, kCaptionHeight);
    PlaceInTwips(lblCaptionGrafico, kMargin, 0, boxLeft - labelWidth - 30 - kMargin, kCaptionHeight);
    PlaceInTwips(BodeGraph1, 0, kCaptionHeight, innerWidth, innerHeight - kCaptionHeight);
}
