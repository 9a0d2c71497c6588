#pragma once
#include "graphs/common/TextMeasure.h"
#include "graphs/common/TwipsScale.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>

// Text extents of a font on the screen, in twips. A layout measures the few texts of its scales
// over and over (each label against each other one it may meet), and shaping a text is most of a
// redraw's cost: each text is shaped once for the life of the measure, whose font stays the same.
class FontTextMeasure : public TextMeasure
{
public:
    FontTextMeasure(const QFont& font, const TwipsScale& twips) : m_font(font), m_metrics(font), m_twips(twips) {}
    double TextWidth(const QString& text) const override
    {
        const auto known = m_widths.constFind(text);
        if (known != m_widths.cend())
            return *known;
        // A measure kept by a graph sees every title typed: it keeps no more than a few screens
        // of scales.
        constexpr qsizetype kMostKept = 2000;
        if (m_widths.size() >= kMostKept)
            m_widths.clear();
        const double width = m_twips.ToTwipsX(m_metrics.horizontalAdvance(text));
        m_widths.insert(text, width);
        return width;
    }
    double TextHeight(const QString&) const override { return m_twips.ToTwipsY(m_metrics.height()); }
    // Whether it measures the font at the scale.
    bool Measures(const QFont& font, const TwipsScale& twips) const { return font == m_font && twips == m_twips; }

private:
    QFont m_font;
    QFontMetricsF m_metrics;
    TwipsScale m_twips;
    mutable QHash<QString, double> m_widths;
};
