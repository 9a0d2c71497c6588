/*
 * Makes texts fit their controls: boxes, lists, framed read-outs and header sections grow, while
 * captions widen if they can and then, like buttons, take a smaller font. FitControl chooses by
 * type, and FitTexts runs it over a window. What a fit must remember sits in dynamic properties of
 * the control, so a repeated fit starts again from the design size. TextFitKeeper gathers windows
 * as they are shown or resized and fits them when the event loop runs again. FindTextFitFaults
 * measures without changing anything and returns the texts still cut or covered.
 */
#include "shell/TextFit.h"

#include <QAbstractItemModel>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr const char* kWidestText = "tarvoWidestText";
constexpr const char* kDesignPointSize = "tarvoDesignPointSize";
constexpr const char* kFittedPointSize = "tarvoFittedPointSize";
// ShrinkFontToFit stops here even when the text is still too wide; CheckFits then reports what is
// missing.
constexpr double kSmallestPointSize = 6.0;
constexpr int kLineEditMargin = 2; // the line edit's own margin either side of its text
constexpr int kOverlapTolerance = 1; // pixels two texts may share along an edge

// What the user reads: a single ampersand marks the mnemonic and is not drawn.
QString VisibleText(const QString& text)
{
    // The character after an ampersand is copied unseen, so "&File" gives "File" and "Save &&
    // exit" gives "Save & exit". An ampersand at the very end marks nothing and is kept.
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        visible += text[i];
    }
    return visible;
}

// The width of the longest line, rounded up so that no fraction of a pixel is lost: 41.2 counts as
// 42.
int Advance(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return static_cast<int>(std::ceil(widest));
}

