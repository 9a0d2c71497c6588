#include "base/DecimalsText.h"
#include "base/TypedValueLimits.h"
#include "support/LocaleScope.h"
#include "support/NumberBoxRoads.h"
#include "support/Patience.h"
#include "widgets/NumberBox.h"
#include "widgets/NumberBoxText.h"
#include "widgets/ResultsColours.h"

#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The kinds of number box the windows make: their quantity's range, the decimals they show, the
// characters a number may have (0: any) and those a shown number is fitted to.
struct BoxKind
{
    const char* name;
    ValueRange range;
    int decimals;
    int maxCharacters;
    int shownCharacters;
    const char* unit = "";        // written after the number, the blank included
    const char* captionUnit = ""; // shown in the box's caption, where it writes none
    bool readsPastBlank = false;  // its window reads a number, a blank and any text
};

const BoxKind kKinds[] = {
    {"filter cell", TypedValueLimits::kCellValue, 2, 0, 8},
    {"geometry room volume", TypedValueLimits::kRoomVolume, 2, 10, 0},
    {"geometry way offset", TypedValueLimits::kWayOffset, 1, 10, 0},
    {"results distance", TypedValueLimits::kListeningDistance, 0, 0, 0},
    {"results angle", TypedValueLimits::kListeningAngle, 1, 10, 0},
    {"results polar frequency", TypedValueLimits::kPolarFrequency, 1, 0, 0},
    {"driver frequency", TypedValueLimits::kDriverFrequency, 2, 0, 0},
    {"crossover cut-off", TypedValueLimits::kCutOffFrequency, 0, 0, 0},
    {"preferences off-axis angle", TypedValueLimits::kOffAxisAngle, 0, 0, 0},
    {"pen width", TypedValueLimits::kCurveWidth, 0, 0, 0},
};
// The boxes with a unit after the number: the graphs' cursor read-outs and the filter cells.
const BoxKind kUnitKinds[] = {
    {"angle read-out", TypedValueLimits::kListeningAngle, 1, 0, 0, " deg"},
    {"frequency read-out", FileValueLimits::kFiniteSingle, 1, 0, 0, " Hz"},
    {"capacitor cell", TypedValueLimits::kCellValue, 2, 0, 8, " \u00b5F"},
    {"inductor cell", TypedValueLimits::kCellValue, 2, 0, 8, " mH"},
    {"resistor cell", TypedValueLimits::kCellValue, 2, 0, 8, " \u03a9"},
};

// The boxes whose caption shows their unit, and those whose windows read past the first blank (the
// drivers table, the results window, the graphs' cursors).
const BoxKind kCaptionKinds[] = {
    {"drivers table Re cell", FileValueLimits::kFiniteSingle, 2, 0, 0, "", "ohm", true},
    {"drivers table slope cell", FileValueLimits::kFiniteSingle, 2, 0, 0, "", "dB/oct", true},
    {"results distance", TypedValueLimits::kListeningDistance, 0, 0, 0, "", "cm", true},
    {"results angle", TypedValueLimits::kListeningAngle, 1, 10, 0, "", "\u00b0", true},
    {"frequency read-out", FileValueLimits::kFiniteSingle, 1, 0, 0, " Hz", "", true},
    {"preferences room volume", TypedValueLimits::kRoomVolume, 1, 0, 0, "", "m\u00b3", false},
};

// What the box reads after its number.
BoxReading ReadingOf(const BoxKind& kind)
{
    const QString written = QString::fromUtf8(kind.unit);
    return {written.trimmed().isEmpty() ? QString::fromUtf8(kind.captionUnit) : written, kind.readsPastBlank};
}

// A number box with a unit after its number, as the cursor read-outs and the filter cells have,
// or in its caption.
class UnitBox : public NumberBox
{
public:
    UnitBox(const BoxKind& kind) : NumberBox(kind.range, kind.decimals), m_unit(QString::fromUtf8(kind.unit))
    {
        SetCaptionUnit(QString::fromUtf8(kind.captionUnit));
        SetReadsPastBlank(kind.readsPastBlank);
    }
    QString Unit() const override { return m_unit; }

private:
    QString m_unit;
};

