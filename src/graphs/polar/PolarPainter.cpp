#include "graphs/polar/PolarPainter.h"

#include "base/RoundEven.h"
#include "graphs/common/painting/QtColour.h"
#include "graphs/polar/store/PolarPlot.h"

#include <QPainter>
#include <cmath>

namespace
{
QPen SolidPen(GraphColour colour, int width)
{
    return QPen(ToQColor(colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
} // namespace

QPointF PolarPainter::Pixels(QPointF twips) const
{
    return {m_twips.ToPixelsX(twips.x()), m_twips.ToPixelsY(twips.y())};
}

void PolarPainter::Arc(float centerX, float centerY, float radius, float firstAngle, float lastAngle)
{
    if (!(radius > 0))
        return;
    const QPointF topLeft = Pixels(QPointF(centerX - radius, centerY - radius));
    const QRectF box(topLeft, QSizeF(m_twips.ToPixelsX(2.0 * radius), m_twips.ToPixelsY(2.0 * radius)));
    if (firstAngle == 0 && lastAngle == 360)
        m_painter.drawEllipse(box);
    else
        m_painter.drawArc(box, RoundEven(firstAngle * 16.0), RoundEven((lastAngle - firstAngle) * 16.0));
}

void PolarPainter::Text(const PolarLabel& label)
{
    const QPointF at = Pixels(label.TopLeft);
    m_painter.drawText(QPointF(at.x(), at.y() + m_painter.fontMetrics().ascent()), label.Text);
}

void PolarPainter::Background(const PolarGraphSettings& s)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.fillRect(m_painter.window(), ToQColor(s.BackColor));
    if (!(s.PlotRadius > 0))
        return;
    if (s.GradientBackground) {
        RadialGradient(RoundEven(s.PlotCenterX), RoundEven(s.PlotCenterY), RoundEven(s.PlotRadius), s.PlotRadius,
                       s.GraphBackColor, s.BackColor, static_cast<float>(s.AngleMin), s.AngleMax);
    } else if (s.AngleMax != 360) {
        const float r = s.PlotRadius;
        const QPointF topLeft = Pixels(QPointF(s.PlotCenterX - r, s.PlotCenterY - r));
        const QRectF box(topLeft, QSizeF(m_twips.ToPixelsX(2.0 * r), m_twips.ToPixelsY(2.0 * r)));
        m_painter.setPen(SolidPen(s.GridColor, 1));
        m_painter.setBrush(ToQColor(s.GraphBackColor));
        m_painter.drawPie(box, RoundEven(s.AngleMin * 16.0), RoundEven((s.AngleMax - s.AngleMin) * 16.0));
    }
    m_painter.setBrush(Qt::NoBrush);
}

void PolarPainter::RadialGradient(int centerX, int centerY, int radius, float plotRadius, GraphColour inner,
                                  GraphColour outer, float firstAngle, float lastAngle)
{
    const auto from = ColorToBytes(inner);
    const auto to = ColorToBytes(outer);
    m_painter.setBrush(Qt::NoBrush);
    const int step = std::max(1, RoundEven(m_twips.TwipsPerPixelX));
    for (int k = 1; k <= radius; k += step) {
        const float t = static_cast<float>(k) / plotRadius;
        int channel[3];
        for (int c = 0; c < 3; ++c)
            channel[c] = RoundEven(from[c] + t * (to[c] - from[c]));
        m_painter.setPen(SolidPen(RgbColour(channel[0], channel[1], channel[2]), 2));
        Arc(static_cast<float>(centerX), static_cast<float>(centerY), static_cast<float>(k), firstAngle, lastAngle);
    }
}

void PolarPainter::Title(const PolarGraphSettings& s)
{
    if (!s.TitleVisible)
        return;
    m_painter.setPen(ToQColor(s.TitleColor));
    Text({s.Title, QPointF(s.PlotCenterX, 120)});
}

void PolarPainter::Grid(const PolarGraphSettings& s, const PolarGrid& grid)
{
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(SolidPen(s.GridColor, 1));
    for (const QLineF& spoke : grid.Spokes)
        m_painter.drawLine(Pixels(spoke.p1()), Pixels(spoke.p2()));
    for (const PolarLabel& label : grid.AngleLabels)
        Text(label);
    const auto first = static_cast<float>(s.AngleMin);
    m_painter.setPen(SolidPen(s.GridFineColor, 1));
    for (const float r : grid.FineRings)
        Arc(s.PlotCenterX, s.PlotCenterY, r, first, s.AngleMax);
    m_painter.setPen(SolidPen(s.GridColor, 1));
    for (const float r : grid.MainRings)
        Arc(s.PlotCenterX, s.PlotCenterY, r, first, s.AngleMax);
    for (const PolarLabel& label : grid.LevelLabels)
        Text(label);
}

void PolarPainter::Curves(const PolarGraphSettings& s, const std::vector<const PolarCurve*>& curves,
                          RimReturn rimReturn)
{
    for (const PolarCurve* curve : curves) {
        if (!(curve->Enabled && curve->Visible))
            continue;
        m_painter.setPen(SolidPen(curve->Color, std::max<int>(1, curve->Width)));
        for (const QLineF& segment : TracePolarCurve(*curve, s, rimReturn))
            m_painter.drawLine(Pixels(segment.p1()), Pixels(segment.p2()));
    }
    m_painter.setPen(SolidPen(s.GridColor, 1));
}