// Rich text cannot be measured as plain characters, so fitting and width checks leave it out.
// Under AutoText the label's own kind is found with the Qt test that QLabel uses.
bool IsRichLabel(const QLabel& label)
{
    return label.textFormat() == Qt::RichText ||
           (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

// ---- What a control needs and what room it has, in pixels of text width ----

int LineEditRoom(const QLineEdit& box)
{
    // Describes the box to its style as the box would when painting, so that the style returns the
    // inner rectangle left by frame and padding.
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * kLineEditMargin;
}

// A number with its unit, such as "-15.0" or "15171.6 Hz", as opposed to a free text.
bool IsNumberText(const QString& text)
{
    // Up to six characters without a blank may follow the digits, so "15171.6 Hz" passes, while
    // "12 inch woofer" fails at its second blank and counts as free text.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+\u2212]?[0-9]*[.,]?[0-9]+(\\s*\\S{0,6})$"));
    return number.match(text).hasMatch();
}

// The text a box must show whole: its widest value, or the number it holds when that is wider.
// A free text (a name, a title) may run longer than its box; it shows its beginning.
QString BoxWidest(const QWidget& box, const QString& shown)
{
    // With no widest text set this is empty and has width 0, so a free text then asks for no room
    // and the box keeps its size.
    const QString widest = box.property(kWidestText).toString();
    const QString text = IsNumberText(shown) ? shown : QString();
    return Advance(box.font(), widest) >= Advance(box.font(), text) ? widest : text;
}

QString LineEditWidest(const QLineEdit& box)
{
    return BoxWidest(box, box.text());
}

// A frame without word wrap makes a label a box. IsBox, FitLabel and CheckFits all rely on this
// test, so the order of fitting, the way of fitting and the check stay in step.
bool IsReadOut(const QLabel& label)
{
    return label.frameShape() != QFrame::NoFrame && !label.wordWrap();
}

int LabelRoom(const QLabel& label, const QFont& font)
{
    // Takes the font as a parameter because the automatic indent depends on it: a negative indent
    // on a framed label means half the width of an x, which shrinks with each font tried.
    int room = label.contentsRect().width() - 2 * label.margin();
    int indent = label.indent();
    if (indent < 0)
        indent = label.frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    // The indent moves the text away from the edge it is aligned to, so a centred label loses
    // nothing by it.
    if (label.alignment() & (Qt::AlignLeft | Qt::AlignRight))
        room -= indent;
    return room;
}

QStyleOptionButton ButtonOption(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    return option;
}

// The style keeps a different part for the text in each kind of button; a check box or radio
// button loses the width of its indicator.
int ButtonRoom(const QAbstractButton& button)
{
    const QStyleOptionButton option = ButtonOption(button);
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    int room = button.style()->subElementRect(contents, &option, &button).width();
    // The icon and a gap of 4 pixels come off: contents of 80 with a 16-pixel icon leave 60 for
    // the text.
    if (!button.icon().isNull())
        room -= button.iconSize().width() + 4;
    return room;
}

int ComboRoom(const QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.rect = combo.rect();
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width() -
           2;
}

QString ComboWidest(const QComboBox& combo)
{
    // Starts from the current text because an editable list can show one that is not among its
    // items.
    QString widest = combo.currentText();
    for (int i = 0; i < combo.count(); ++i)
        if (Advance(combo.font(), combo.itemText(i)) > Advance(combo.font(), widest))
            widest = combo.itemText(i);
    return widest;
}

constexpr int kGroupTitleMargin = 8;

int GroupTitleRoom(const QGroupBox& group)
{
    return group.width() - 2 * kGroupTitleMargin;
}

// The style's margin stands on both sides of a section's text, hence twice. FitHeader adds it to
// the need, and CheckFits takes it off the room.
int HeaderMargin(const QHeaderView& header)
{
    return 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

QString HeaderText(const QHeaderView& header, int section)
{
    return header.model() ? header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString()
                          : QString();
}

// ---- Fitting ----

// The font size a control was designed with: remembered the first time, and taken anew when the
// program itself gave the control another font since the last fit.
double DesignPointSize(QWidget& control)
{
    const double current = control.font().pointSizeF();
    const QVariant fitted = control.property(kFittedPointSize);
    // A font that differs from the last fitted size was set elsewhere. Designed at 9 and fitted to
    // 8, a control keeps 9 as its design size while its font is 8; once given 10, it is designed
    // at 10.
    if (!fitted.isValid() || std::abs(fitted.toDouble() - current) > 0.01)
        control.setProperty(kDesignPointSize, current);
    return control.property(kDesignPointSize).toDouble();
}

// The largest font, from the design size down, at which fits() holds; the control keeps it.
void ShrinkFontToFit(QWidget& control, const std::function<bool(const QFont&)>& fits)
{
    if (control.font().pointSizeF() <= 0)
        return; // a pixel-sized font is drawn as designed
    const double design = DesignPointSize(control);
    QFont font = control.font();
    double size = design;
    font.setPointSizeF(size);
    // The search starts at the design size rather than the present one, so a font shrunk for a
    // long text grows back for a shorter one. It goes down by half points, 9, 8.5, 8, and takes
    // the smallest size without asking fits(). A design size already at or below that limit is
    // left alone.
    while (size > kSmallestPointSize && !fits(font)) {
        size = std::max(size - 0.5, kSmallestPointSize);
        font.setPointSizeF(size);
    }
    // Setting a font sends change events to the control, so it is done only when the size really
    // differs.
    if (std::abs(control.font().pointSizeF() - size) > 0.01)
        control.setFont(font);
    // Recorded even when the font did not change: DesignPointSize compares against it at the next
    // fit.
    control.setProperty(kFittedPointSize, size);
}

// Decides which neighbours end a caption's room in RoomBeforeNextControl; a plain panel or frame
// does not.
bool IsTextControl(const QWidget& w)
{
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
           qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QGroupBox*>(&w);
}

// A left-aligned caption ends where the next control on its line begins.
int RoomBeforeNextControl(const QLabel& label)
{
    int room = label.width();
    const QWidget* parent = label.parentWidget();
    if (!parent || !(label.alignment() & Qt::AlignLeft) || label.wordWrap())
        return room;
    const QRect own = label.geometry();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &label || sibling->isHidden() || !IsTextControl(*sibling))
            continue;
        const QRect other = sibling->geometry();
        // Strict comparisons, so two controls that share just one row of pixels are not on the
        // same line.
        const bool sameLine = other.top() < own.bottom() && other.bottom() > own.top();
        // Only a control that begins within the caption takes room from it: with the caption at 10
        // and 100 wide, a neighbour at 80 leaves 80 - 10 - 2 = 68.
        if (sameLine && other.left() > own.left() && other.left() < own.right())
            room = std::min(room, other.left() - own.left() - 2);
    }
    return room;
}

// Whether a control of the box's holder stands on the box's line within the given stretch.
bool ControlBeside(const QWidget& box, int left, int right)
{
    const QWidget* parent = box.parentWidget();
    if (!parent)
        return false;
    // Unlike RoomBeforeNextControl, this counts each shown child widget, panels included, since a
    // growing box would lie over it.
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &box || sibling->isHidden() || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (other.top() < box.geometry().bottom() && other.bottom() > box.y() && other.left() < right &&
            other.right() >= left)
            return true;
    }
    return false;
}