// The user's locales the boxes are tried in; LocaleScope sets Qt's and the C library's both.
const QLocale kLocales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                            QLocale(QLocale::Italian, QLocale::Italy)};

// A window with a box of the kind and a second box, the way a window has more than one.
struct BoxWindow
{
    explicit BoxWindow(const BoxKind& kind) : box(new UnitBox(kind)), other(new UnitBox(kind))
    {
        for (NumberBox* b : {box, other}) {
            b->SetMaxCharacters(kind.maxCharacters);
            b->SetShownCharacters(kind.shownCharacters);
        }
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(box);
        layout->addWidget(other);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kPatienceMs));
        box->setFocus();
    }
    // Types the text into the emptied box, one key each.
    void Type(NumberBox& into, const QString& text)
    {
        into.clear();
        for (QChar c : text)
            QTest::keyClick(&into, c.toLatin1());
    }

    QWidget window;
    NumberBox* box;
    NumberBox* other;
};

// What a box of the kind stands for with a number: the number in its range, else nothing.
std::optional<float> Expected(const BoxKind& kind, double number, int characters)
{
    if (kind.maxCharacters > 0 && characters > kind.maxCharacters)
        return std::nullopt;
    if (!kind.range.Holds(number))
        return std::nullopt;
    return static_cast<float>(number);
}

// The decimal value of a stepped box: the number its decimals write, as it shows it.
float DecimalValue(float value, int decimals)
{
    return static_cast<float>(WholeNumberText(FormatDecimals(value, decimals)).value_or(NAN));
}

QString Localised(const char* text)
{
    QString t = QString::fromLatin1(text);
    return t.replace(u'.', QLocale().decimalPoint());
}

std::string Trace(const BoxKind& kind, const QLocale& locale, const QString& row)
{
    return std::string(kind.name) + ", " + locale.name().toStdString() + ": " + row.toStdString();
}

} // namespace

