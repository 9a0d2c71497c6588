#include "widgets/TextFit.h"

#include "graphs/common/TwipsScale.h"
#include "widgets/CaptionGroup.h"
#include "widgets/TextRoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <functional>
#include <typeinfo>

namespace {

// The font size a control was designed with: remembered the first time, and taken anew when the
// program itself gave the control another font since the last fit. A caption its group gave a size
// before it was ever fitted itself (it had no text yet) has none remembered: its font is the design.
double DesignPointSize(QWidget& control)
{
    const double current = control.font().pointSizeF();
    const QVariant fitted = control.property(kFittedPointSize);
    if (!fitted.isValid() || !control.property(kDesignPointSize).isValid()
        || std::abs(fitted.toDouble() - current) > 0.01)
        control.setProperty(kDesignPointSize, current);
    return control.property(kDesignPointSize).toDouble();
}

bool IsTextControl(const QWidget& w)
{
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QLineEdit*>(&w)
        || qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w)
        || qobject_cast<const QGroupBox*>(&w);
}

// A left-aligned caption ends where the next text control on its line begins; a right-aligned one
// begins where anything drawn on its line before it ends (a wire of a schematic, a picture).
int RoomBeforeNextControl(const QLabel& label)
{
    int room = label.width();
    const QWidget* parent = label.parentWidget();
    const bool left = label.alignment() & Qt::AlignLeft;
    const bool right = label.alignment() & Qt::AlignRight;
    if (!parent || !(left || right) || label.wordWrap())
        return room;
    const QRect own = label.geometry();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &label || sibling->isHidden() || sibling->isWindow() || ShadowedLabel(*sibling))
            continue;
        const QRect other = sibling->geometry();
        const bool sameLine = other.top() < own.bottom() && other.bottom() > own.top();
        if (!sameLine)
            continue;
        // A box keeps its distance from the caption's text even where it begins just past the caption.
        const int reach = own.right() + (IsBox(*sibling) ? kCaptionBoxGap + 1 : 0);
        if (left && IsTextControl(*sibling) && other.left() > own.left() && other.left() < reach)
            room = std::min(room, other.left() - own.left() - 2);
        const bool drawn = typeid(*sibling) != typeid(QWidget) || sibling->autoFillBackground();
        if (right && drawn && other.right() < own.right() && other.right() >= own.left())
            room = std::min(room, own.right() - other.right() - 2);
    }
    return room;
}

// Whether a control of the box's holder stands on the box's line within the given stretch.
bool ControlBeside(const QWidget& box, int left, int right)
{
    const QWidget* parent = box.parentWidget();
    if (!parent)
        return false;
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &box || sibling->isHidden() || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (other.top() < box.geometry().bottom() && other.bottom() > box.y() && other.left() < right
            && other.right() >= left)
            return true;
    }
    return false;
}

// The stretch of its line a control may widen into: from the previous control on its line (or its
// holder's edge) to the next one (or the holder's edge), keeping 2 pixels from each.
struct FreeStretch
{
    int left;
    int right;
};

FreeStretch FreeStretchOf(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    const QRect own = control.geometry();
    if (!parent)
        return {own.x(), own.x() + own.width()};
    FreeStretch free{0, parent->width()};
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &control || sibling->isHidden() || sibling->isWindow() || ShadowedLabel(*sibling))
            continue;
        const QRect other = sibling->geometry();
        if (other.top() >= own.bottom() || other.bottom() <= own.top())
            continue;
        if (other.left() >= own.right())
            free.right = std::min(free.right, other.left() - 2);
        else if (other.right() <= own.left())
            free.left = std::max(free.left, other.right() + 3);
    }
    return {std::min(free.left, own.x()), std::max(free.right, own.x() + own.width())};
}

// Whether the control at `place` would cover what a neighbour paints that it did not cover before.
bool CoversANeighbour(const QWidget& control, const QRect& place)
{
    const QWidget* parent = control.parentWidget();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &control || sibling->isHidden() || sibling->isWindow() || ShadowedLabel(*sibling))
            continue;
        const QRect painted = PaintedPart(*sibling).translated(sibling->pos());
        if (painted.intersects(place) && !painted.intersects(control.geometry()))
            return true;
    }
    return false;
}