// A box or list grows by what its widest text lacks: to the right, unless another control stands
// there or the holder ends, then to the left. It keeps that width as its least, so that the
// window's own placing cannot take the room again.
void GrowToFit(QWidget& box, int lacking)
{
    // A box with room to spare is left as it is: growth is never taken back here, even when the
    // widest text becomes shorter.
    if (lacking <= 0)
        return;
    const int width = box.width() + lacking;
    box.setMinimumWidth(width);
    const QWidget* parent = box.parentWidget();
    if (parent && !box.isWindow()) {
        const int right = box.x() + box.width();
        const bool holderEnds = right <= parent->width() && right + lacking > parent->width();
        if (holderEnds || ControlBeside(box, right, right + lacking))
            box.move(std::max(0, box.x() - lacking), box.y());
    }
    box.resize(width, box.height());
}

// The right edge up to which a control may widen: the next control on its line, or its holder's edge.
int FreeRight(const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    if (!parent)
        return control.x() + control.width();
    const QRect own = control.geometry();
    // Starts at the holder's edge and is pulled in to 2 pixels before the nearest control that
    // begins to the right on the same line. The result is never left of the control's own edge, so
    // WidenIntoFreeRoom has nothing to narrow.
    int right = parent->width();
    for (const QObject* object : parent->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &control || sibling->isHidden() || sibling->isWindow())
            continue;
        const QRect other = sibling->geometry();
        if (other.top() < own.bottom() && other.bottom() > own.top() && other.left() >= own.right())
            right = std::min(right, other.left() - 2);
    }
    return std::max(right, own.x() + own.width());
}

// A left-aligned caption too narrow for its text at its designed font first takes the free room
// on its right; only what that leaves is made up with a smaller font.
void WidenIntoFreeRoom(QLabel& label, const QString& text)
{
    if (!(label.alignment() & Qt::AlignLeft) || label.font().pointSizeF() <= 0)
        return;
    // The present font may be one that an earlier fit made smaller; measuring with it would ask
    // for too little width.
    QFont design = label.font();
    design.setPointSizeF(DesignPointSize(label));
    // Width minus room is what margin and indent take up. A label 100 wide with room for 96 and a
    // text of 120 needs 124.
    const int need = label.width() - LabelRoom(label, design) + Advance(design, text);
    const int width = std::min(need, FreeRight(label) - label.x());
    if (width > label.width())
        label.resize(width, label.height());
}

