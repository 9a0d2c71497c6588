#pragma once
#include <QList>
#include <QObject>
#include <QPointer>

#include <bitset>
#include <functional>
#include <utility>

class KeyboardWindowSystem;
class QEvent;
class QMdiArea;
class QWidget;

// The one object that decides where the keyboard goes whenever the program, not the person, moves
// it: the main window or a dialog that opens or closes, a control that hides or is disabled with
// the keyboard in it, a part of a window redrawn, a layout that shows the windows anew, a key the window system hands a
// window Qt counts inactive, and the keyboard fallen to nobody when another program's window goes. It also has every
// window show the mark of the control that holds the keyboard from the window's opening. The program builds one. What
// it does is one ordered list of rules (kRules in KeyboardOwner.cpp); whatever must wait until the event that moved the
// focus is over waits in one queue, which runs once the program is not busy inside other work, and always in one order:
// first the window that takes the keys, then the control in it.
//
// Where the keyboard lands inside a window (the window's landing, else a control a stray key
// changes no value in) is KeyboardControlOf (KeyboardLanding.h), which Ctrl+Tab asks too.
class KeyboardOwner : public QObject
{
public:
    explicit KeyboardOwner(QObject* parent = nullptr);
    ~KeyboardOwner() override;
    KeyboardOwner(const KeyboardOwner&) = delete;
    KeyboardOwner& operator=(const KeyboardOwner&) = delete;

    // The program's main window: the program's windows are it and those opened over it, and it
    // takes the keys when a dialog with no window under it closes.
    void SetMainWindow(QWidget& main);
    // The multiple-document area whose windows keep the keyboard on a control.
    void KeepArea(QMdiArea& area);
    // Whether the program is inside other work now, which the queue waits for; until one is set,
    // never.
    void SetBusy(std::function<bool()> busy) { m_busy = std::move(busy); }
    // The window system's own part, for taking the keyboard back from nobody; without one (null)
    // the program never does.
    void Plug(KeyboardWindowSystem* system) { m_system = system; }

    // The window system's part tells: the keyboard went from the program to another program's
    // window, and from there to nobody.
    void KeyboardFellToNobody();
    // Whether a window is this program's: its main window, one opened over it, or one opened over
    // no program's main window (a message box of no owner). With two programs in one process (a
    // test's two copies) the other's are not.
    bool BelongsHere(const QWidget& window) const;
    // Hands the focus on now when it rests where no key reaches a control of the area's window.
    void HandOn();
    // Runs the redraw of a part of a window that closes the part and opens it again; the owner
    // decides where the keyboard goes once it is over.
    void RedrawClosingAndOpening(QWidget& part, const std::function<void()>& redraw);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What happened that may move the keyboard.
    struct Happening
    {
        enum class Kind {
            WindowShown,        // watched: the window, as it shows
            WindowOpened,       // watched: the window, shown by the program and the window system
            WidgetHidden,       // watched: the widget
            KeyToWindow,        // watched: the window system's window the key came to
            FocusMoved,         // old and now: the widgets that held the focus
            SubWindowActivated, // in the area
            WindowActivated,    // the window system's focus moved to another window, or none
            FellToNobody,       // from another program's window
            PartRedrawn,        // watched: the part; now: the control in it that held the focus
        };
        Kind kind;
        QObject* watched = nullptr;
        QWidget* old = nullptr;
        QWidget* now = nullptr;
    };
    using Kind = Happening::Kind;
    using Rule = void (KeyboardOwner::*)(const Happening&);
    struct RuleEntry
    {
        Kind on;
        Rule rule;
    };
    static const RuleEntry kRules[];

    // The steps the queue can hold, in the order it runs them.
    enum Step { KeysBackToTheWindowUnder, KeyboardBackFromNobody, FocusOnTheStandIn, FocusOnAControl, kSteps };

    void Happened(const Happening& happening);

    // The rules (kRules says what each decides).
    void MarkFromTheOpening(const Happening& happening);
    void KeysToTheMainWindowAtItsOpening(const Happening& happening);
    void ChosenOptionFirst(const Happening& happening);
    void RememberTheActiveWindow(const Happening& happening);
    void KeysBackWhenADialogCloses(const Happening& happening);
    void NoteAHiddenHolder(const Happening& happening);
    void HandOnFromWhereNoKeyReaches(const Happening& happening);
    void BackToTheControlOfARedrawnPart(const Happening& happening);
    void OnToTheControlOfItsKindBeside(const Happening& happening);
    void HandOnInAnActivatedWindow(const Happening& happening);
    void ActiveAtAKeyFromTheWindowSystem(const Happening& happening);
    void BackFromNobody(const Happening& happening);

    void Queue(Step step);
    void RunQueue();
    void GiveKeysBack(QWidget* under);
    void TakeBackFromNobody();
    // Gives the window the window system's keyboard focus, and Qt's.
    static void GiveKeyboardTo(QWidget& window);

    // Whether the focus widget lies in the area's window where a key reaches no control.
    bool Stranded(const QWidget* focus) const;
    // The program's window that was active last and still can take the keys; none when none can.
    QWidget* LastActive() const;

    QPointer<QWidget> m_main;
    KeyboardWindowSystem* m_system = nullptr;
    std::function<bool()> m_busy;

    // The area, until it starts to go (its children are deleted before the rest of it, and the
    // focus still moves while it goes, when it can no longer be asked).
    QMdiArea* m_area = nullptr;
    QPointer<QObject> m_areaGoing;    // deleted with the area's children: the area is forgotten then
    QPointer<QWidget> m_viewport;     // the area's, kept apart for the same reason
    QPointer<QWidget> m_landedOn;     // the text box the focus fell onto from a hidden control
    bool m_focusHidden = false;       // the control that held the focus hid since the last hand-on,
                                      // and the focus has moved on only from it since
    QPointer<QWidget> m_hiddenHolder; // that control

    QList<QPointer<QWidget>> m_activeLately; // the program's windows active lately, the last first

    std::bitset<kSteps> m_steps; // the steps queued
    QPointer<QWidget> m_under;   // the window under the dialog that closed last
    QPointer<QWidget> m_standIn; // the control of its kind beside the one disabled with the keyboard
    bool m_queued = false;       // the queue will run
    int m_redrawing = 0;         // parts being redrawn, which hold the queue
};
