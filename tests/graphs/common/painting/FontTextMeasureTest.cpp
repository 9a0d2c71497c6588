// The measure a graph keeps from one redraw to the next sees every title and read-out it shows for
// as long as the program runs: what it keeps stays within its bounds in texts and in characters,
// whatever it is asked, and every width it gives is the font's.
#include "graphs/common/painting/FontTextMeasure.h"

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

TEST(FontTextMeasure, KeepsWithinItsBoundsInTextsAndCharactersAndMeasuresAsTheFont)
{
    const QFont font;
    const TwipsScale twips;
    const QFontMetricsF metrics(font);
    const FontTextMeasure measure(font, twips);
    // Many short read-outs, titles long enough that a few fill the characters' bound, and one text
    // longer than that bound alone.
    QStringList texts;
    for (int k = 0; k <= 2 * FontTextMeasure::kMostTextsKept; ++k)
        texts << QString::number(k * 0.37, 'f', 2);
    const QString title(FontTextMeasure::kMostCharactersKept / 4, QLatin1Char('W'));
    for (int k = 0; k < 6; ++k)
        texts << title + QString::number(k);
    texts << QString(FontTextMeasure::kMostCharactersKept + 1, QLatin1Char('i'));

    qsizetype mostTexts = 0;
    qsizetype mostCharacters = 0;
    for (int pass = 0; pass < 2; ++pass)
        for (const QString& text : texts) {
            ASSERT_DOUBLE_EQ(measure.TextWidth(text), twips.ToTwipsX(metrics.horizontalAdvance(text))) << pass;
            mostTexts = std::max(mostTexts, measure.TextsKept());
            mostCharacters = std::max(mostCharacters, measure.CharactersKept());
        }
    EXPECT_EQ(mostTexts, FontTextMeasure::kMostTextsKept);
    EXPECT_LE(mostCharacters, FontTextMeasure::kMostCharactersKept);
    EXPECT_GT(mostCharacters, FontTextMeasure::kMostCharactersKept / 2);
}
