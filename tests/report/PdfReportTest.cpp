/*
 * Prints the fixture's project into real PDF files and reads them back with command-line tools, so
 * the checks judge the finished document and not the drawing calls. PrintPdf prepares a printer;
 * Print sets the language, gathers the sources and runs StampaProgetto on a PrinterSurface; Pages
 * and PageText then read the file that Pdf names. The failure test calls Print directly with
 * printers that break down at different moments. A message box recorded by the fixture is how a
 * failed print shows itself.
 */
#include "ReportFixture.h"
#include "base/ProductInfo.h"
#include "report/PrinterSurface.h"
#include "report/ReportPictures.h"
#include "shell/language/clsLanguageSupport.h"
#include "support/Patience.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {
// A printer that takes the first page and refuses every further one.
class PrinterRefusingPageTwo : public QPrinter
{
public:
    PrinterRefusingPageTwo() : QPrinter(QPrinter::HighResolution) {}
    // Painting starts on the first page without a call to newPage, so the refusal is first met
    // when the report wants its second page.
    bool newPage() override { return false; }
};

struct PdfReportTest : testing::Test, ReportFixture
{
    PdfReportTest() { language.Initialize(); }
    QString Pdf() const
    {
        // With REPORT_PDF set the document is written to that path, where it can be looked at
        // after the run; a later print to it replaces the earlier one.
        return qEnvironmentVariableIsSet("REPORT_PDF") ? qEnvironmentVariable("REPORT_PDF")
                                                       : home.filePath(QStringLiteral("report.pdf"));
    }

    static void ToPdf(QPrinter& printer, const QString& file)
    {
        // The format is set outright because Qt can infer it only from a .pdf suffix, which
        // /dev/full lacks. The fixed paper size keeps the page counts the same whatever the
        // system's default paper is.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setOutputFileName(file);
    }
    void PrintPdf(const QString& file)
    {
        QPrinter printer(QPrinter::HighResolution);
        ToPdf(printer, Pdf());
        Print(printer, file);
    }
    void Print(QPrinter& printer, const QString& file)
    {
        // The language is switched before the report runs, since the report takes its texts from
        // this same object.
        language.SetLanguage(file);
        const ReportSources sources{m.state,
                                    m.engine,
                                    language,
                                    file,
                                    ProgramReportPictures(Qt::red, "v1.0.0"),
                                    results.get(),
                                    &windows,
                                    {},
                                    YieldExceptUserInput};
        PrinterSurface surface(printer);
        StampaProgetto(sources, {}, surface, canvas, messages);
    }
    clsLanguageSupport language{TARVO_BINARY_DIR "/bin", [] { return QStringLiteral("English"); }};

    static QString Run(const QString& program, const QStringList& arguments)
    {
        QProcess process;
        process.start(program, arguments);
        // A tool that is missing or does not finish in time raises no error here: the output is
        // then empty or cut short, and the caller's expectation fails on it.
        process.waitForFinished(kPatienceMs);
        return QString::fromUtf8(process.readAllStandardOutput());
    }
    int Pages() const
    {
        const QString info = Run(QStringLiteral("pdfinfo"), {Pdf()});
        const qsizetype at = info.indexOf(QStringLiteral("Pages:"));
        // For "Pages:   5" the six characters of the label are skipped, the rest of the line is
        // kept and trimmed, and 5 comes back. Without such a line the count is 0, which no test
        // expects.
        return at < 0 ? 0 : info.mid(at + 6).section(u'\n', 0, 0).trimmed().toInt();
    }
    QString PageText(int page) const
    {
        // The same number as first and last page limits the text to one page; the final "-" sends
        // it to standard output, where Run reads it.
        return Run(QStringLiteral("pdftotext"), {"-f", QString::number(page), "-l", QString::number(page), Pdf(), "-"});
    }
    // Each text on the page, after the one before it.
    static bool InOrder(const QString& page, const QStringList& texts)
    {
        qsizetype from = 0;
        for (const QString& text : texts) {
            // The search resumes from the last match, so a heading that stands only above its
            // predecessor gives -1 and counts as missing.
            from = page.indexOf(text, from);
            if (from < 0)
                return false;
        }
        return true;
    }
};
}