// Each row goes into every kind of box by each road a text takes into a box: typed key by key,
// pasted with Ctrl+V, inserted as a middle-click inserts X's selection, and then stepped. One
// check judges them all: a character no number has is kept out (so a paste that holds one is not
// taken at all); a second separator, or the user's thousands separator before three digits, is
// taken as typed and stands for no value, never for the number its first separator gives.
TEST(NumberBox, OneCheckJudgesEveryTextTypedPastedInsertedOrStepped)
{
    for (const QLocale& locale : kLocales) {
        const LocaleScope scope(locale);
        for (const BoxKind& kind : kKinds) {
            BoxWindow w(kind);
            NumberBox& box = *w.box;
            QString clipboard;
            box.SetClipboard({[&clipboard] { return clipboard; }, [&clipboard](const QString& t) { clipboard = t; }});
            box.SetStepRule([](double held, bool up) -> std::optional<double> { return held + (up ? 1 : -1); });
            const struct
            {
                const char* typed;
                const char*
                    shows; // what typing leaves; a paste takes the text, blanks around it dropped, whole or not at all
                double number;                 // what it reads, NAN for no number
                QLocale::Language thousandsIn; // where the separator reads as thousands: no number
            } rows[] = {
                {"3074.16", "3074.16", 3074.16, QLocale::AnyLanguage},
                {"3074,16", "3074,16", 3074.16, QLocale::AnyLanguage},
                {"3,074.16", "3,074.16", NAN, QLocale::AnyLanguage},
                {"3.074,16", "3.074,16", NAN, QLocale::AnyLanguage},
                {"1,500", "1,500", 1.5, QLocale::English},
                {"12.500", "12.500", 12.5, QLocale::Italian},
                {"0,125", "0,125", 0.125, QLocale::AnyLanguage},
                // A letter that makes no unit is kept out with the rest of its word, never leaving
                // the "c" of "cm" behind; the digits typed after the word are the number's.
                {"77abc", "77", 77, QLocale::AnyLanguage},
                {"3.axy07", "3.07", 3.07, QLocale::AnyLanguage},
                {"3.abc07", "3.07", 3.07, QLocale::AnyLanguage},
                {"0.5e", "0.5e", NAN, QLocale::AnyLanguage},
                {"1.0000001e30", "1.0000001e30", 1.0000001e30, QLocale::AnyLanguage},
                {"-45", "-45", -45, QLocale::AnyLanguage},
                {"4-5", "45", 45, QLocale::AnyLanguage},
                {"abc-", "-", NAN, QLocale::AnyLanguage},
                {"12 34", "1234", 1234, QLocale::AnyLanguage},
                // A blank before the number is dropped; one after it never takes a digit after it.
                {" 6.3", " 6.3", 6.3, QLocale::AnyLanguage},
                {" 4,5 ", " 4,5", 4.5, QLocale::AnyLanguage},
                {"  -5", "  -5", -5, QLocale::AnyLanguage},
            };
            for (const auto& row : rows) {
                const QString typed = QString::fromLatin1(row.typed);
                const QString shows = QString::fromLatin1(row.shows);
                const bool read = !std::isnan(row.number) && QLocale().language() != row.thousandsIn;
                const std::optional<float> expected = read ? Expected(kind, row.number, static_cast<int>(shows.size()))
                                                           : std::nullopt;
                const std::string trace = Trace(kind, QLocale(), typed);

                SCOPED_TRACE(trace + ", typed");
                w.Type(box, typed);
                EXPECT_EQ(box.ShownText(), shows);
                EXPECT_EQ(box.Value(), expected);
                // A step goes from the value the text stands for to the decimal one it shows, and from
                // no value nowhere.
                box.SetRefused(false);
                QTest::keyClick(&box, Qt::Key_Up);
                if (expected && kind.range.Holds(*expected + 1.0)) {
                    EXPECT_FALSE(box.Refused());
                    EXPECT_EQ(box.Value(), DecimalValue(static_cast<float>(*expected + 1.0), kind.decimals));
                } else if (!expected) {
                    EXPECT_EQ(box.ShownText(), shows);
                    EXPECT_TRUE(box.Refused());
                }

                // Pasted, the text is taken as typing takes it: blanks around it dropped, the rest
                // whole where typing keeps every character of it, and then for the same value.
                const bool taken = shows.trimmed() == typed.trimmed();
                const QString pasted = taken ? typed.trimmed() : QString();
                clipboard = typed;
                box.clear();
                QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
                EXPECT_EQ(box.ShownText(), pasted) << trace << ", pasted";
                if (taken) {
                    EXPECT_EQ(box.Value(), expected) << trace << ", pasted";
                }
                box.clear();
                box.PasteText(typed); // as a middle-click pastes X's selection
                EXPECT_EQ(box.ShownText(), pasted) << trace << ", middle-click";
            }
            // The keypad's decimal key types the user's separator, whichever character its map gives.
            for (const Qt::Key key : {Qt::Key_Period, Qt::Key_Comma}) {
                SCOPED_TRACE(Trace(kind, QLocale(), QStringLiteral("keypad")));
                w.Type(box, QStringLiteral("3074"));
                QTest::keyClick(&box, key, Qt::KeypadModifier);
                QTest::keyClicks(&box, QStringLiteral("16"));
                EXPECT_EQ(box.ShownText(), Localised("3074.16"));
                EXPECT_EQ(box.Value(), Expected(kind, 3074.16, 7));
            }
        }
    }
}

// The text a box shows for a value it takes, typed back, stands for that value again: the display
// rule writes only what the key filter lets in and the reading takes.
TEST(NumberBox, TakesBackEveryTextItShows)
{
    for (const QLocale& locale : kLocales) {
        const LocaleScope scope(locale);
        for (const BoxKind& kind : kKinds) {
            BoxWindow w(kind);
            for (const double value : {0.01, 3074.16, 123456789.0, 9.99e29, 1e30, -45.5, 25.0}) {
                if (!kind.range.Holds(value))
                    continue;
                const QString shown = w.box->TextFor(value);
                SCOPED_TRACE(Trace(kind, locale, shown));
                w.Type(*w.other, shown);
                EXPECT_EQ(w.other->ShownText(), shown);
                const std::optional<float> back = w.other->Value();
                ASSERT_TRUE(back.has_value());
                EXPECT_EQ(w.other->TextFor(*back), shown);
            }
        }
    }
}

