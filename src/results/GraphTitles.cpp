/*
 * Builds the one-line titles that go with printed graphs, joining the project title, translated
 * labels and the listening values. Every value passes through FieldDecimals, so both titles write
 * numbers alike whatever the user typed.
 */
#include "results/GraphTitles.h"

#include "base/LanguageTexts.h"
#include "base/NumberText.h"
#include "engine/NumericHelpers.h"

namespace {

// Positions in the language texts; the words themselves change with the language in force.
enum : int {
    kVerticalAngle = 155,
    kHorizontalAngle = 156,
    kListeningDistanceText = 257,
    kCentimetres = 299,
};

} // namespace

QString FieldDecimals(const QString& text, int decimals)
{
    // An empty text prints as zero with the decimals asked for, never as a gap in the title.
    return FormatDecimals(static_cast<double>(TextToNumber(text)), decimals);
}

QString ResponsePrintTitle(const LanguageTexts& texts, const QString& projectTitle, const ListeningFieldTexts& fields)
{
    return projectTitle + QStringLiteral(" - ") + texts.LanguageString(kListeningDistanceText) + QLatin1Char(':')
        + FieldDecimals(fields.distance, 1) + QLatin1Char(' ') + texts.LanguageString(kCentimetres)
        + QStringLiteral(" - ") + texts.LanguageString(kVerticalAngle) + QLatin1Char(':')
        + FieldDecimals(fields.verticalAngle, 1) + QStringLiteral("\u00B0 - ") + texts.LanguageString(kHorizontalAngle)
        + QLatin1Char(':') + FieldDecimals(fields.horizontalAngle, 1) + QStringLiteral("\u00B0");
}

QString PolarPrintTitle(const LanguageTexts& texts, const QString& projectTitle, const ListeningFieldTexts& fields)
{
    // Leaves out the vertical angle. The reference level has no decimals and the frequency two;
    // "Ref.:" and "Freq.:" are the same in every language.
    return projectTitle + QStringLiteral(" - ") + texts.LanguageString(kListeningDistanceText) + QLatin1Char(':')
        + FieldDecimals(fields.distance, 1) + QLatin1Char(' ') + texts.LanguageString(kCentimetres)
        + QStringLiteral(" - ") + texts.LanguageString(kHorizontalAngle) + QLatin1Char(':')
        + FieldDecimals(fields.horizontalAngle, 1) + QStringLiteral("\u00B0 - Ref.:")
        + FieldDecimals(fields.reference, 0) + QStringLiteral(" (dB) - Freq.:")
        + FieldDecimals(fields.polarFrequency, 2) + QStringLiteral(" Hz");
}