TEST_F(PdfReportTest, FivePagesWithTheirHeadingsInEitherLanguage)
{
    struct Case
    {
        QString file;
        QList<QStringList> pages;
    };
    for (const Case& c : {Case{"english.lng",
                               {{"Drivers", "System and listening position", "Geometry of the ways", "Room"},
                                {"Filters", "Components", "Z1", "R5"},
                                {"Compensation Networks", "Rm:", "Ce:"},
                                {"Frequency Response", "Impedance"},
                                {"Polar diagram"}}},
                          Case{"italiano.lng",
                               {{"Altoparlanti", "Sistema e punto d'ascolto", "Geometria delle vie", "Ambiente"},
                                {"Filtri", "Componenti", "Z1", "R5"},
                                {"Reti di compensazione", "Rm:", "Ce:"},
                                {"Risposta in frequenza", "Impedenza"},
                                {"Diagramma polare"}}}}) {
        SCOPED_TRACE(c.file.toStdString());
        PrintPdf(c.file);
        EXPECT_TRUE(messages.messages.isEmpty());
        // A wrong count ends the test, since the page by page checks below would then compare
        // shifted pages.
        ASSERT_EQ(Pages(), 5);
        for (int page = 1; page <= 5; ++page)
            EXPECT_TRUE(InOrder(PageText(page), c.pages[page - 1])) << page << PageText(page).toStdString();
    }
}

// The header of the first page carries the scannable code of the product page in the report's
// language: the page is rendered and read back with a QR reader.
TEST_F(PdfReportTest, TheHeaderCodeReadsAsTheProductPageOfTheLanguage)
{
    // A missing reader fails the test instead of skipping it, so the check cannot drop out
    // unnoticed.
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_FAIL() << "zbarimg (Debian package zbar-tools) is needed";
    for (const auto& [file, page] : {std::pair{QStringLiteral("italiano.lng"), ProductInfo::PaginaWebIta()},
                                     std::pair{QStringLiteral("english.lng"), ProductInfo::PaginaWebEng()}}) {
        SCOPED_TRACE(file.toStdString());
        PrintPdf(file);
        // No extension here: pdftoppm adds ".png" itself, and with -singlefile it adds no page
        // number.
        const QString png = home.filePath(QStringLiteral("page1"));
        Run(QStringLiteral("pdftoppm"), {"-f", "1", "-l", "1", "-r", "150", "-png", "-singlefile", Pdf(), png});
        ASSERT_TRUE(QFile::exists(png + ".png"));
        // With --raw the reader prints the bare content without the code's type before it;
        // trimming removes the line end.
        EXPECT_EQ(Run(QStringLiteral("zbarimg"), {"--quiet", "--raw", png + ".png"}).trimmed(), page);
    }
}

TEST_F(PdfReportTest, LongNotesGoOnANewPageAndNothingIsLost)
{
    QStringList notes;
    for (int i = 1; i <= 80; ++i)
        notes << QStringLiteral("Note line %1").arg(i);
    m.P().Generale(GenNote) = Variant::Text(notes.join(QStringLiteral("\r\n")));
    PrintPdf(QStringLiteral("english.lng"));
    ASSERT_EQ(Pages(), 6);
    // The notes take a page of their own after the first, making six of the usual five. Finding
    // the last line there shows that the end was not cut off.
    EXPECT_TRUE(PageText(2).contains(QStringLiteral("Note line 80")));
}

TEST_F(PdfReportTest, APrinterFailingGivesOneBoxAndNoCrash)
{
    const QString notPrinted = language.LanguageString(317);
    // An empty text would let a box without words pass the comparisons below.
    ASSERT_FALSE(notPrinted.isEmpty());
    {
        SCOPED_TRACE("set-up");
        QPrinter printer(QPrinter::HighResolution);
        // The folder "missing" is not there, so the output file cannot be created and printing
        // fails before the first page.
        ToPdf(printer, home.filePath(QStringLiteral("missing/report.pdf")));
        Print(printer, QStringLiteral("english.lng"));
        EXPECT_TRUE(m.state.DialogCancelled);
        EXPECT_EQ(messages.messages, QStringList{notPrinted});
    }
    messages.messages.clear();
    {
        SCOPED_TRACE("mid-report");
        PrinterRefusingPageTwo printer;
        ToPdf(printer, Pdf());
        Print(printer, QStringLiteral("english.lng"));
        EXPECT_EQ(messages.messages, QStringList{notPrinted});
        // The document was ended: what the printer took is there.
        EXPECT_EQ(Pages(), 1);
    }
    messages.messages.clear();
    {
        SCOPED_TRACE("a full disk");
        QPrinter printer(QPrinter::HighResolution);
        // On Linux /dev/full can be opened but refuses each write as a full disk does, so the
        // failure comes from writing and not from opening.
        ToPdf(printer, QStringLiteral("/dev/full"));
        Print(printer, QStringLiteral("english.lng"));
        EXPECT_EQ(messages.messages, QStringList{notPrinted});
    }
}
