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
        const double width = m_twips.ToTwipsX(m_metrics.horizontalAdvance(text));
        Keep(text, width);
        return width;
    }
    double TextHeight(const QString&) const override { return m_twips.ToTwipsY(m_metrics.height()); }
    // Whether it measures the font at the scale.
    bool Measures(const QFont& font, const TwipsScale& twips) const { return font == m_font && twips == m_twips; }

    // A measure kept by a graph sees every title and read-out it shows, so what it keeps is bounded
    // by the count of its texts and by their characters together: a few screens of scales, never
    // a pile of long titles. Once either bound would be passed it starts afresh; a text longer than
    // the whole bound is measured and not kept.
    static constexpr qsizetype kMostTextsKept = 2000;
    static constexpr qsizetype kMostCharactersKept = 64 * 1024;
    qsizetype TextsKept() const { return m_widths.size(); }
    qsizetype CharactersKept() const { return m_charactersKept; }

private:
    void Keep(const QString& text, double width) const
    {
        if (text.size() > kMostCharactersKept)
            return;
        if (m_widths.size() >= kMostTextsKept || m_charactersKept + text.size() > kMostCharactersKept) {
            m_widths.clear();
            m_charactersKept = 0;
        }
        m_widths.insert(text, width);
        m_charactersKept += text.size();
    }

    QFont m_font;
    QFontMetricsF m_metrics;
    TwipsScale m_twips;
    mutable QHash<QString, double> m_widths;
    mutable qsizetype m_charactersKept = 0;
};
