#pragma once
#include "graphs/common/TextMeasure.h"
#include "graphs/common/TwipsScale.h"

#include <QFont>
#include <QString>

class QPainter;

// A page of the system printer as the graphs and the report print on it: a painter that the caller
// has begun on the printer (a PDF writer in tests), positions in printer twips from the top-left
// corner of the printable area, a current print position that printed text and empty lines move
// down, and the current font. A page whose painter is not active prints nothing.
class PrinterPage
{
public:
    explicit PrinterPage(QPainter& painter);

    bool Active() const;
    QPainter& Painter() { return m_painter; }

    // Printer twips per device pixel, in x and y.
    TwipsScale Twips() const;
    double WidthMm() const;
    double HeightMm() const;
    double WidthTwips() const;
    double HeightTwips() const;
    double TwipsPerMmX() const { return WidthTwips() / WidthMm(); }
    double TwipsPerMmY() const { return HeightTwips() / HeightMm(); }

    QFont Font() const { return m_font; }
    void SetFont(const QFont& font);
    void SetFont(const QString& family, double points, bool bold = false);
    // Text extents in the current font, in printer twips.
    const TextMeasure& Measure() const { return m_measure; }

    double CurrentX() const { return m_currentX; }
    double CurrentY() const { return m_currentY; }
    void SetCurrentPosition(double x, double y);
    // An empty line: the position goes to the left edge, one text line further down.
    void NewLine();
    // Prints the text with its top at the current position, in the pen's colour, and goes to the
    // start of the next line.
    void PrintText(const QString& text);

private:
    class FontMeasure : public TextMeasure
    {
    public:
        explicit FontMeasure(const PrinterPage& page) : m_page(page) {}
        double TextWidth(const QString& text) const override;
        double TextHeight(const QString& text) const override;

    private:
        const PrinterPage& m_page;
    };

    QPainter& m_painter;
    QFont m_font;
    FontMeasure m_measure{*this};
    double m_currentX = 0;
    double m_currentY = 0;
};
