/*
 * Draws the page header at absolute positions measured from the margins, in two forms that share
 * the icon, title, date, author and rule. Sizes are measured as the text is printed: the end of
 * the title sets where the date and author begin, and the title's line height sets how low the
 * author stands. The full form then goes back up to place the code and the product lines, and
 * returns to the rule at the end.
 */
#include "report/StampaIntestazione.h"

#include "base/LanguageTexts.h"
#include "base/ProductInfo.h"
#include "engine/Progetto.h"
#include "files/FileIO.h"
#include "report/ReportPage.h"
#include "report/ReportPictures.h"

namespace {
constexpr double TitleX = 20;
constexpr double QrSize = 30;
constexpr double QrGap = 2;

// The text so that it ends at the page width less the left margin; then the line ends.
void PrintRightAligned(ReportPage& page, const QString& text)
{
    // The width is measured in the current font, so size and bold must be set before the call. On
    // a page 210 wide with a margin of 10, a text 40 wide starts at 160.
    page.SetX(page.PageWidth() - page.MargineSinistro - page.TextWidth(text));
    page.PrintLine(text);
}
} // namespace

void StampaIntestazione(ReportPage& page, bool full, const Progetto& project, const LanguageTexts& texts,
                        const ReportPictures& pictures, const QString& languageFile)
{
    const QString productName = ProductInfo::ProductName() + QStringLiteral("-Qs");
    // Kept so that the caller's size can be put back before the rule is drawn.
    const double fontSize = page.FontSize();
    const double x0 = page.MargineSinistro;
    const double y0 = page.MargineSuperiore;
    page.PaintPicture(pictures.icon, QRectF(QPointF(x0, y0), ScreenPictureSizeMm(pictures.icon.size())));

    page.MoveTo(TitleX, y0);
    page.SetFontSize(18);
    page.Print(texts.LanguageString(12) + QStringLiteral(" "));
    page.SetBold(true);
    page.Print(project.Generale(GenTitolo).ToText().trimmed() + QStringLiteral(" "));
    const double x1 = page.X();
    // Taken while the 18 point font is still set; after the change to 9 points LineHeight gives
    // the smaller height.
    const double h18 = page.LineHeight();

    page.SetBold(false);
    page.SetFontSize(9);
    page.MoveTo(x1, y0);
    page.PrintLine(QStringLiteral("\t") + texts.LanguageString(217) + QStringLiteral(":\t")
                   + ShortDateText(project.Generale(GenData)));
    // Sets the foot of the author's line level with the foot of the title's. With line heights of
    // 8 and 4 it starts 4 below the top margin.
    page.MoveTo(x1, y0 + h18 - page.LineHeight());
    page.PrintLine(QStringLiteral("\t") + texts.LanguageString(168) + QStringLiteral(":\t")
                   + project.Generale(GenAutore).ToText().trimmed());

    page.SetFontSize(fontSize);
    page.EndLine();
    if (!full) {
        page.StampaLinea(true, 0);
        return;
    }
    page.StampaLinea(true, QrSize + QrGap);
    // Remembered because the code and the two lines under it move the print position.
    const double ruleY = page.Y();
    // The comparison is exact, capitals included; another language file gets the English code.
    const QImage& code = languageFile == QLatin1String("italiano.lng") ? pictures.qrCodeIta : pictures.qrCodeEng;
    page.PaintPicture(code, QRectF(page.LimiteDestro - QrSize, page.MargineSuperiore, QrSize, QrSize));
    page.SetY(page.MargineSuperiore + QrSize + QrGap);
    page.SetBold(true);
    page.SetForeColour(pictures.accent);
    PrintRightAligned(page, productName);
    page.SetBold(false);
    page.SetForeColour(Qt::black);
    PrintRightAligned(page, pictures.version);
    page.MoveTo(0, ruleY);
}
