/*
 * Keeps the report's print position in millimetres and turns text, rules, pictures and graphs into
 * calls on a ReportSurface. ImpostaPagina must succeed first; ChiudiStampa ends the document and
 * tells whether a page or the ending failed. Drawing passes through BeforeDrawing, which takes the
 * page break that PageBreak, or EnsureRoom for lack of room, has left pending.
 */
#include "report/ReportPage.h"

#include "base/FitTextToWidth.h"
#include "base/RoundEven.h"
#include "graphs/bode/GraphPrint.h"
#include "report/ReportSurface.h"

#include <QFont>

#include <cmath>

namespace {
constexpr int ZoneColumns = 14;
constexpr int RuleWidthPixels = 2;
constexpr double MmPerScreenPixel = 25.4 / 96.0;
// A thing that ends exactly on the bottom limit still fits.
constexpr double Tolerance = 1e-6;

// The default is chosen after rounding, so a margin of 0.3 also becomes 10.
int16_t MarginOrDefault(float margin)
{
    const int16_t rounded = static_cast<int16_t>(RoundEven(margin));
    return rounded == 0 ? int16_t{10} : rounded;
}
} // namespace

QSizeF ScreenPictureSizeMm(const QSize& pixels)
{
    return {pixels.width() * MmPerScreenPixel, pixels.height() * MmPerScreenPixel};
}

ReportPage::ReportPage(ReportSurface& surface) : m_surface(surface) {}

bool ReportPage::ImpostaPagina(float left, float, float top, float bottom, int16_t tab1, int16_t tab2, int16_t tab3,
                               const QString& documentName)
{
    m_fontSize = 8;
    m_bold = false;
    m_foreColour = Qt::black;
    ApplyFont();
    MargineSinistro = MarginOrDefault(left);
    MargineSuperiore = MarginOrDefault(top);
    m_bottomMargin = MarginOrDefault(bottom);
    ColonneTab = {tab1 != 0 ? tab1 : int16_t{30}, tab2 != 0 ? tab2 : int16_t{60}, tab3 != 0 ? tab3 : int16_t{80}};
    m_failed = false;
    m_breakPending = false;
    m_drawnOnPage = false;
    if (!m_surface.BeginDocument(documentName))
        return false;
    // Set once more because QPainter::begin resets the painter's font to its default.
    ApplyFont();
    LimiteDestro = static_cast<int16_t>(RoundEven(PageWidth() - MargineSinistro));
    m_x = 0;
    m_y = 0;
    Tab(MargineSinistro);
    return true;
}

bool ReportPage::ChiudiStampa()
{
    if (!m_surface.EndDocument())
        m_failed = true;
    return !m_failed;
}

double ReportPage::PageWidth() const { return m_surface.PageWidthMm(); }

double ReportPage::BottomLimit() const { return m_surface.PageHeightMm() - m_bottomMargin; }

void ReportPage::MoveTo(double x, double y)
{
    m_x = x;
    m_y = y;
}

void ReportPage::ApplyFont()
{
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(m_fontSize);
    font.setBold(m_bold);
    m_surface.SetFont(font);
}

void ReportPage::SetFontSize(double points)
{
    m_fontSize = points;
    ApplyFont();
}

void ReportPage::SetBold(bool bold)
{
    m_bold = bold;
    ApplyFont();
}

double ReportPage::LineHeight() const { return m_surface.LineHeightMm(); }

double ReportPage::TextWidth(const QString& text) const { return m_surface.TextWidthMm(text); }

void ReportPage::BeforeDrawing()
{
    // The flag is cleared before the call, so a refused page is recorded once and not asked for
    // again at the next drawing.
    if (m_breakPending) {
        m_breakPending = false;
        if (!m_surface.NewPage())
            m_failed = true;
    }
    m_drawnOnPage = true;
}

void ReportPage::PageBreak()
{
    m_breakPending = true;
    // A page not yet drawn on gets no second break, so two breaks in a row still give one new
    // page.
    m_drawnOnPage = false;
    m_x = 0;
    m_y = 0;
}

void ReportPage::EnsureRoom(double height)
{
    // An undrawn page is accepted whatever the height, so a block taller than the paper is printed
    // rather than moved on forever. With a limit of 287 mm, 7 mm at y 280 still fit, while 8 mm go
    // to a new page.
    if (!m_drawnOnPage || m_y + height <= BottomLimit() + Tolerance)
        return;
    // PageBreak sets x to 0, but text in a column must go on in that column.
    const double x = m_x;
    PageBreak();
    MoveTo(x, MargineSuperiore);
}

