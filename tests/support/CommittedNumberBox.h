#pragma once
#include "support/LocaleScope.h"
#include "support/NumberBoxRoads.h"
#include "support/Patience.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A number box of a real window with the commit that stores what it holds (Enter, OK), for the
// tables that put every text of the number grammar into the box by every road, commit, and read
// what the window stored.
struct CommittedNumberBox
{
    CommittedNumberBox(std::string name, std::function<NumberBox&(float start)> open,
                       std::function<void(NumberBox& box)> commit, std::function<float()> stored, ValueRange range,
                       float start)
        : name(std::move(name)),
          open(std::move(open)),
          commit(std::move(commit)),
          stored(std::move(stored)),
          range(range),
          start(start)
    {}

    std::string name;
    // The window with `start` stored and shown in the box (a dialog opened anew, or a box typed and
    // committed at it); the box, shown in an active window, ready for a road.
    std::function<NumberBox&(float start)> open;
    // Enter in the box, or the dialog's OK.
    std::function<void(NumberBox& box)> commit;
    // The value the window stored for the box.
    std::function<float()> stored;
    // What the commit stores: the box's range, or the narrower one of the window's quantity.
    ValueRange range;
    float start;
    // The box's own rule on a text beyond the grammar's (a filter cell takes no sign).
    std::function<GrammarText(GrammarText)> ownRule = [](GrammarText text) { return text; };
    // What the window keeps of a number the box gives it (a graph's cursor goes to a point of the
    // grid): the number itself unless told.
    std::function<float(float)> taken = [](float number) { return number; };
    // A value the window turns into another by a rule of its own (a filter cell's 0), not stored as typed.
    std::optional<float> windowsOwn;
    // Every how many texts one goes in (1: all), for the windows whose every case is a dialog
    // opened anew; the texts a box skips are those of the next offset, so that the boxes of one
    // window together take every text.
    int textsEvery = 1;
    int textsOffset = 0;
    // Whether `open` builds the window anew (a dialog opened for each case): a case then takes up
    // the window the case before left open where it serves (OpenedBox), since building and drawing
    // it is most of a case's time. A window that stays open between cases is opened by `open` alone.
    bool builtAnew = false;
    // The unit the box's caption shows, which it takes as its own ("" for none, or where the box
    // writes its unit after its numbers), and whether its window reads a number, a blank and any text.
    QString captionUnit;
    bool readsPastBlank = false;
    // The box's own examples (a number with the unit its window shows), with what the window makes of them.
    std::vector<GrammarText> partsTexts;
    // Whether Up and Down are keys of the box (a step, or nothing), not keys of the window that
    // move to another box (the drivers table's cells).
    bool upAndDownInBox = true;

    // ---- Steps on a refused text ----
    // A box of the same window beside this one, shown, which holds a refused text while this one
    // steps (none: the window has no other).
    std::function<NumberBox&()> sibling;
    // The window's own roads that step the box, beyond the keys and the wheel: the +/− pictures, a
    // slot popup's conversion.
    std::vector<StepRoad> ownSteps;
    // The boxes of the window that show another value than the project holds, named ("" for
    // none); a box holding a text it refuses shows no value and is left aside.
    std::function<std::string()> boxesShowingOtherValues;
};

// The box a case starts from: the window opened anew with the start value, or the window the case
// before left open (its commit refused, or the text kept out) given back as it opened: the box shows
// the text it showed then, for the value it stood for, unmarked, and the keyboard is where the
// opening put it, after leaving the box as a person does (so that the box forgets a word it refused).
// A dialog that is built and drawn anew for each case costs most of a table's time; one that
// serves is taken up only when everything the case can see of it is as the opening left it (every
// line edit's text, place and mark, each list's current cell, the keyboard's owner, the active
// window) and the window still stores the start value, else it is opened anew.
class OpenedBox
{
public:
    explicit OpenedBox(const CommittedNumberBox& c) : m_c(c) {}