// A box the program filled stands for the exact value, not its rounded text: it steps and copies
// from it, and a paste of the copy into another box gives the very same value.
TEST(NumberBox, StepsAndCopiesFromTheValueItHolds)
{
    for (const QLocale& locale : kLocales) {
        const LocaleScope scope(locale);
        const BoxKind& cell = kKinds[0];
        BoxWindow w(cell);
        NumberBox& box = *w.box;
        box.SetStepRule([](double held, bool up) -> std::optional<double> {
            const double next = held + (up ? 0.5 : -0.5);
            return !up && next <= 0 ? 0.1 : next;
        });
        const struct
        {
            float value;
            Qt::Key key;
            float stepped;
        } rows[] = {
            {0.01f, Qt::Key_Up, 0.51f},
            {0.01f, Qt::Key_Down, 0.1f},
            {3074.16f, Qt::Key_Up, 3074.66f},
            {123456789.0f, Qt::Key_Up, 123456789.5f},
            {123456789.0f, Qt::Key_Down, 123456788.5f},
            {9.99e29f, Qt::Key_Up, 9.99e29f},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(Trace(cell, locale, QString::number(row.value) + (row.key == Qt::Key_Up ? " up" : " down")));
            box.ShowValue(row.value);
            QTest::keyClick(&box, row.key);
            ASSERT_TRUE(box.Value().has_value());
            EXPECT_FLOAT_EQ(*box.Value(), row.stepped);
            EXPECT_EQ(box.ShownText(), box.TextFor(*box.Value()));

            QTest::keyClick(&box, Qt::Key_C, Qt::ControlModifier);
            const QString copied = QGuiApplication::clipboard()->text();
            w.other->setText(copied);
            ASSERT_TRUE(w.other->Value().has_value()) << copied.toStdString();
            EXPECT_EQ(*w.other->Value(), *box.Value()) << copied.toStdString();
        }
        // A step beyond the range goes nowhere and marks the box.
        box.ShowValue(1e30f);
        box.SetStepRule([](double held, bool) -> std::optional<double> { return held * 2; });
        QTest::keyClick(&box, Qt::Key_Up);
        EXPECT_EQ(box.Value(), 1e30f);
        EXPECT_TRUE(box.Refused());
    }
}

// The kept value lasts while the box shows its text; the refused state is the box's own, set and
// read through the field-marking helpers as for any field, never from its colours.
TEST(NumberBox, KeepsItsValueAndRefusedStateAsItsOwn)
{
    const LocaleScope english(QLocale::c());
    BoxWindow w(kKinds[1]);
    NumberBox& box = *w.box;
    box.ShowValue(123.456789f);
    EXPECT_EQ(box.ShownText(), QStringLiteral("123.46"));
    EXPECT_EQ(box.Value(), 123.456789f);
    w.other->setText(box.ShownText()); // the same text elsewhere is the number it writes
    EXPECT_EQ(w.other->Value(), 123.46f);
    QTest::keyClick(&box, Qt::Key_End);
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.Value(), 123.4f);
    QTest::keyClicks(&box, QStringLiteral("6"));
    EXPECT_EQ(box.Value(), 123.456789f) << "the text typed again as it was stands for the value again";

    EvidenziaCampo(&box, true);
    EXPECT_TRUE(box.Refused());
    EXPECT_TRUE(MarkedInvalid(box));
    EXPECT_FALSE(box.property("markedInvalid").isValid());
    EXPECT_FALSE(MarkedInvalid(*w.other));
    ShowMark(&box, false);
    EXPECT_FALSE(box.Refused());
}

