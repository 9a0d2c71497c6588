/*
 * Draws an already laid out polar diagram with the caller's QPainter, on screen pictures and on
 * paper alike. Positions come in as twips, from the settings' plot centre and radius and from the
 * placed labels, spokes and rings, and are turned into painter coordinates just before each
 * drawing call. The caller goes from the background through the title and grid to the curves,
 * because each step paints over the one before. The steps set their own pens, but the font is the
 * one the caller gave the painter, and label places must have been measured with it.
 */
#include "graphs/polar/PolarPainter.h"

#include "base/RoundEven.h"
#include "graphs/polar/store/PolarPlot.h"
#include "widgets/QtColour.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace {
// Curves are drawn as separate segments, so the round ends close the notch a wide pen would leave
// where two of them meet at an angle.
QPen SolidPen(GraphColour colour, int width)
{
    return QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
} // namespace

QPointF PolarPainter::Pixels(QPointF twips) const
{
    return {m_twips.ToPixelsX(twips.x()), m_twips.ToPixelsY(twips.y())};
}

QRectF PolarPainter::Box(float centerX, float centerY, float radius) const
{
    // A square in twips: centre 3000 and radius 1000 give a box from 2000, 2000 long. Each axis
    // has its own scale, so in pixels it need not stay square.
    const QPointF topLeft = Pixels(QPointF(centerX - radius, centerY - radius));
    return QRectF(topLeft, QSizeF(m_twips.ToPixelsX(2.0 * radius), m_twips.ToPixelsY(2.0 * radius)));
}

QColor PolarPainter::LabelColour(const PolarGraphSettings& s) const
{
    // A default QColor is not valid, so pens without a label colour of their own give the grid's
    // colour.
    return m_pens.LabelColour.isValid() ? m_pens.LabelColour : ToQColor(s.GridColor);
}

void PolarPainter::Arc(float centerX, float centerY, float radius, float firstAngle, float lastAngle)
{
    // Written as a negation so that a radius that is not a number is turned away as well as zero
    // and negative ones.
    if (!(radius > 0))
        return;
    const QRectF box = Box(centerX, centerY, radius);
    if (firstAngle == 0 && lastAngle == 360)
        m_painter.drawEllipse(box);
    else
        m_painter.drawArc(box, RoundEven(firstAngle * 16.0), RoundEven((lastAngle - firstAngle) * 16.0));
}

void PolarPainter::Text(const PolarLabel& label)
{
    const QPointF at = Pixels(label.TopLeft);
    // drawText places the baseline, while the label holds its top: a top at 20 with an ascent of
    // 12 is drawn at 32.
    m_painter.drawText(QPointF(at.x(), at.y() + m_painter.fontMetrics().ascent()), label.Text);
}

void PolarPainter::Background(const PolarGraphSettings& s)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.fillRect(m_painter.window(), ToQColor(s.BackColor));
    // Without a plot only the plain fill is drawn.
    if (!(s.PlotRadius > 0))
        return;
    if (s.GradientBackground) {
        RadialGradient(RoundEven(s.PlotCenterX), RoundEven(s.PlotCenterY), RoundEven(s.PlotRadius), s.PlotRadius,
                       s.GraphBackColor, s.BackColor, static_cast<float>(s.AngleMin), s.AngleMax);
    } else if (s.AngleMax != 360) {
        m_painter.setPen(SolidPen(s.GridColor, 1));
        m_painter.setBrush(ToQColor(s.GraphBackColor));
        // The pen outlines the whole sector, so its two straight edges get the grid colour along
        // with the rim.
        m_painter.drawPie(Box(s.PlotCenterX, s.PlotCenterY, s.PlotRadius), RoundEven(s.AngleMin * 16.0),
                          RoundEven((s.AngleMax - s.AngleMin) * 16.0));
    }
    m_painter.setBrush(Qt::NoBrush);
}

void PolarPainter::PrintedBackground(const PolarGraphSettings& s)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    if (s.AngleMax != 360 && s.PlotRadius > 0) {
        // The outline has the colour of the fill, so no edge shows; the paper around the sector
        // stays as it is.
        m_painter.setPen(SolidPen(s.GraphBackColor, 1));
        m_painter.setBrush(ToQColor(s.GraphBackColor));
        m_painter.drawPie(Box(s.PlotCenterX, s.PlotCenterY, s.PlotRadius), RoundEven(s.AngleMin * 16.0),
                          RoundEven((s.AngleMax - s.AngleMin) * 16.0));
    }
    m_painter.setBrush(Qt::NoBrush);
}