    NumberBox& Open()
    {
        if (m_c.builtAnew && m_box && TakenBack())
            return *m_box;
        NumberBox& box = m_c.open(m_c.start);
        m_box = &box;
        m_shown = box.ShownText();
        m_value = box.Value();
        m_focus = QApplication::focusWidget();
        m_look = Look();
        return box;
    }

private:
    // What a case can see of the window, the keyboard and the window's place among the others.
    QStringList Look() const
    {
        QWidget* window = m_box->window();
        const auto id = [](const void* p) { return QString::number(reinterpret_cast<quintptr>(p), 16); };
        QStringList look{id(QApplication::activeWindow()), id(QApplication::focusWidget()),
                         id(QApplication::activePopupWidget()), id(QApplication::activeModalWidget())};
        for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            const auto* number = qobject_cast<const NumberBox*>(edit);
            const QRect at = edit->geometry();
            look << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 %8")
                        .arg(id(edit), edit->text())
                        .arg(at.x())
                        .arg(at.y())
                        .arg(at.width())
                        .arg(at.height())
                        .arg(edit->isVisible())
                        .arg(number && number->Refused());
        }
        for (const QAbstractItemView* view : window->findChildren<QAbstractItemView*>())
            look << QStringLiteral("%1 %2,%3")
                        .arg(id(view))
                        .arg(view->currentIndex().row())
                        .arg(view->currentIndex().column());
        return look;
    }

    bool TakenBack()
    {
        // What the case before left to happen happens first (a popup's closing gives the activation
        // back through the window system).
        QCoreApplication::processEvents();
        if (!m_box)
            return false;
        QWidget* window = m_box->window();
        if (!window->isVisible() || QApplication::activePopupWidget() || m_c.stored() != m_c.start)
            return false;
        // A popup closed (the context menu) leaves no window active until the window system gives
        // the activation back, as it gives it to a window opened anew.
        if (QApplication::activeWindow() != window) {
            window->activateWindow();
            if (!QTest::qWaitForWindowActive(window, kPatienceMs) || !m_box)
                return false;
        }
        if (m_value)
            m_box->ShowValue(m_shown, *m_value);
        else
            m_box->setText(m_shown);
        m_box->SetRefused(false);
        if (m_box->hasFocus())
            m_box->clearFocus();
        if (m_focus)
            m_focus->setFocus(Qt::ActiveWindowFocusReason);
        return m_c.stored() == m_c.start && m_box && m_box->Value() == m_value && Look() == m_look;
    }

    const CommittedNumberBox& m_c;
    QPointer<NumberBox> m_box;
    QString m_shown;
    std::optional<float> m_value;
    QPointer<QWidget> m_focus;
    QStringList m_look;
};

