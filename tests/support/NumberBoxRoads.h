#pragma once
#include "widgets/NumberBox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The roads a text takes into a number box, and the texts of the number grammar, for tables that
// put every text into every box by every road and read what the box then stands for.

// How a road puts its text in: the whole text at once (every paste), key by key, or as the text
// the box starts from before Up and Down step it.
enum class RoadKind { Whole, Typed, Stepped };

struct TextRoad
{
    const char* name;
    RoadKind kind;
    // Puts the text into the box, the clipboard (or X's selection) holding it where the road
    // pastes; false where the box offers no such road.
    std::function<bool(NumberBox& box, const QString& text, const std::function<void(const QString&)>& toClipboard)>
        put;
};

namespace number_box_roads {

// The system's clipboard, which a box that was given none pastes from.
inline void ToSystemClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

// One key with the character it types, as a keyboard sends it.
inline void TypeCharacter(QWidget& box, QChar c)
{
    const ushort code = c.unicode();
    const auto key = code < 0x80 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Click, &box, key, QString(c), Qt::NoModifier);
}

// Whether a person can type every character of the text into a line edit: no tab or line break,
// which move the focus or commit instead.
inline bool Typeable(const QString& text)
{
    for (QChar c : text)
        if (c.category() == QChar::Other_Control)
            return false;
    return true;
}

// The box emptied as a person does: everything selected, then Delete.
inline void Empty(NumberBox& box)
{
    box.setFocus();
    box.selectAll();
    QTest::keyClick(&box, Qt::Key_Delete);
}

// The Paste entry of a line edit's context menu, by the words Qt gives it.
inline bool IsPasteEntry(const QAction& action)
{
    return action.text().startsWith(QCoreApplication::translate("QLineEdit", "&Paste"));
}

// Opens the box's context menu as a right-click does and chooses its Paste; false when the box
// offers no menu, or a menu with no Paste to choose.
inline bool PasteFromMenu(NumberBox& box)
{
    bool chosen = false;
    const auto choose = [&chosen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction* action : menu->actions())
            if (IsPasteEntry(*action) && action->isEnabled()) {
                action->trigger();
                chosen = true;
            }
        menu->close();
    };
    // A menu that runs its own loop is chosen from inside it; one that pops up, once it shows.
    QTimer inside;
    inside.setSingleShot(true);
    QObject::connect(&inside, &QTimer::timeout, choose);
    inside.start(0);
    const QPoint at = box.rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, box.mapToGlobal(at));
    QApplication::sendEvent(&box, &event);
    inside.stop();
    choose();
    return chosen;
}

// A road that pastes from the clipboard: the text put there, the caret inside the box's own
// text, then the road's own gesture (false where the box offers none).
inline auto PasteBy(std::function<bool(NumberBox&)> gesture)
{
    return [gesture = std::move(gesture)](NumberBox& box, const QString& text,
                                          const std::function<void(const QString&)>& toClipboard) {
        toClipboard(text);
        box.setFocus();
        box.setCursorPosition(1);
        return gesture(box);
    };
}

// A text dragged from another window and dropped on the box.
inline bool Drop(NumberBox& box, const QString& text)
{
    if (!box.acceptDrops())
        return false;
    QMimeData data;
    data.setText(text);
    const QPointF at = box.rect().center();
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &drop);
    return true;
}

} // namespace number_box_roads

// Every road, the caret somewhere inside the box's own text where the road pastes.
inline const std::vector<TextRoad>& TextRoads()
{
    using namespace number_box_roads;
    using Clip = std::function<void(const QString&)>;
    static const std::vector<TextRoad> roads = {
        {"typed key by key", RoadKind::Typed,
         [](NumberBox& box, const QString& text, const Clip&) {
             if (!Typeable(text))
                 return false;
             Empty(box);
             for (QChar c : text)
                 TypeCharacter(box, c);
             return true;
         }},
        {"Ctrl+V", RoadKind::Whole, PasteBy([](NumberBox& box) {
             QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
             return true;
         })},
        {"Shift+Insert", RoadKind::Whole, PasteBy([](NumberBox& box) {
             QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
             return true;
         })},
        {"the context menu's Paste", RoadKind::Whole, PasteBy(PasteFromMenu)},
        // The application's middle-click filter hands a number box X's selection through this.
        {"a middle-click", RoadKind::Whole,
         [](NumberBox& box, const QString& text, const Clip&) {
             box.setFocus(); // as the press of the click gives it
             box.setCursorPosition(1);
             box.PasteText(text);
             return true;
         }},
        {"a drop of dragged text", RoadKind::Whole,
         [](NumberBox& box, const QString& text, const Clip&) { return Drop(box, text); }},
        // The text pasted, then Up, Up, Down, Down, Down: a value a step rounds, stepped back and forth.
        {"Up and Down", RoadKind::Stepped,
         [](NumberBox& box, const QString& text, const Clip&) {
             box.setFocus();
             box.PasteText(text);
             for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down})
                 QTest::keyClick(&box, key);
             return true;
         }},
    };
    return roads;
}