// A box or list grows by what its widest text lacks: to the right, unless another control stands
// there, then to the left; and never past the margin its holder's controls keep from its edge
// (HolderInset), where it grows to the left as far as it must. A control that has a font to give
// (a caption, a button) never covers a neighbour so: where that would cover one, it takes only the
// free stretch of its line instead (FreeStretchOf, within the margin), as near its own place as it
// lies, and its font makes up what is still lacking. A box must show its value whole at its font,
// and takes its room as before. It keeps the width it took as its least, so that the window's own
// placing cannot take the room again.
void GrowToFit(QWidget& box, int lacking, bool fontToGive = false)
{
    if (lacking <= 0)
        return;
    QRect place(box.pos(), QSize(box.width() + lacking, box.height()));
    const QWidget* parent = box.parentWidget();
    if (parent && !box.isWindow()) {
        const int right = box.x() + box.width();
        // It keeps the margin the windows keep from a holder's edge (or the smaller one it was
        // designed with), and never covers the holder's frame: over a frame's border, or on a
        // panel's edge, it would hide the edge.
        if (!box.property(kDesignMarginProperty).isValid())
            box.setProperty(kDesignMarginProperty, std::max(0, parent->width() - right));
        const int margin = std::max(
            std::min(box.property(kDesignMarginProperty).toInt(), kTwips.RoundToPixelsX(kHolderMarginTwips)),
            FrameInset(*parent));
        int left = box.x();
        if (ControlBeside(box, right, right + lacking))
            left -= lacking;
        left = std::min(left, parent->width() - margin - place.width());
        place.moveLeft(std::max(0, left));
        if (fontToGive && CoversANeighbour(box, place)) {
            const FreeStretch free = FreeStretchOf(box);
            const int from = std::min(std::max(free.left, FrameInset(*parent)), box.x());
            const int to = std::max(std::min(free.right, parent->width() - margin), right);
            place.setWidth(std::min(place.width(), to - from));
            place.moveLeft(std::clamp(left, from, to - place.width()));
        }
    }
    box.setMinimumWidth(place.width()); // which widens it at once
    box.move(place.topLeft());
    box.resize(place.size());
}

// The right edge up to which a control may widen: the next control on its line, or its holder's edge.
int FreeRight(const QWidget& control) { return FreeStretchOf(control).right; }

// A control that keeps its designed font widens by the pixels its text lacks at that font, as a
// box does, by as many of them as `granted` allows; what is still lacking then costs font size.
void WidenForDesignedFont(QWidget& control, const QString& text, const std::function<int(const QFont&)>& room,
                          const std::function<int(int)>& granted)
{
    if (control.font().pointSizeF() <= 0)
        return;
    QFont designed = control.font();
    designed.setPointSizeF(DesignPointSize(control));
    const int lacking = Advance(designed, text) - room(designed);
    if (lacking > 0)
        GrowToFit(control, granted(lacking), true);
}

// How far a control may widen without coming within 2 pixels of a neighbour. GrowToFit takes the
// right side unless a control stands within the pixels it grows by, then the left: so the left is
// only granted where it can be had whole, past the room on the right and the gap after it.
int GrantedBeside(const QWidget& control, int lacking)
{
    const FreeStretch free = FreeStretchOf(control);
    const int right = free.right - control.x() - control.width();
    const int left = control.x() - free.left;
    if (lacking <= right || left < right + 3)
        return std::min(lacking, right);
    return std::max(std::min(lacking, left), right + 3);
}

// A left-aligned caption too narrow for its text at its designed font first takes the free room
// on its right; only what that leaves is made up with a smaller font.
void WidenIntoFreeRoom(QLabel& label, const QString& text)
{
    if (!(label.alignment() & Qt::AlignLeft) || label.font().pointSizeF() <= 0)
        return;
    QFont design = label.font();
    design.setPointSizeF(DesignPointSize(label));
    const int free = FreeRight(label) - label.x();
    const int room = LabelRoom(label, design);
    const int need = label.width() - room + AdvanceUpTo(design, text, free - label.width() + room);
    const int width = std::min(need, free);
    if (width > label.width())
        label.resize(width, label.height());
}

