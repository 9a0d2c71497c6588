#pragma once
#include "widgets/NumberBox.h"

#include <QPalette>

#include <cstdint>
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
    // Whether Up or Down may step the box: a step writes every box of the window into the way, so
    // while another box holds a text it refuses there is none (that box is marked instead).
    virtual bool ValueBoxMayStep() = 0;
    // Up or Down stepped the box's value: the way follows at once.
    virtual void ValueBoxStepped() = 0;
    // The person changed the box's text (a key, a paste, a cut): a value not yet confirmed.
    virtual void ValueBoxTyped() {}
    // The box lost the keyboard, for the reason given; the window tells whether it lost it too.
    virtual void ValueBoxLeft(Qt::FocusReason reason) { (void)reason; }
};

// The value box of one ladder component: a number box of a cell's range, the value and its unit, no
// border at rest, a single border and a white ground while it has the focus, which Tab or a click
// brings with the number selected without its unit. Its keys: the number box's characters (in a box
// tagged "n"), Ctrl+A to select the whole text; Enter commits, Esc restores; Up and Down step the
// value it holds by 0.5 and recompute; Ctrl+C, Ctrl+V (and Shift+Insert) and Ctrl+X exchange the plain
// number with the clipboard, in place of the line edit's own clipboard keys. A value the box refuses (not a whole
// number, or outside the range a cell takes) gives it the invalid look until the person edits it.
class ValueBox : public NumberBox
{
    Q_OBJECT
public:
    // kind gives the cell kind the box stands for: the unit written after a stepped value.
    ValueBox(ValueBoxHost& host, Clipboard& clipboard, std::function<int32_t()> kind, QWidget* parent);

    QString Unit() const override;
    QValidator::State Check(const QString& text) const override;
    // The number without its unit, the caret before it; with no blank, the caret at the start.
    void SelectNumber() override;
    // A refused text that ends in the cell's own unit (in any of its forms): its number, the unit
    // kept for the keys that type the number anew; any other text whole.
    void SelectRefusedText() override;

    // 0 none, 1 a fixed single line.
    int BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(int style);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void PaintRefused(bool refused) override;
    bool ClipboardKey(const QKeyEvent& event) override;
    QString SteppedText(double value) const override;

private:
    void SetBackColour(const QColor& colour);

    ValueBoxHost& m_host;
    Clipboard& m_clipboard;
    std::function<int32_t()> m_kind;
    int m_borderStyle = 0;
    bool m_pressed = false;
    bool m_lookRefused = false;
    QPalette m_ownPalette; // the look the invalid one covers
    bool m_ownAutoFill = false;
};
