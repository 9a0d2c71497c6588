// One rule chooses the black or the white of every focus mark: on any ground the colour chosen is
// the one that stands out more, which is never less than 3:1.
#include "support/FocusMarkMeasure.h"
#include "widgets/FocusMark.h"

#include <QColor>

#include <gtest/gtest.h>

TEST(FocusMarkColour, TheColourChosenStandsOutMoreFromEveryGround)
{
    int grounds = 0;
    QStringList faults;
    const auto judge = [&](const QColor& ground) {
        ++grounds;
        const QColor chosen = FocusMarkColourOn(ground);
        const QColor other = chosen == QColor(Qt::black) ? QColor(Qt::white) : QColor(Qt::black);
        const double contrast = ContrastRatio(chosen.rgb(), ground.rgb());
        if (chosen != QColor(Qt::black) && chosen != QColor(Qt::white))
            faults << ground.name() + QStringLiteral(": neither black nor white");
        else if (contrast < ContrastRatio(other.rgb(), ground.rgb()) || contrast < 3.0)
            faults << ground.name() + QStringLiteral(": %1:1").arg(contrast);
    };
    // Every grey, where the two contrasts meet (near #767676), and a lattice of colours.
    for (int grey = 0; grey < 256; ++grey)
        judge(QColor(grey, grey, grey));
    for (int r = 0; r < 256; r += 15)
        for (int g = 0; g < 256; g += 15)
            for (int b = 0; b < 256; b += 15)
                judge(QColor(r, g, b));
    EXPECT_EQ(faults, QStringList()) << grounds << " grounds";
}
