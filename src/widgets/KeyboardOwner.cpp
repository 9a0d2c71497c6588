#include "widgets/KeyboardOwner.h"

#include "widgets/KeyboardLanding.h"
#include "widgets/KeyboardWindowSystem.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace {

constexpr int kBusyRetryMilliseconds = 10;

// Set on a main window that a keyboard owner keeps: the windows opened over no main window are
// those of every program in the process, but a main window is its own program's alone.
constexpr char kKeptMainWindow[] = "keyboardOwnersMainWindow";

// Deleted with the area's children, before the rest of the area goes.
class AreaGoing : public QObject
{
public:
    AreaGoing(QMdiArea& area, std::function<void()> going) : QObject(&area), m_going(std::move(going)) {}
    ~AreaGoing() override { m_going(); }
    AreaGoing(const AreaGoing&) = delete;
    AreaGoing& operator=(const AreaGoing&) = delete;

private:
    std::function<void()> m_going;
};

// The text box the focus was handed to shows its text unselected, whatever selecting its focus
// did: a stray key then adds to the text instead of replacing it, and nothing is committed.
void LeaveUnselected(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        line->deselect();
        line->end(false);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        if (QLineEdit* line = spin->findChild<QLineEdit*>()) {
            line->deselect();
            line->end(false);
        }
    }
}

// The chosen option of the group the option belongs to (its siblings that exclude each other),
// when it can take the keyboard.
QRadioButton* ChosenOptionBeside(const QRadioButton& option)
{
    if (!option.autoExclusive() || !option.parentWidget())
        return nullptr;
    for (QRadioButton* other : option.parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (other != &option && other->autoExclusive() && other->isChecked() && other->isVisible() && other->isEnabled()
            && other->focusPolicy() != Qt::NoFocus)
            return other;
    return nullptr;
}

} // namespace

// The rules, in the order they are asked about what happened. A rule acts at once only where what
// comes next must find the keyboard moved already (a key on its way to a control); the others
// queue a step, which runs once the event is over and the program's work with it.
const KeyboardOwner::RuleEntry KeyboardOwner::kRules[] = {
    // A window opens: it draws the mark of the control that holds its keyboard from the start,
    // the toolkit's own controls included (they draw it only once a key has moved the focus in
    // their window): a dialog's first control, a check box of the main window.
    {Kind::WindowShown, &KeyboardOwner::MarkFromTheOpening},
    // The main window opens (the start shows it): it takes the window system's keyboard at once.
    // Without a window manager nothing else gives it: X leaves it with the screen's root, and the
    // first key reaches no window.
    {Kind::WindowOpened, &KeyboardOwner::KeysToTheMainWindowAtItsOpening},
    // A window that opens or comes back gives its keyboard to the chosen option of a group of
    // options, not to the first, where a stray Space would choose another.
    {Kind::FocusMoved, &KeyboardOwner::ChosenOptionFirst},
    // The program's window that the window system's keyboard went to is the one to take it back.
    {Kind::WindowActivated, &KeyboardOwner::RememberTheActiveWindow},
    // A dialog closes: the window that takes the keys again (the dialog under it, or the main
    // window) is given the window system's keyboard too. Without a window manager nothing else
    // does: X hands the keys to the screen's root, and no window shows it has them until a key.
    {Kind::WidgetHidden, &KeyboardOwner::KeysBackWhenADialogCloses},
    // A control that holds the keyboard hides, or a window around it: Qt may leave the focus on it,
    // or move it on to the next control as Tab would (a text box, its text selected). Neither is
    // the person's choice: the focus is handed on.
    {Kind::WidgetHidden, &KeyboardOwner::NoteAHiddenHolder},
    // The focus comes to rest where a key reaches no control (a sub-window's frame, the area, a
    // hidden control, no control while the area's window is active), or on a text box Qt moved it
    // to from a hidden control: it is handed on. A move from where a hide left it is the person's
    // or a command's (a box of its choice), and is kept.
    {Kind::FocusMoved, &KeyboardOwner::HandOnFromWhereNoKeyReaches},
    // The program redrew a part of a window by closing it and opening it again (the graphs'
    // read-out at a change of language): the control in it that held the keyboard takes it back,
    // where the person was typing. Nothing is handed on while the part is redrawn.
    {Kind::PartRedrawn, &KeyboardOwner::BackToTheControlOfARedrawnPart},
    // A control of the area's window is disabled with the keyboard in it (one of a pair of choices
    // that stands aside for the other, as the results window's scale badges do): the keyboard goes
    // to the control of its kind beside it, which the person uses in its stead, not on to wherever
    // Tab would lead.
    {Kind::FocusMoved, &KeyboardOwner::OnToTheControlOfItsKindBeside},
    // A sub-window is activated while the control it remembers is hidden (a layout hides the
    // windows, changes their frames and shows them again): it would take the focus on its frame.
    {Kind::SubWindowActivated, &KeyboardOwner::HandOnInAnActivatedWindow},
    // Without a window manager the window system hands a key to the area's window while Qt counts
    // no window active (a dialog, a menu or the splash window has gone): the window becomes the
    // active one and its keyboard lands on a control before the key is delivered.
    {Kind::KeyToWindow, &KeyboardOwner::ActiveAtAKeyFromTheWindowSystem},
    // The keyboard fell to nobody from another program's window (a second copy quit): the
    // program's window active last takes it back, wherever the pointer rests, unless a window
    // holds it by then.
    {Kind::FellToNobody, &KeyboardOwner::BackFromNobody},
};