// Puts every text of the grammar into the box by every road and commits: the window stores
// exactly the number of the text the road put in (after Up and Down, the number the box then
// shows, never a single-precision neighbour of it), or the box is refused and marked and the
// window keeps its value; a text that may not enter changes nothing. The cases tried, for the
// trace of the run.
inline int CheckEveryRoadCommits(const CommittedNumberBox& c, const std::function<void(const QString&)>& toClipboard)
{
    int cases = 0;
    int index = 0;
    OpenedBox opened(c);
    NumberBox& probe = opened.Open();
    const QString unit = probe.Unit().trimmed().isEmpty() ? c.captionUnit : probe.Unit();
    const int maxCharacters = probe.MaxCharacters();
    for (const GrammarText& grammar : TextsOfBox(c.range, {unit, c.readsPastBlank}, c.partsTexts)) {
        if (index++ % c.textsEvery != c.textsOffset % c.textsEvery)
            continue;
        // A box that shows no unit refuses every unit alike, after a blank or right after the
        // number: in a locale whose decimal point is the point it takes each unit right after
        // the number, in one whose decimal point is the comma after a blank, so that the tables'
        // two locales together write every unit both ways at the cost of one.
        if (unit.isEmpty() && !grammar.unit.isEmpty()
            && grammar.text.contains(u' ') != (QLocale().decimalPoint() == QStringLiteral(",")))
            continue;
        const GrammarText text = c.ownRule(grammar);
        const std::optional<float> value = ValueOf(text, c.range, maxCharacters);
        for (const TextRoad& road : TextRoads()) {
            if (road.kind == RoadKind::Stepped && !c.upAndDownInBox)
                continue;
            SCOPED_TRACE(c.name + ", " + QLocale().name().toStdString() + ": " + Named(text.text) + " by " + road.name);
            NumberBox& box = opened.Open();
            if (c.stored() != c.start) {
                ADD_FAILURE() << "the window did not store the start value";
                continue;
            }
            const QString before = box.ShownText();
            if (!road.put(box, text.text, toClipboard))
                continue;
            ++cases;
            // What the box stands for and shows before the commit, which may write it again.
            const std::optional<float> held = box.Value();
            const QString shown = box.ShownText();
            const std::optional<double> shownNumber = box.TextNumber();
            // A unit is typed as written, the box's own or another's: no key of it is swallowed,
            // so that another unit is refused at the commit, never dropped to leave a number.
            if (road.kind == RoadKind::Typed && !text.unit.isEmpty()) {
                EXPECT_TRUE(shown.endsWith(text.unit)) << shown.toStdString();
            }
            // Typed, no half of a word stays: a refused key takes the rest of its word with it.
            if (road.kind == RoadKind::Typed) {
                EXPECT_TRUE(number_box_roads::KeepsNoHalfWord(text.text, shown)) << shown.toStdString();
            }
            c.commit(box);
            const float stored = c.stored();
            const bool own = value && c.windowsOwn == *value;
            if (road.kind == RoadKind::Stepped) {
                // A text that writes no number gives a step no start (never the number it begins
                // with, nor where the window's grid begins): the steps do nothing, and the text
                // stays for the commit to refuse.
                if (text.enters && (std::isnan(text.number) || QLocale().language() == text.thousandsIn)) {
                    EXPECT_EQ(shown.toStdString(), text.text.trimmed().toStdString());
                    EXPECT_EQ(stored, c.start);
                    continue;
                }
                // A text that holds a value, or none at all, steps to a value the box shows, which
                // the box refuses only beyond its range; one that holds none is marked.
                if (box.Refused()) {
                    EXPECT_EQ(stored, c.start);
                    if (!text.enters || value) {
                        EXPECT_FALSE(shownNumber && c.range.Holds(*shownNumber)) << shown.toStdString();
                    }
                } else if (!own) {
                    EXPECT_EQ(stored, held.value_or(NAN));
                    // A step stores the decimal value the box shows (not a shortened "1.23E+19").
                    if (shown != before && !shown.contains(u'E')) {
                        EXPECT_EQ(stored, static_cast<float>(shownNumber.value_or(NAN))) << shown.toStdString();
                    }
                }
                continue;
            }
            if (!text.enters) {
                // Typing keeps out the characters no number of the box has; a paste of the text is
                // not taken at all.
                if (road.kind == RoadKind::Whole) {
                    EXPECT_EQ(box.ShownText().toStdString(), before.toStdString());
                    EXPECT_EQ(stored, c.start);
                } else {
                    EXPECT_NE(box.ShownText().trimmed(), text.text.trimmed());
                }
                continue;
            }
            if (value) {
                if (!own) {
                    EXPECT_EQ(stored, c.taken(*value));
                }
                EXPECT_FALSE(box.Refused());
            } else {
                EXPECT_TRUE(box.Refused());
                EXPECT_EQ(stored, c.start);
            }
        }
    }
    return cases;
}

