/*
 * Measures how wide a text runs in a font and how much of a control's width is left for it, asking
 * the control's style where the style lays the parts out. The room functions and Advance give
 * whole pixels, so a caller can compare the two directly. Values declared on a control, such as
 * its widest text or design size, are read from dynamic properties, with a fallback where none is
 * set. The later functions work on places: PaintedPart leaves out what SeenThrough passes, and for
 * a bare label narrows to TextRect. The controls are read, not changed.
 */
#include "widgets/TextRoom.h"

#include "base/FitTextToWidth.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <climits>
#include <cmath>
#include <typeinfo>

namespace {

constexpr int kLineEditMargin = 2; // the line edit's own margin either side of its text

// A number with its unit, such as "-15.0" or "15171.6 Hz", as opposed to a free text.
bool IsNumberText(const QString& text)
{
    // At least one digit is needed, and after it one word of up to six characters: "15171.6 Hz"
    // and "3 rooms" match, "2 channels" does not.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+\u2212]?[0-9]*[.,]?[0-9]+(\\s*\\S{0,6})$"));
    return number.match(text).hasMatch();
}

// initFrom fills in only what every widget has, so the text, icon and icon size the style lays out
// are added by hand.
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

} // namespace

QString VisibleText(const QString& text)
{
    QString visible;
    visible.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The character after an ampersand is copied unseen, so "R&&D" gives "R&D". A lone
        // ampersand at the very end is kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        visible += text[i];
    }
    return visible;
}

int Advance(const QFont& font, const QString& text)
{
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Rounded up, so that a text 41.2 pixels wide asks for 42 and is not cut in a room of 41.
    return static_cast<int>(std::ceil(widest));
}

int AdvanceUpTo(const QFont& font, const QString& text, int most)
{
    const QFontMetricsF metrics(font);
    const auto width = [&metrics](const QString& piece) { return metrics.horizontalAdvance(piece); };
    double widest = 0;
    // A negative `most` is already passed by a width of 0: nothing is measured, and the 0 returned
    // still lies beyond it.
    for (qsizetype start = 0; start <= text.size() && widest <= most;) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        // Each line measured only as far as it takes to pass `most`.
        const QString line = text.sliced(start, end - start);
        const StartPastRoom past = StartWiderThan(line, most, width);
        widest = std::max(widest, past.width >= 0 ? past.width : width(line));
        start = end + 1;
    }
    // As `most` is whole, rounding up keeps the comparison true: 100.3 against 100 becomes 101,
    // still beyond.
    return static_cast<int>(std::ceil(widest));
}

bool IsRichLabel(const QLabel& label)
{
    return label.textFormat() == Qt::RichText
        || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
}

int LineEditRoom(const QLineEdit& box)
{
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.rect = box.contentsRect();
    // A box without a frame hands the style a line width of 0, so no border is counted against its
    // text.
    option.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    option.features = QStyleOptionFrame::None;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * kLineEditMargin;
}

QString BoxWidest(const QWidget& box, const QString& shown)
{
    // Without a declared text the property reads as an empty string, 0 wide. A free text is
    // swapped for an empty one too, so "Untitled" in an undeclared box gives back nothing that
    // must show whole.
    const QString widest = box.property(kWidestTextProperty).toString();
    const QString text = IsNumberText(shown) ? shown : QString();
    return Advance(box.font(), widest) >= Advance(box.font(), text) ? widest : text;
}

QString LineEditWidest(const QLineEdit& box) { return BoxWidest(box, box.text()); }

// A framed label that is still empty counts as a read-out, while one that wraps does not, whatever
// it shows.
bool IsReadOut(const QLabel& label)
{
    // A framed caption with a word in it (a colour swatch) is a caption.
    return label.frameShape() != QFrame::NoFrame && !label.wordWrap()
        && (label.property(kWidestTextProperty).isValid() || label.text().isEmpty() || IsNumberText(label.text()));
}

int LabelRoom(const QLabel& label, const QFont& font)
{
    int room = label.contentsRect().width() - 2 * label.margin();
    int indent = label.indent();
    // Follows QLabel's own rule for a negative indent. The x is measured in the font passed in,
    // not the label's, so the room fits the size being tried: an x of 7 pixels gives an indent of
    // 3.
    if (indent < 0)
        indent = label.frameWidth() > 0 ? QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2 : 0;
    // The indent applies on one side only, and only to text aligned left or right. Centred text in
    // a frame loses the framed margin on both sides instead, 100 pixels becoming 96.
    if (label.alignment() & (Qt::AlignLeft | Qt::AlignRight))
        room -= indent;
    else if (label.frameWidth() > 0)
        room -= 2 * kFramedTextMargin;
    return room;
}

int ButtonRoom(const QAbstractButton& button)
{
    const QStyleOptionButton option = ButtonOption(button);
    // The contents of a check or radio button leave out its indicator. A tool button is measured
    // with the push button's contents.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(&button))
        contents = QStyle::SE_RadioButtonContents;
    int room = button.style()->subElementRect(contents, &option, &button).width();
    // A picture beside the text takes its width; one above the text (a tool button's text under
    // its picture) leaves the text the whole width.
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    // A text-only tool button belongs here as well: it may have an icon set but does not draw it.
    const bool under = tool
        && (tool->toolButtonStyle() == Qt::ToolButtonTextUnderIcon
            || tool->toolButtonStyle() == Qt::ToolButtonTextOnly);
    // A push button with contents 80 wide and a 16 pixel icon keeps 60 here, and 56 after the
    // framed margins below.
    if (!button.icon().isNull() && !under)
        room -= button.iconSize().width() + 4;
    if (qobject_cast<const QPushButton*>(&button))
        room -= 2 * kFramedTextMargin;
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
    // The edit field is what the style leaves beside the arrow.
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width()
        - 2;
}