KeyboardOwner::KeyboardOwner(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { Happened({.kind = Kind::FocusMoved, .old = old, .now = now}); });
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] { Happened({.kind = Kind::WindowActivated}); });
    qApp->installEventFilter(this);
}

KeyboardOwner::~KeyboardOwner()
{
    // The area outlives its owner: it has nobody to tell when it goes.
    delete m_areaGoing.data();
}

void KeyboardOwner::SetMainWindow(QWidget& main)
{
    m_main = &main;
    main.setProperty(kKeptMainWindow, true);
}

void KeyboardOwner::KeepArea(QMdiArea& area)
{
    m_area = &area;
    m_viewport = area.viewport();
    m_areaGoing = new AreaGoing(area, [this] { m_area = nullptr; });
    connect(&area, &QMdiArea::subWindowActivated, this, [this] { Happened({.kind = Kind::SubWindowActivated}); });
}

void KeyboardOwner::KeyboardFellToNobody() { Happened({.kind = Kind::FellToNobody}); }

void KeyboardOwner::RedrawClosingAndOpening(QWidget& part, const std::function<void()>& redraw)
{
    const QPointer<QWidget> holder = QApplication::focusWidget();
    ++m_redrawing;
    redraw();
    --m_redrawing;
    Happened({.kind = Kind::PartRedrawn,
              .watched = &part,
              .now = holder && part.isAncestorOf(holder) ? holder.data() : nullptr});
}

bool KeyboardOwner::BelongsHere(const QWidget& window) const
{
    const QWidget* top = &window;
    while (top->parentWidget())
        top = top->parentWidget()->window();
    return top == m_main || !top->property(kKeptMainWindow).toBool();
}

void KeyboardOwner::GiveKeyboardTo(QWidget& window)
{
    // Without a window manager this sets X's input focus on the window; with one it asks the
    // manager, which gives it.
    window.activateWindow();
    if (QWindow* handle = window.windowHandle())
        handle->requestActivate();
}

bool KeyboardOwner::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Happened({.kind = Kind::WindowShown, .watched = watched});
        break;
    case QEvent::ShowToParent:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            Happened({.kind = Kind::WindowOpened, .watched = watched});
        break;
    case QEvent::Hide:
        if (watched->isWidgetType())
            Happened({.kind = Kind::WidgetHidden, .watched = watched});
        break;
    case QEvent::KeyPress:
        if (watched->isWindowType())
            Happened({.kind = Kind::KeyToWindow, .watched = watched});
        break;
    default:
        break;
    }
    return false;
}

void KeyboardOwner::Happened(const Happening& happening)
{
    for (const RuleEntry& entry : kRules)
        if (entry.on == happening.kind)
            (this->*entry.rule)(happening);
}

void KeyboardOwner::MarkFromTheOpening(const Happening& happening)
{
    // As though the keyboard had moved the focus in the window: Qt's controls draw the mark.
    static_cast<QWidget*>(happening.watched)->setAttribute(Qt::WA_KeyboardFocusChange);
}

void KeyboardOwner::KeysToTheMainWindowAtItsOpening(const Happening& happening)
{
    if (m_main && happening.watched == m_main.data())
        GiveKeyboardTo(*m_main);
}