// Every step road crossed with a text every box refuses, in the box and in the box beside it. The
// rule, the same in every box: a step on a refused text does nothing, the text stays, and after it
// the commit still refuses it with the mark; a step beside a refused text leaves that text as it
// is; after each step every box of the window shows what the project holds (but those holding a
// refused text). The cases tried, for the trace of the run.
inline int CheckStepsOnRefusedTexts(const CommittedNumberBox& c)
{
    std::vector<StepRoad> roads;
    for (const StepRoad& road : KeyAndWheelSteps())
        if (c.upAndDownInBox || !road.upOrDown)
            roads.push_back(road);
    roads.insert(roads.end(), c.ownSteps.begin(), c.ownSteps.end());
    int cases = 0;
    int index = 0;
    OpenedBox opened(c);
    for (const QString& text : TextsEveryBoxRefuses())
        for (const bool beside : {false, true}) {
            if (beside && !c.sibling)
                continue;
            for (const StepRoad& road : roads) {
                if (index++ % c.textsEvery != c.textsOffset % c.textsEvery)
                    continue;
                SCOPED_TRACE(c.name + ", " + QLocale().name().toStdString() + ": " + Named(text)
                             + (beside ? " beside it, " : " in it, ") + road.name);
                NumberBox& box = opened.Open();
                NumberBox& holder = beside ? c.sibling() : box;
                const QString before = holder.ShownText();
                holder.setFocus();
                holder.PasteText(text);
                if (holder.ShownText() != text) {
                    ADD_FAILURE() << "the refused text did not enter: " << holder.ShownText().toStdString();
                    continue;
                }
                box.setFocus();
                if (!road.step(box))
                    continue;
                ++cases;
                EXPECT_EQ(holder.ShownText().toStdString(), text.toStdString()) << "a refused text stays";
                if (c.boxesShowingOtherValues) {
                    EXPECT_EQ(c.boxesShowingOtherValues(), "");
                }
                if (beside) {
                    holder.PasteText(before); // as the window showed it, for the next case
                    continue;
                }
                EXPECT_EQ(c.stored(), c.start);
                // Refused at the commit, the mark stays through a step too.
                c.commit(box);
                EXPECT_TRUE(box.Refused());
                if (!box.Refused())
                    continue;
                road.step(box);
                EXPECT_EQ(box.ShownText().toStdString(), text.toStdString());
                EXPECT_TRUE(box.Refused()) << "the mark stays";
                EXPECT_EQ(c.stored(), c.start);
            }
        }
    return cases;
}

// The every-road check of a window's number boxes in English and in Italian (a comma locale), the
// cases tried printed for the trace of the run. For each item, `each(item, check)` opens what the
// item needs and calls `check(box)` with the item's CommittedNumberBox, or `check(box, toClipboard)`
// where the window reads a clipboard of its own. With `textsEvery` above 1, for the windows whose
// every case opens a dialog anew, each box takes every textsEvery-th text and the next box the
// texts after it, so that a window's boxes together take every text.
template <typename Items, typename Each>
void CheckEveryRoadCommitsInBothLocales(const Items& items, Each&& each, int textsEvery = 1)
{
    int cases = 0;
    int steps = 0;
    int offset = 0;
    const auto check =
        [&](CommittedNumberBox box,
            const std::function<void(const QString&)>& toClipboard = number_box_roads::ToSystemClipboard) {
            box.textsEvery = textsEvery;
            box.textsOffset = offset++;
            cases += CheckEveryRoadCommits(box, toClipboard);
            steps += CheckStepsOnRefusedTexts(box);
        };
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), LocaleScope::Italian()}) {
        const LocaleScope scope(locale);
        for (const auto& item : items)
            each(item, check);
    }
    std::cout << cases + steps << " cases, " << steps << " of them steps on a refused text\n";
}

// The same for a window of one number box.
inline void CheckEveryRoadCommitsInBothLocales(const CommittedNumberBox& box)
{
    const CommittedNumberBox* const boxes[] = {&box};
    CheckEveryRoadCommitsInBothLocales(boxes, [](const CommittedNumberBox* one, const auto& check) { check(*one); });
}

// The box typed at a value and committed, as the window's user leaves it: for the windows whose
// box stays open after its commit.
inline NumberBox& CommittedAt(NumberBox& box, const QString& text, const std::function<void(NumberBox&)>& commit)
{
    number_box_roads::Empty(box);
    for (QChar c : text)
        number_box_roads::TypeCharacter(box, c);
    commit(box);
    return box;
}

// Enter in the box.
inline void PressEnter(NumberBox& box) { QTest::keyClick(&box, Qt::Key_Return); }