// Tab and a click bring the person to the number; a menu, a dialog or another window that gives the
// focus back leaves the caret where it was, and the next digit is appended.
TEST(NumberBox, KeepsTheCaretWhenTheFocusComesBackFromAMenuOrADialog)
{
    const LocaleScope english(QLocale::c());
    BoxWindow w(kKinds[6]);
    NumberBox& box = *w.box;
    box.ShowValue(31.8f);
    w.other->setFocus();
    QTest::keyClick(w.other, Qt::Key_Backtab);
    ASSERT_TRUE(box.hasFocus());
    EXPECT_EQ(box.selectedText(), box.ShownText()) << "Tab selects the number";

    for (const Qt::FocusReason reason :
         {Qt::MenuBarFocusReason, Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
        SCOPED_TRACE(reason);
        box.ShowValue(31.8f);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_End);
        box.clearFocus();
        box.setFocus(reason);
        ASSERT_TRUE(box.hasFocus());
        EXPECT_FALSE(box.hasSelectedText());
        QTest::keyClicks(&box, QStringLiteral("5"));
        EXPECT_EQ(box.ShownText(), QStringLiteral("31.805"));
    }
}

TEST(NumberBoxText, ShortensOnlyWhatDoesNotFitAndWritesEveryValueOnce)
{
    const LocaleScope italian(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(ShownNumberText(3074.16, 2, 8), QStringLiteral("3074,16"));
    EXPECT_EQ(ShownNumberText(99999.99, 2, 8), QStringLiteral("99999,99"));
    EXPECT_EQ(ShownNumberText(123456.7, 2, 8), QStringLiteral("123456,7"));
    EXPECT_EQ(ShownNumberText(123456789, 2, 8), QStringLiteral("1,23E+08"));
    EXPECT_EQ(ShownNumberText(1e30, 2, 10), QStringLiteral("1E+30"));
    EXPECT_EQ(ShownNumberText(INFINITY, 2), QStringLiteral("INF"));
    EXPECT_EQ(ExactNumberText(123456789.0f), QStringLiteral("1,2345679E+08"));
    EXPECT_EQ(ExactNumberText(4.7f), QStringLiteral("4,7"));
    const struct
    {
        const char* text;
        std::optional<double> number;
    } rows[] = {
        {"3074.16", 3074.16},
        {"3074,16", 3074.16},
        {" -5 ", -5},
        {"1E+30", 1e30},
        {"1,23E+08", 1.23e8},
        {",5", 0.5},
        {"5.", 5},
        {"3,074.16", {}},
        {"77abc", {}},
        {"0.5e", {}},
        {"", {}},
        {".", {}},
        {"1.000,5", {}},
        {"&H10", {}},
        {"1e400", HUGE_VAL},
        {"-", {}},
        {"1E", {}},
        {"E5", {}},
        {"3.", 3},
    };
    // The reading and the judgement of a text's form are one scan: a text is whole exactly when it
    // reads as a number.
    for (const auto& row : rows) {
        const QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(WholeNumberText(text), row.number) << row.text;
        EXPECT_EQ(FormOfNumberText(text) == NumberTextForm::Whole, row.number.has_value()) << row.text;
    }
    // An exponent beyond what a double holds keeps the sign written: -1e999 is -inf, and -1e-999
    // is -0, not +0.
    for (const char* text : {"1e999", "-1e999", "1e-999", "-1e-999", "+1e-999"}) {
        SCOPED_TRACE(text);
        const std::optional<double> number = WholeNumberText(QString::fromLatin1(text));
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(std::signbit(*number), text[0] == '-');
        EXPECT_EQ(std::isinf(*number), std::string(text).find("e-") == std::string::npos);
    }
}

// A paste, in every number box, takes the place of the whole text wherever the caret is, and
// only where the check lets the pasted text in.
TEST(NumberBox, APastedNumberTakesThePlaceOfTheWholeText)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    BoxWindow w(kKinds[0]);
    NumberBox& box = *w.box;
    QString clipboard;
    box.SetClipboard({[&clipboard] { return clipboard; }, [&clipboard](const QString& t) { clipboard = t; }});
    const struct
    {
        int selectFrom, selectLength; // the caret alone where the length is 0: it changes nothing
        const char* clipboard;
        const char* after;
    } rows[] = {
        {1, 1, "45", "45"}, {3, 0, " 5 ", "5"}, {0, 3, "7.5", "7.5"}, {1, 0, "", ""}, {1, 0, "x", "123"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clipboard);
        box.setText(QStringLiteral("123"));
        box.setCursorPosition(row.selectFrom);
        if (row.selectLength > 0)
            box.setSelection(row.selectFrom, row.selectLength);
        clipboard = QString::fromLatin1(row.clipboard);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box.ShownText(), QString::fromLatin1(row.after));
    }
}