// A right-aligned caption ends where a box on its line that grew to its left into its text now
// begins, so that its text stands before the box.
void EndBeforeBoxBeside(QLabel& label)
{
    const QWidget* parent = label.parentWidget();
    if (!parent || !(label.alignment() & Qt::AlignRight) || label.wordWrap() || label.text().isEmpty())
        return;
    const QRect own = label.geometry();
    const int textLeft = own.right() - Advance(label.font(), VisibleText(label.text()));
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &label || sibling->isHidden() || sibling->isWindow() || !IsBox(*sibling))
            continue;
        const QRect other = sibling->geometry();
        if (other.top() < own.bottom() && other.bottom() > own.top() && other.left() > own.left()
            && other.left() >= textLeft && other.left() <= own.right() + 1)
            label.resize(std::max(0, other.left() - own.left() - 2), label.height());
    }
}

void FitLabel(QLabel& label)
{
    if (IsRichLabel(label) || !label.pixmap().isNull())
        return;
    if (!IsReadOut(label))
        EndBeforeBoxBeside(label);
    if (IsReadOut(label)) {
        // A framed read-out is a box: it grows, as a line edit does.
        GrowToFit(label, Advance(label.font(), BoxWidest(label, label.text())) - LabelRoom(label, label.font()));
        return;
    }
    const QString text = VisibleText(WidestText(label));
    if (text.isEmpty())
        return;
    if (!label.wordWrap())
        WidenIntoFreeRoom(label, text);
    // A framed caption with its word in the middle (a colour swatch) keeps its designed font and
    // widens into the free room on its line; only where that room ends does its font shrink.
    if (label.frameWidth() > 0 && (label.alignment() & Qt::AlignHCenter) && !label.wordWrap())
        WidenForDesignedFont(
            label, text, [&](const QFont& font) { return LabelRoom(label, font); },
            [&](int lacking) { return GrantedBeside(label, lacking); });
    if (label.wordWrap()) {
        ShrinkFontToFit(label, [&](const QFont& font) {
            QLabel probe;
            probe.setFont(font);
            probe.setWordWrap(true);
            probe.setText(label.text());
            probe.setMargin(label.margin());
            probe.setIndent(label.indent());
            return probe.heightForWidth(label.width()) <= label.height();
        });
        return;
    }
    const int cut = label.width() - RoomBeforeNextControl(label);
    ShrinkFontToFit(label, [&](const QFont& font) {
        const int room = LabelRoom(label, font) - cut;
        return AdvanceUpTo(font, text, room) <= room;
    });
    // A caption sized to a smaller font that gets a larger one back grows to its height.
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    const int height = label.fontMetrics().height() * lines + label.height() - label.contentsRect().height();
    if (label.height() < height)
        label.resize(label.width(), height);
}

void FitButton(QAbstractButton& button)
{
    if (button.text().isEmpty())
        return;
    const QString text = VisibleText(button.text());
    // A command button keeps its designed font; only what cannot be had that way (a check or radio
    // button's caption) costs font size.
    if (qobject_cast<QPushButton*>(&button))
        WidenForDesignedFont(
            button, text, [&](const QFont&) { return ButtonRoom(button); }, [](int lacking) { return lacking; });
    const int room = ButtonRoom(button);
    ShrinkFontToFit(button, [&](const QFont& font) { return AdvanceUpTo(font, text, room) <= room; });
}

void FitLineEdit(QLineEdit& box)
{
    GrowToFit(box, Advance(box.font(), LineEditWidest(box)) + 1 - LineEditRoom(box));
    if (!box.hasFocus())
        box.setCursorPosition(0); // a long text shows its beginning, not its end
}

void FitCombo(QComboBox& combo) { GrowToFit(combo, Advance(combo.font(), ComboWidest(combo)) - ComboRoom(combo)); }

