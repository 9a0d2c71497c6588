#pragma once
#include "platform/PrinterPage.h"
#include "support/Patience.h"

#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

#include <utility>
#include <vector>

// Printing to a PDF file and reading the page back with poppler-utils.
namespace pdf {
constexpr double Dpi = 600;
constexpr double MarginMm = 5;
constexpr double PixelsPerMm = Dpi / 25.4;

// Prints on one A4 page of a PDF at 600 dpi whose printable area is 200 mm wide, and reads the
// page back as a picture and as words with their boxes.
class PdfPage
{
public:
    explicit PdfPage(const QString& folder) : m_pdf(folder + "/page.pdf"), m_folder(folder)
    {
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(m_pdf);
        m_printer.setResolution(static_cast<int>(Dpi));
        m_printer.setPageSize(QPageSize(QPageSize::A4));
        m_printer.setPageMargins(QMarginsF(MarginMm, MarginMm, MarginMm, MarginMm), QPageLayout::Millimeter);
        m_painter.begin(&m_printer);
    }
    PrinterPage& Page() { return m_page; }
    void Finish() { m_painter.end(); }

    // The page comes back as an uncompressed grey map: the same pixels as a PNG, without the
    // seconds that packing and unpacking 35 million pixels take.
    QImage Picture() const
    {
        QProcess::execute("pdftoppm", {"-r", "600", "-gray", "-singlefile", m_pdf, m_folder + "/page"});
        QImageReader::setAllocationLimit(512);
        return QImageReader(m_folder + "/page.pgm").read().convertToFormat(QImage::Format_Grayscale8);
    }
    // The box of a word, in points from the page's top-left corner.
    QRectF WordBox(const QString& word) const
    {
        QProcess p;
        p.start("pdftotext", {"-bbox", m_pdf, "-"});
        p.waitForFinished(kPatienceMs);
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression re(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)re"
                                    + word + "</word>");
        const QRegularExpressionMatch m = re.match(html);
        if (!m.hasMatch())
            return {};
        return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
    }

private:
    QString m_pdf;
    QString m_folder;
    QPrinter m_printer{QPrinter::HighResolution};
    QPainter m_painter;
    PrinterPage m_page{m_painter};
};

// Dark pixels of a row or column in runs: {first, length}.
std::vector<std::pair<int, int>> DarkRuns(const QImage& picture, int fixed, bool alongRow)
{
    std::vector<std::pair<int, int>> runs;
    const int count = alongRow ? picture.width() : picture.height();
    for (int k = 0; k < count; ++k) {
        const int grey = alongRow ? qGray(picture.pixel(k, fixed)) : qGray(picture.pixel(fixed, k));
        if (grey >= 128)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == k)
            ++runs.back().second;
        else
            runs.push_back({k, 1});
    }
    return runs;
}
} // namespace pdf
