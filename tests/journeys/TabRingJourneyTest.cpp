// Every control that can hold the keyboard is in its window's Tab ring: the widget tree of every
// window of the real program as it stands (the main window's child windows in the column layout,
// with either tab of the results window, and in the separate windows; every dialog), not a list,
// against the controls a walk by Tab stops at. A control only a click or the program can give the
// keyboard to is one a person on the keyboard can never come back to; a box the wheel scrolls that
// takes no keyboard is one whose text the keys never reach.
#include "app/EveryProgramDialog.h"
#include "graphs/common/painting/ToolboxStrip.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "shell/mdiMainForm.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

#include <cstdio>
#include <set>

namespace {

// The control that takes the keyboard for this one: its focus proxy's, all the way down.
QWidget* Taker(QWidget* control)
{
    while (control->focusProxy())
        control = control->focusProxy();
    return control;
}

QString HolderNamed(const QWidget* control)
{
    const QPoint at = control->mapTo(control->window(), QPoint(0, 0));
    return QStringLiteral("%1 %2 at %3,%4")
        .arg(QString::fromUtf8(control->metaObject()->className()), control->objectName())
        .arg(at.x())
        .arg(at.y());
}

// Every control of the window, as the widget tree holds it now, that can hold the keyboard:
// shown, enabled and taking the focus by any road.
std::set<QWidget*> KeyboardHolders(QWidget& window)
{
    std::set<QWidget*> holders;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        QWidget* taker = Taker(control);
        if (taker->isVisible() && taker->isEnabled() && taker->focusPolicy() != Qt::NoFocus
            && window.isAncestorOf(taker))
            holders.insert(taker);
    }
    return holders;
}

// Whether a group of options holds the keyboard at one stop of the ring, the option chosen, and
// the arrows move it within the group: the option is in the ring when another of its group is.
bool GroupStops(QWidget* control, const std::set<QWidget*>& stops)
{
    auto* option = qobject_cast<QRadioButton*>(control);
    if (!option)
        return false;
    for (QWidget* stop : stops) {
        auto* other = qobject_cast<QRadioButton*>(stop);
        if (!other)
            continue;
        if (option->group()
                ? option->group() == other->group()
                : option->autoExclusive() && other->autoExclusive() && other->parentWidget() == option->parentWidget())
            return true;
    }
    return false;
}

class TabRingJourney : public Journey
{
protected:
    // The window's Tab ring walked from its first holder until Tab comes back to a stop it met:
    // one line for each holder the walk never stopped at, and for Tab leaving the window.
    QStringList LeftOutOfTheRing(QWidget& window, const QString& where)
    {
        const std::set<QWidget*> holders = KeyboardHolders(window);
        if (holders.empty())
            return {};
        m_holders += static_cast<int>(holders.size());
        QWidget* start = nullptr;
        for (QWidget* w = window.nextInFocusChain(); w && w != &window && !start; w = w->nextInFocusChain())
            if (holders.count(w) && (w->focusPolicy() & Qt::TabFocus))
                start = w;
        if (!start)
            start = *holders.begin();
        start->setFocus(Qt::TabFocusReason);
        Settle();
        QStringList faults;
        std::set<QWidget*> stops;
        QWidget* last = nullptr;
        int sameStop = 0;
        for (int press = 0; press < 600; ++press) {
            QWidget* now = QApplication::focusWidget();
            if (!now || !window.isAncestorOf(now)) {
                faults << where
                        + QStringLiteral(": Tab from %1 left the window").arg(last ? HolderNamed(last) : QString());
                break;
            }
            // A toolbox keeps the keyboard through its four buttons; any other control that keeps
            // it is a ring of one (or takes Tab as text, and leaves the others out).
            sameStop = now == last ? sameStop + 1 : 0;
            if (sameStop > (qobject_cast<ToolboxStrip*>(now) ? 4 : 0))
                break;
            if (now != last && !stops.insert(now).second)
                break;
            last = now;
            PressKeyIn(now, Qt::Key_Tab);
        }
        // A box the wheel scrolls (a text, a table) is scrolled by keys only once it holds them.
        for (QAbstractScrollArea* box : window.findChildren<QAbstractScrollArea*>())
            if (box->isVisible() && !qobject_cast<QMdiArea*>(box) && Taker(box)->focusPolicy() == Qt::NoFocus)
                faults << where
                        + QStringLiteral(": %1 scrolls by the wheel, and no key reaches it").arg(HolderNamed(box));
        for (QWidget* holder : holders)
            if (!stops.count(holder) && !GroupStops(holder, stops))
                faults << where
                        + QStringLiteral(": %1 can hold the keyboard, and Tab never stops at it")
                              .arg(HolderNamed(holder));
        return faults;
    }

    // Each child window of the main window that is shown.
    QStringList LeftOutOfTheChildWindows(const QString& layout)
    {
        QStringList faults;
        for (QMdiSubWindow* child : Running().MainWindow().mdiArea()->subWindowList())
            if (child->isVisible() && child->widget())
                faults << LeftOutOfTheRing(*child->widget(),
                                           layout + QStringLiteral(" / ") + child->widget()->objectName());
        return faults;
    }

    int m_holders = 0;
};

TEST_F(TabRingJourney, EveryControlThatCanHoldTheKeyboardIsInItsWindowsTabRing)
{
    StartProgram({SavedProject()});
    frmGrafici* results = Running().ResultsWindow().Window();
    ASSERT_NE(results, nullptr);
    QStringList faults;
    for (const int tab : {0, 1}) {
        results->imgTab_Click(tab);
        Settle();
        faults << LeftOutOfTheChildWindows(QStringLiteral("column layout, tab %1").arg(tab));
    }
    results->imgTab_Click(0);
    Running().Strip().Menus().mnuVisualizzaFinestre->trigger();
    Settle();
    faults << LeftOutOfTheChildWindows(QStringLiteral("separate windows"));
    Running().Strip().Menus().mnuVisualizzaFinestre->trigger();
    Settle();

    for (const ProgramDialog& dialog : EveryProgramDialog(Running())) {
        m_answers.OnNext([&](QWidget& shown) {
            Settle();
            if (dialog.prepare)
                dialog.prepare(shown);
            Settle();
            faults << LeftOutOfTheRing(shown, dialog.name);

            if (auto* box = qobject_cast<QDialog*>(&shown); box && box->isVisible())
                box->done(QDialog::Rejected);
            else if (shown.isVisible())
                shown.close();
        });
        dialog.open();
        Settle();
    }
    std::printf("%d controls that can hold the keyboard\n", m_holders);
    EXPECT_EQ(faults, QStringList());
    EXPECT_GT(m_holders, 100);
}

} // namespace
