#include "editors/crossover/ValueBox.h"

#include "base/NumberText.h"
#include "base/Variant.h"
#include "editors/crossover/LadderCellText.h"
#include "editors/crossover/TypedCellValue.h"
#include "engine/NumericHelpers.h"
#include "platform/Clipboard.h"
#include "widgets/EditingKey.h"
#include "widgets/ResultsColours.h"
#include "widgets/SelectAllOnFocus.h"

#include <QKeyEvent>
#include <QLocale>
#include <QPainter>

#include <cmath>
#include <utility>

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kEscape = 27;
constexpr double kStep = 0.5;
constexpr double kStepFloor = 0.1;

// The character a key types, as the key filter sees it: Backspace, Enter and Esc as their control
// codes, Ctrl with a letter as its control code, 0 for a key that types nothing (arrows, Delete).
int TypedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Escape:
        return kEscape;
    default:
        break;
    }
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier) && event.key() >= Qt::Key_A
        && event.key() <= Qt::Key_Z)
        return event.key() - Qt::Key_A + 1;
    const QString text = event.text();
    if (text.isEmpty() || text.at(0).category() == QChar::Other_Control)
        return 0;
    return text.at(0).unicode();
}

// The number without its unit is selected, the caret before it; a text without a blank shows the
// caret at its start and nothing selected.
void SelectNumber(QLineEdit& box)
{
    const qsizetype blank = box.text().indexOf(u' ');
    if (blank > 0)
        box.setSelection(static_cast<int>(blank), -static_cast<int>(blank));
    else
        box.setCursorPosition(0);
}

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
    : QLineEdit(parent),
      m_host(host),
      m_clipboard(clipboard),
      m_kind(std::move(kind))
{
    setFrame(false);
    setMouseTracking(true);
    // Its menu, dropped text and the middle button's paste would bring text in around the key filter.
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    SelectAllOnFocus::Install(this, SelectNumber);
    connect(this, &QLineEdit::textEdited, this, [this] { Edited(); });
    // Any other writer of the text (a window emptying its boxes) leaves no value behind it either,
    // and a refused text that goes takes its mark with it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (now != m_keptText)
            m_kept.reset();
        SetRefused(false);
    });
}

void ValueBox::ShowValue(const QString& text, float value)
{
    m_keptText = text;
    setText(text);
    m_kept = value;
    SetRefused(false);
}

std::optional<float> ValueBox::Value() const
{
    if (m_kept)
        return m_kept;
    return TypedCellValue(text(), m_kind());
}

void ValueBox::Edited()
{
    m_kept.reset();
    SetRefused(false);
}

bool ValueBox::Refused() const { return MarkedInvalid(*this); }

void ValueBox::SetRefused(bool refused)
{
    if (refused == Refused())
        return;
    if (refused) {
        m_ownPalette = palette();
        m_ownAutoFill = autoFillBackground();
        EvidenziaCampo(this, true);
    } else {
        // The state goes with the invalid look, and the box's own look comes back.
        ShowMark(this, false);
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
    if (Refused()) {
        m_ownPalette.setColor(QPalette::Base, colour);
        return;
    }
    QPalette palette = this->palette();
    palette.setColor(QPalette::Base, colour);
    setPalette(palette);
}

void ValueBox::Step(bool up)
{
    if (text().isEmpty())
        return;
    double value = static_cast<double>(TextToNumber(text())) + (up ? kStep : -kStep);
    if (!up && value <= 0)
        value = kStepFloor;
    // A step out of the kind's range goes nowhere.
    if (!std::isfinite(value) || value < kSmallestTypedCellValue || value > LargestTypedCellValue(m_kind())) {
        SetRefused(true);
        return;
    }
    setText(FormatDecimals(value, 2) + CellUnit(m_kind()));
    Edited();
    m_host.ValueBoxStepped();
}

void ValueBox::CopyValue() { m_clipboard.SetText(Variant::Single(TextToNumber(text())).ToText()); }

bool ValueBox::ClipboardKey(const QKeyEvent& event)
{
    if (!(event.modifiers() & Qt::ControlModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_C:
        CopyValue();
        return true;
    case Qt::Key_V:
        setText(m_clipboard.Text());
        Edited();
        return true;
    case Qt::Key_X:
        CopyValue();
        setText(QString());
        Edited();
        return true;
    default:
        return false;
    }
}

bool ValueBox::Admits(int character) const
{
    if (!property("Tag").toString().contains(u'n'))
        return true;
    const QString separator = QLocale().decimalPoint();
    const QString typed(QChar(static_cast<char16_t>(character)));
    if (typed == separator)
        return !text().contains(separator);
    return character >= '0' && character <= '9';
}

void ValueBox::keyPressEvent(QKeyEvent* event)
{
    // What the key does as a key...
    if (ClipboardKey(*event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        event->accept();
        Step(event->key() == Qt::Key_Up);
        return;
    }
    if (IsEditingKey(*event)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // ...and as the character it types.
    const int character = TypedCharacter(*event);
    switch (character) {
    case 0:
        if (IsEditCommand(*event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
        return;
    case kBackspace:
        QLineEdit::keyPressEvent(event);
        return;
    case kEnter:
        event->accept();
        m_host.ValueBoxCommit();
        return;
    case kEscape:
        event->accept();
        m_host.ValueBoxRestore();
        return;
    default:
        if (Admits(character))
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
}

void ValueBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    SetBorderStyle(1);
    SetBackColour(Qt::white);
    // Once more after the line edit's own focus handling, which selects the whole text on Tab
    // when nothing is selected.
    SelectNumber(*this);
}

void ValueBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    SetBorderStyle(0);
    if (parentWidget())
        SetBackColour(parentWidget()->palette().color(QPalette::Window));
}

void ValueBox::mouseMoveEvent(QMouseEvent* event)
{
    m_host.ValueBoxHovered(*this);
    QLineEdit::mouseMoveEvent(event);
}

void ValueBox::mousePressEvent(QMouseEvent* event)
{
    m_pressed = event->button() == Qt::LeftButton;
    QLineEdit::mousePressEvent(event);
}

void ValueBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (event->button() == Qt::MiddleButton) {
        event->accept(); // no paste of the selection
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (click)
        m_host.ValueBoxClicked();
}

void ValueBox::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_borderStyle == 0)
        return;
    QPainter painter(this);
    painter.setPen(QColor(0x64, 0x64, 0x64));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
