#include "widgets/NumberBox.h"

#include "base/DecimalsText.h"
#include "base/NumberText.h"
#include "widgets/FieldMark.h"
#include "widgets/NumberBoxText.h"
#include "widgets/UnitForms.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// The box's one check as the line edit's validator, so that every road a text takes into the box
// (a key, a paste, a middle-click, a drop) passes it.
class NumberBoxValidator : public QValidator
{
public:
    explicit NumberBoxValidator(NumberBox& box) : QValidator(&box), m_box(box) {}
    State validate(QString& input, int&) const override { return m_box.Check(input); }

private:
    const NumberBox& m_box;
};

// A text cut where its number ends. Every space character is a blank (a no-break or thin space
// as a typed blank): blanks before the number are dropped, and after it they stand before a unit.
struct NumberAndRest
{
    qsizetype start = 0;     // where the number begins
    QString number;          // the sign, digits, separators and exponent the text begins with
    QString rest;            // what follows, blanks around it dropped: a unit, or what is written of one
    bool blankAfter = false; // a blank follows the number
};

NumberAndRest SplitNumber(const QString& text)
{
    NumberAndRest split;
    while (split.start < text.size() && text[split.start].isSpace())
        ++split.start;
    qsizetype end = split.start;
    while (end < text.size() && (text[end].isDigit() || QStringLiteral("+-.,eE").contains(text[end])))
        ++end;
    split.number = text.mid(split.start, end - split.start);
    split.blankAfter = end < text.size() && text[end].isSpace();
    split.rest = text.mid(end).trimmed();
    return split;
}

// How long a refused key shows the box's refused look.
constexpr int kRefusedKeyShownMs = 400;

// A character of a word after the number (a unit's), not of the number nor a blank.
bool IsWordCharacter(QChar c) { return !c.isDigit() && !c.isSpace() && !QStringLiteral("+-.,").contains(c); }

// The text a key types, for the keys a line edit inserts: printable characters without Ctrl.
QString TypedText(const QKeyEvent& event)
{
    if (event.modifiers() & Qt::ControlModifier)
        return {};
    const QString text = event.text();
    for (QChar c : text)
        if (!c.isPrint())
            return {};
    return text;
}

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
{
    setValidator(new NumberBoxValidator(*this));
    m_refusedKeyTimer = new QTimer(this);
    m_refusedKeyTimer->setSingleShot(true);
    m_refusedKeyTimer->setInterval(kRefusedKeyShownMs);
    const auto endRefusedKey = [this] {
        if (std::exchange(m_refusedKeyShown, false))
            PaintRefused(m_refused);
    };
    connect(m_refusedKeyTimer, &QTimer::timeout, this, endRefusedKey);
    connect(this, &QLineEdit::textChanged, this, endRefusedKey);
}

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

void NumberBox::SetCaptionUnit(const QString& unit) { m_captionForms = FormsOfUnit(unit); }

QStringList NumberBox::OwnUnitForms() const
{
    const QString written = Unit().trimmed();
    return written.isEmpty() ? m_captionForms : FormsOfUnit(written);
}

NumberBox::RestReading NumberBox::ReadRest(const QString& text) const
{
    const NumberAndRest split = SplitNumber(text);
    const QStringList own = OwnUnitForms();
    RestReading reading{split.number, RestKind::Read};
    if (split.rest.isEmpty()) {
        // After the number a blank stands only before a unit: a blank typed after it never enters,
        // so that the digits typed on join the number ("12 34" is 1234, never 12); where the box
        // reads past a blank, the blank is the person's and the number stands.
        if (split.blankAfter && !m_readsPastBlank)
            reading.kind = RestKind::Never;
        return reading;
    }
    if (split.number.isEmpty()) {
        // A unit needs its number: the unit left of a text whose number was deleted stands for no
        // value, and letters with no number never enter.
        reading.kind = JudgeUnitWord(split.rest, own) == UnitWord::NoUnit ? RestKind::Never : RestKind::NoValue;
        return reading;
    }
    if (m_readsPastBlank && split.blankAfter) {
        // The text after the blank is read as the box's window reads it, ignored, unless its first
        // word is a unit other than the box's own or a prefix (or what is written of one so far),
        // or a second number ("12 34" is no 12).
        QString word = split.rest;
        for (qsizetype i = 0; i < word.size(); ++i)
            if (word[i].isSpace()) {
                word.truncate(i);
                break;
            }
        const bool numberAgain = word[0].isDigit() || QStringLiteral("+-.,").contains(word[0]);
        reading.kind = numberAgain || JudgeUnitWord(word, own) == UnitWord::NotOwn ? RestKind::NoValue : RestKind::Read;
        return reading;
    }
    switch (JudgeUnitWord(split.rest, own)) {
    case UnitWord::Own:
        break;
    case UnitWord::NotOwn:
        reading.kind = RestKind::NoValue;
        break;
    case UnitWord::NoUnit:
        reading.kind = RestKind::Never;
        break;
    }
    return reading;
}

