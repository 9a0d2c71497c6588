#include "widgets/CaptionGroup.h"
#include "widgets/TextFit.h"
#include "widgets/TextRoom.h"

#include <QCheckBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

constexpr double kDesignSize = 9.0;
constexpr int kCaptionWidth = 180;

QLabel* GroupCaption(QWidget* holder, const QString& text, int y)
{
    auto* label = new QLabel(text, holder);
    QFont font = label->font();
    font.setPointSizeF(kDesignSize);
    label->setFont(font);
    label->setGeometry(0, y, kCaptionWidth, 20); // no room beside it to widen into
    return label;
}

// The size a caption takes alone in a window of its own.
double SizeAlone(const QString& text)
{
    QWidget window;
    window.resize(kCaptionWidth, 40);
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
    ASSERT_GT(tightest, 7.0); // it fits at a smaller size
    QWidget window;
    window.resize(kCaptionWidth, 240);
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

// Captions of one kind and designed size that stand in one column or on one line of a holder take
// one size with no group declared, the size the tightest needs; a caption standing apart, one of
// another size, and one in another holder keep their own. The window check names such captions
// at two sizes.
TEST(CaptionGroup, CaptionsSideBySideTakeOneSizeWithNoGroupDeclared)
{
    const double tightest = SizeAlone(kMuchTooLong);
    QWidget window;
    window.resize(2 * kCaptionWidth + 40, 300);
    auto* panel = new QWidget(&window);
    panel->setGeometry(0, 0, kCaptionWidth, 300);
    QLabel* much = GroupCaption(panel, kMuchTooLong, 0);
    QLabel* fits = GroupCaption(panel, QStringLiteral("Short"), 30);
    auto* box = new QCheckBox(QStringLiteral("Short too"), panel); // a check box reads as a caption
    box->setFont(fits->font());
    box->setGeometry(0, 60, kCaptionWidth, 20);
    QLabel* apart = GroupCaption(panel, QStringLiteral("Apart"), 90);
    apart->setGeometry(20, 90, kCaptionWidth - 20, 20);
    QLabel* larger = GroupCaption(panel, QStringLiteral("Larger"), 120);
    QFont font = larger->font();
    font.setPointSizeF(kDesignSize + 1);
    larger->setFont(font);
    auto* other = new QWidget(&window);
    other->setGeometry(kCaptionWidth + 20, 0, kCaptionWidth, 300);
    QLabel* elsewhere = GroupCaption(other, QStringLiteral("Short"), 0);

    EXPECT_EQ(FindSideBySideCaptions(window.findChildren<QWidget*>(), window),
              (std::vector<std::vector<QWidget*>>{{much, fits, box}}));
    FitTexts(window);

    for (const QWidget* caption : std::initializer_list<const QWidget*>{much, fits, box})
        EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), tightest) << TextOf(*caption).toStdString();
    for (const QLabel* caption : {apart, elsewhere})
        EXPECT_DOUBLE_EQ(caption->font().pointSizeF(), kDesignSize) << caption->text().toStdString();
    EXPECT_DOUBLE_EQ(larger->font().pointSizeF(), kDesignSize + 1);
    window.show();
    EXPECT_TRUE(FindTextFitFaults(window).empty());

    QFont design = fits->font(); // as a rule for lone captions leaves it: at its designed size
    design.setPointSizeF(kDesignSize);
    fits->setFont(design);
    const std::vector<TextFitFault> faults = FindTextFitFaults(window);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0].text, kMuchTooLong);
    EXPECT_TRUE(faults[0].problem.contains(QStringLiteral("\"Short\""))) << faults[0].problem.toStdString();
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
