#include "editors/crossover/ValueBox.h"

#include "base/TypedValueLimits.h"
#include "editors/crossover/LadderCellText.h"
#include "engine/Progetto.h"
#include "platform/Clipboard.h"
#include "widgets/EditingKey.h"
#include "widgets/FieldMark.h"
#include "widgets/FocusMark.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <utility>

namespace {

constexpr double kStep = 0.5;
constexpr double kStepFloor = 0.1;

// The line edit's own clipboard and undo keys that type no character (Shift+Insert and the like).
bool IsEditCommand(const QKeyEvent& event)
{
    for (const QKeySequence::StandardKey key :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::Undo, QKeySequence::Redo})
        if (event.matches(key))
            return true;
    return false;
}

} // namespace

ValueBox::ValueBox(ValueBoxHost& host, Clipboard& clipboard, std::function<int32_t()> kind, QWidget* parent)
    : NumberBox(TypedValueLimits::kCellValue, 2, parent),
      m_host(host),
      m_clipboard(clipboard),
      m_kind(std::move(kind))
{
    SetShownCharacters(kCellNumberCharacters);
    SetClipboard({[this] { return m_clipboard.Text(); }, [this](const QString& text) { m_clipboard.SetText(text); }});
    setFrame(false);
    setMouseTracking(true);
    // The box offers no menu and takes no drop: its clipboard is its keys' (and X's selection, on a
    // middle-click), each through the box's check.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // Down to 0 or below, or to a value below the least a cell takes, gives the floor. No step
    // while the window may not take one.
    SetStepRule([this](double held, bool up) -> std::optional<double> {
        if (!m_host.ValueBoxMayStep())
            return std::nullopt;
        const double value = held + (up ? kStep : -kStep);
        return !up && value < TypedValueLimits::kCellValue.tiniest ? kStepFloor : value;
    });
    connect(this, &NumberBox::Stepped, this, [this] { m_host.ValueBoxStepped(); });
    // The person's edit, or any other writer of the text (a window emptying its boxes), takes a
    // refused text's mark with it.
    connect(this, &QLineEdit::textChanged, this, [this] { SetRefused(false); });
    connect(this, &QLineEdit::textEdited, this, [this] { m_host.ValueBoxTyped(); });
}

QString ValueBox::Unit() const { return CellUnit(m_kind()); }

QString ValueBox::SteppedText(double value) const { return ReadBackText(static_cast<float>(value), m_kind()); }

void ValueBox::SelectNumber()
{
    const qsizetype blank = text().indexOf(u' ');
    if (blank > 0)
        setSelection(static_cast<int>(blank), -static_cast<int>(blank));
    else
        setCursorPosition(0);
}

void ValueBox::SelectRefusedText()
{
    const QString shown = text();
    const QString number = NumberPart(shown);
    if (number.isEmpty() || number == shown.trimmed()) {
        selectAll();
        return;
    }
    // The number stands first, after any blanks.
    const auto start = static_cast<int>(shown.indexOf(number));
    const auto length = static_cast<int>(number.size());
    setSelection(start + length, -length);
}

void ValueBox::PaintRefused(bool refused)
{
    if (refused == m_lookRefused)
        return;
    m_lookRefused = refused;
    if (refused) {
        m_ownPalette = palette();
        m_ownAutoFill = autoFillBackground();
        PaintFieldMark(this, true);
    } else {
        // The box's own look comes back.
        setPalette(m_ownPalette);
        setAutoFillBackground(m_ownAutoFill);
    }
}

void ValueBox::SetBorderStyle(int style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    update();
}

void ValueBox::SetBackColour(const QColor& colour)
{
    // Under the invalid look the box's own ground changes unseen, and shows once the mark goes.
    if (m_lookRefused) {
        m_ownPalette.setColor(QPalette::Base, colour);
        return;
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colour);
    setPalette(palette);
}

bool ValueBox::ClipboardKey(const QKeyEvent& event)
{
    // Every paste key (Ctrl+V, Shift+Insert) is every number box's paste: the pasted number in place
    // of the whole text (the edit tells the window, as a typed one does).
    if (event.matches(QKeySequence::Paste)) {
        PasteText(m_clipboard.Text());
        return true;
    }
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_C:
        CopyValue();
        return true;
    case Qt::Key_X:
        CopyValue();
        setText(QString());
        m_host.ValueBoxTyped();
        return true;
    default:
        return false;
    }
}

QValidator::State ValueBox::Check(const QString& text) const
{
    // A box not tagged "n" takes any text, and stands for a value only when it writes one.
    const QValidator::State state = NumberBox::Check(text);
    if (!property("Tag").toString().contains(u'n'))
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    // A cell's value has no sign: the key filter takes digits and the separator.
    const QString number = NumberPart(text);
    if (number.startsWith(u'-') || number.startsWith(u'+'))
        return QValidator::Invalid;
    return state;
}

void ValueBox::keyPressEvent(QKeyEvent* event)
{
    // Enter and Esc belong to the window; every other key is the number box's.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        m_host.ValueBoxCommit();
        return;
    case Qt::Key_Escape:
        event->accept();
        m_host.ValueBoxRestore();
        return;
    default:
        break;
    }
    // The line edit's own undo keys and clipboard keys other than Ctrl+C, X and the paste keys, and Ctrl with
    // any other letter than A, do nothing in a number's box.
    const bool numeric = property("Tag").toString().contains(u'n');
    const bool controlLetter = (event->modifiers() & Qt::ControlModifier) && !(event->modifiers() & Qt::AltModifier)
        && event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z && !IsEditingKey(*event);
    if (ClipboardKey(*event) || IsEditCommand(*event) || (numeric && controlLetter)) {
        event->accept();
        return;
    }
    NumberBox::keyPressEvent(event);
}

void ValueBox::focusInEvent(QFocusEvent* event)
{
    NumberBox::focusInEvent(event);
    SetBorderStyle(1);
    SetBackColour(Qt::white);
}

void ValueBox::focusOutEvent(QFocusEvent* event)
{
    NumberBox::focusOutEvent(event);
    SetBorderStyle(0);
    if (parentWidget())
        SetBackColour(parentWidget()->palette().color(QPalette::Window));
    m_host.ValueBoxLeft(event->reason());
}

void ValueBox::mouseMoveEvent(QMouseEvent* event)
{
    m_host.ValueBoxHovered(*this);
    NumberBox::mouseMoveEvent(event);
}

void ValueBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    NumberBox::mousePressEvent(event);
}

void ValueBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    NumberBox::mouseReleaseEvent(event);
    if (click)
        m_host.ValueBoxClicked();
}

void ValueBox::paintEvent(QPaintEvent* event)
{
    NumberBox::paintEvent(event);
    // The box that holds the keyboard is framed plainly whatever its border and field show (a
    // window reloaded after a commit sets them anew): the single border alone is one grey pixel.
    if (hasFocus()) {
        QPainter painter(this);
        DrawFocusFrame(painter, rect(), palette().color(QPalette::Base));
        return;
    }
    if (m_borderStyle == 0)
        return;
    QPainter painter(this);
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