QString NumberBox::NumberPart(const QString& text) const
{
    const RestReading reading = ReadRest(text);
    return reading.kind == RestKind::Read ? reading.number : text.trimmed();
}

QValidator::State NumberBox::Check(const QString& text) const
{
    if (m_kept && text == m_keptText)
        return QValidator::Acceptable;
    // Another unit than the box's own, or a unit not yet written whole (or cut short), enters and
    // stands for no value: a number is never read in a unit other than the one written, and a
    // commit refuses it with the mark, whichever road brought it. What is no unit never enters.
    const RestReading reading = ReadRest(text);
    if (reading.kind == RestKind::Never)
        return QValidator::Invalid;
    if (reading.number.isEmpty()) {
        if (reading.kind == RestKind::NoValue)
            return QValidator::Intermediate;
        return m_range.Holds(0) ? QValidator::Acceptable : QValidator::Intermediate;
    }
    switch (FormOfNumberText(reading.number)) {
    case NumberTextForm::NoNumber:
        return QValidator::Invalid;
    case NumberTextForm::Unfinished:
        return QValidator::Intermediate;
    case NumberTextForm::Whole:
        break;
    }
    if (reading.kind == RestKind::NoValue || ReadsAsThousands(reading.number)
        || (m_maxCharacters > 0 && reading.number.size() > m_maxCharacters))
        return QValidator::Intermediate;
    const std::optional<double> value = WholeNumberText(reading.number);
    return value ? CheckNumber(*value) : QValidator::Intermediate;
}

QValidator::State NumberBox::CheckNumber(double value) const
{
    // A value other than 0 too small for a single is below the range, not 0.
    if (!m_range.Holds(value) || (value != 0 && static_cast<float>(value) == 0))
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

std::optional<float> NumberBox::Value() const
{
    if (m_kept && text() == m_keptText)
        return m_kept;
    if (Check(text()) != QValidator::Acceptable)
        return std::nullopt;
    const QString number = NumberPart(text());
    return number.isEmpty() ? 0.0f : static_cast<float>(WholeNumberText(number).value_or(0));
}

std::optional<double> NumberBox::AcceptedNumber(const QString& text) const
{
    if (Check(text) != QValidator::Acceptable)
        return std::nullopt;
    const QString number = NumberPart(text);
    return number.isEmpty() ? 0.0 : WholeNumberText(number);
}

std::optional<double> NumberBox::Number() const
{
    if (m_kept && text() == m_keptText)
        return *m_kept;
    return TextNumber();
}

std::optional<double> NumberBox::TextNumber() const
{
    const QString number = NumberPart(text());
    if (number.isEmpty())
        return 0.0;
    if (FormOfNumberText(number) != NumberTextForm::Whole || ReadsAsThousands(number)
        || (m_maxCharacters > 0 && number.size() > m_maxCharacters))
        return std::nullopt;
    // A number other than 0 too small for a single ("1e-320") is none a window can hold: read as
    // one it would be the 0 nobody typed, which every range takes.
    const std::optional<double> written = WholeNumberText(number);
    if (written && *written != 0 && static_cast<float>(*written) == 0)
        return std::nullopt;
    return written;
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
    if (CheckNumber(*next) != QValidator::Acceptable) {
        SetRefused(true);
        return false;
    }
    // The stepped value is the decimal one the box shows, never the single-precision neighbour the
    // sum lands on (3.3 + 0.5 + 0.5 - 0.5 - 0.5 - 0.5 gives 2.8000002 behind "2.80"): the next step
    // and the commit start from what the person sees.
    const auto value = static_cast<float>(WholeNumberText(FormatDecimals(*next, m_decimals)).value_or(*next));
    if (CheckNumber(value) != QValidator::Acceptable) {
        SetRefused(true);
        return false;
    }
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
    if (event.matches(QKeySequence::Paste)) {
        PasteText(ClipboardText());
        return true;
    }
    return false;
}

void NumberBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu's Paste is the box's paste, as the keys': the line edit's own would insert the text
    // at the caret, into the number there ("80.00" and "77" giving "80.0077").
    const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
    for (QAction* action : menu->actions())
        if (action->text().startsWith(paste)) {
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            action->setEnabled(!isReadOnly() && !ClipboardText().isEmpty());
            connect(action, &QAction::triggered, this, [this] { PasteText(ClipboardText()); });
        }
    menu->popup(event->globalPos());
}

