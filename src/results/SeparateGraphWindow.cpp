/*
 * Builds a caption strip above a white picture box and keeps both fitted to the window. Sizes
 * travel in two steps: the window's resize places the box, and the box's own resize, seen through
 * the event filter, has the derived class lay out the hosted controls. Mouse presses and moves on
 * the strip take the same filter to the caption drag.
 */
#include "results/SeparateGraphWindow.h"

#include "base/LanguageTexts.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "graphs/common/TwipsScale.h"
#include "results/SeparateWindowGeometry.h"
#include "widgets/ImageControl.h"
#include "widgets/PanelColour.h"
#include "widgets/SharedPictures.h"
#include "widgets/WidgetTwips.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>

// Both drag callbacks look up their answer when called, because a sub-window is put round this
// widget only after construction and the layout mode can change.
SeparateGraphWindow::SeparateGraphWindow(const ResultsWindowServices& services, int captionText, QWidget* parent)
    : QWidget(parent),
      m_s(services),
      m_captionText(captionText),
      m_captionDrag([this] { return Holder(); },
                    [this] { return m_s.state.Environment(EnvLayout).ToInteger() == ModoFinestreSeparate; })
{
    setAutoFillBackground(true);
    SetPaletteColour(this, QPalette::Window, kPanelBack);
    setWindowIcon(QApplication::windowIcon());

    imgCaption = new ImageControl(this);
    imgCaption->setPicture(m_s.shared.imgCaptionDark());
    PlaceInTwips(imgCaption, 0, 0, DesignWidth, 345);
    lblCaption = new QLabel(this);
    QFont captionFont(QStringLiteral("MS Sans Serif"));
    captionFont.setPointSizeF(9.75);
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);
    SetPaletteColour(lblCaption, QPalette::WindowText, Qt::white);
    MoveInTwips(lblCaption, 60, 45);
    for (QWidget* strip : {static_cast<QWidget*>(imgCaption), static_cast<QWidget*>(lblCaption)}) {
        // Without tracking, moves would arrive only while a button is held.
        strip->setMouseTracking(true);
        strip->installEventFilter(this);
    }

    picGraph = new QWidget(this);
    picGraph->setAutoFillBackground(true);
    SetPaletteColour(picGraph, QPalette::Window, Qt::white);
    picGraph->installEventFilter(this);
    // Qt holds back a hidden widget's resize event until it is shown, so the pure virtual
    // LayOutGraphBox is not reached during construction.
    resize(kTwips.RoundToPixelsX(DesignWidth), kTwips.RoundToPixelsY(DesignHeight));
    InizializzaCaptions();
}

void SeparateGraphWindow::InizializzaCaptions()
{
    lblCaption->setText(m_s.texts.LanguageString(m_captionText));
    // No layout manages the label, so it has to be fitted to each new text here.
    lblCaption->adjustSize();
}

QWidget* SeparateGraphWindow::Holder()
{
    return parentWidget() && parentWidget()->inherits("QMdiSubWindow") ? parentWidget() : this;
}

void SeparateGraphWindow::Host(QWidget* control)
{
    control->setParent(picGraph);
    // setParent hides the control, so it must be shown again.
    control->show();
}

void SeparateGraphWindow::LayOutGraphBox()
{
    LayOutGraphBox(kTwips.RoundToTwipsX(picGraph->width()), kTwips.RoundToTwipsY(picGraph->height()));
}

void SeparateGraphWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    imgCaption->resize(width(), imgCaption->height());
    // An inner size of 4560 by 3015 twips gives a box 4320 wide and 2415 high.
    const TwipsRect box = SeparateGraphBoxPlace(kTwips.RoundToTwipsX(width()), kTwips.RoundToTwipsY(height()));
    PlaceInTwips(picGraph, box.left, box.top, box.width, box.height);
}

bool SeparateGraphWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picGraph && event->type() == QEvent::Resize)
        LayOutGraphBox();
    else if ((watched == imgCaption || watched == lblCaption)
             && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove))
        m_captionDrag.Mouse(static_cast<QWidget*>(watched), event);
    return QWidget::eventFilter(watched, event);
}