// A text of the number grammar: whether it may enter a box at all (a character or a place no
// number has keeps it out, on every road), and the number it writes once in (NAN for none: it
// enters and stands for no value, as a number not yet whole or with two separators).
struct GrammarText
{
    QString text;
    bool enters;
    double number;
    QLocale::Language thousandsIn = QLocale::AnyLanguage; // where its separator groups thousands: no number
    QString unit = QString();                             // the unit written after the number, in the form written
};

// Every unit the program shows or reads after a number, each in every form a person writes it in:
// the form the program shows first, then those people type (the micro sign and the Greek mu, "u"
// for either, the ohm sign and the Greek omega, "ohm").
inline const std::vector<QStringList>& UnitsAndTheirForms()
{
    static const std::vector<QStringList> units = {
        {QStringLiteral("\u00b5F"), QStringLiteral("\u03bcF"), "uF", QStringLiteral("\u00b5"), QStringLiteral("\u03bc"),
         "u"},
        {"mH"},
        {QStringLiteral("\u03a9"), QStringLiteral("\u2126"), "ohm"},
        {"Hz"},
        {"dB"},
        {"deg", QStringLiteral("\u00b0")},
        {"cm"},
        {"mm"},
        {QStringLiteral("m\u00b3")},
        {"msec"},
        {"dB/oct"},
    };
    return units;
}

// The forms a box whose numbers the unit follows takes as its own: every form of that unit, none
// for a box without one.
inline QStringList OwnUnitForms(const QString& unit)
{
    for (const QStringList& forms : UnitsAndTheirForms())
        if (!unit.trimmed().isEmpty() && forms.contains(unit.trimmed()))
            return forms;
    return {};
}

// A number with every form of every unit after it, right after the number and after a blank: the
// box's own unit in any of its forms writes the number, and every other unit none (it enters, as a
// unit a person is writing does, and the box stands for no value, so that a commit refuses it).
// Two numbers in turn, so that each is written with units of every kind.
inline std::vector<GrammarText> UnitTexts(const QString& unit)
{
    std::vector<GrammarText> texts;
    const QStringList own = OwnUnitForms(unit);
    int turn = 0;
    for (const QStringList& forms : UnitsAndTheirForms())
        for (const QString& form : forms) {
            const bool second = turn++ % 2 == 1;
            const QString number = second ? QStringLiteral("4,7") : QStringLiteral("0,5");
            const double value = own.contains(form) ? (second ? 4.7 : 0.5) : NAN;
            for (const QString& gap : {QString(), QStringLiteral(" ")})
                texts.push_back({number + gap + form, true, value, QLocale::AnyLanguage, form});
        }
    return texts;
}

// The grammar texts every box is tried with, the ends of the box's own range written exactly, and
// a number with every unit the program knows after it.
inline std::vector<GrammarText> GrammarTexts(const ValueRange& range, const QString& unit)
{
    std::vector<GrammarText> texts = {
        {"3074.16", true, 3074.16},
        {"3074,16", true, 3074.16},
        {"3,074.16", true, NAN},
        {"3.074,16", true, NAN},
        {"1,500", true, 1.5, QLocale::English},
        {"12.500", true, 12.5, QLocale::Italian},
        {"0,125", true, 0.125},
        {"2.8", true, 2.8},
        {"77abc", false, NAN},
        {"0.5e", true, NAN},
        {"1.0000001e30", true, 1.0000001e30},
        {"-45", true, -45},
        {"4-5", false, NAN},
        {"12 34", false, NAN},
        {" 6.3", true, 6.3},
        {" 4,5 ", true, 4.5},
        {"  -5", true, -5},
        {"0", true, 0},
        {"77\t", true, 77},
        {"\n5\n", true, 5},
        {QStringLiteral("5\u00a0"), true, 5},
        {QStringLiteral("\u22125"), false, NAN},
        {"nan", false, NAN},
        {"inf", false, NAN},
        {"1e308", true, 1e308},
        {"1e-320", true, 1e-320},
        {"-1e999", true, -HUGE_VAL},
        {"12345678901234567890", true, 12345678901234567890.0},
        {"3,3", true, 3.3},
    };
    for (const double end : {range.lowest, range.highest})
        if (std::isfinite(static_cast<float>(end)))
            texts.push_back({QString::number(static_cast<float>(end), 'g', 9), true, static_cast<float>(end)});
    for (GrammarText& text : UnitTexts(unit))
        texts.push_back(std::move(text));
    return texts;
}

