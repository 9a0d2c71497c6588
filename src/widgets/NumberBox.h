#pragma once
#include "base/TypedValueLimits.h"

#include <QLineEdit>
#include <QStringList>
#include <QValidator>

#include <functional>
#include <optional>
#include <utility>

// The box of every window that edits a number. It is made with its quantity's range and its
// display rule, and holds what the number is:
// - the exact value behind a text the program wrote (`ShowValue`), whenever the box shows that
//   text (also typed again as it was): a commit stores a value nobody changed as it was, not as
//   its rounded text; Up and Down (where the box steps) and Ctrl+C start from it too;
// - whether its text is refused (`SetRefused`, also through `EvidenziaCampo`), as a state, never
//   read from its colours.
// One check judges every text that would enter the box, typed, pasted (the keys, the context
// menu's Paste, a middle-click, a drop), or stepped: `Check`. The box's own unit (the one it writes,
// else its caption's), in any form and letter case it is written in (`JudgeUnitWord`: "2,2 µF",
// "2,2uf"), may follow the number with a blank or right after it; any other unit of the program
// ("0,5mH" in a box of µF, any unit in a box without one) enters and stands for no value, so that
// no number is read in a unit other than the one written. Every space character is a blank: one
// typed after the number never enters, so the digits typed on join it, except in a box that reads
// past the blank as its window reads it (`SetReadsPastBlank`). A key types its character whole or is
// refused visibly, a refused letter with the rest of its word (`RefusesTypedKey`). A text with a character or a place
// no number has ("77abc", "4-5", "12 34") never enters; one the person may still mend enters and stands for no value: a
// number not yet whole
// ("-", ".", "1E"; "3." is 3, as a person who stops after the separator means), with two decimal separators
// ("3,074.16": never the 3.07416 its first separator would give), with the user's thousands separator before three
// digits ("12,500" in English, "12.500" in Italian), longer than the box's length or beyond its range; a whole number
// in range stands for its value. "." and "," are read alike as the decimal point, and every form the box shows is taken
// back ("1E+30"). The focus selects the number when Tab or a click brings it, and at the box's first focus (a dialog
// opened on it); when it comes back from a menu, a dialog or another window, the caret and selection stay as the user
// left them. End goes to the end of the number, before the unit.
class QTimer;

class NumberBox : public QLineEdit
{
    Q_OBJECT
public:
    NumberBox(const ValueRange& range, int decimals, QWidget* parent = nullptr);

    // What the box shows, as text: for a window that shows it elsewhere, keeps it to show again or
    // compares it with a text of its own. The box's number is read through its check (`Value`,
    // `Number`, `TextNumber`): the line edit's `text()` and `displayText()` are the box's own, so
    // that no window reads the text as a number past the check ("3,074.16" as 3.07416). The roads
    // the compiler cannot close (the box taken as a plain `QLineEdit`, its text read by the
    // property's name) are named by scripts/check-number-boxes.py.
    QString ShownText() const { return QLineEdit::text(); }

    const ValueRange& Range() const { return m_range; }
    // The most characters a number of the box may have (0: no limit): a longer one is refused, not
    // cut, and a value shown is shortened to fit.
    int MaxCharacters() const { return m_maxCharacters; }
    void SetMaxCharacters(int characters) { m_maxCharacters = characters; }
    // The most characters a shown number takes, where the box refuses none for its length.
    void SetShownCharacters(int characters) { m_shownCharacters = characters; }
    // The unit written after the number (the blank included), "" for none.
    virtual QString Unit() const { return QString(); }
    // The unit the box's caption shows for a box that writes none after its numbers ("Re (ohm)",
    // "Distance (cm)"): the box takes it, in every form, as its own, as a box takes the unit it
    // writes. Or the forms themselves, for a box whose quantity the program writes in several
    // units (a pen's width, a length on the screen: `LengthForms`).
    void SetCaptionUnit(const QString& unit);
    void SetOwnUnitForms(const QStringList& forms) { m_captionForms = forms; }
    // The forms of the unit the box's numbers are in: the one it writes, else its caption's.
    QStringList OwnUnitForms() const;
    // Where the box's window reads a number followed by a blank and any text, the box does too: a
    // blank typed after the number enters, and the text after it is read as nothing unless its
    // first word is another unit, a prefix, or a second number (`ReadRest`).
    void SetReadsPastBlank(bool reads) { m_readsPastBlank = reads; }
    bool ReadsPastBlank() const { return m_readsPastBlank; }

    // The text the box shows for a value: the display rule, then the unit.
    QString TextFor(double value) const;
    // The box shows the value by its display rule, or with a text of the caller's, and stands for
    // the exact value while it shows that text.
    void ShowValue(float value);
    void ShowValue(const QString& text, float value);