void FitLabel(QLabel& label)
{
    // Neither rich text nor a picture is measured by Advance, so such a label keeps its size and
    // font.
    if (IsRichLabel(label) || !label.pixmap().isNull())
        return;
    if (IsReadOut(label)) {
        // A framed read-out is a box: it grows, as a line edit does.
        GrowToFit(label, Advance(label.font(), BoxWidest(label, label.text())) - LabelRoom(label, label.font()));
        return;
    }
    const QString text = VisibleText(WidestText(label));
    if (text.isEmpty())
        return;
    // Must come before the shrinking, which measures the width the label has by then and would
    // otherwise choose a smaller font than needed.
    if (!label.wordWrap())
        WidenIntoFreeRoom(label, text);
    if (label.wordWrap()) {
        // A separate label that is never shown tells how high the text wraps in each font tried,
        // so the real one is not changed at each step. Margin and indent are copied because they
        // narrow the lines.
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
    // The part of the label that lies under its right neighbour: 100 wide with 68 free gives 32,
    // which comes off the room for every font tried.
    const int cut = label.width() - RoomBeforeNextControl(label);
    ShrinkFontToFit(label, [&](const QFont& font) { return Advance(font, text) <= LabelRoom(label, font) - cut; });
}

void FitButton(QAbstractButton& button)
{
    if (button.text().isEmpty())
        return;
    // The text shown now is what counts; a widest text set on a button has no effect on its fit.
    const QString text = VisibleText(button.text());
    const int room = ButtonRoom(button);
    ShrinkFontToFit(button, [&](const QFont& font) { return Advance(font, text) <= room; });
}

void FitLineEdit(QLineEdit& box)
{
    // CheckFits adds the same one pixel to the need, so fitting and checking apply one measure.
    GrowToFit(box, Advance(box.font(), LineEditWidest(box)) + 1 - LineEditRoom(box));
    // A box with the focus is left alone, since moving the cursor would disturb typing.
    if (!box.hasFocus())
        box.setCursorPosition(0); // a long text shows its beginning, not its end
}

void FitCombo(QComboBox& combo)
{
    // All items are measured, not just the chosen one, so another choice from the list needs no
    // new fit.
    GrowToFit(combo, Advance(combo.font(), ComboWidest(combo)) - ComboRoom(combo));
}

void FitHeader(QHeaderView& header)
{
    // Only column headings are fitted. Sections are widened and never narrowed, so a column that
    // is already wider keeps its width.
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

// A type without a branch here, such as a group box or a tab bar, is not changed; CheckFits still
// measures those two and reports them.
void FitControl(QWidget& w)
{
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

// ---- Checking ----

QString Name(const QWidget& w)
{
    QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    if (w.isWindow() && !w.windowTitle().isEmpty())
        name += QStringLiteral(" \"%1\"").arg(w.windowTitle());
    return name;
}

// A control's name with the names of its holders inside the window, so that a fault is found.
QString Path(const QWidget& w, const QWidget& window)
{
    QString path = Name(w);
    // Holders without an object name are left out, and so is the window, whose name the fault
    // carries in a field of its own.
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (!p->objectName().isEmpty())
            path = p->objectName() + QLatin1Char('/') + path;
    return path;
}

// Lives only within one FindTextFitFaults call; the control is pointed to, not owned.
struct ShownText
{
    const QWidget* control;
    QRect rect; // window coordinates, clipped to what the holders show
};

// The part of a rectangle of the control that its holders up to the window show.
QRect Shown(const QWidget& control, const QRect& local, const QWidget& window)
{
    // Cut by each holder in turn, so a control scrolled or moved out of its holder ends with an
    // empty rectangle.
    QRect shown(control.mapTo(&window, local.topLeft()), local.size());
    for (const QWidget* p = control.parentWidget(); p && p != &window; p = p->parentWidget())
        shown &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
    return shown & window.rect();
}

// Where the control's text stands, in its own coordinates; empty for a control without one.
QRect TextRect(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        // The place of the single lines is not worked out here, so the text is taken to fill the
        // whole contents.
        if (label->wordWrap() || IsRichLabel(*label))
            return label->contentsRect();
        // Just the rectangle the aligned text takes, so two labels that overlap only in their
        // blank parts are not reported.
        return label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(), label->alignment(), true,
                                            VisibleText(label->text()));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
        if (group->title().isEmpty())
            return {};
        // Only the title strip at the top counts; the area below belongs to the controls inside
        // the group.
        return {kGroupTitleMargin, 0, Advance(group->font(), VisibleText(group->title())),
                group->fontMetrics().height()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty())
            return {};
        // A push button counts with its whole face, because anything over it hides part of the
        // button. Other buttons count only as far as their size hint, since the rest of their
        // width is blank.
        if (qobject_cast<const QPushButton*>(button))
            return button->rect();
        return {0, 0, std::min(button->width(), button->sizeHint().width()), button->height()};
    }
    if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w))
        return w.rect();
    return {};
}

void AddFault(std::vector<TextFitFault>& faults, const QWidget& window, const QWidget& w, const QString& text,
              const QString& problem)
{
    // Place, size and font follow the problem, as in "needs 90 px, has 80 (at 10,20 80x22, 9 pt)",
    // with the position in window coordinates.
    const QRect at(w.mapTo(&window, QPoint(0, 0)), w.size());
    faults.push_back({Name(window), Path(w, window), text,
                      QStringLiteral("%1 (at %2,%3 %4x%5, %6 pt)")
                          .arg(problem)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(w.font().pointSizeF())});
}