// A no-break space, a thin space and a narrow no-break space are blanks to a box, typed or pasted
// alike: before the number dropped, after it the unit's alone. A grouped number typed as the locale
// writes it keeps its digits ("1 000" typed is 1000, never "1 " standing for 1), and pasted is
// refused as the same text with a blank is.
TEST(NumberBox, EverySpaceCharacterIsABlank)
{
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        const BoxKind& kind;
        const char* text; // '_' stands for the space character
        const char* typedShows;
        const char* pastedShows; // nullptr: the paste is not taken
        std::optional<float> value;
    } rows[] = {
        {kKinds[1], "1_000", "1000", nullptr, 1000},
        {kKinds[1], "5_", "5", "5", 5},
        {kKinds[1], "_5", "_5", "5", 5},
        {kUnitKinds[2], "0,5_\u00b5F", "0,5\u00b5F", "0,5_\u00b5F", 0.5f},
        {kUnitKinds[2], "0,5_mH", "0,5mH", "0,5_mH", std::nullopt},
    };
    for (const QChar space : {QChar(u' '), QChar(0x00a0), QChar(0x2009), QChar(0x202f)})
        for (const auto& row : rows) {
            const auto withSpace = [space](const char* text) { return QString::fromUtf8(text).replace(u'_', space); };
            const QString text = withSpace(row.text);
            SCOPED_TRACE(Named(text) + QStringLiteral(" U+%1").arg(space.unicode(), 4, 16).toStdString());
            BoxWindow w(row.kind);
            NumberBox& box = *w.box;
            box.ShowValue(42);
            TextRoads().front().put(box, text, number_box_roads::ToSystemClipboard);
            EXPECT_EQ(box.ShownText().toStdString(), withSpace(row.typedShows).toStdString());
            const std::optional<float> typed = box.Value();
            box.ShowValue(42);
            const QString before = box.ShownText();
            box.PasteText(text);
            EXPECT_EQ(box.ShownText().toStdString(),
                      (row.pastedShows ? withSpace(row.pastedShows) : before).toStdString());
            EXPECT_EQ(typed, row.value);
            if (row.pastedShows) {
                EXPECT_EQ(box.Value(), row.value);
            }
        }
}

// A unit's quantity written with another prefix than the box's ("kΩ" in a box of Ω) is another
// unit: typed, no key of its prefix is dropped to leave the box's own unit, and typed or pasted
// the text stands for no value.
TEST(NumberBox, AnotherPrefixOfTheBoxsQuantityIsAnotherUnit)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct
    {
        const BoxKind& kind;
        const char* text;
    } rows[] = {
        {kUnitKinds[4], "4,7k\u03a9"}, {kUnitKinds[4], "1Mohm"}, {kUnitKinds[1], "1kHz"},
        {kUnitKinds[2], "100nF"},      {kUnitKinds[2], "1F"},    {kUnitKinds[3], "2,2\u00b5H"},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf8(row.text);
        SCOPED_TRACE(row.kind.name + (" " + Named(text)));
        BoxWindow w(row.kind);
        for (const TextRoad& road : TextRoads()) {
            if (road.kind == RoadKind::Stepped)
                continue;
            SCOPED_TRACE(road.name);
            w.box->ShowValue(42);
            if (!road.put(*w.box, text, number_box_roads::ToSystemClipboard))
                continue;
            EXPECT_EQ(w.box->ShownText().toStdString(), text.toStdString());
            EXPECT_EQ(w.box->Value(), std::nullopt);
        }
    }
}

