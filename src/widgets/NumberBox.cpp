#include "widgets/NumberBox.h"

#include "base/NumberText.h"
#include "widgets/NumberBoxText.h"
#include "widgets/ResultsColours.h"

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

bool IsSeparator(QChar c) { return c == u'.' || c == u','; }
bool IsExponent(QChar c) { return c == u'e' || c == u'E'; }

// The decimal key of the keypad, whatever character the keyboard's map gives it.
bool IsKeypadDecimal(const QKeyEvent& event)
{
    return (event.modifiers() & Qt::KeypadModifier) && (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

} // namespace

NumberBox::NumberBox(const ValueRange& range, int decimals, QWidget* parent)
    : QLineEdit(parent),
      m_range(range),
      m_decimals(decimals)
{}

QString NumberBox::TextFor(double value) const
{
    const int characters = m_shownCharacters > 0 ? m_shownCharacters : m_maxCharacters;
    return ShownNumberText(value, m_decimals, characters) + Unit();
}

void NumberBox::ShowValue(float value) { ShowValue(TextFor(value), value); }

void NumberBox::ShowValue(const QString& text, float value)
{
    // Kept first: the box's change handlers read the value it now stands for.
    m_keptText = text;
    m_kept = value;
    if (this->text() != text)
        setText(text);
}

std::optional<float> NumberBox::KeptValue() const
{
    if (m_kept && text() == m_keptText)
        return m_kept;
    return std::nullopt;
}

QString NumberBox::NumberPart(const QString& text) const
{
    const QString unit = Unit().trimmed();
    const QString trimmed = text.trimmed();
    if (!unit.isEmpty() && trimmed.endsWith(unit))
        return trimmed.chopped(unit.size()).trimmed();
    return trimmed;
}

std::optional<double> NumberBox::NumberOf(const QString& text) const
{
    const QString number = NumberPart(text);
    if (m_maxCharacters > 0 && number.size() > m_maxCharacters)
        return std::nullopt;
    if (number.isEmpty())
        return 0.0;
    return WholeNumberText(number);
}

std::optional<float> NumberBox::ValueOf(const QString& text) const
{
    if (m_kept && text == m_keptText)
        return m_kept;
    const std::optional<double> number = NumberOf(text);
    // A value other than 0 too small for a single is below the range, not 0.
    if (!number || !m_range.Holds(*number) || (*number != 0 && static_cast<float>(*number) == 0))
        return std::nullopt;
    return static_cast<float>(*number);
}

float NumberBox::HeldValue() const
{
    if (const std::optional<float> value = Value())
        return *value;
    return TextToNumber(NumberPart(text()));
}

void NumberBox::SetRefused(bool refused)
{
    m_refused = refused;
    PaintRefused(refused);
}

void NumberBox::PaintRefused(bool refused) { PaintFieldMark(this, refused); }

bool NumberBox::Step(bool up)
{
    if (!m_step || text().isEmpty())
        return false;
    // From the value the box holds, not from its rounded text; a text that is no value steps to
    // none.
    const std::optional<float> held = Value();
    if (!held) {
        SetRefused(true);
        return false;
    }
    const std::optional<double> next = m_step(*held, up);
    if (!next)
        return false;
    if (!m_range.Holds(*next) || (*next != 0 && static_cast<float>(*next) == 0)) {
        SetRefused(true);
        return false;
    }
    const auto value = static_cast<float>(*next);
    ShowValue(SteppedText(value), value);
    SetRefused(false);
    emit Stepped();
    return true;
}

QString NumberBox::ClipboardText() const
{
    if (m_clipboard.text)
        return m_clipboard.text();
    return QGuiApplication::clipboard()->text();
}

void NumberBox::CopyValue()
{
    const std::optional<float> value = Value();
    const QString text = value ? ExactNumberText(*value) : NumberPart(this->text());
    if (m_clipboard.setText)
        m_clipboard.setText(text);
    else
        QGuiApplication::clipboard()->setText(text);
}

bool NumberBox::ClipboardKey(const QKeyEvent& event)
{
    // A part of the text selected is copied or cut as a line edit does; the number as a whole
    // is copied as the value the box holds.
    const bool whole = !hasSelectedText() || selectedText() == text() || selectedText().trimmed() == NumberPart(text());
    if (event.matches(QKeySequence::Copy) && whole) {
        CopyValue();
        return true;
    }
    if (event.matches(QKeySequence::Paste) && m_clipboard.text) {
        insert(ClipboardText());
        return true;
    }
    return false;
}

bool NumberBox::Admits(QChar typed) const
{
    if (typed >= u'0' && typed <= u'9')
        return true;
    // A separator or an exponent passes only while the whole text holds none yet, also when the
    // one it holds is selected; a sign stands first or right after the exponent's letter.
    const QString now = text();
    if (IsSeparator(typed))
        return std::none_of(now.begin(), now.end(), IsSeparator);
    if (IsExponent(typed))
        return std::none_of(now.begin(), now.end(), IsExponent);
    if (typed == u'-' || typed == u'+') {
        const int caret = hasSelectedText() ? selectionStart() : cursorPosition();
        return caret == 0 || IsExponent(now.at(caret - 1));
    }
    return false;
}

void NumberBox::keyPressEvent(QKeyEvent* event)
{
    if (ClipboardKey(*event)) {
        event->accept();
        return;
    }
    if (m_step && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        event->accept();
        Step(event->key() == Qt::Key_Up);
        return;
    }
    if (IsKeypadDecimal(*event) && !event->text().isEmpty()) {
        // The keypad's decimal key types the user's separator, whichever its map gives.
        event->accept();
        const QChar separator = QLocale().decimalPoint().at(0);
        if (Admits(separator))
            insert(QString(separator));
        return;
    }
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).category() != QChar::Other_Control
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && !std::all_of(typed.begin(), typed.end(), [this](QChar c) { return Admits(c); })) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumberBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    const bool first = !std::exchange(m_focusedBefore, true);
    if (!m_selectsOnFocus)
        return;
    // Tab and a click bring the person to the number, to type it anew, and so does the first focus
    // of a box in a window just opened; a menu, a dialog or another window that gives the focus
    // back leaves the caret where it was.
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason
        || (first && reason != Qt::MouseFocusReason))
        SelectNumber();
    m_focusingClick = reason == Qt::MouseFocusReason;
}

void NumberBox::focusOutEvent(QFocusEvent* event)
{
    m_focusingClick = false;
    QLineEdit::focusOutEvent(event);
}

void NumberBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    // The press of the click that brought the focus placed the caret: the number is selected
    // once its button goes up, unless the person dragged a selection of their own.
    if (std::exchange(m_focusingClick, false) && event->button() == Qt::LeftButton && !hasSelectedText())
        SelectNumber();
}
