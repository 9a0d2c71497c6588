#pragma once
#include "graphs/common/TextMeasure.h"
#include "graphs/common/TwipsScale.h"

#include <QFont>
#include <QFontMetricsF>

// Text extents of a font on the screen, in twips.
class FontTextMeasure : public TextMeasure
{
public:
    FontTextMeasure(const QFont& font, const TwipsScale& twips) : m_metrics(font), m_twips(twips) {}
    double TextWidth(const QString& text) const override { return m_twips.ToTwipsX(m_metrics.horizontalAdvance(text)); }
    double TextHeight(const QString&) const override { return m_twips.ToTwipsY(m_metrics.height()); }

private:
    QFontMetricsF m_metrics;
    TwipsScale m_twips;
};
