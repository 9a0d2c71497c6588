/*
 * Drives a filter window by keystrokes and reports, as a list of fault texts, where the keyboard
 * falls short. One check runs a slot's menu commands by keys and then by the mouse from the same
 * project and compares the results, another looks for slots missing from a list of Tab stops, and
 * a third measures the focus mark of a value box after several ways of using it. Movement goes
 * through Tab presses counted along Qt's focus chain. An empty text or list means success; a
 * broken step ends the check early with the faults gathered so far, since later steps build on its
 * focus and project.
 */
#include "journeys/FilterWindowKeyRoads.h"

#include "app/Program.h"
#include "editors/crossover/SchematicEditor.h"
#include "editors/crossover/ValueBox.h"
#include "editors/crossover/frmFiltro.h"
#include "editors/crossover/frmFiltroControls.h"
#include "engine/AppState.h"
#include "journeys/ProjectComparison.h"
#include "journeys/ScreenChecks.h"
#include "journeys/UserInput.h"
#include "shell/mdiMainForm.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"
#include "widgets/ImageControl.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <iostream>

namespace {

using Held = KeysThroughX::Held;

// A slot as the schematic names it: "R3", "Z2".
QString SlotName(const LadderSlot& slot)
{
    // Indexed by the integer value of the slot's cells, so the order here must follow that of the
    // enumeration; Z at position 2 gives "Z2".
    static const char* const kArrays[] = {"R", "Z", "Za", "Zb"};
    return QStringLiteral("%1%2").arg(QLatin1String(kArrays[static_cast<int>(slot.cells)])).arg(slot.position);
}

// The slots of the window that offer commands and stand where the keyboard reaches them.
std::vector<std::pair<LadderSlot, ImageControl*>> SlotsWithCommands(frmFiltro& window)
{
    // The pairs keep the order of LadderSlots(). Visibility and enabling are read at the moment of
    // the call, so the window must already be in the state to be checked.
    std::vector<std::pair<LadderSlot, ImageControl*>> offering;
    for (const LadderSlot& slot : LadderSlots()) {
        ImageControl* image = ControlsOf(window).SlotImage(slot.cells, slot.position);
        if (SchematicEditor::HasPopup({slot.cells, slot.position}) && image->isVisible() && image->isEnabled())
            offering.emplace_back(slot, image);
    }
    return offering;
}

// How many steps of the focus chain lie between two widgets, forwards or backwards.
int ChainSteps(QWidget* from, QWidget* to, bool forwards)
{
    // The chain is a ring that also holds widgets Tab does not stop at, so this measures distance,
    // not key presses. 10000 both bounds the walk and stands for "not found": a null start or a
    // full turn without meeting the target gives it, while equal widgets give 0.
    int steps = 0;
    for (QWidget* w = from; w && steps < 10000; ++steps) {
        if (w == to)
            return steps;
        w = forwards ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w == from)
            break;
    }
    return 10000;
}

// Accepts null because the focus widget it is often given may be absent.
QString Named(QWidget* widget)
{
    return widget ? QString::fromUtf8(widget->metaObject()->className()) + u' ' + widget->objectName()
                  : QStringLiteral("nothing");
}

} // namespace

// Presses Tab or Shift+Tab until the control has the focus, choosing the shorter way anew before
// each press: with 3 steps forwards and 40 backwards it presses Tab. A tie, or no focus at all,
// goes forwards. The limit of 60 presses ends the walk when the focus circles without arriving.
QString FilterWindowKeyRoads::TabEitherWayTo(QWidget* control)
{
    // Null is a legitimate argument: a search that found no usable box passes its empty result
    // straight here.
    if (!control || !control->isVisible())
        return QStringLiteral("the control is not shown");
    for (int tab = 0; tab < 60 && QApplication::focusWidget() != control; ++tab) {
        QWidget* focus = QApplication::focusWidget();
        const bool forwards = !focus || ChainSteps(focus, control, true) <= ChainSteps(focus, control, false);
        if (const QString fault = Press({{XKey::Tab, forwards ? Held::None : Held::Shift}}); !fault.isEmpty())
            return fault;
    }
    return QApplication::focusWidget() == control ? QString()
                                                  : QStringLiteral("Tab never reaches %1").arg(Named(control));
}