void FitHeader(QHeaderView& header)
{
    if (header.orientation() != Qt::Horizontal || !header.model())
        return;
    for (int i = 0; i < header.count(); ++i) {
        if (header.isSectionHidden(i))
            continue;
        const int need = Advance(header.font(), HeaderText(header, i)) + HeaderMargin(header);
        if (header.sectionSize(i) < need)
            header.resizeSection(i, need);
    }
}

// The shadows lying beneath the controls take their labels' font and size again.
void FollowLabels(const QList<QWidget*>& controls)
{
    for (QWidget* w : controls)
        if (ShadowedLabel(*w))
            FollowLabel(*static_cast<QLabel*>(w));
}

void FitControl(QWidget& w)
{
    if (ShadowedLabel(w))
        return; // it follows its label
    if (auto* label = qobject_cast<QLabel*>(&w))
        FitLabel(*label);
    else if (auto* box = qobject_cast<QLineEdit*>(&w))
        FitLineEdit(*box);
    else if (auto* combo = qobject_cast<QComboBox*>(&w))
        FitCombo(*combo);
    else if (auto* button = qobject_cast<QAbstractButton*>(&w))
        FitButton(*button);
    else if (auto* header = qobject_cast<QHeaderView*>(&w))
        FitHeader(*header);
}

} // namespace

void ShrinkFontToFit(QWidget& control, const std::function<bool(const QFont&)>& fits)
{
    if (control.font().pointSizeF() <= 0)
        return; // a pixel-sized font is drawn as designed
    const double design = DesignPointSize(control);
    QFont font = control.font();
    double size = design;
    font.setPointSizeF(size);
    while (size > kSmallestCaptionSize && !fits(font)) {
        size = std::max(size - 0.5, kSmallestCaptionSize);
        font.setPointSizeF(size);
    }
    if (std::abs(control.font().pointSizeF() - size) > 0.01)
        control.setFont(font);
    control.setProperty(kFittedPointSize, size);
}

void SetTextShadow(QLabel& shadow, QLabel& label)
{
    shadow.setProperty(kShadowOfProperty, QVariant::fromValue(static_cast<QObject*>(&label)));
    FollowLabel(shadow);
}

void FollowLabel(QLabel& shadow)
{
    const QLabel* label = ShadowedLabel(shadow);
    if (!label)
        return;
    if (shadow.font() != label->font())
        shadow.setFont(label->font());
    shadow.resize(label->size());
}

void SetWidestText(QWidget& control, const QString& widest)
{
    control.setProperty(kWidestTextProperty, widest);
    FitControl(control); // at once, so that the window's own placing already sees the room
}

QString WidestText(const QWidget& control)
{
    const QVariant widest = control.property(kWidestTextProperty);
    if (widest.isValid())
        return widest.toString();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(&control))
        return box->text();
    return {};
}

void FitText(QWidget& control)
{
    const QList<QWidget*> group = CaptionGroupOf(control);
    if (group.isEmpty()) {
        FitControl(control);
        // The captions it stands beside take one size with it.
        const std::vector<QWidget*> beside = SideBySideCaptionsOf(control);
        for (QWidget* caption : beside)
            if (caption != &control)
                FitControl(*caption);
        SizeSideBySideCaptions(QList<QWidget*>(beside.begin(), beside.end()), *control.window());
    } else {
        for (QWidget* caption : group) // the group's size is that of the caption with the least room
            FitControl(*caption);
        SizeCaptionGroups(group);
    }
    FollowLabels(control.window()->findChildren<QWidget*>());
}

void SetDesignPointSize(QWidget& control, double pointSize)
{
    control.setProperty(kDesignPointSize, pointSize);
    control.setProperty(kFittedPointSize, control.font().pointSizeF());
}

// Boxes first: a box that grows to its left takes room a caption beside it must then do without.
bool IsBox(const QWidget& w)
{
    const auto* label = qobject_cast<const QLabel*>(&w);
    return qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w)
        || qobject_cast<const QHeaderView*>(&w) || (label && IsReadOut(*label));
}