namespace {

// What a box stands for after a road: the text it shows and its value (nothing for no value).
struct RoadOutcome
{
    QString shown;
    std::optional<float> value;
};

// Puts the text into a box of the kind by the road, from a value the box shows, and checks what
// the box then stands for; the outcome, for the roads that put the whole text in, goes to `whole`.
void TryRoad(BoxWindow& w, const BoxKind& kind, const TextRoad& road, const GrammarText& text,
             std::vector<RoadOutcome>& whole)
{
    NumberBox& box = *w.box;
    const float start = static_cast<float>(std::clamp(42.5, kind.range.lowest, kind.range.highest));
    box.ShowValue(start);
    box.SetRefused(false);
    const QString before = box.ShownText();
    if (!road.put(box, text.text, number_box_roads::ToSystemClipboard))
        return; // the box offers no such road
    const std::optional<float> expected = ValueOf(text, kind.range, kind.maxCharacters);
    switch (road.kind) {
    case RoadKind::Typed:
        // Typing keeps out each character no number has: a text that may not enter does not. No
        // key of a unit is kept out, the box's own or another's.
        if (!text.unit.isEmpty()) {
            EXPECT_TRUE(box.ShownText().endsWith(text.unit)) << box.ShownText().toStdString();
        }
        if (text.enters) {
            EXPECT_EQ(box.Value(), expected);
        } else {
            EXPECT_NE(box.ShownText().trimmed(), text.text.trimmed());
        }
        EXPECT_TRUE(number_box_roads::KeepsNoHalfWord(text.text, box.ShownText())) << box.ShownText().toStdString();
        return;
    case RoadKind::Whole:
        // The whole text, blanks around it dropped, or nothing at all.
        EXPECT_EQ(box.ShownText().toStdString(), (text.enters ? text.text.trimmed() : before).toStdString());
        EXPECT_EQ(box.Value(), text.enters ? expected : std::optional<float>(start));
        whole.push_back({box.ShownText(), box.Value()});
        return;
    case RoadKind::Stepped: {
        const std::optional<float> held = text.enters ? expected : std::optional<float>(start);
        if (!held) {
            // No value steps nowhere, and the box is marked.
            EXPECT_TRUE(box.Refused());
            EXPECT_EQ(box.Value(), std::nullopt);
            return;
        }
        // Every step stores the decimal value the box shows, never a single-precision neighbour.
        ASSERT_TRUE(box.Value().has_value());
        const float stepped = *box.Value();
        EXPECT_EQ(stepped, DecimalValue(stepped, kind.decimals)) << box.ShownText().toStdString();
        QString number = box.ShownText();
        if (number.endsWith(box.Unit()))
            number.chop(box.Unit().size());
        if (!number.contains(u'E')) {
            EXPECT_EQ(stepped, static_cast<float>(WholeNumberText(number).value_or(NAN)))
                << box.ShownText().toStdString();
        }
        return;
    }
    }
}

} // namespace

// Every kind of box, every road a text takes into a box, every text of the number grammar, in
// both locales: the box stands for the number of the text the road put in (after a step, the
// decimal value it shows), or for none; a text that may not enter changes nothing. One text gives
// one outcome on every road that puts the whole text in.
TEST(NumberBox, EveryRoadGivesTheNumberOfTheTextItPutsIn)
{
    std::vector<BoxKind> kinds(std::begin(kKinds), std::end(kKinds));
    kinds.insert(kinds.end(), std::begin(kUnitKinds), std::end(kUnitKinds));
    kinds.insert(kinds.end(), std::begin(kCaptionKinds), std::end(kCaptionKinds));
    int cases = 0;
    for (const QLocale& locale : kLocales) {
        const LocaleScope scope(locale);
        for (const BoxKind& kind : kinds) {
            BoxWindow w(kind);
            w.box->SetStepRule([](double held, bool up) -> std::optional<double> { return held + (up ? 0.5 : -0.5); });
            for (const GrammarText& text : TextsOfBox(kind.range, ReadingOf(kind), {})) {
                std::vector<RoadOutcome> whole;
                for (const TextRoad& road : TextRoads()) {
                    SCOPED_TRACE(Trace(kind, locale, QString()) + Named(text.text) + " by " + road.name);
                    TryRoad(w, kind, road, text, whole);
                    ++cases;
                }
                for (const RoadOutcome& outcome : whole) {
                    EXPECT_EQ(outcome.shown.toStdString(), whole.front().shown.toStdString()) << Named(text.text);
                    EXPECT_EQ(outcome.value, whole.front().value) << Named(text.text);
                }
            }
        }
    }
    std::cout << cases << " cases\n";
}