void KeyboardOwner::ChosenOptionFirst(const Happening& happening)
{
    auto* option = qobject_cast<QRadioButton*>(happening.now);
    // Only the focus a window is given as it opens or comes back; in the window the arrow keys
    // choose as they move, and a click goes where it was made.
    if (!option || option->isChecked() || (happening.old && happening.old->window() == option->window()))
        return;
    if (QRadioButton* chosen = ChosenOptionBeside(*option))
        chosen->setFocus(Qt::OtherFocusReason);
}

void KeyboardOwner::RememberTheActiveWindow(const Happening&)
{
    QWidget* active = QApplication::activeWindow();
    if (!active || !BelongsHere(*active))
        return;
    m_activeLately.removeAll(active);
    m_activeLately.removeAll(nullptr);
    m_activeLately.prepend(active);
}

void KeyboardOwner::KeysBackWhenADialogCloses(const Happening& happening)
{
    auto* dialog = qobject_cast<QDialog*>(happening.watched);
    if (!dialog || !dialog->isWindow())
        return;
    m_under = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    Queue(KeysBackToTheWindowUnder);
}

void KeyboardOwner::NoteAHiddenHolder(const Happening& happening)
{
    if (!m_area)
        return;
    auto* hidden = static_cast<QWidget*>(happening.watched);
    QWidget* focus = QApplication::focusWidget();
    if (focus && focus->window() == m_area->window() && (focus == hidden || hidden->isAncestorOf(focus))) {
        m_focusHidden = true;
        m_hiddenHolder = focus;
        Queue(FocusOnAControl);
    }
}

void KeyboardOwner::HandOnFromWhereNoKeyReaches(const Happening& happening)
{
    QWidget* old = happening.old;
    QWidget* now = happening.now;
    // The focus moved on from a control where the hide left it (the user's key, a command putting
    // it in a box): that move was chosen, and the hide no longer tells where the focus came from.
    // Qt's own steps after a hide pass through the window's frame, which are not.
    if (old && old != m_hiddenHolder && !Stranded(old))
        m_focusHidden = false;
    if (old && old == m_landedOn)
        m_landedOn = nullptr;
    if (Stranded(now)) {
        Queue(FocusOnAControl);
    } else if (m_area && now && old && !old->isVisible() && IsTextBox(now) && now->window() == m_area->window()
               && old->window() == m_area->window()) {
        // Qt hands the focus of a control that hides to the next one in Tab order, as if the
        // user had pressed Tab: a landing, not the user's choice.
        m_landedOn = now;
        Queue(FocusOnAControl);
    }
}

void KeyboardOwner::BackToTheControlOfARedrawnPart(const Happening& happening)
{
    QWidget* holder = happening.now;
    if (!holder || !holder->isVisible() || !holder->isEnabled())
        return;
    // The hide the redraw made is over: where Qt moved the focus meanwhile is no landing.
    m_focusHidden = false;
    m_landedOn = nullptr;
    holder->setFocus(Qt::OtherFocusReason);
}

void KeyboardOwner::OnToTheControlOfItsKindBeside(const Happening& happening)
{
    const QWidget* old = happening.old;
    // Qt's own step away from a control just disabled, which it takes before anything else.
    if (!m_area || !old || old->isEnabled() || !old->isVisible() || !old->parentWidget()
        || old->window() != m_area->window())
        return;
    for (QWidget* other : old->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != old && other->metaObject() == old->metaObject() && other->isVisible() && other->isEnabled()
            && (other->focusPolicy() & Qt::TabFocus)) {
            // Once Qt's step and the window's own answer to it are over.
            m_standIn = other;
            Queue(FocusOnTheStandIn);
            return;
        }
    }
}

void KeyboardOwner::HandOnInAnActivatedWindow(const Happening&) { Queue(FocusOnAControl); }

void KeyboardOwner::ActiveAtAKeyFromTheWindowSystem(const Happening& happening)
{
    if (!m_area)
        return;
    QWidget* window = m_area->window();
    QWindow* handle = window->windowHandle();
    // Qt may count no window active even while the window system's focus is on this one: the focus
    // came back while a menu it had given it to was still closing. Only Qt's own count tells.
    if (happening.watched != handle || QApplication::activeWindow() == window || QApplication::activePopupWidget()
        || QApplication::activeModalWidget() || !window->isVisible())
        return;
    // The window system gave the key to this window: it is the one the user works in.
    QApplication::setActiveWindow(window);
    handle->requestActivate();
    HandOn();
}

