/*
 * Stands in for a printer by adding each drawing call to a list, tagged with the page current at
 * that moment, and each document step to a log. The page number is 0 until a document begins, then
 * 1, and goes up with each new page, so a test can ask where something landed. Sizes and failure
 * switches are set before printing and the lists read afterwards. The class never clears its
 * lists, so a test that prints twice assigns a fresh surface in between.
 */
#pragma once
#include "graphs/bode/GraphPrint.h"
#include "report/ReportGraph.h"
#include "report/ReportSurface.h"

#include <QImage>
#include <QStringList>

#include <vector>

// A page surface with fixed metrics (every character 2 mm wide, lines 4 mm high, whatever the
// font) that records what is drawn, so that tests of the report never depend on glyph widths.
class RecordingSurface : public ReportSurface
{
public:
    struct Text
    {
        int page;
        QPointF at;
        QString text;
        QColor colour;
        bool bold;
        double size;
    };
    struct Line
    {
        int page;
        QPointF from;
        QPointF to;
    };
    struct Picture
    {
        int page;
        QRectF place;
        QImage picture;
    };
    struct Graph
    {
        int page;
        const QWidget* control;
        BodePrintRequest request;
        double y;
    };

    static constexpr double CharWidth = 2.0;
    static constexpr double LineHeight = 4.0;

    bool BeginDocument(const QString& name) override
    {
        documentName = name;
        log << QStringLiteral("begin");
        // The log entry comes before the refusal, so a failed start still shows as "begin" while
        // pages stays 0.
        if (!beginSucceeds)
            return false;
        pages = 1;
        return true;
    }
    bool NewPage() override
    {
        log << QStringLiteral("newPage");
        ++pages;
        // The page is counted even when it fails: with failAfterPages at 1, the first call makes
        // pages 2 and returns false.
        return pages <= failAfterPages;
    }
    bool EndDocument() override
    {
        log << QStringLiteral("end");
        return true;
    }
    double PageWidthMm() const override { return width; }
    double PageHeightMm() const override { return height; }
    void SetFont(const QFont& f) override { font = f; }
    double TextWidthMm(const QString& text) const override { return CharWidth * text.size(); }
    double LineHeightMm() const override { return LineHeight; }
    double AverageCharWidthMm() const override { return CharWidth; }
    void DrawText(const QPointF& topLeft, const QString& text, const QColor& colour) override
    {
        texts.push_back({pages, topLeft, text, colour, font.bold(), font.pointSizeF()});
    }
    void DrawLine(const QPointF& from, const QPointF& to, const QColor&, int) override
    {
        lines.push_back({pages, from, to});
    }
    void DrawPicture(const QImage& picture, const QRectF& place) override
    {
        pictures.push_back({pages, place, picture});
    }
    double PrintGraph(ReportGraph& graph, const BodePrintRequest& request, double y) override
    {
        graphs.push_back({pages, &graph.Control(), request, y});
        // The next free position: a graph of height 150 at y 20 gives 175.
        return y + request.lHeight + 5;
    }

    // The texts in the order drawn, each page's separated by "|".
    QStringList TextsOfPage(int page) const
    {
        QStringList result;
        for (const Text& t : texts) {
            if (t.page == page)
                result << t.text;
        }
        return result;
    }
    // Gives the first exact match in drawing order, or null. The pointer leads into the vector, so
    // later drawing or assigning a new surface can leave it dangling.
    const Text* Find(const QString& text) const
    {
        for (const Text& t : texts) {
            if (t.text == text)
                return &t;
        }
        return nullptr;
    }

    double width = 190;
    double height = 277;
    bool beginSucceeds = true;
    int failAfterPages = 1000;
    int pages = 0;
    QString documentName;
    QFont font;
    QStringList log;
    std::vector<Text> texts;
    std::vector<Line> lines;
    std::vector<Picture> pictures;
    std::vector<Graph> graphs;
};