namespace {

// The window a control is seen in: its own window, or the child window of the main window it is in.
const QWidget* SeenIn(const QWidget& control)
{
    const QWidget* w = &control;
    while (!w->isWindow() && !qobject_cast<const QMdiSubWindow*>(w) && w->parentWidget())
        w = w->parentWidget();
    return w;
}

// Captions of no group that had to take a smaller font take one size, the smallest among them, in
// each window they are seen in: unequal small fonts side by side read as a fault.
void ShrinkTogether(const QList<QWidget*>& controls)
{
    std::vector<std::pair<const QWidget*, double>> smallest;
    std::vector<QWidget*> shrunk;
    for (QWidget* w : controls) {
        const QVariant fitted = w->property(kFittedPointSize);
        const QVariant design = w->property(kDesignPointSize);
        if (IsBox(*w) || InCaptionGroup(*w) || !fitted.isValid() || !design.isValid()
            || fitted.toDouble() >= design.toDouble() - 0.01)
            continue;
        shrunk.push_back(w);
        const QWidget* window = SeenIn(*w);
        const auto at = std::find_if(smallest.begin(), smallest.end(),
                                     [&](const auto& s) { return s.first == window; });
        if (at == smallest.end())
            smallest.emplace_back(window, fitted.toDouble());
        else
            at->second = std::min(at->second, fitted.toDouble());
    }
    for (QWidget* w : shrunk) {
        const QWidget* window = SeenIn(*w);
        const double size = std::find_if(smallest.begin(), smallest.end(), [&](const auto& s) {
                                return s.first == window;
                            })->second;
        if (std::abs(w->font().pointSizeF() - size) > 0.01) {
            QFont font = w->font();
            font.setPointSizeF(size);
            w->setFont(font);
        }
        w->setProperty(kFittedPointSize, size);
    }
}

} // namespace

void FitTexts(QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    for (const bool boxes : {true, false})
        for (QWidget* w : controls)
            if ((!w->isWindow() || w == &window) && IsBox(*w) == boxes)
                FitControl(*w);
    QList<QWidget*> own;
    for (QWidget* w : controls)
        if (!w->isWindow() && !ShadowedLabel(*w))
            own.push_back(w);
    SizeCaptionGroups(own);
    SizeSideBySideCaptions(own, window);
    ShrinkTogether(own);
    FollowLabels(controls);
}

void FitAllWindows()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu*>(window))
            FitTexts(*window);
}

TextFitKeeper::TextFitKeeper() { qApp->installEventFilter(this); }

TextFitKeeper::~TextFitKeeper()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TextFitKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Resize)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || qobject_cast<QMenu*>(widget) || !(widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget)))
        return false;
    if (std::find(m_pending.begin(), m_pending.end(), widget) == m_pending.end())
        m_pending.emplace_back(widget);
    if (!m_scheduled) {
        m_scheduled = true;
        // After the events already waiting, the layouts a resize asks for among them: a window
        // whose size the layout then changes again is fitted once, where it ends.
        QCoreApplication::postEvent(this, new QEvent(QEvent::User), Qt::LowEventPriority);
    }
    return false;
}

void TextFitKeeper::customEvent(QEvent* event)
{
    if (event->type() == QEvent::User)
        FitPending();
}

void TextFitKeeper::FitPending()
{
    m_scheduled = false;
    const std::vector<QPointer<QWidget>> pending = std::move(m_pending);
    m_pending.clear();
    // A window inside another pending one (a child window of the main window) is fitted with it:
    // the rule looks at a control and its siblings only, so once is enough.
    const auto fittedWithHolder = [&pending](const QWidget* window) {
        for (const QWidget* holder = window; !holder->isWindow() && holder->parentWidget();) {
            holder = holder->parentWidget();
            if (std::find(pending.begin(), pending.end(), holder) != pending.end())
                return true;
        }
        return false;
    };
    for (const QPointer<QWidget>& window : pending)
        if (window && !fittedWithHolder(window))
            FitTexts(*window);
}