void KeyboardOwner::BackFromNobody(const Happening&) { Queue(KeyboardBackFromNobody); }

void KeyboardOwner::Queue(Step step)
{
    m_steps.set(step);
    if (m_queued)
        return;
    m_queued = true;
    QMetaObject::invokeMethod(
        this, [this] { RunQueue(); }, Qt::QueuedConnection);
}

void KeyboardOwner::RunQueue()
{
    // A layout lets the event loop turn between its steps (to show and size the windows): a step
    // in one of those turns would find the windows half placed.
    if ((m_busy && m_busy()) || m_redrawing > 0) {
        QTimer::singleShot(kBusyRetryMilliseconds, this, [this] { RunQueue(); });
        return;
    }
    m_queued = false;
    const std::bitset<kSteps> steps = std::exchange(m_steps, {});
    if (steps.test(KeysBackToTheWindowUnder))
        GiveKeysBack(std::exchange(m_under, nullptr));
    if (steps.test(KeyboardBackFromNobody))
        TakeBackFromNobody();
    if (QWidget* standIn = std::exchange(m_standIn, nullptr);
        steps.test(FocusOnTheStandIn) && standIn && standIn->isVisible() && standIn->isEnabled())
        standIn->setFocus(Qt::OtherFocusReason);
    if (steps.test(FocusOnAControl))
        HandOn();
}

void KeyboardOwner::GiveKeysBack(QWidget* under)
{
    // A menu that opened meanwhile keeps the keys, and so does a dialog that opened next.
    if (QApplication::activePopupWidget())
        return;
    QWidget* back = QApplication::activeModalWidget();
    if (!back)
        back = under && under->isVisible() ? under : m_main.data();
    if (back && back->isVisible())
        GiveKeyboardTo(*back);
}

void KeyboardOwner::TakeBackFromNobody()
{
    if (!m_system || QCoreApplication::closingDown() || QApplication::activePopupWidget()
        || !m_system->NobodyHoldsTheKeyboard())
        return;
    if (QWidget* window = LastActive()) {
        m_system->GiveKeyboardTo(*window);
        GiveKeyboardTo(*window);
    }
}

QWidget* KeyboardOwner::LastActive() const
{
    for (const QPointer<QWidget>& window : m_activeLately)
        if (window && window->isVisible() && !window->isMinimized() && window->isEnabled())
            return window.data();
    return nullptr;
}

bool KeyboardOwner::Stranded(const QWidget* focus) const
{
    if (!m_area)
        return false;
    // No control at all holds the keyboard of the area's active window (its control went).
    if (!focus)
        return QApplication::activeWindow() == m_area->window();
    if (focus->window() != m_area->window())
        return false;
    if (!focus->isVisible() || focus == m_area || focus == m_viewport)
        return true;
    const auto* frame = qobject_cast<const QMdiSubWindow*>(focus);
    return frame && frame->mdiArea() == m_area;
}

void KeyboardOwner::HandOn()
{
    QWidget* focus = QApplication::focusWidget();
    // Where the focus went from a control that hid, Qt chose, not the user.
    const bool fromHidden = std::exchange(m_focusHidden, false);
    const QWidget* landedOn = std::exchange(m_landedOn, nullptr);
    if (!m_area)
        return;
    const bool landed = focus && focus->window() == m_area->window()
        && (focus == landedOn || (fromHidden && IsTextBox(focus)));
    if (!landed && !Stranded(focus))
        return;
    QList<QMdiSubWindow*> windows = m_area->subWindowList(QMdiArea::ActivationHistoryOrder);
    // The active window first, then the others from the one active last.
    std::reverse(windows.begin(), windows.end());
    if (QMdiSubWindow* active = m_area->activeSubWindow()) {
        windows.removeOne(active);
        windows.prepend(active);
    }
    for (QMdiSubWindow* window : windows) {
        if (QWidget* control = KeyboardControlOf(*window)) {
            if (window != m_area->activeSubWindow())
                m_area->setActiveSubWindow(window);
            control->setFocus(Qt::OtherFocusReason);
            if (IsTextBox(control))
                LeaveUnselected(control);
            return;
        }
    }
}
