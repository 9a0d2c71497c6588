#include "widgets/TextFit.h"
#include "widgets/TextRoom.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

QLabel* Caption(QWidget* holder, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(text, holder);
    QFont font = label->font();
    font.setPointSizeF(9);
    label->setFont(font);
    label->setGeometry(x, y, width, 20);
    return label;
}

// Captions that must take a smaller font take one size in their window: the smallest any of them
// needs; a caption that fits keeps its size, and a window of its own sizes its captions alone. (The
// captions stand apart: captions in one column or on one line take one size anyway.)
TEST(TextFit, CaptionsThatMustShrinkShrinkTogetherToOneSizePerWindow)
{
    QWidget window; // no room beside the captions to widen into
    window.resize(170, 200);
    QLabel* slightly = Caption(&window, QStringLiteral("A caption a little too long, truly"), 0, 0, 160);
    QLabel* much = Caption(&window, QStringLiteral("A caption very much too long for its place"), 5, 40, 160);
    QLabel* fits = Caption(&window, QStringLiteral("Short"), 10, 80, 160);
    QWidget other;
    other.resize(160, 200);
    QLabel* alone = Caption(&other, QStringLiteral("A caption a little too long, truly"), 0, 0, 160);

    FitTexts(window);
    FitTexts(other);

    EXPECT_LT(much->font().pointSizeF(), 9.0);
    EXPECT_DOUBLE_EQ(slightly->font().pointSizeF(), much->font().pointSizeF());
    EXPECT_DOUBLE_EQ(fits->font().pointSizeF(), 9.0);
    EXPECT_GT(alone->font().pointSizeF(), much->font().pointSizeF());
    EXPECT_LT(alone->font().pointSizeF(), 9.0);

    // Once the long text is gone, the other caption gets back the size it needs itself.
    much->setText(QStringLiteral("Short"));
    FitTexts(window);
    EXPECT_DOUBLE_EQ(much->font().pointSizeF(), 9.0);
    EXPECT_DOUBLE_EQ(slightly->font().pointSizeF(), alone->font().pointSizeF());
}

// A shadow beneath its label, two pixels off, does not take the label's room: the label keeps its
// designed size where its text fits, and where it must shrink its shadow takes the same font and
// size. The check names a shadow left at another size than its label, but not the shadow's
// overlapping its own label.
TEST(TextFit, AShadowTakesItsLabelsFontAndSizeAndNotItsRoom)
{
    for (const int width : {300, 120}) {
        QWidget window; // no room beside the label to widen into
        window.resize(width + 20, 60);
        QLabel* shadow = Caption(&window, QStringLiteral("Lettering with a shadow"), 12, 12, width);
        QLabel* label = Caption(&window, QStringLiteral("Lettering with a shadow"), 10, 10, width);
        SetTextShadow(*shadow, *label);

        FitTexts(window);
        if (width == 300) {
            EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.0);
        } else {
            EXPECT_LT(label->font().pointSizeF(), 9.0);
        }
        EXPECT_EQ(shadow->font(), label->font()) << width;
        EXPECT_EQ(shadow->geometry(), label->geometry().translated(2, 2)) << width;
        EXPECT_TRUE(FindTextFitFaults(window).empty()) << width;

        QFont other = shadow->font();
        other.setPointSizeF(20);
        shadow->setFont(other);
        const std::vector<TextFitFault> faults = FindTextFitFaults(window);
        ASSERT_EQ(faults.size(), 1U) << width;
        EXPECT_EQ(faults[0].control, QStringLiteral("QLabel"));
        EXPECT_TRUE(faults[0].problem.startsWith(QStringLiteral("lies beneath"))) << faults[0].problem.toStdString();
    }
}

// A box grows to its widest value to the right while its holder has room, and to the left where the
// holder ends, even when it already reaches past the edge: never past it, nor into the 8-pixel
// margin the windows keep from a holder's edge unless it was designed nearer. A right-aligned caption
// before a box that grew to its left ends where the box begins.
TEST(TextFit, ABoxGrowsToItsWidestValueButNeverPastItsHoldersEdge)
{
    struct Case
    {
        int left;
        const char* where;
        int margin; // what it keeps from the holder's right edge: the windows' 8 pixels, or less as designed
    };
    for (const Case c : {Case{10, "with room", 8}, Case{150, "at the margin", 8}, Case{170, "at the edge", 0},
                         Case{180, "past the edge", 0}}) {
        QWidget holder;
        holder.resize(200, 40);
        auto* box = new QLineEdit(&holder);
        box->setGeometry(c.left, 10, 30, 20);
        SetWidestText(*box, QStringLiteral("99999.99"));
        EXPECT_GT(box->width(), 30) << c.where;
        EXPECT_LE(box->x() + box->width(), holder.width() - c.margin) << c.where;
        if (c.left == 10) {
            EXPECT_EQ(box->x(), 10) << c.where;
        }
    }

    QWidget holder;
    holder.resize(200, 40);
    QLabel* caption = Caption(&holder, QStringLiteral("Peak:"), 60, 10, 100);
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* box = new QLineEdit(&holder);
    box->setGeometry(162, 10, 30, 20);
    SetWidestText(*box, QStringLiteral("99999.99"));
    FitTexts(holder);
    EXPECT_LT(caption->x() + caption->width(), box->x());
}

