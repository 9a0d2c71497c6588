#include "widgets/ResultsColours.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

TEST(ResultsColours, BrightnessOfTheLowest24BitsChoosesTheTextColour)
{
    struct Case
    {
        std::int32_t colour;
        int brightness;
        GraphColour text;
    };
    const Case cases[] = {
        {0, 0, 0xFFFFFF},          {0xFFFFFF, 255, 0},        {0x0000FF, 125, 0xFFFFFF},
        {0x00FF00, 212, 0},        {0xFF0000, 66, 0xFFFFFF},  {0x808080, 128, 0},
        {0x7F7F7F, 127, 0xFFFFFF}, {0x006600, 85, 0xFFFFFF},  {0x999900, 133, 0},
        {0xDD0000, 58, 0xFFFFFF},  {0x0000CC, 100, 0xFFFFFF}, {static_cast<std::int32_t>(0x8000000F), 7, 0xFFFFFF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LuminositaColore(c.colour), c.brightness) << std::hex << c.colour;
        EXPECT_EQ(TextColourOn(c.colour), c.text) << std::hex << c.colour;
    }
}

TEST(ResultsColours, MarkingRecoloursAndTakesTheFocusOnlyWhenEnabled)
{
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    QLineEdit* field = new QLineEdit(&window);
    window.show();
    other->setFocus();
    QApplication::processEvents();

    field->setEnabled(false);
    EvidenziaCampo(field, true);
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(204, 0, 0));
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_TRUE(other->hasFocus());

    field->setEnabled(true);
    EvidenziaCampo(field, true);
    QApplication::processEvents();
    EXPECT_TRUE(field->hasFocus());

    EvidenziaCampo(field, false);
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(field->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(field->hasFocus()); // the normal look leaves the focus alone
}

// The refused state is the field's own: its colours only show it, so a field recoloured by
// another hand (a pale field that happens to be red, a palette copied over it) keeps its state;
// ShowMark sets it without moving the focus.
TEST(ResultsColours, TheMarkIsAKeptStateThatTheColoursOnlyShow)
{
    QWidget window;
    QLineEdit* other = new QLineEdit(&window);
    QLineEdit* field = new QLineEdit(&window);
    window.show();
    other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(MarkedInvalid(*field));

    QPalette red = field->palette();
    red.setColor(QPalette::Base, QColor(204, 0, 0));
    field->setPalette(red);
    EXPECT_FALSE(MarkedInvalid(*field));

    ShowMark(field, true);
    QApplication::processEvents();
    EXPECT_TRUE(MarkedInvalid(*field));
    EXPECT_EQ(field->palette().color(QPalette::Base), QColor(204, 0, 0));
    EXPECT_TRUE(other->hasFocus());
    field->setPalette(other->palette());
    EXPECT_TRUE(MarkedInvalid(*field));

    EvidenziaCampo(field, false);
    EXPECT_FALSE(MarkedInvalid(*field));
}

// With the fine scale shown the listening fields are disabled: typing into them does nothing, so
// they must not look as they do when they take input.
TEST(ResultsColours, ADisabledFieldInTheNormalLookIsGreyed)
{
    QLineEdit field(QStringLiteral("100"));
    field.resize(60, 20);
    EvidenziaCampo(&field, false);
    const QImage enabled = field.grab().toImage();
    field.setEnabled(false);
    EXPECT_NE(field.grab().toImage(), enabled);
}

} // namespace