    // The one check of a text for this box: Invalid never enters it, Intermediate enters and stands
    // for no value, Acceptable stands for a value.
    virtual QValidator::State Check(const QString& text) const;
    // The part of the check that judges a whole number, which a step asks of the value it would
    // show: Acceptable within the box's range, Intermediate beyond it.
    QValidator::State CheckNumber(double value) const;
    // The value the box stands for: the kept one for the kept text, else the text's whole number
    // when the check accepts it (an empty text reads 0); nothing otherwise.
    std::optional<float> Value() const;
    // The number the box would stand for were it to show the text (an empty text reads 0), for a
    // window whose one box edits the texts of many cells; nothing where the check refuses it.
    std::optional<double> AcceptedNumber(const QString& text) const;
    // The number the text writes, whatever the range: for a window that tells a number beyond
    // the range from no number (nothing when it writes none, is longer than the box's length, or
    // writes a number other than 0 too small for a single, which a window would read as 0).
    std::optional<double> Number() const;
    // The number the text writes as the person sees it, by the same rule as Number but never the
    // exact value kept behind a text the program wrote (a twin box shows what this one shows).
    std::optional<double> TextNumber() const;

    // Whether the box shows that it refused the last key typed (its refused look, for a moment).
    bool ShowsRefusedKey() const { return m_refusedKeyShown; }

    // Whether Tab and a click that bring the focus select the number (they do unless told).
    void SetSelectsOnFocus(bool selects) { m_selectsOnFocus = selects; }

    // The refused state and its look: red with white text, and back.
    void SetRefused(bool refused);
    bool Refused() const { return m_refused; }

    // How Up and Down move the value: the next value from the one held, or nothing for no step.
    // Without a rule the keys do what a line edit does.
    using StepRule = std::function<std::optional<double>(double held, bool up)>;
    void SetStepRule(StepRule rule) { m_step = std::move(rule); }
    // One step from the held value: the new value is the decimal one the box shows (with its
    // decimals, as the step's text writes it), kept exactly, and `Stepped` follows;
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
    // The one paste of every number box, for the paste keys, the context menu's Paste, a
    // middle-click (`PlainTextPaste` brings it) and a drop of text from elsewhere alike: a box holds one number, so the
    // pasted text takes the place of the whole text, through the check, and an empty text empties the box. Blanks
    // around the pasted text are dropped first, as typing drops a blank before a number and never lets one after it, so
    // that a number copied with a blank around it (" 2,5 ") is taken as the same number typed. True when the text
    // changed.
    bool PasteText(const QString& text);

    // Selects the number (the whole text unless the box says otherwise), as Tab and a click do: for
    // a window that sends the person to the box to type a new value.
    virtual void SelectNumber() { selectAll(); }
    // Selects what a refusal of the box's text selects, to be typed anew (`MarkRefusedEntry`): the
    // whole text unless the box says otherwise.
    virtual void SelectRefusedText() { selectAll(); }

signals:
    void Stepped();

protected:
    using QLineEdit::displayText;
    using QLineEdit::text;

    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Shows or removes the refused look.
    virtual void PaintRefused(bool refused);
    // The part of a text that writes the number: the text without the box's own unit in any of
    // its forms (`FormsOfUnit`); a text whose rest is not that unit is all number (and so no
    // number).
    QString NumberPart(const QString& text) const;
    // The text a stepped value is shown with.
    virtual QString SteppedText(double value) const { return TextFor(value); }
    // Handles the clipboard keys; true when the key was one.
    virtual bool ClipboardKey(const QKeyEvent& event);
    QString ClipboardText() const;
    // End in a box with a unit: the caret (with Shift, the selection) to the end of the number.
    // True when it was that key.
    bool EndOfNumberKey(QKeyEvent& event);

private:
    // What follows the number of a text: read as nothing more (nothing, the box's own unit, or
    // where the box reads past a blank any text there), standing for no value (another unit, or
    // one being written), or never entering (what is no unit).
    enum class RestKind { Read, NoValue, Never };
    struct RestReading
    {
        QString number;
        RestKind kind;
    };
    RestReading ReadRest(const QString& text) const;
    // The key filter: a typed character enters whole, or the key is refused and the box shows it.
    bool RefusesTypedKey(const QKeyEvent& event);
    void ShowRefusedKey();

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
    QStringList m_captionForms;
    bool m_readsPastBlank = false;
    // The box as it was when it refused a letter: the next letters typed on there are refused
    // too, so that no half of a word stays ("77abc" leaves 77, never the "c" of "cm").
    std::optional<std::pair<QString, int>> m_refusedWordAt;
    bool m_refusedKeyShown = false;
    QTimer* m_refusedKeyTimer = nullptr;
};
