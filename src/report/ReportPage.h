#pragma once
#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

class ReportGraph;
class ReportSurface;
struct BodePrintRequest;

// The page model of the printed report, on a surface that draws in millimetres: the page state the
// sections share (margins, right limit, tab columns), a print position that printed text moves as a
// line printer's does, the font (Verdana, a size, bold), the text colour, rules, pictures and the
// graphs. A page break is taken lazily, at the next thing drawn, so a break right before the end
// of the document adds no empty page. Nothing is cut off at the bottom: a line, rule, picture or
// graph that would pass the bottom margin goes to a new page first (without a header), and a block
// that the sections print in columns, by returning to a noted y, asks for its room beforehand
// (KeepTogether) and so moves whole. A printer failure is kept (Failed) for the report to tell.
class ReportPage
{
public:
    explicit ReportPage(ReportSurface& surface);

    // Starts the document under the given name and sets the page state: margins of 0 become 10 mm,
    // tab columns of 0 become 30, 60 and 80. The right margin has no effect: the right limit is the
    // page width less the left margin. False when no document could be started (nothing printed).
    bool ImpostaPagina(float left, float right, float top, float bottom, int16_t tab1, int16_t tab2, int16_t tab3,
                       const QString& documentName);
    // Ends the document; false when the printer failed at any point of it.
    bool ChiudiStampa();
    bool Failed() const { return m_failed; }

    int16_t MargineSinistro = 10;
    int16_t MargineSuperiore = 10;
    int16_t LimiteDestro = 0;
    std::array<int16_t, 3> ColonneTab{30, 60, 80};

    double PageWidth() const;
    double X() const { return m_x; }
    double Y() const { return m_y; }
    void SetX(double x) { m_x = x; }
    void SetY(double y) { m_y = y; }
    void MoveTo(double x, double y);
    // The next text starts at the left margin.
    void SetXToLeftMargin() { m_x = MargineSinistro; }

    // Prints the text at the print position and stays on the line; a tab character moves on to the
    // next print zone of 14 columns.
    void Print(const QString& text);
    // Prints the text and ends the line.
    void PrintLine(const QString& text);
    // Ends the current line: x back to 0, y one line further down.
    void EndLine();
    // Column n of the grid of average character widths of the regular face (column 1 at x = 0); a
    // line already past it goes on at that column of the next line.
    void Tab(int column);

    double FontSize() const { return m_fontSize; }
    void SetFontSize(double points);
    bool Bold() const { return m_bold; }
    void SetBold(bool bold);
    void SetForeColour(const QColor& colour) { m_foreColour = colour; }
    double LineHeight() const;
    double TextWidth(const QString& text) const;

    // A rule 2 printer pixels wide at the print position's y, from the left margin to the page width
    // less the left margin and the shortening; the position stays where it was, x at 0. Nothing
    // when draw is false.
    void StampaLinea(bool draw, float shortening);
    // The text's lines (cut at every CR LF) one under the other, each starting at x, from y.
    void StampaTesto(const QString& text, double x, double y);

    // The next thing drawn goes on a new page, from its top-left corner.
    void PageBreak();
    // Room for the given height below the print position on this page, or a new page (the position
    // going to the top margin, x kept).
    void EnsureRoom(double height);
    void KeepTogether(int lines) { EnsureRoom(lines * LineHeight()); }

    // A picture stretched over a rectangle in millimetres; the position does not move.
    void PaintPicture(const QImage& picture, const QRectF& place);
    // A picture of the given size, centred on the page width with its top at the print position,
    // which then moves below it.
    void PrintCentredPicture(const QImage& picture, const QSizeF& size);
    // The graph prints itself, below linesAbove empty lines when request.lTop is 0.
    void PrintGraph(ReportGraph& graph, const BodePrintRequest& request, int linesAbove);

private:
    void ApplyFont();
    // The width of a tab column: the average character of the current size, regular face.
    double ColumnWidth();
    // Takes a pending page break; marks the page as drawn on.
    void BeforeDrawing();
    double BottomLimit() const;
    void DrawPiece(const QString& piece);
    // The start of the piece that reaches past the paper's right edge from the current position;
    // the whole piece when it ends on the paper. What follows would be drawn beyond the paper, and a
    // text far longer than a line would cost its whole length in each measure and drawing.
    QString OnPaper(const QString& piece) const;

    ReportSurface& m_surface;
    double m_x = 0;
    double m_y = 0;
    double m_fontSize = 8;
    bool m_bold = false;
    QColor m_foreColour = Qt::black;
    int16_t m_bottomMargin = 10;
    bool m_breakPending = false;
    bool m_drawnOnPage = false;
    bool m_failed = false;
};

// Millimetres of a picture shown at its own size on the screen (96 dots per inch, 15 twips a pixel).
QSizeF ScreenPictureSizeMm(const QSize& pixels);