// Follows the branches of FitControl with the same measures of need and room, so a change to one
// of them must keep the other in step. It only reads the controls and adds to faults.
void CheckFits(const QWidget& w, const QWidget& window, std::vector<TextFitFault>& faults)
{
    const auto lacking = [](int need, int room) { return QStringLiteral("needs %1 px, has %2").arg(need).arg(room); };
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (WidestText(*label).isEmpty() || IsRichLabel(*label) || !label->pixmap().isNull())
            return;
        if (label->wordWrap()) {
            // Wrapped text takes the width it is given, so only the height can fall short.
            const int need = label->heightForWidth(label->width());
            if (need > label->height())
                AddFault(faults, window, w, label->text(),
                         QStringLiteral("wrapped text needs %1 px high, has %2").arg(need).arg(label->height()));
            return;
        }
        // The same choice as in FitLabel: a read-out is measured by its widest value, any other
        // caption by its widest text without the mnemonic mark.
        const QString text = IsReadOut(*label) ? BoxWidest(*label, label->text()) : VisibleText(WidestText(*label));
        const int need = Advance(label->font(), text);
        const int room = LabelRoom(*label, label->font());
        if (need > room)
            AddFault(faults, window, w, text, lacking(need, room));
        // One font height for each line, with 2 pixels allowed: three lines of 16 need 48 and
        // still pass in 46.
        const int textHeight = label->fontMetrics().height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1);
        if (textHeight > label->contentsRect().height() + 2)
            AddFault(faults, window, w, text,
                     QStringLiteral("needs %1 px high, has %2").arg(textHeight).arg(label->contentsRect().height()));
    } else if (const auto* box = qobject_cast<const QLineEdit*>(&w)) {
        const QString text = LineEditWidest(*box);
        const int need = Advance(box->font(), text) + 1;
        const int room = LineEditRoom(*box);
        if (need > room)
            AddFault(faults, window, w, text, lacking(need, room));
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        const QString text = ComboWidest(*combo);
        const int need = Advance(combo->font(), text);
        const int room = ComboRoom(*combo);
        if (need > room)
            AddFault(faults, window, w, text, lacking(need, room));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty())
            return;
        const QString text = VisibleText(button->text());
        const int need = Advance(button->font(), text);
        const int room = ButtonRoom(*button);
        if (need > room)
            AddFault(faults, window, w, text, lacking(need, room));
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
        const QString text = VisibleText(group->title());
        const int need = Advance(group->font(), text);
        if (!text.isEmpty() && need > GroupTitleRoom(*group))
            AddFault(faults, window, w, text, lacking(need, GroupTitleRoom(*group)));
    } else if (const auto* bar = qobject_cast<const QTabBar*>(&w)) {
        // A tab's rectangle includes the padding of the style, which must come off before the text
        // is compared with it.
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = VisibleText(bar->tabText(i));
            const int need = Advance(bar->font(), text);
            const int room = bar->tabRect(i).width() - space;
            if (bar->isTabVisible(i) && need > room)
                AddFault(faults, window, w, text, lacking(need, room));
        }
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&w)) {
        if (header->orientation() != Qt::Horizontal)
            return;
        for (int i = 0; i < header->count(); ++i) {
            const QString text = HeaderText(*header, i);
            const int need = Advance(header->font(), text);
            const int room = header->sectionSize(i) - HeaderMargin(*header);
            if (!header->isSectionHidden(i) && need > room)
                AddFault(faults, window, w, text, lacking(need, room));
        }
    }
}

// A control inside a list or table belongs to the list's own drawing, not to the window's layout.
bool InsideItemView(const QWidget& w, const QWidget& window)
{
    // The test is for any scroll area, so the contents of a plain one are left out of the overlap
    // check too. Their own fit has been checked by then.
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// A sub-window of a multiple-document area is a window of its own, checked by itself.
bool InsideSubWindow(const QWidget& w, const QWidget& window)
{
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p))
            return true;
    return false;
}

bool Contains(const QWidget& holder, const QWidget& w)
{
    // The walk starts at the widget itself, so a widget also contains itself.
    for (const QWidget* p = &w; p; p = p->parentWidget())
        if (p == &holder)
            return true;
    return false;
}

// The text for the overlap messages, as it is stored: mnemonic ampersands stay in.
QString TextOf(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->text();
    if (const auto* box = qobject_cast<const QLineEdit*>(&w))
        return box->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(&w))
        return combo->currentText();
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(&w))
        return group->title();
    return {};
}

} // namespace

void SetWidestText(QWidget& control, const QString& widest)
{
    // Stored first, because FitControl reads the property while it measures.
    control.setProperty(kWidestText, widest);
    FitControl(control); // at once, so that the window's own placing already sees the room
}

QString WidestText(const QWidget& control)
{
    const QVariant widest = control.property(kWidestText);
    // Tells a text never set from one set to nothing: an empty widest text still wins over the
    // label's own, and FitLabel then leaves a plain caption as it is.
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
    FitControl(control);
}

void SetDesignPointSize(QWidget& control, double pointSize)
{
    control.setProperty(kDesignPointSize, pointSize);
    // Records the present font as a fitted one, so that DesignPointSize does not take it for a new
    // design. With a font of 7 and a design size of 9, the next fit starts at 9.
    control.setProperty(kFittedPointSize, control.font().pointSizeF());
}