void NumberBox::dropEvent(QDropEvent* event)
{
    // Text dragged from elsewhere is pasted as every paste; a drag inside the box moves its own
    // characters as a line edit does.
    if (event->source() == this || !event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    PasteText(event->mimeData()->text());
    event->acceptProposedAction();
}

bool NumberBox::PasteText(const QString& text)
{
    if (isReadOnly())
        return false;
    const QString before = this->text();
    // The pasted number takes the place of the box's whole text, through the check as every edit;
    // the check refuses a text that is no number and the box keeps its own.
    selectAll();
    insert(text.trimmed());
    return this->text() != before;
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
        insert(QLocale().decimalPoint());
        return;
    }
    if (EndOfNumberKey(*event))
        return;
    if (RefusesTypedKey(*event)) {
        event->accept();
        return;
    }
    const QString before = text();
    const int caret = cursorPosition();
    const int selected = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    const int selectedFrom = hasSelectedText() ? selectionStart() : caret;
    QLineEdit::keyPressEvent(event);
    // A typed character the check kept out: refused as visibly as one the filter refused first.
    const QString typed = TypedText(*event);
    if (!typed.isEmpty() && !isReadOnly() && text() == before) {
        const QString wanted = QString(before).replace(selectedFrom, selected, typed);
        if (wanted != before) {
            if (IsWordCharacter(typed.back()))
                m_refusedWordAt = std::make_pair(text(), cursorPosition());
            ShowRefusedKey();
        }
    }
}

bool NumberBox::RefusesTypedKey(const QKeyEvent& event)
{
    const QString typed = TypedText(event);
    if (typed.isEmpty() || isReadOnly())
        return false;
    // The letters typed on after a refused one are refused with it, while the box is as the
    // refusal left it.
    const bool wordGoesOn = m_refusedWordAt && m_refusedWordAt->first == text()
        && m_refusedWordAt->second == cursorPosition() && IsWordCharacter(typed.front());
    if (!wordGoesOn) {
        m_refusedWordAt.reset();
        // A unit needs its number: a letter typed where no number stands before it never enters.
        const QString upToCaret = text().left(hasSelectedText() ? selectionStart() : cursorPosition());
        const bool numberBefore = std::any_of(upToCaret.begin(), upToCaret.end(), [](QChar c) { return c.isDigit(); });
        if (numberBefore || !IsWordCharacter(typed.front()))
            return false;
        m_refusedWordAt = std::make_pair(text(), cursorPosition());
    }
    ShowRefusedKey();
    return true;
}

void NumberBox::ShowRefusedKey()
{
    m_refusedKeyShown = true;
    PaintRefused(true);
    m_refusedKeyTimer->start();
}

bool NumberBox::EndOfNumberKey(QKeyEvent& event)
{
    const QString unit = Unit();
    const bool end = event.key() == Qt::Key_End && !(event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    if (!end || unit.isEmpty() || !text().endsWith(unit))
        return false;
    // The end of a number with a unit is the end of the number: a digit typed there joins it.
    const int numberEnd = static_cast<int>(text().size() - unit.size());
    const int steps = numberEnd - cursorPosition();
    const bool mark = event.modifiers() & Qt::ShiftModifier;
    if (steps >= 0)
        cursorForward(mark, steps);
    else
        cursorBackward(mark, -steps);
    event.accept();
    return true;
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
    m_refusedWordAt.reset(); // a word typed after the person comes back is a new one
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
