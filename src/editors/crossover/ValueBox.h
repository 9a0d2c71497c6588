#pragma once
#include <QLineEdit>

#include <functional>

class Clipboard;
class ValueBox;

// What a value box asks of the window it sits in.
class ValueBoxHost
{
public:
    virtual ~ValueBoxHost() = default;
    // A click into the box: the window comes forward and marks a change not yet committed.
    virtual void ValueBoxClicked() = 0;
    // The mouse moves over the box: hover borders are set for the window as a whole.
    virtual void ValueBoxHovered(ValueBox& box) = 0;
    // Enter: the window commits.
    virtual void ValueBoxCommit() = 0;
    // Esc: the last committed project comes back.
    virtual void ValueBoxRestore() = 0;
    // Up or Down stepped the box's value: the way follows at once.
    virtual void ValueBoxStepped() = 0;
};

// The value box of one ladder component: the value and its unit, no border at rest, a single
// border and a white ground while it has the focus, which selects the number without its unit.
// Its keys: digits, Backspace and one decimal separator of the user's locale (in a box tagged
// "n"), Ctrl+A to select the whole text; Enter commits, Esc restores; Up and Down step the value
// by 0.5 and recompute; Ctrl+C, Ctrl+V and Ctrl+X exchange the plain number with the clipboard, in
// place of the line edit's own clipboard keys.
class ValueBox : public QLineEdit
{
    Q_OBJECT
public:
    // unit gives the unit written after a stepped value, with its blank.
    ValueBox(ValueBoxHost& host, Clipboard& clipboard, std::function<QString()> unit, QWidget* parent);

    // 0 none, 1 a fixed single line.
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

    // One step of the value, Up or Down; nothing for an empty box.
    void Step(bool up);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool ClipboardKey(const QKeyEvent& event);
    bool Admits(int character) const;
    void CopyValue();
    void SetBackColour(const QColor& colour);

    ValueBoxHost& m_host;
    Clipboard& m_clipboard;
    std::function<QString()> m_unit;
    int m_borderStyle = 0;
    bool m_pressed = false;
};
