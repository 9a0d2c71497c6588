#pragma once
#include "engine/TypedValueLimits.h"

#include <QLineEdit>

#include <functional>
#include <optional>

// The box of every window that edits a number. It is made with its quantity's range and its
// display rule, and holds what the number is:
// - the exact value behind a text the program wrote (`ShowValue`), whenever the box shows that
//   text (also typed again as it was): a commit stores a value nobody changed as it was, not as
//   its rounded text; Up and Down (where the box steps) and Ctrl+C start from it too;
// - whether its text is refused (`SetRefused`, also through `EvidenziaCampo`), as a state, never
//   read from its colours.
// It reads "." and "," alike as the decimal point, at most one of either, and takes back every
// form it shows ("1E+30"); a text that is not a whole number ("77abc", "0.5e", "3,074.16"), longer
// than the box's length, or whose value lies beyond the range, stands for no value.
// The focus selects the number when Tab or a click brings it, and at the box's first focus (a
// dialog opened on it); when it comes back from a menu, a dialog or another window, the caret and
// selection stay as the user left them.
class NumberBox : public QLineEdit
{
    Q_OBJECT
public:
    NumberBox(const ValueRange& range, int decimals, QWidget* parent = nullptr);

    const ValueRange& Range() const { return m_range; }
    void SetRange(const ValueRange& range) { m_range = range; }
    int Decimals() const { return m_decimals; }
    void SetDecimals(int decimals) { m_decimals = decimals; }
    // The most characters a number of the box may have (0: no limit): a longer one is refused, not
    // cut, and a value shown is shortened to fit.
    int MaxCharacters() const { return m_maxCharacters; }
    void SetMaxCharacters(int characters) { m_maxCharacters = characters; }
    // The most characters a shown number takes, where the box refuses none for its length.
    void SetShownCharacters(int characters) { m_shownCharacters = characters; }
    // The unit written after the number (the blank included), "" for none.
    virtual QString Unit() const { return QString(); }

    // The text the box shows for a value: the display rule, then the unit.
    QString TextFor(double value) const;
    // The box shows the value by its display rule, or with a text of the caller's, and stands for
    // the exact value while it shows that text.
    void ShowValue(float value);
    void ShowValue(const QString& text, float value);
    // The value written with the text the box shows, while it still shows it.
    std::optional<float> KeptValue() const;
    // The value a text stands for in this box: the kept one for the kept text, else the text read as
    // a whole number (an empty text reads 0) and held in the range; nothing when it is refused.
    std::optional<float> ValueOf(const QString& text) const;
    std::optional<float> Value() const { return ValueOf(text()); }
    // The number the text writes, whatever the range (nothing when it writes none).
    std::optional<double> NumberOf(const QString& text) const;
    // The value as the box holds it, for a read that must give a number: the value, else the text's
    // leading number as the classic reading gives it.
    float HeldValue() const;

    // Whether Tab and a click that bring the focus select the number (they do unless told).
    void SetSelectsOnFocus(bool selects) { m_selectsOnFocus = selects; }

    // The refused state and its look: red with white text, and back.
    void SetRefused(bool refused);
    bool Refused() const { return m_refused; }

    // How Up and Down move the value: the next value from the one held, or nothing for no step.
    // Without a rule the keys do what a line edit does.
    using StepRule = std::function<std::optional<double>(double held, bool up)>;
    void SetStepRule(StepRule rule) { m_step = std::move(rule); }
    // One step from the held value: the new value is shown (kept exactly) and `Stepped` follows;
    // false, with nothing changed, for an empty box or no step. A step beyond the range is refused
    // and marks the box.
    bool Step(bool up);

    // The clipboard the box copies to and pastes from (the system's unless given).
    struct ClipboardAccess
    {
        std::function<QString()> text;
        std::function<void(const QString&)> setText;
    };
    void SetClipboard(ClipboardAccess clipboard) { m_clipboard = std::move(clipboard); }
    // Ctrl+C: the exact value the box holds (its text when it holds none).
    void CopyValue();

    // Selects the number (the whole text unless the box says otherwise), as Tab and a click do: for
    // a window that sends the person to the box to type a new value.
    virtual void SelectNumber() { selectAll(); }

signals:
    void Stepped();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // Shows or removes the refused look.
    virtual void PaintRefused(bool refused);
    // The part of a text that writes the number: the text without the box's unit; a text whose
    // rest is no unit is all number (and so no number).
    virtual QString NumberPart(const QString& text) const;
    // The text a stepped value is shown with.
    virtual QString SteppedText(double value) const { return TextFor(value); }
    // Whether the box takes a typed character: digits, one decimal separator, the exponent and its
    // sign, a sign in front.
    virtual bool Admits(QChar typed) const;
    // Handles the clipboard keys; true when the key was one.
    virtual bool ClipboardKey(const QKeyEvent& event);
    QString ClipboardText() const;

private:
    ValueRange m_range;
    int m_decimals;
    int m_maxCharacters = 0;
    int m_shownCharacters = 0;
    std::optional<float> m_kept;
    QString m_keptText;
    bool m_refused = false;
    StepRule m_step;
    ClipboardAccess m_clipboard;
    bool m_selectsOnFocus = true;
    bool m_focusedBefore = false;
    bool m_focusingClick = false; // the focus came with a press whose release is still to come
};