// A key either types its character or is refused, and the box shows the refusal (its refused look,
// for a moment); a refused letter takes the rest of its word with it, so the box never keeps half
// of a word. The box's own unit is taken in any letter case, another unit typed whole.
TEST(NumberBox, AKeyTypesItsCharacterOrIsRefusedVisiblyWithTheRestOfItsWord)
{
    const LocaleScope english(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct
    {
        const BoxKind& kind;
        const char* typed;
        const char* shows;
        std::optional<float> value;
        bool refusedLast; // the last key was refused, and the box shows it
    } rows[] = {
        {kUnitKinds[2], "77abc", "77", 77, true},
        {kUnitKinds[2], "Fu4.7", "4.7", 4.7f, false},
        {kUnitKinds[2], "4.7UF", "4.7UF", 4.7f, false},
        {kUnitKinds[2], "4.7OHM", "4.7OHM", std::nullopt, false},
        {kUnitKinds[3], "4.7MH", "4.7MH", std::nullopt, false},
        {kUnitKinds[3], "4.7mh", "4.7mh", 4.7f, false},
        {kUnitKinds[4], "8.2 Ohm", "8.2Ohm", 8.2f, false},
        {kUnitKinds[0], "15 DEG", "15DEG", 15, false},
        {kUnitKinds[2], "u", "", 0, true},
        {kCaptionKinds[4], "3000 hz", "3000 hz", 3000, false},
        {kCaptionKinds[4], "3000 khz", "3000 khz", std::nullopt, false},
        {kCaptionKinds[0], "8 ohm", "8 ohm", 8, false},
        {kCaptionKinds[0], "8 OHMS", "8 OHMS", 8, false},
        {kCaptionKinds[0], "8 mH", "8 mH", std::nullopt, false},
        {kCaptionKinds[2], "140 cm", "140 cm", 140, false},
        {kCaptionKinds[2], "140 mm", "140 mm", std::nullopt, false},
        {kCaptionKinds[3], "-3.5\u00b0", "-3.5\u00b0", -3.5f, false},
        {kCaptionKinds[3], "-3.5 degrees", "-3.5 degrees", -3.5f, false},
    };
    for (const auto& row : rows) {
        const QString typed = QString::fromUtf8(row.typed);
        SCOPED_TRACE(row.kind.name + (" " + Named(typed)));
        BoxWindow w(row.kind);
        w.box->ShowValue(42);
        number_box_roads::Empty(*w.box);
        for (QChar c : typed)
            number_box_roads::TypeCharacter(*w.box, c);
        EXPECT_EQ(w.box->ShownText().toStdString(), QString::fromUtf8(row.shows).toStdString());
        EXPECT_EQ(w.box->Value(), row.value);
        EXPECT_EQ(w.box->ShowsRefusedKey(), row.refusedLast);
        EXPECT_FALSE(w.box->Refused()); // a refused key is no refused text
    }
    // The refusal shows for a moment, and goes with the next key the box takes.
    BoxWindow w(kUnitKinds[2]);
    number_box_roads::Empty(*w.box);
    number_box_roads::TypeCharacter(*w.box, u'x');
    EXPECT_TRUE(w.box->ShowsRefusedKey());
    number_box_roads::TypeCharacter(*w.box, u'5');
    EXPECT_FALSE(w.box->ShowsRefusedKey());
    number_box_roads::TypeCharacter(*w.box, u'x');
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.box->ShowsRefusedKey(); }, kPatienceMs));
}
