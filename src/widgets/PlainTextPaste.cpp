/*
 * Filters events ahead of the widgets and does the paste itself where it applies. A result of true
 * consumes the event, so Qt's own paste does not run as well; false lets it go on as usual. A
 * consumed event may paste nothing, when the clipboard holds no text.
 */
#include "widgets/PlainTextPaste.h"

#include "widgets/NumberBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTextEdit>

namespace {

QString TextOf(QClipboard::Mode mode)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (mode == QClipboard::Selection && !clipboard->supportsSelection())
        return {};
    return clipboard->text(mode);
}

// A multi-line box that takes typing, from the box itself (keys) or from its text area (the mouse).
QTextEdit* EditableMultiLineBox(QObject* watched)
{
    auto* box = qobject_cast<QTextEdit*>(watched);
    // Mouse events arrive at the viewport, a child of the box, so the parent is tried too; other
    // children, such as scroll bars, do not match.
    if (!box && watched->parent())
        if (auto* holder = qobject_cast<QTextEdit*>(watched->parent()); holder && holder->viewport() == watched)
            box = holder;
    return box && !box->isReadOnly() ? box : nullptr;
}

bool MiddleClickPaste(QObject* watched, const QMouseEvent& click)
{
    if (auto* line = qobject_cast<QLineEdit*>(watched); line && !line->isReadOnly()) {
        // The press has put the caret where the click was, as for any paste of Qt's.
        if (const QString text = TextOf(QClipboard::Selection); !text.isEmpty()) {
            // insert() would replace a selection, so it is dropped first and the text goes in at
            // the caret.
            line->deselect();
            // A number box pastes by its own rule, as for its paste keys.
            if (auto* number = qobject_cast<NumberBox*>(line))
                number->PasteText(text);
            else
                line->insert(text);
        }
        return true;
    }
    // Only the viewport will do: the click's position is in its coordinates, which
    // cursorForPosition expects.
    if (QTextEdit* box = EditableMultiLineBox(watched); box && box->viewport() == watched) {
        if (const QString text = TextOf(QClipboard::Selection); !text.isEmpty()) {
            box->setTextCursor(box->cursorForPosition(click.position().toPoint()));
            box->insertPlainText(text);
        }
        return true;
    }
    return false;
}

bool KeyPaste(QObject* watched)
{
    QTextEdit* box = EditableMultiLineBox(watched);
    if (!box || box->viewport() == watched)
        return false;
    // insertPlainText replaces any selection, as a key paste should.
    if (const QString text = TextOf(QClipboard::Clipboard); !text.isEmpty()) {
        box->insertPlainText(text);
        box->ensureCursorVisible();
    }
    return true;
}

} // namespace

bool PlainTextPaste::eventFilter(QObject* watched, QEvent* event)
{
    // A filter on the application also sees events of objects that are not widgets, such as a
    // QWindow.
    if (!watched->isWidgetType())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        const auto* click = static_cast<const QMouseEvent*>(event);
        return click->button() == Qt::MiddleButton && MiddleClickPaste(watched, *click);
    }
    case QEvent::KeyPress:
        return static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Paste) && KeyPaste(watched);
    default:
        return false;
    }
}
