/*
 * Prints text lines on a painter's device, keeping its position in twips and turning it into
 * pixels only when drawing. Measurements use m_font on the same device as the drawing, so measured
 * and printed text agree. While the painter is inactive, sizes are 0 and nothing is drawn, but
 * font and position are still kept.
 */
#include "platform/PrinterPage.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

namespace {
constexpr double TwipsPerInch = 1440.0;
constexpr double MmPerInch = 25.4;
}

PrinterPage::PrinterPage(QPainter& painter) : m_painter(painter)
{
    if (Active())
        m_font = painter.font();
}

TwipsScale PrinterPage::Twips() const
{
    if (!Active())
        return {};
    const QPaintDevice* device = m_painter.device();
    return TwipsScale::FromDpi(device->logicalDpiX(), device->logicalDpiY());
}

bool PrinterPage::Active() const { return m_painter.isActive() && m_painter.device() != nullptr; }

double PrinterPage::WidthTwips() const { return Active() ? Twips().ToTwipsX(m_painter.device()->width()) : 0.0; }

double PrinterPage::HeightTwips() const { return Active() ? Twips().ToTwipsY(m_painter.device()->height()) : 0.0; }

// 1440 twips are 25.4 mm, so a width of 11906 twips gives about 210 mm.
double PrinterPage::WidthMm() const { return WidthTwips() / TwipsPerInch * MmPerInch; }

double PrinterPage::HeightMm() const { return HeightTwips() / TwipsPerInch * MmPerInch; }

void PrinterPage::SetFont(const QFont& font)
{
    m_font = font;
    if (Active())
        m_painter.setFont(font);
}

void PrinterPage::SetFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    SetFont(font);
}

void PrinterPage::SetCurrentPosition(double x, double y)
{
    m_currentX = x;
    m_currentY = y;
}

void PrinterPage::NewLine()
{
    m_currentX = 0;
    // The height depends on the font alone, so an empty string serves; on an inactive page it is 0
    // and y stays.
    m_currentY += m_measure.TextHeight(QString());
}

void PrinterPage::PrintText(const QString& text)
{
    if (Active()) {
        const QFontMetricsF metrics(m_font, m_painter.device());
        // Set again because a caller may have changed the painter's font through Painter().
        m_painter.setFont(m_font);
        // drawText takes the baseline, so the ascent, already in pixels, is added to put the
        // text's top at the current position.
        m_painter.drawText(QPointF(Twips().ToPixelsX(m_currentX), Twips().ToPixelsY(m_currentY) + metrics.ascent()),
                           text);
    }
    NewLine();
}

double PrinterPage::FontMeasure::TextWidth(const QString& text) const
{
    if (!m_page.Active())
        return 0.0;
    return m_page.Twips().ToTwipsX(QFontMetricsF(m_page.m_font, m_page.m_painter.device()).horizontalAdvance(text));
}

double PrinterPage::FontMeasure::TextHeight(const QString&) const
{
    if (!m_page.Active())
        return 0.0;
    return m_page.Twips().ToTwipsY(QFontMetricsF(m_page.m_font, m_page.m_painter.device()).height());
}