QString ComboWidest(const QComboBox& combo)
{
    // Starts from the current text because an editable list can show one that is not among its
    // items. It is also the answer for an empty list.
    QString widest = combo.currentText();
    for (int i = 0; i < combo.count(); ++i)
        if (Advance(combo.font(), combo.itemText(i)) > Advance(combo.font(), widest))
            widest = combo.itemText(i);
    return widest;
}

int GroupTitleRoom(const QGroupBox& group) { return group.width() - 2 * kGroupTitleMargin; }

int HeaderMargin(const QHeaderView& header)
{
    return 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
}

QString HeaderText(const QHeaderView& header, int section)
{
    return header.model() ? header.model()->headerData(section, header.orientation(), Qt::DisplayRole).toString()
                          : QString();
}

QRect TextRect(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return {};
        // Wrapped and rich texts are not laid out here, so their whole contents area stands in for
        // the text. A plain one is placed by its alignment, without its mnemonic mark.
        if (label->wordWrap() || IsRichLabel(*label))
            return label->contentsRect();
        return label->style()->itemTextRect(label->fontMetrics(), label->contentsRect(), label->alignment(), true,
                                            VisibleText(label->text()));
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
        if (group->title().isEmpty())
            return {};
        return {kGroupTitleMargin, 0, Advance(group->font(), VisibleText(group->title())),
                group->fontMetrics().height()};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty())
            return {};
        if (qobject_cast<const QPushButton*>(button))
            return button->rect();
        // The text starts at the left, so a check box 200 wide with a size hint of 90 counts as
        // 90, and the blank stretch to its right is left out.
        return {0, 0, std::min(button->width(), button->sizeHint().width()), button->height()};
    }
    if (qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w))
        return w.rect();
    return {};
}

// The text is returned as set, ampersands included; VisibleText gives what is drawn.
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

int FrameInset(const QWidget& holder)
{
    constexpr int kGroupBoxLine = 2; // a group box's frame: its line and the line's light edge
    if (const auto* framed = qobject_cast<const QFrame*>(&holder))
        return framed->frameWidth();
    return qobject_cast<const QGroupBox*>(&holder) ? kGroupBoxLine : 0;
}

int HolderInset(const QWidget& holder, const QWidget* asking)
{
    const int frame = FrameInset(holder);
    int inset = INT_MAX;
    for (const QObject* object : holder.children()) {
        const auto* w = qobject_cast<const QWidget*>(object);
        // isHidden is false for a control that is invisible merely because its window has not been
        // shown, so the margin can be taken before the window opens.
        if (!w || w == asking || w->isWindow() || w->isHidden() || w->width() >= holder.width() - 2)
            continue;
        inset = std::min(inset, w->x());
    }
    // With no control to go by, the inset falls back to the frame. In a group box, controls at 8
    // and 20 give 8, while one at 1 gives the frame's 2.
    return std::max(frame, inset == INT_MAX ? 0 : inset);
}

QLabel* ShadowedLabel(const QWidget& control)
{
    const QVariant label = control.property(kShadowOfProperty);
    return label.isValid() ? qobject_cast<QLabel*>(label.value<QObject*>()) : nullptr;
}

double DesignedPointSize(const QWidget& caption)
{
    const QVariant design = caption.property(kDesignPointSize);
    // For a font set in pixels pointSizeF gives -1, which is then the result when no design size
    // is stored.
    return design.isValid() ? design.toDouble() : caption.font().pointSizeF();
}

namespace {

bool IsSeparatorLine(const QWidget& w)
{
    const auto* frame = qobject_cast<const QFrame*>(&w);
    // The exact type is compared because QLabel and other classes derive from QFrame, and a cast
    // alone would take them for lines.
    return frame && typeid(w) == typeid(QFrame)
        && (frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine);
}

// The box a check or option button draws, in its own coordinates.
QRect IndicatorRect(const QAbstractButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    const bool radio = qobject_cast<const QRadioButton*>(&button);
    return button.style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator,
                                          &option, &button);
}

} // namespace

// Any subclass of QWidget counts as painting itself, since its type differs, even if it draws
// nothing.
bool SeenThrough(const QWidget& w) { return typeid(w) == typeid(QWidget) && !w.autoFillBackground(); }

QRect PaintedPart(const QWidget& w)
{
    if (SeenThrough(w))
        return {};
    // A label with a fill, a frame or a picture falls through to its whole rectangle; a bare one
    // without text paints nothing.
    if (const auto* label = qobject_cast<const QLabel*>(&w);
        label && !label->autoFillBackground() && label->frameShape() == QFrame::NoFrame && label->pixmap().isNull())
        return TextRect(*label);
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w); button && button->text().isEmpty()
        && (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)))
        return IndicatorRect(*button);
    if (IsSeparatorLine(w) && w.parentWidget())
        return w.rect() & QRect(-w.pos(), w.parentWidget()->size());
    return w.rect();
}
