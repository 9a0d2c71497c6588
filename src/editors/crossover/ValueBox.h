#pragma once
#include <QLineEdit>
#include <QPalette>

#include <cstdint>
#include <functional>
#include <optional>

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
//
// The box remembers the exact value behind the text the window wrote into it, so that a commit
// takes a value nobody touched as it is and not as its rounded text. A value the box refuses (not a
// number, or outside its kind's range) gives it the invalid look until the person edits it.
class ValueBox : public QLineEdit
{
    Q_OBJECT
public:
    // kind gives the cell kind the box stands for: the unit written after a stepped value and the
    // range of values it accepts.
    ValueBox(ValueBoxHost& host, Clipboard& clipboard, std::function<int32_t()> kind, QWidget* parent);

    // Writes the text the window shows for a value and remembers the value behind it.
    void ShowValue(const QString& text, float value);
    // The value remembered with the text, while the text is still the one written for it and the
    // person has not edited, stepped, pasted or cut since.
    std::optional<float> KeptValue() const { return m_kept; }
    // The value the box stands for: the kept one, else its text read by the box's range; nothing
    // when the text is refused.
    std::optional<float> Value() const;

    // The invalid look (and the focus, when the box is enabled), or the box's own look again.
    void SetRefused(bool refused);
    bool Refused() const;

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
    // The person changed the text: the kept value and the mark go.
    void Edited();

    ValueBoxHost& m_host;
    Clipboard& m_clipboard;
    std::function<int32_t()> m_kind;
    int m_borderStyle = 0;
    bool m_pressed = false;
    std::optional<float> m_kept;
    QString m_keptText;
    QPalette m_ownPalette; // the look the invalid one covers
    bool m_ownAutoFill = false;
};