QStringList FilterWindowKeyRoads::SlotCommandsByKeysAsByTheMouse(frmFiltro& window)
{
    QStringList faults;
    QMenu* menu = ControlsOf(window).mnuComponente;
    // The openers take turns across items and slots alike, so the first five openings use Space,
    // Enter, Menu, Shift+F10 and Space again. One opener per opening spreads the four over the run
    // without repeating every command four times.
    const Keystrokes openers = {kSpace, kEnter, {XKey::Menu}, {XKey::F10, Held::Shift}};
    std::size_t opener = 0;
    // Returns a copy, since a plain auto return type drops the reference. The snapshots taken
    // below therefore stay as they were while the commands change the live project.
    const auto project = [this] { return Running().Core().State.ProgettoCorrente; };
    const auto menuShown = [menu] {
        return QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }, kPatienceMs);
    };
    const auto menuGone = [menu] { return QTest::qWaitFor([menu] { return !menu->isVisible(); }, kPatienceMs); };
    // Esc in a value box of the window brings back the project as last confirmed.
    const auto restore = [&](const Progetto& confirmed) -> QString {
        // A value box of this window that already has the focus is used as it is, which spares the
        // walk after a command that leaves the keyboard there. Otherwise the last visible, enabled
        // box found is taken.
        QWidget* box = QApplication::focusWidget();
        if (!qobject_cast<ValueBox*>(box) || !window.isAncestorOf(box)) {
            box = nullptr;
            for (ValueBox* candidate : window.findChildren<ValueBox*>())
                if (candidate->isVisible() && candidate->isEnabled())
                    box = candidate;
            if (const QString fault = TabEitherWayTo(box); !fault.isEmpty())
                return fault;
        }
        if (const QString fault = Press({kEsc}); !fault.isEmpty())
            return fault;
        return QTest::qWaitFor([&] { return project() == confirmed; }, kPatienceMs)
            ? QString()
            : QStringLiteral("Esc did not bring the project back: ")
                + RecordDifferences(confirmed, project()).join(QStringLiteral(", "));
    };

    if (const QString fault = CtrlTabTo(&window); !fault.isEmpty())
        return {fault};
    for (const auto& [slot, image] : SlotsWithCommands(window)) {
        const QString name = SlotName(slot);
        // The loop has no bound of its own: it ends when the item number reaches the count of
        // visible commands. A slot offering three commands opens its menu four times, for items 0
        // to 2 and once more to try Esc.
        for (int item = 0;; ++item) {
            const QString road = QStringLiteral("%1, item %2: ").arg(name).arg(item);
            const Progetto confirmed = project();
            // By keys.
            if (const QString fault = TabEitherWayTo(image); !fault.isEmpty())
                return faults << road + fault;
            const Keystroke key = openers[opener++ % openers.size()];
            if (const QString fault = Press({key}); !fault.isEmpty())
                return faults << road + fault;
            if (!menuShown())
                return faults << road + QStringLiteral("the key opened no menu");
            // One pixel is added on each side so that a menu that only touches the slot's edge
            // still counts as being at it.
            const QRect at(image->mapToGlobal(QPoint(0, 0)), image->size());
            if (!menu->geometry().intersects(at.adjusted(-1, -1, 1, 1)))
                faults << road + QStringLiteral("the menu is not at the slot");
            // Hidden actions are left out, so an item number counts only what the person sees in
            // the open menu.
            std::vector<QAction*> offered;
            for (QAction* action : menu->actions())
                if (action->isVisible())
                    offered.push_back(action);
            if (item >= static_cast<int>(offered.size())) {
                if (const QString fault = Press({kEsc}); !fault.isEmpty())
                    return faults << road + fault;
                if (!menuGone() || QApplication::focusWidget() != image)
                    faults << road
                            + QStringLiteral("Esc left %1 with the keyboard").arg(Named(QApplication::focusWidget()));
                break;
            }
            QAction* command = offered[static_cast<std::size_t>(item)];
            if (const QString fault = DownAndEnter(*menu, command); !fault.isEmpty())
                return faults << road + fault;
            if (!menuGone())
                return faults << road + QStringLiteral("the menu stayed open");
            Settle();
            // An element's box takes the keyboard, as after the click; a delete leaves it on the slot.
            QWidget* keyboard = command == ControlsOf(window).mnuElimina
                ? static_cast<QWidget*>(image)
                : ControlsOf(window).SlotBox(slot.cells, slot.position);
            if (QApplication::focusWidget() != keyboard)
                faults << road
                        + QStringLiteral("%1 holds the keyboard, not %2")
                              .arg(Named(QApplication::focusWidget()), Named(keyboard));
            // Kept before the restore, which wipes out the result of the keys; the mouse road must
            // start from the same confirmed project for the comparison to mean anything.
            const Progetto byKeys = project();
            if (const QString fault = restore(confirmed); !fault.isEmpty())
                return faults << road + fault;
            // By the mouse: a press on the slot opens the menu, a click chooses. The click goes to
            // the slot itself, where a person clicks once the window stands in front: on a low
            // screen the windows of the column overlap, and the lowest runs off the screen.
            QTest::mouseClick(image, Qt::LeftButton, Qt::NoModifier, image->rect().center());
            Settle();
            // The menu being the active popup is not enough: its window must also be exposed
            // before a click is aimed at an action's place in it.
            if (!menuShown()
                || !QTest::qWaitFor([menu] { return menu->windowHandle() && menu->windowHandle()->isExposed(); },
                                    kPatienceMs))
                return faults << road + QStringLiteral("the click opened no menu");
            ClickOn(menu, menu->actionGeometry(command).center());
            if (!menuGone())
                return faults << road + QStringLiteral("the click left the menu open");
            Settle();
            const QStringList differences = RecordDifferences(project(), byKeys);
            for (const QString& difference : differences)
                faults << road + QStringLiteral("by keys unlike by the mouse: ") + difference;
            // The "(no change)" mark shows the commands that left the project equal to the
            // confirmed one, where agreement between keys and mouse says less.
            std::cout << "slot road: " << road.toStdString() << command->text().toStdString()
                      << (project() == confirmed ? " (no change)" : "") << std::endl;
            if (const QString fault = restore(confirmed); !fault.isEmpty())
                return faults << road + fault;
        }
    }
    return faults;
}