// Boxes first: a box that grows to its left takes room a caption beside it must then do without.
bool IsBox(const QWidget& w)
{
    const auto* label = qobject_cast<const QLabel*>(&w);
    return qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w) ||
           qobject_cast<const QHeaderView*>(&w) || (label && IsReadOut(*label));
}

void FitTexts(QWidget& window)
{
    const QList<QWidget*> controls = window.findChildren<QWidget*>();
    // Two passes over the same list, boxes and then the rest. Child dialogs are windows of their
    // own and are left out, but sub-windows of a multiple-document area are not, so their controls
    // are fitted along with the main window's.
    for (const bool boxes : {true, false})
        for (QWidget* w : controls)
            if ((!w->isWindow() || w == &window) && IsBox(*w) == boxes)
                FitControl(*w);
}

void FitAllWindows()
{
    // The list holds hidden windows as well, so a text changed while a window is closed already
    // fits when it opens.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!qobject_cast<QMenu*>(window))
            FitTexts(*window);
}

TextFitKeeper::TextFitKeeper()
{
    // On the application object the filter sees the events of every widget, so eventFilter must
    // turn away most of them quickly.
    qApp->installEventFilter(this);
}

TextFitKeeper::~TextFitKeeper()
{
    // The application object may be gone before the keeper is.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TextFitKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Resize)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only windows and sub-windows start a fit. The controls that a fit resizes are neither, so
    // fitting does not set off another fit through them.
    if (!widget || qobject_cast<QMenu*>(widget) || !(widget->isWindow() || qobject_cast<QMdiSubWindow*>(widget)))
        return false;
    // A window that is shown and resized in one go is queued once.
    if (std::find(m_pending.begin(), m_pending.end(), widget) == m_pending.end())
        m_pending.emplace_back(widget);
    // The filter runs before the window has handled the event, so the fit waits for the next turn
    // of the event loop, when the window has placed its controls. One timer serves all windows
    // queued until then, and it does not fire once the keeper is deleted.
    if (!m_scheduled) {
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] { FitPending(); });
    }
    return false;
}

void TextFitKeeper::FitPending()
{
    // Flag and list are reset before the fitting starts, so that a window resized during it is
    // queued and gets a timer of its own.
    m_scheduled = false;
    const std::vector<QPointer<QWidget>> pending = std::move(m_pending);
    m_pending.clear();
    for (const QPointer<QWidget>& window : pending)
        if (window)
            FitTexts(*window);
}

std::vector<TextFitFault> FindTextFitFaults(const QWidget& window)
{
    std::vector<TextFitFault> faults;
    std::vector<ShownText> texts;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo() asks whether the control would show if the window did, so a window that is
        // still hidden can be checked too.
        if (w->isWindow() || !w->isVisibleTo(&window) || qobject_cast<const QMenu*>(w) ||
            qobject_cast<const QMdiSubWindow*>(w) || InsideSubWindow(*w, window))
            continue;
        // A control wholly cut off by its holders shows no text that could be judged.
        if (Shown(*w, w->rect(), window).isEmpty())
            continue;
        CheckFits(*w, window, faults);
        if (InsideItemView(*w, window))
            continue;
        const QRect text = TextRect(*w);
        if (!text.isEmpty())
            texts.push_back({w, Shown(*w, text, window)});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Starting past i compares each pair once, so an overlap is reported once, under the
        // control that comes first.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i];
            const ShownText& b = texts[j];
            // A holder and a control inside it share their area by design.
            if (Contains(*a.control, *b.control) || Contains(*b.control, *a.control))
                continue;
            // Both sides must exceed the tolerance: a common strip of 5 by 1 pixels passes, 2 by 2
            // is a fault.
            const QRect common = a.rect & b.rect;
            if (common.width() > kOverlapTolerance && common.height() > kOverlapTolerance)
                AddFault(faults, window, *a.control, TextOf(*a.control),
                         QStringLiteral("covers %1 \"%2\"").arg(Path(*b.control, window), TextOf(*b.control)));
        }
    }
    return faults;
}

QString Describe(const TextFitFault& fault)
{
    // One arg call puts in all four texts together, so a "%1" inside a control's text is not
    // replaced in its turn.
    return QStringLiteral("%1: %2 \"%3\": %4").arg(fault.window, fault.control, fault.text, fault.problem);
}