// A caption whose text ends a pixel before a box beside it reads as one with it: the check names
// it, and the rule leaves the caption's text room that ends apart from the box.
TEST(TextFit, ACaptionsTextEndsApartFromTheBoxBesideIt)
{
    QWidget window;
    window.resize(300, 60);
    auto* caption = new QLabel(QStringLiteral("Rm (ohm):"), &window);
    caption->setObjectName(QStringLiteral("caption"));
    caption->setGeometry(8, 10, 100, 20);
    const int text = caption->fontMetrics().horizontalAdvance(caption->text());
    auto* box = new QLineEdit(&window);
    box->setObjectName(QStringLiteral("box"));
    box->setGeometry(8 + text + 1, 8, 60, 24);
    const auto apartFaults = [&] {
        QStringList faults;
        for (const TextFitFault& fault : FindTextFitFaults(window))
            if (fault.problem.contains(QStringLiteral(" px from ")))
                faults << fault.control + QStringLiteral(": ") + fault.problem.section(QStringLiteral(" (at"), 0, 0);
        return faults;
    };
    EXPECT_EQ(apartFaults(), QStringList{QStringLiteral("caption: ends 1 px from box")});
    FitTexts(window);
    EXPECT_EQ(apartFaults(), QStringList());
    EXPECT_GE(box->x() - (caption->x() + caption->fontMetrics().horizontalAdvance(caption->text())), kCaptionBoxGap);
}

// A text is measured against a room no further than it takes to tell: the width itself where it
// fits, a width past the room where it does not, whether the text is short, of several lines or
// far longer than any room (a caption holding a driver's name of 32,767 letters).
TEST(TextFit, ATextIsMeasuredAgainstItsRoomAsFarAsItTakesToTell)
{
    const QFont font;
    for (const QString& text : {QStringLiteral("Woofer"), QStringLiteral("two\nlines of text"),
                                QString(200, u'w') + QStringLiteral("\nshort"), QString(32767, u'm')}) {
        const int whole = Advance(font, text);
        for (int most : {0, whole / 2, whole, whole + 10}) {
            const int measured = AdvanceUpTo(font, text, most);
            if (whole <= most)
                EXPECT_EQ(measured, whole) << text.size() << " in " << most;
            else
                EXPECT_GT(measured, most) << text.size() << " in " << most;
        }
    }
}

} // namespace

// A command button whose caption lacks room keeps the font it was designed with and widens by the
// pixels the caption lacks, its frame margin kept; where that would cover a neighbour (the button
// stands at its holder's margin with a swatch just before it), it takes only the free room of its
// line and shrinks its font for the rest, and the neighbour stays uncovered.
TEST(TextFit, ACommandButtonWidensRatherThanShrinkItsFontButNeverOverANeighbour)
{
    struct Case
    {
        const char* name;
        int left;           // the button's, 40 pixels wide
        int neighbourRight; // the end of a swatch before it on its line; 0 for none
        bool keepsFont;
    };
    const Case cases[] = {{"room on its right", 10, 0, true}, {"at the margin beside a swatch", 354, 350, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget holder;
        holder.resize(400, 40);
        QLabel* swatch = nullptr;
        if (c.neighbourRight > 0) {
            swatch = new QLabel(QStringLiteral("Plot"), &holder);
            swatch->setFrameShape(QFrame::Box);
            swatch->setAutoFillBackground(true);
            swatch->setGeometry(c.neighbourRight - 80, 10, 80, 24);
        }
        auto* button = new QPushButton(QStringLiteral("Annulla"), &holder);
        button->setGeometry(c.left, 10, 40, 24);
        SetDesignPointSize(*button, 9);
        FitText(*button);
        EXPECT_EQ(button->font().pointSizeF() == 9.0, c.keepsFont) << button->font().pointSizeF();
        EXPECT_LE(Advance(button->font(), VisibleText(button->text())), ButtonRoom(*button));
        if (c.keepsFont)
            EXPECT_GT(button->width(), 40);
        if (swatch)
            EXPECT_FALSE(button->geometry().intersects(swatch->geometry()))
                << button->x() << " beside a swatch ending at " << swatch->geometry().right();
        EXPECT_LE(button->x() + button->width(), holder.width());
    }
}

// A colour swatch (a framed caption, its word in the middle) keeps its designed font and widens into
// the free room on its line, to the side where there is room; only where its neighbours leave too
// little does the font shrink, and then it never covers them.
TEST(TextFit, ASwatchWidensIntoFreeRoomAndShrinksItsFontOnlyWhenHemmedIn)
{
    struct Case
    {
        const char* name;
        int leftNeighbourEnd; // neighbours stand from 0 to here and from the swatch's right edge on
        bool keepsFont;
    };
    const Case cases[] = {{"room on the left", 0, true}, {"hemmed in", 196, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget holder;
        holder.resize(600, 40);
        if (c.leftNeighbourEnd > 0)
            (new QLabel(QStringLiteral("x"), &holder))->setGeometry(0, 10, c.leftNeighbourEnd, 20);
        QLabel* swatch = Caption(&holder, QStringLiteral("Graph background"), 200, 10, 0);
        swatch->setFrameShape(QFrame::Box);
        swatch->setAlignment(Qt::AlignCenter);
        // A tenth too narrow for its text at its designed font.
        swatch->resize(Advance(swatch->font(), swatch->text()) * 9 / 10, 20);
        auto* next = new QPushButton(QStringLiteral("OK"), &holder);
        next->setGeometry(swatch->x() + swatch->width() + 2, 10, 100, 20);
        FitText(*swatch);
        EXPECT_EQ(swatch->font().pointSizeF() == 9.0, c.keepsFont) << swatch->font().pointSizeF();
        EXPECT_LE(Advance(swatch->font(), swatch->text()), LabelRoom(*swatch, swatch->font()));
        EXPECT_GE(swatch->x(), c.leftNeighbourEnd + 2);
        EXPECT_LE(swatch->x() + swatch->width(), next->x() - 2);
    }
}