// What a box of the range stands for once the text is in: its number within the range (and
// within the box's length), else nothing, and nothing for a number a single reads as 0.
inline std::optional<float> ValueOf(const GrammarText& text, const ValueRange& range, int maxCharacters)
{
    if (std::isnan(text.number) || QLocale().language() == text.thousandsIn)
        return std::nullopt;
    if (maxCharacters > 0 && text.text.trimmed().size() > maxCharacters)
        return std::nullopt;
    if (!range.Holds(text.number) || (text.number != 0 && static_cast<float>(text.number) == 0))
        return std::nullopt;
    return static_cast<float>(text.number);
}

// The text as a trace names it, its invisible characters written out.
inline std::string Named(const QString& text)
{
    QString named;
    for (QChar c : text)
        named += c == u'\t' ? QStringLiteral("\\t") : c == u'\n' ? QStringLiteral("\\n") : QString(c);
    return "\"" + named.toStdString() + "\"";
}

// ---- Letter case and the boxes' own texts -------------------------------------------------------
// What a box reads beyond the number grammar: its own unit in any letter case, and, where its
// window reads "a number, a blank and any text", that text left unread unless it names another
// unit.

// How a box reads what follows its number: the unit its numbers are in (the one it writes, else
// the one its caption shows) and whether its window reads past the first blank.
struct BoxReading
{
    QString unit;
    bool readsPastBlank = false;
};

namespace number_box_roads {

// The form with its ASCII letters in small letters (0), capitals (1), or a capital first (2).
inline QString InCase(const QString& form, int letterCase)
{
    QString written = form;
    for (qsizetype i = 0; i < written.size(); ++i)
        if (written[i].unicode() < 0x80)
            written[i] = letterCase == 1 || (letterCase == 2 && i == 0) ? written[i].toUpper() : written[i].toLower();
    return written;
}

// Whether the form begins with the prefix that tells milli from mega ("mH", "mm", "msec").
inline bool HasMilliPrefix(const QString& form) { return form.size() > 1 && form[0] == u'm' && form[1].isLetter(); }

} // namespace number_box_roads

// Every form of the box's own unit in other letter cases ("uf", "UF", "Ohm", "OHM", "hz", "DEG"), which
// the box takes, except a milli prefix written as mega ("MH", "MSEC"), which names another unit;
// for a box without a unit, two units in capitals, which it refuses as every unit. Right after the
// number and after a blank in turn.
inline std::vector<GrammarText> LetterCaseTexts(const QString& unit)
{
    using namespace number_box_roads;
    std::vector<GrammarText> texts;
    const QStringList own = OwnUnitForms(unit);
    int turn = 0;
    for (const QString& form : own.isEmpty() ? QStringList{"Hz", "ohm"} : own)
        for (const int letterCase : {0, 1, 2}) {
            const QString written = InCase(form, letterCase);
            if (written == form || (letterCase == 2 && written == InCase(form, 1)))
                continue;
            const bool mega = HasMilliPrefix(form) && written[0] == u'M';
            const QString gap = turn++ % 2 == 0 ? QString() : QStringLiteral(" ");
            texts.push_back(
                {"4,7" + gap + written, true, own.isEmpty() || mega ? NAN : 4.7, QLocale::AnyLanguage, written});
        }
    return texts;
}

