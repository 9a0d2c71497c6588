/*
 * Plays a person's input through QTest. The key and click helpers activate the widget's window,
 * send the event to its QWindow and then settle; the line edit helpers act on the box itself and
 * do not call Settle.
 */
#include "journeys/UserInput.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace {

QWindow* WindowOf(QWidget* widget)
{
    QWidget* window = widget->window();
    // Qt hands over the focus at once only in the active window, so PressKeyIn calls this before
    // setFocus. The handle returned is null until the window has been created natively, so it must
    // have been shown before.
    QApplication::setActiveWindow(window);
    return window->windowHandle();
}

} // namespace

void Settle()
{
    // Handling one event can post others, hence several turns, fixed at four. Deferred deletions
    // are sent by hand because processEvents leaves them for the enclosing event loop.
    for (int turn = 0; turn < 4; ++turn) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void PressKeyIn(QWidget* focus, int key, Qt::KeyboardModifiers modifiers)
{
    QWindow* window = WindowOf(focus);
    focus->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(window, static_cast<Qt::Key>(key), modifiers);
    Settle();
}

void PressKey(QWidget* anyWidgetOfWindow, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(WindowOf(anyWidgetOfWindow), static_cast<Qt::Key>(key), modifiers);
    Settle();
}

void ClickOn(QWidget* target, QPoint at, Qt::MouseButton button)
{
    QWidget* window = target->window();
    QTest::mouseClick(WindowOf(target), button, Qt::NoModifier, target->mapTo(window, at));
    Settle();
}

void ClickOn(QWidget* target) { ClickOn(target, target->rect().center()); }

void TypeWhole(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // Replaces the selection without any key event, so key filters see nothing.
    box->insert(text);
}

void TypeOverText(QLineEdit* box, const QString& text)
{
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClicks(box, text);
}

void PasteOverText(QLineEdit* box, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}