void PolarPainter::RadialGradient(int centerX, int centerY, int radius, float plotRadius, GraphColour inner,
                                  GraphColour outer, float firstAngle, float lastAngle)
{
    // One ring of colour per screen pixel of radius, each inner + (ring radius / plot radius) x
    // (outer - inner) per channel: a linear radial gradient, filled in one pass rather than as
    // hundreds of two-pixel arcs. The outermost ring, two pixels wide, reaches a pixel past the
    // radius.
    const QPointF centre = Pixels(QPointF(centerX, centerY));
    // Beyond its radius a Qt gradient keeps the last colour, so the extra pixel of the box below
    // is in the outer colour. Halfway out, a channel going from 200 to 100 is 150.
    QRadialGradient gradient(centre, m_twips.ToPixelsX(plotRadius));
    gradient.setColorAt(0, ToQColor(inner));
    gradient.setColorAt(1, ToQColor(outer));
    const double rx = m_twips.ToPixelsX(radius) + 1;
    const double ry = m_twips.ToPixelsY(radius) + 1;
    const QRectF box(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(gradient);
    if (firstAngle == 0 && lastAngle == 360)
        m_painter.drawEllipse(box);
    else
        m_painter.drawPie(box, RoundEven(firstAngle * 16.0), RoundEven((lastAngle - firstAngle) * 16.0));
    m_painter.setBrush(Qt::NoBrush);
}

QRect PolarPainter::Title(const PolarGraphSettings& s, const PolarLabel& title)
{
    if (!s.TitleVisible || title.Text.isEmpty())
        return {};
    m_painter.setPen(ToQColor(s.TitleColor));
    Text(title);
    const QPointF at = Pixels(title.TopLeft);
    const QFontMetrics metrics = m_painter.fontMetrics();
    // Measured from the text as placed, which may be shorter than the title in the settings.
    return {QPoint(static_cast<int>(at.x()), static_cast<int>(at.y())),
            QSize(metrics.horizontalAdvance(title.Text), metrics.height())};
}

void PolarPainter::Grid(const PolarGraphSettings& s, const PolarGrid& grid)
{
    // Arc draws full rings as ellipses, which a brush left in the painter would fill, covering the
    // spokes and labels.
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(SolidPen(s.GridColor, 1));
    for (const QLineF& spoke : grid.Spokes)
        m_painter.drawLine(Pixels(spoke.p1()), Pixels(spoke.p2()));
    m_painter.setPen(LabelColour(s));
    for (const PolarLabel& label : grid.AngleLabels)
        Text(label);
    const auto first = static_cast<float>(s.AngleMin);
    m_painter.setPen(SolidPen(s.GridFineColor, 1));
    for (const float r : grid.FineRings)
        Arc(s.PlotCenterX, s.PlotCenterY, r, first, s.AngleMax);
    // Main rings come after the fine ones to lie on top where they meet, and the level labels come
    // last so that no ring crosses them.
    m_painter.setPen(SolidPen(s.GridColor, m_pens.MainRingWidth));
    for (const float r : grid.MainRings)
        Arc(s.PlotCenterX, s.PlotCenterY, r, first, s.AngleMax);
    m_painter.setPen(LabelColour(s));
    for (const PolarLabel& label : grid.LevelLabels)
        Text(label);
}

void PolarPainter::Curves(const PolarGraphSettings& s, const std::vector<const PolarCurve*>& curves,
                          RimReturn rimReturn)
{
    for (const PolarCurve* curve : curves) {
        if (!(curve->Enabled && curve->Visible))
            continue;
        // Scaled, then rounded, but never under one: a width of 1 with a factor of 0.4 rounds to 0
        // and is drawn 1 wide.
        const int width = RoundEven(curve->Width * m_pens.CurveWidthFactor);
        m_painter.setPen(SolidPen(curve->Color, std::max(1, width)));
        for (const QLineF& segment : TracePolarCurve(*curve, s, rimReturn))
            m_painter.drawLine(Pixels(segment.p1()), Pixels(segment.p2()));
    }
    // The pen left behind does not depend on which curves were drawn.
    m_painter.setPen(SolidPen(s.GridColor, 1));
}