// A number, a blank and text after it: read as the number where the box reads past the blank,
// unless the text's first word is a prefix ("4,7 k") or a second number ("12 34"); elsewhere a
// text that is no unit never enters.
inline std::vector<GrammarText> PastBlankTexts(bool readsPastBlank)
{
    return {
        {"0,5 abc", readsPastBlank, readsPastBlank ? 0.5 : NAN},
        {"77 x y", readsPastBlank, readsPastBlank ? 77 : NAN},
        {"4,7 k", true, NAN},
    };
}

// The grammar's texts as a box that reads past the blank takes them: a second number after a
// blank enters (the blank is the person's) and stands for no value.
inline GrammarText AsReadPastBlank(GrammarText text)
{
    if (text.text == QStringLiteral("12 34"))
        text.enters = true;
    return text;
}

// Every text a box of the reading is tried with: the grammar's, the letter cases of units and the
// texts after a blank, then the box's own examples with their outcomes.
inline std::vector<GrammarText> TextsOfBox(const ValueRange& range, const BoxReading& reading,
                                           const std::vector<GrammarText>& partsTexts)
{
    std::vector<GrammarText> texts;
    for (const GrammarText& text : GrammarTexts(range, reading.unit))
        texts.push_back(reading.readsPastBlank ? AsReadPastBlank(text) : text);
    for (std::vector<GrammarText> more :
         {LetterCaseTexts(reading.unit), PastBlankTexts(reading.readsPastBlank), partsTexts})
        for (GrammarText& text : more)
            texts.push_back(std::move(text));
    return texts;
}

namespace number_box_roads {

// Whether the text typed key by key keeps no half of a word: within each run of letters typed, the
// box keeps a beginning (what was typed up to the key it refused), never letters after a refused
// one ("77abc" leaves 77, never "77c"; "Fu4,7" never "u4,7").
inline bool KeepsNoHalfWord(const QString& typed, const QString& shown)
{
    qsizetype at = 0;
    bool previousKept = true;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const bool kept = at < shown.size() && shown[at] == typed[i];
        if (kept) {
            if (typed[i].isLetter() && i > 0 && typed[i - 1].isLetter() && !previousKept)
                return false;
            ++at;
        }
        previousKept = kept;
    }
    return at == shown.size();
}

} // namespace number_box_roads

// ---- Steps on a refused text ----
// The roads that step a box's value from the text it holds, and texts every box refuses, for the
// tables that cross every step with a refused text in the box and in a box beside it.

struct StepRoad
{
    const char* name;
    // Steps the box, which has the keyboard; false where the box offers no such road.
    std::function<bool(NumberBox& box)> step;
    // Whether the road is a key that a window whose Up and Down move to another box takes as that.
    bool upOrDown = false;
};

namespace number_box_roads {

// A notch of the wheel over the box, away from the person or towards them, as the window system
// delivers it: to the box's window, at the pointer over the box.
inline bool Wheel(NumberBox& box, bool away)
{
    QWindow* window = box.window()->windowHandle();
    if (!window)
        return false;
    const QPoint global = box.mapToGlobal(box.rect().center());
    QWheelEvent event(window->mapFromGlobal(QPointF(global)), QPointF(global), QPoint(), QPoint(0, away ? 120 : -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &event);
    return true;
}

inline StepRoad KeyStep(const char* name, Qt::Key key, bool upOrDown)
{
    return {name,
            [key](NumberBox& box) {
                QTest::keyClick(&box, key);
                return true;
            },
            upOrDown};
}

} // namespace number_box_roads

// The keys and the wheel, which reach every box: where they step nothing they change nothing.
inline const std::vector<StepRoad>& KeyAndWheelSteps()
{
    using namespace number_box_roads;
    static const std::vector<StepRoad> roads = {
        KeyStep("Up", Qt::Key_Up, true),
        KeyStep("Down", Qt::Key_Down, true),
        KeyStep("Page Up", Qt::Key_PageUp, false),
        KeyStep("Page Down", Qt::Key_PageDown, false),
        {"the wheel turned away", [](NumberBox& box) { return Wheel(box, true); }},
        {"the wheel turned back", [](NumberBox& box) { return Wheel(box, false); }},
    };
    return roads;
}

// Texts that write no number in any box, whatever letter case or reading of units a box takes: a
// unit with a prefix no box takes, and the number written with the locale's thousands separator.
inline QStringList TextsEveryBoxRefuses()
{
    return {QStringLiteral("2 kHz"), QStringLiteral("3 kohm"),
            QStringLiteral("12") + QLocale().groupSeparator() + "500"};
}