QString ReportPage::OnPaper(const QString& piece) const
{
    const auto width = [this](const QString& text) { return TextWidth(text); };
    return piece.first(StartWiderThan(piece, PageWidth() - m_x, width).length);
}

void ReportPage::DrawPiece(const QString& whole)
{
    if (whole.isEmpty())
        return;
    const QString piece = OnPaper(whole);
    BeforeDrawing();
    m_surface.DrawText(QPointF(m_x, m_y), piece, m_foreColour);
    m_x += TextWidth(piece);
}

void ReportPage::Print(const QString& text)
{
    // Empty text asks for no room, so PrintLine with an empty string just moves y down.
    if (text.isEmpty())
        return;
    EnsureRoom(LineHeight());
    const double zone = ZoneColumns * ColumnWidth();
    const QStringList pieces = text.split(u'\t');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // At an average character of 2 mm a zone is 28 mm, so x 30 moves to 56. A position exactly
        // on a zone's start goes on to the next one; the tolerance keeps rounding from holding it
        // back.
        if (i > 0 && zone > 0)
            m_x = (std::floor(m_x / zone + Tolerance) + 1) * zone;
        DrawPiece(pieces[i]);
    }
}

void ReportPage::PrintLine(const QString& text)
{
    Print(text);
    EndLine();
}

void ReportPage::EndLine()
{
    m_x = 0;
    // Uses the font set at this moment, so a size changed before the line is ended changes the
    // step.
    m_y += LineHeight();
}

double ReportPage::ColumnWidth()
{
    if (!m_bold)
        return m_surface.AverageCharWidthMm();
    // Columns are those of the regular face, so that bold headings stand over their columns.
    m_bold = false;
    ApplyFont();
    const double width = m_surface.AverageCharWidthMm();
    m_bold = true;
    ApplyFont();
    return width;
}

void ReportPage::Tab(int column)
{
    // Column 30 at 2 mm a character starts at 58 mm; text that has reached 60 sends the value to
    // the next line.
    const double target = (column - 1) * ColumnWidth();
    if (m_x > target + Tolerance)
        EndLine();
    m_x = target;
}

void ReportPage::StampaLinea(bool draw, float shortening)
{
    if (!draw)
        return;
    EnsureRoom(0);
    BeforeDrawing();
    // Text after a rule is black until SetForeColour is called again.
    m_foreColour = Qt::black;
    m_surface.DrawLine(QPointF(MargineSinistro, m_y), QPointF(PageWidth() - MargineSinistro - shortening, m_y),
                       Qt::black, RuleWidthPixels);
    m_x = 0;
}

void ReportPage::StampaTesto(const QString& text, double x, double y)
{
    MoveTo(x, y);
    if (text.isEmpty())
        return;
    for (const QString& piece : text.split(QStringLiteral("\r\n"))) {
        // PrintLine puts x back to 0, so each line needs its start again.
        m_x = x;
        PrintLine(piece);
    }
}

void ReportPage::PaintPicture(const QImage& picture, const QRectF& place)
{
    // Takes a pending break but does not check for room; the caller has to do that, as
    // PrintCentredPicture does.
    BeforeDrawing();
    m_surface.DrawPicture(picture, place);
}

void ReportPage::PrintCentredPicture(const QImage& picture, const QSizeF& size)
{
    // Comes first because it may change m_y, which the rectangle below reads.
    EnsureRoom(size.height());
    PaintPicture(picture, QRectF(QPointF((PageWidth() - size.width()) / 2.0, m_y), size));
    m_y += size.height();
}

void ReportPage::PrintGraph(ReportGraph& graph, const BodePrintRequest& request, int linesAbove)
{
    // The empty lines only count towards the room asked for; y is not moved by them here.
    const double above = request.lTop == 0 ? linesAbove * LineHeight() : 0.0;
    // The graph must fit; the 5 mm it leaves below itself need not.
    EnsureRoom(above + request.lHeight);
    BeforeDrawing();
    m_y = m_surface.PrintGraph(graph, request, m_y);
    m_x = 0;
    // The graph prints in a font of its own.
    ApplyFont();
}
