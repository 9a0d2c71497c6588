#include "widgets/KeyboardFocusShown.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {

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

KeyboardFocusShown::KeyboardFocusShown(QObject* parent) : QObject(parent)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget* old, QWidget* now) { ChosenOptionFirst(old, now); });
}

void KeyboardFocusShown::GiveKeyboardTo(QWidget& window)
{
    // Without a window manager this sets X's input focus on the window; with one it asks the
    // manager, which gives it.
    window.activateWindow();
    if (QWindow* handle = window.windowHandle())
        handle->requestActivate();
}

bool KeyboardFocusShown::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!widget->isWindow())
        return false;
    if (event->type() == QEvent::Show) {
        // As though the keyboard had moved the focus in the window: Qt's controls draw the mark.
        widget->setAttribute(Qt::WA_KeyboardFocusChange);
    } else if (event->type() == QEvent::Hide && qobject_cast<QDialog*>(widget)) {
        KeysBackAfter(widget);
    }
    return false;
}

void KeyboardFocusShown::ChosenOptionFirst(QWidget* old, QWidget* now)
{
    auto* option = qobject_cast<QRadioButton*>(now);
    // Only the focus a window is given as it opens or comes back; in the window the arrow keys
    // choose as they move, and a click goes where it was made.
    if (!option || option->isChecked() || (old && old->window() == option->window()))
        return;
    if (QRadioButton* chosen = ChosenOptionBeside(*option))
        chosen->setFocus(Qt::OtherFocusReason);
}

void KeyboardFocusShown::KeysBackAfter(QWidget* closed)
{
    QPointer<QWidget> under = closed->parentWidget() ? closed->parentWidget()->window() : nullptr;
    // Once the dialog's hiding is over: a dialog that opens next, or a menu, keeps the keys.
    QTimer::singleShot(0, this, [this, under] {
        if (QApplication::activePopupWidget())
            return;
        QWidget* back = QApplication::activeModalWidget();
        if (!back)
            back = under && under->isVisible() ? under.data() : m_main.data();
        if (back && back->isVisible())
            GiveKeyboardTo(*back);
    });
}
