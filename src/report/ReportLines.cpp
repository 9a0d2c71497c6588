/*
 * Builds the recurring lines of the report sections from ReportPage calls and turns stored values
 * into text. SectionTitle and ColumnHeadings leave bold switched off, whatever it was before.
 */
#include "report/ReportLines.h"

#include "base/Variant.h"
#include "engine/Progetto.h"
#include "report/ReportPage.h"

#include <QLocale>

void SectionTitle(ReportPage& page, int emptyLines, const QString& title, float shortening)
{
    for (int line = 0; line < emptyLines; ++line)
        page.EndLine();
    page.SetBold(true);
    page.SetXToLeftMargin();
    page.PrintLine(title);
    page.SetBold(false);
    page.StampaLinea(true, shortening);
}

void LabelRow(ReportPage& page, const QString& label, const QString& value)
{
    page.SetXToLeftMargin();
    page.Print(label);
    page.Tab(page.ColonneTab[1]);
    page.PrintLine(value);
}

void ColumnHeadings(ReportPage& page, double y, const std::function<QString(int)>& first,
                    const std::function<QString(int)>& second)
{
    for (int w = 0; w < WayCount; ++w) {
        const int column = page.ColonneTab[static_cast<std::size_t>(w)];
        page.SetY(y);
        page.Tab(column);
        page.SetBold(true);
        page.Print(first(w));
        // The first heading has moved x past the column, so Tab goes to the next line by itself;
        // an empty first heading would leave both on one line.
        page.Tab(column);
        page.PrintLine(second(w));
        page.SetBold(false);
    }
}

QString TwoDecimals(double value)
{
    QLocale locale;
    // 1234.5 gives 1234.50 or 1234,50, depending on the locale, without a thousands separator.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'f', 2);
}

QString ValueText(const Variant& value) { return value.ToText().trimmed(); }
