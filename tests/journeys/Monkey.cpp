#include "journeys/Monkey.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <array>
#include <deque>
#include <mutex>

namespace {

struct Key
{
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

const Key kKeys[] = {
    {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
    {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
    {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
    {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F2, Qt::NoModifier, "F2"},
    {Qt::Key_F3, Qt::NoModifier, "F3"},
    {Qt::Key_F4, Qt::NoModifier, "F4"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_F6, Qt::NoModifier, "F6"},
    {Qt::Key_F7, Qt::NoModifier, "F7"},
    {Qt::Key_F9, Qt::NoModifier, "F9"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Minus, Qt::NoModifier, "-"},
    {Qt::Key_Period, Qt::NoModifier, "."},
    {Qt::Key_Comma, Qt::NoModifier, ","},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},
    {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_F, Qt::AltModifier, "Alt+F"},
    {Qt::Key_V, Qt::AltModifier, "Alt+V"},
    {Qt::Key_L, Qt::AltModifier, "Alt+L"},
    {Qt::Key_G, Qt::AltModifier, "Alt+G"},
    {Qt::Key_H, Qt::AltModifier, "Alt+H"},
};

// What a hand, a paste or another program may put into a value box.
const char* const kMonkeyTypedValues[] = {"1e308", "-1e308", "99999999999", "NAN", "INF"};
// Of every hundred events, how many type an extreme value, middle-click a text box, and let
// another program take or leave X's selection; of the rest, how many press a key (the others
// click).
constexpr int kTypedValuesPercent = 8;
constexpr int kMiddleClicksPercent = 6;
constexpr int kSelectionSwitchesPercent = 1;
constexpr int kKeysPercent = 55;

constexpr std::size_t kRemembered = 20;

std::mutex g_lastMutex;
std::deque<QString> g_last;

QString Describe(const QWidget* widget)
{
    // A control without a name is told by where it sits in its window.
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    const QString name = widget->objectName().isEmpty() ? QStringLiteral("at %1,%2").arg(at.x()).arg(at.y())
                                                        : widget->objectName();
    return QStringLiteral("%1 '%2' in %3 '%4'")
        .arg(QString::fromUtf8(widget->metaObject()->className()), name,
             QString::fromUtf8(widget->window()->metaObject()->className()), widget->window()->objectName());
}

// A chooser reaches outside the test's folders (and a colour dialog only waits): closed unseen.
bool ClosedUnseen(QWidget* dialog)
{
    return qobject_cast<QFileDialog*>(dialog) || qobject_cast<QColorDialog*>(dialog) || dialog->inherits("QPrintDialog")
        || dialog->inherits("QPageSetupDialog");
}

} // namespace

namespace {

// Ends a dialog's loop whatever its buttons allow (a view without a close box only takes its OK),
// or closes a menu.
void Close(QWidget* window)
{
    if (auto* dialog = qobject_cast<QDialog*>(window))
        dialog->done(QDialog::Rejected);
    else
        window->close();
}

} // namespace

QStringList LastMonkeyEvents()
{
    std::lock_guard lock(g_lastMutex);
    return QStringList(g_last.begin(), g_last.end());
}

Monkey::Monkey(unsigned seed, int events, Program program)
    : m_random(seed),
      m_left(events),
      m_program(std::move(program))
{
    m_tick.setInterval(0);
    connect(&m_tick, &QTimer::timeout, this, &Monkey::Tick);
    std::lock_guard lock(g_lastMutex);
    g_last.clear();
}

Monkey::Figures Monkey::Run()
{
    QElapsedTimer clock;
    clock.start();
    QEventLoop outer;
    m_tick.start();
    QTimer finished;
    finished.setInterval(5);
    connect(&finished, &QTimer::timeout, &outer, [this, &outer] {
        if (m_done)
            outer.quit();
    });
    finished.start();
    m_outer = &outer;
    for (;;) {
        outer.exec();
        if (!m_restarting)
            break;
        // Started again from here, with nothing of the old program on the stack.
        m_program.restart();
        m_restarting = false;
    }
    m_outer = nullptr;
    m_tick.stop();
    m_figures.milliseconds = clock.elapsed();
    return m_figures;
}

void Monkey::Note(const QString& event)
{
    std::lock_guard lock(g_lastMutex);
    g_last.push_back(QStringLiteral("#%1 %2").arg(m_figures.events).arg(event));
    if (g_last.size() > kRemembered)
        g_last.pop_front();
}

QWidget* Monkey::Target() const
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_program.main();
}

void Monkey::Tick()
{
    // The event goes in from a turn of its own, not from this timer's: a dialog it opens runs a
    // loop in which this timer must go on firing.
    QMetaObject::invokeMethod(this, &Monkey::Act, Qt::QueuedConnection);
}

void Monkey::Act()
{
    QWidget* target = Target();
    if (m_restarting || m_program.inputWaits())
        return;
    // Qt's test input turns the event loop after each press; a person's next event waits for the
    // one before, unless that one opened a menu or dialog with a loop of its own.
    const int level = QThread::currentThread()->loopLevel();
    for (const Acting& busy : m_acting)
        if (busy.window == target && busy.loopLevel == level)
            return;
    if (m_windingDown) {
        if (target && target != m_program.main()) {
            Note(QStringLiteral("close %1").arg(Describe(target)));
            Close(target);
            return;
        }
        if (QThread::currentThread()->loopLevel() > 1) {
            // A loop runs that nothing shown belongs to: a dialog went out of sight without
            // ending its loop, or a menu is still up whose loop runs though it is no longer the
            // active popup (a menu opened by a key that a modal dialog passed on, the dialog
            // closed since). Counted, and ended, so that the run can close.
            for (QWidget* window : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(window);
                auto* menu = qobject_cast<QMenu*>(window);
                const bool hiddenDialog = dialog && dialog->isModal() && dialog->isHidden();
                if (!hiddenDialog && !(menu && menu->isVisible()))
                    continue;
                Note(QStringLiteral("end the loop of %1").arg(Describe(window)));
                ++m_figures.hiddenLoops;
                if (dialog)
                    dialog->done(QDialog::Rejected);
                else
                    menu->close();
            }
        }
        m_done = QThread::currentThread()->loopLevel() == 1;
        return;
    }
    if (!target || !target->isVisible()) {
        // The program exited (File, Exit): a person starts it again once it has gone, that is once
        // every loop of its own has returned, and every turn of the loop that its work took too
        // (a graph lets the loop turn while its cursor panel rolls up, inside its own event): the
        // run's own loop ends and starts the program again.
        if (QThread::currentThread()->loopLevel() > 1)
            return;
        Note(QStringLiteral("start again"));
        ++m_figures.restarts;
        m_restarting = true;
        m_outer->quit();
        return;
    }
    if (target != m_program.main() && ClosedUnseen(target)) {
        Note(QStringLiteral("close %1").arg(Describe(target)));
        ++m_figures.dialogsClosed;
        Close(target);
        return;
    }
    if (m_left-- <= 0) {
        m_windingDown = true;
        return;
    }
    ++m_figures.events;
    m_acting.push_back({target, level});
    const int kind = std::uniform_int_distribution<int>(0, 99)(m_random);
    constexpr int middleClicks = kTypedValuesPercent + kMiddleClicksPercent;
    constexpr int selectionSwitches = middleClicks + kSelectionSwitchesPercent;
    // An event of a kind the window or the test cannot give is a key instead.
    const bool given = kind < kTypedValuesPercent ? TypeExtremeValue(target)
        : kind < middleClicks                     ? MiddleClickTextBox(target)
        : kind < selectionSwitches                ? SwitchOtherProgramsSelection()
                                                  : false;
    if (!given && kind < selectionSwitches + kKeysPercent)
        PressRandomKey(target);
    else if (!given)
        ClickSomewhere(target);
    m_acting.pop_back();
}

void Monkey::PressRandomKey(QWidget* window)
{
    const Key& key = kKeys[std::uniform_int_distribution<std::size_t>(0, std::size(kKeys) - 1)(m_random)];
    const int digit = std::uniform_int_distribution<int>(-8, 9)(m_random);
    QApplication::setActiveWindow(window);
    // The key goes to the control with the focus, through the shortcut override, the event
    // filters and the control, as the window system's key would.
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    const int code = digit >= 0 ? Qt::Key_0 + digit : key.key;
    const Qt::KeyboardModifiers modifiers = digit >= 0 ? Qt::NoModifier : key.modifiers;
    Note(QStringLiteral("key %1 to %2")
             .arg(digit >= 0 ? QString::number(digit) : QString::fromLatin1(key.name), Describe(focus)));
    const QPointer<QWidget> receiver = focus;
    QTest::keyPress(receiver, static_cast<Qt::Key>(code), modifiers);
    if (receiver) // the press may have closed the window
        QTest::keyRelease(receiver, static_cast<Qt::Key>(code), modifiers);
}

bool Monkey::TypeExtremeValue(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->window() == window)
            boxes << box;
    if (boxes.isEmpty())
        return false;
    QLineEdit* box = boxes.at(std::uniform_int_distribution<qsizetype>(0, boxes.size() - 1)(m_random));
    const char* value = kMonkeyTypedValues[std::uniform_int_distribution<std::size_t>(
        0, std::size(kMonkeyTypedValues) - 1)(m_random)];
    const bool enter = std::uniform_int_distribution<int>(0, 1)(m_random) == 0;
    const QString event = QStringLiteral("type %1 and %2 into %3")
                              .arg(QString::fromLatin1(value), enter ? "Enter" : "Tab", Describe(box));
    Note(event);
    m_figures.typed << QStringLiteral("#%1 %2").arg(m_figures.events).arg(event);
    QApplication::setActiveWindow(window);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    const QPointer<QLineEdit> receiver = box;
    QTest::keyClicks(receiver, QString::fromLatin1(value));
    if (receiver)
        QTest::keyClick(receiver, enter ? Qt::Key_Return : Qt::Key_Tab);
    return true;
}

void Monkey::ClickSomewhere(QWidget* window)
{
    QList<QWidget*> shown{window};
    for (QWidget* child : window->findChildren<QWidget*>())
        if (child->isVisible() && child->window() == window && !child->rect().isEmpty())
            shown << child;
    QWidget* control = shown.at(std::uniform_int_distribution<qsizetype>(0, shown.size() - 1)(m_random));
    const QPoint at(std::uniform_int_distribution<int>(0, control->width() - 1)(m_random),
                    std::uniform_int_distribution<int>(0, control->height() - 1)(m_random));
    const int kind = std::uniform_int_distribution<int>(0, 99)(m_random);
    const Qt::MouseButton button = kind < 82 ? Qt::LeftButton : kind < 91 ? Qt::RightButton : Qt::MiddleButton;
    const QString how = button == Qt::LeftButton ? QStringLiteral("click")
        : button == Qt::RightButton              ? QStringLiteral("right-click")
                                                 : QStringLiteral("middle-click");
    Note(QStringLiteral("%1 at (%2,%3) on %4")
             .arg(kind >= 95 ? QStringLiteral("double-") + how : how)
             .arg(at.x())
             .arg(at.y())
             .arg(Describe(control)));
    QApplication::setActiveWindow(window);
    const QPointer<QWidget> receiver = control;
    for (int click = 0; click < (kind >= 95 ? 2 : 1) && receiver; ++click) {
        QTest::mousePress(receiver, button, Qt::NoModifier, at);
        if (receiver) // the press may have closed the window
            QTest::mouseRelease(receiver, button, Qt::NoModifier, at);
    }
}

bool Monkey::MiddleClickTextBox(QWidget* window)
{
    // Where a middle-click pastes: a line box, or the text area of a multi-line one (read-only ones
    // too: a hand does not know).
    QList<QWidget*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && box->window() == window && !box->rect().isEmpty())
            boxes << box;
    for (QTextEdit* box : window->findChildren<QTextEdit*>())
        if (box->isVisible() && box->isEnabled() && box->window() == window && !box->viewport()->rect().isEmpty())
            boxes << box->viewport();
    if (boxes.isEmpty())
        return false;
    QWidget* box = boxes.at(std::uniform_int_distribution<qsizetype>(0, boxes.size() - 1)(m_random));
    const QPoint at(std::uniform_int_distribution<int>(0, box->width() - 1)(m_random),
                    std::uniform_int_distribution<int>(0, box->height() - 1)(m_random));
    Note(QStringLiteral("middle-click at (%1,%2) into %3 (another program %4 the selection)")
             .arg(at.x())
             .arg(at.y())
             .arg(Describe(box), m_otherProgramSelects ? QStringLiteral("holds") : QStringLiteral("does not hold")));
    ++m_figures.middleClicks;
    m_figures.middleClicksOnOthersSelection += m_otherProgramSelects ? 1 : 0;
    QApplication::setActiveWindow(window);
    const QPointer<QWidget> receiver = box;
    QTest::mousePress(receiver, Qt::MiddleButton, Qt::NoModifier, at);
    if (receiver)
        QTest::mouseRelease(receiver, Qt::MiddleButton, Qt::NoModifier, at);
    return true;
}

bool Monkey::SwitchOtherProgramsSelection()
{
    if (!m_program.otherProgramSelects)
        return false;
    m_otherProgramSelects = !m_otherProgramSelects;
    Note(m_otherProgramSelects ? QStringLiteral("another program takes the selection and the clipboard")
                               : QStringLiteral("the other program lets the selection and the clipboard go"));
    m_program.otherProgramSelects(m_otherProgramSelects);
    return true;
}