QStringList FilterWindowKeyRoads::SlotsLeftOutOfTheRing(frmFiltro& window, const std::vector<MarkedStop>& stops)
{
    QStringList faults;
    for (const auto& [slot, image] : SlotsWithCommands(window)) {
        // The structured binding is copied into a capture of its own because lambdas cannot
        // capture one directly before C++20.
        const auto stop = std::find_if(stops.begin(), stops.end(),
                                       [image = image](const MarkedStop& s) { return s.first == image; });
        if (stop == stops.end()) {
            faults << SlotName(slot) + QStringLiteral(": Tab passes over it");
            continue;
        }
        std::cout << "slot mark: way " << window.FormIndex() << ' ' << SlotName(slot).toStdString() << ' '
                  << image->width() << 'x' << image->height() << ": " << stop->second.markPixels << " of "
                  << stop->second.ringPixels << std::endl;
    }
    return faults;
}

QStringList FilterWindowKeyRoads::ValueBoxMarksAfterEachRoad(frmFiltro& window, const QString& where)
{
    ValueBox* box = nullptr;
    for (ValueBox* candidate : window.findChildren<ValueBox*>())
        if (!box && candidate->isVisible() && candidate->isEnabled())
            box = candidate;
    if (!box)
        return {QStringLiteral("no value box shown")};
    QWidget& main = Running().MainWindow();
    // Ctrl+A comes first so that the digits replace the box's text instead of being added to it.
    const Keystrokes tooLarge = Keystrokes{{static_cast<uint32_t>('a'), Held::Ctrl}}
        + Typed("9999999999999999999999999999999999");
    struct Road
    {
        const char* what;
        Keystrokes keys;
        bool undo; // Esc takes back what the road changed
    };
    const Road roads[] = {
        {"Tab into it", {}, false},
        {"Enter that commits", {kEnter}, false},
        {"Enter that is refused", tooLarge + Keystrokes{kEnter}, true},
        {"Esc", {kEsc}, false},
        {"Up", {{XKey::Up}}, true},
        {"Down", {kDown}, true},
        {"Tab out and Shift+Tab back", {kTab, {XKey::Tab, Held::Shift}}, false},
    };
    QStringList faults;
    // Keys pressed before the main window takes them would be lost, so this wait comes before the
    // first press.
    if (!QTest::qWaitFor([&] { return TakesKeys(main); }, kPatienceMs))
        return {QStringLiteral("the main window never takes the keys")};
    if (const QString fault = CtrlTabTo(&window); !fault.isEmpty())
        return {fault};
    for (const Road& road : roads) {
        const QString what = where + QStringLiteral(", ") + QLatin1String(road.what) + QStringLiteral(": ");
        // Each round ends with the focus moved off the box, so each road begins by tabbing back
        // into it.
        if (const QString fault = TabEitherWayTo(box); !fault.isEmpty())
            return faults << what + fault;
        if (const QString fault = Press(road.keys); !fault.isEmpty())
            return faults << what + fault;
        Settle();
        if (QApplication::focusWidget() != box)
            faults << what + QStringLiteral("%1 holds the keyboard").arg(Named(QApplication::focusWidget()));
        // The mark is measured from two pictures of the main window, one with the box focused and
        // one after Shift+Tab has left it. The first must be taken before that key press.
        const QImage focused = SettledOnScreen(main);
        if (const QString fault = Press({{XKey::Tab, Held::Shift}}); !fault.isEmpty())
            return faults << what + fault;
        const QImage atRest = SettledOnScreen(main);
        // Mapped to the main window's coordinates, because both pictures are taken of that window.
        const QRect place(box->mapTo(&main, QPoint(0, 0)), box->size());
        const FocusMarkMeasure mark = MeasureFocusMark(atRest, focused, place);
        std::cout << "value box mark: " << what.toStdString() << mark.markPixels << " of " << mark.ringPixels << " ("
                  << box->width() << 'x' << box->height() << ")" << std::endl;
        if (!mark.Plain())
            faults << what
                    + QStringLiteral("a mark of %1 pixels where a ring holds %2")
                          .arg(mark.markPixels)
                          .arg(mark.ringPixels);
        // Shift+Tab has already left the box, so the focus must return to it before Esc can take
        // the change back; otherwise the next road would start from a refused or stepped value.
        if (road.undo) {
            if (const QString fault = TabEitherWayTo(box); !fault.isEmpty())
                return faults << what + fault;
            if (const QString fault = Press({kEsc}); !fault.isEmpty())
                return faults << what + fault;
            Settle();
        }
    }
    return faults;
}
