#include "widgets/CaptionGroup.h"
#include "widgets/TextFit.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr double kDesignSize = 9.0;

QLabel* GroupCaption(QWidget* holder, const QString& text, int y)
{
    auto* label = new QLabel(text, holder);
    QFont font = label->font();
    font.setPointSizeF(kDesignSize);
    label->setFont(font);
    label->setGeometry(0, y, 140, 20); // no room beside it to widen into
    return label;
}

// The size a caption takes alone in a window of its own.
double SizeAlone(const QString& text)
{
    QWidget window;
    window.resize(140, 40);
    QLabel* alone = GroupCaption(&window, text, 0);
    FitTexts(window);
    return alone->font().pointSizeF();
}

const QString kMuchTooLong = QStringLiteral("A caption a little too long, truly");
const QString kSlightlyTooLong = QStringLiteral("A caption a little too long");

// A group takes the largest size at which every one of its captions fits: the size its tightest
// caption takes alone. Captions that fit at their designed size follow it; a caption of no group
// beside them keeps its own, and a hidden caption of the group pulls nobody down.
TEST(CaptionGroup, TakesTheLargestSizeAtWhichEveryCaptionFits)
{
    const double tightest = SizeAlone(kMuchTooLong);
    ASSERT_LT(tightest, SizeAlone(kSlightlyTooLong));
    ASSERT_GT(tightest, 6.0); // it fits at a smaller size
    QWidget window;
    window.resize(140, 240);
    QLabel* much = GroupCaption(&window, kMuchTooLong, 0);
    QLabel* slightly = GroupCaption(&window, kSlightlyTooLong, 30);
    QLabel* fits = GroupCaption(&window, QStringLiteral("Short"), 60);
    QLabel* hidden = GroupCaption(&window, kMuchTooLong + kMuchTooLong, 90);
    hidden->hide();
    QLabel* outside = GroupCaption(&window, QStringLiteral("Short too"), 120);
    SetCaptionGroup({much, slightly, fits, hidden});

    FitTexts(window);

    for (const QLabel* caption : {much, slightly, fits, hidden})
        EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), tightest) << caption->text().toStdString();
    EXPECT_DOUBLE_EQ(outside->font().pointSizeF(), kDesignSize);
    for (const TextFitFault& fault : FindTextFitFaults(window))
        ADD_FAILURE() << Describe(fault).toStdString();

    // A new text fitted alone refits its whole group: with the long text gone, every caption gets
    // the size the remaining tightest one needs, and a short text gives the designed size back.
    much->setText(QStringLiteral("Short"));
    FitText(*much);
    for (const QLabel* caption : {much, slightly, fits})
        EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), SizeAlone(kSlightlyTooLong)) << caption->text().toStdString();
    slightly->setText(QStringLiteral("Short"));
    FitText(*slightly);
    for (const QLabel* caption : {much, slightly, fits})
        EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), kDesignSize) << caption->text().toStdString();
}

// The window check names a group whose shown captions stand at two sizes, and only such a group.
TEST(CaptionGroup, TheWindowCheckNamesAGroupAtTwoSizes)
{
    QWidget window;
    window.resize(300, 200);
    QLabel* first = GroupCaption(&window, QStringLiteral("First"), 0);
    QLabel* second = GroupCaption(&window, QStringLiteral("Second"), 30);
    QLabel* lone = GroupCaption(&window, QStringLiteral("Lone"), 60);
    SetCaptionGroup({first, second});
    QFont smaller = second->font();
    smaller.setPointSizeF(7);
    second->setFont(smaller);
    lone->setFont(smaller);
    window.show();

    const std::vector<const QWidget*> shown{first, second, lone};
    const std::vector<TextFitFault> faults = FindCaptionGroupFaults(window, shown);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].text, QStringLiteral("Second"));
    EXPECT_TRUE(faults[0].problem.contains(QStringLiteral("\"First\""))) << faults[0].problem.toStdString();

    first->setFont(smaller);
    EXPECT_TRUE(FindCaptionGroupFaults(window, shown).empty());
}

} // namespace
