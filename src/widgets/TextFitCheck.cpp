/*
 * Measures the texts of a laid-out window and returns a fault for each one that is cut off or
 * collides with another. One walk over the window's descendants judges each control by itself and
 * collects the rectangles of the texts on show. Those rectangles are then compared pair by pair,
 * and captions with the boxes beside them, so both comparisons need the finished list. Faults of
 * caption groups come last. Fonts and sizes are read as they stand and nothing is refitted, so the
 * result tells about the rule in TextFit.cpp only once that has run.
 */
#include "widgets/CaptionGroup.h"
#include "widgets/TextFit.h"
#include "widgets/TextRoom.h"
#include "widgets/WidgetTree.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace {

constexpr int kOverlapTolerance = 1; // pixels two texts may share along an edge

struct ShownText
{
    // Not owned: the entries live no longer than one FindTextFitFaults call, and the controls must
    // outlast it.
    const QWidget* control;
    QRect rect; // window coordinates, clipped to what the holders show
};

// The part of a rectangle of the control that its holders up to the window show.
QRect Shown(const QWidget& control, const QRect& local, const QWidget& window)
{
    // With a label 100 pixels wide at x 150 in a panel 200 wide at the window's left edge, 50
    // pixels remain (150 to 199). Where a holder shows nothing of it, the result is empty.
    QRect shown(control.mapTo(&window, local.topLeft()), local.size());
    for (const QWidget* p = control.parentWidget(); p && p != &window; p = p->parentWidget())
        shown &= QRect(p->mapTo(&window, QPoint(0, 0)), p->size());
    return shown & window.rect();
}

void AddTextFitFault(std::vector<TextFitFault>& faults, const QWidget& window, const QWidget& w, const QString& text,
                     const QString& problem)
{
    // Place and size of the whole control, not clipped as Shown would. A font set in pixels has no
    // point size and prints as -1.
    const QRect at(w.mapTo(&window, QPoint(0, 0)), w.size());
    faults.push_back({WidgetName(window), WidgetPath(w, window), text,
                      QStringLiteral("%1 (at %2,%3 %4x%5, %6 pt)")
                          .arg(problem)
                          .arg(at.x())
                          .arg(at.y())
                          .arg(at.width())
                          .arg(at.height())
                          .arg(w.font().pointSizeF())});
}

// Needs and rooms come from the same helpers the fitting uses, so what is reported is what fitting
// could not cure, such as a caption still too wide at the smallest size. At most one kind of
// control matches, and other kinds pass unmeasured.
void CheckFits(const QWidget& w, const QWidget& window, std::vector<TextFitFault>& faults)
{
    const auto lacking = [](int need, int room) { return QStringLiteral("needs %1 px, has %2").arg(need).arg(room); };
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (WidestText(*label).isEmpty() || IsRichLabel(*label) || !label->pixmap().isNull())
            return;
        // Wrapped text gives way in height, not width, so only the height is compared, as in
        // FitLabel's own test.
        if (label->wordWrap()) {
            const int need = label->heightForWidth(label->width());
            if (need > label->height())
                AddTextFitFault(faults, window, w, label->text(),
                                QStringLiteral("wrapped text needs %1 px high, has %2").arg(need).arg(label->height()));
            return;
        }
        const QString text = IsReadOut(*label) ? BoxWidest(*label, label->text()) : VisibleText(WidestText(*label));
        const int need = Advance(label->font(), text);
        // The label's own room only. A neighbour standing in that room, which FitLabel deducts
        // before it shrinks the font, is left to the comparisons between texts.
        const int room = LabelRoom(*label, label->font());
        if (need > room)
            AddTextFitFault(faults, window, w, text, lacking(need, room));
        const int textHeight = label->fontMetrics().height() * static_cast<int>(text.count(QLatin1Char('\n')) + 1);
        // Two pixels of slack: two lines of 15 pixels need 30, so contents 28 high pass and 27 are
        // reported.
        if (textHeight > label->contentsRect().height() + 2)
            AddTextFitFault(
                faults, window, w, text,
                QStringLiteral("needs %1 px high, has %2").arg(textHeight).arg(label->contentsRect().height()));
    } else if (const auto* box = qobject_cast<const QLineEdit*>(&w)) {
        const QString text = LineEditWidest(*box);
        // The extra pixel is the one FitLineEdit adds when it grows the box; the two must stay
        // alike, or a box just fitted could be judged by another measure.
        const int need = Advance(box->font(), text) + 1;
        const int room = LineEditRoom(*box);
        if (need > room)
            AddTextFitFault(faults, window, w, text, lacking(need, room));
    } else if (const auto* combo = qobject_cast<const QComboBox*>(&w)) {
        const QString text = ComboWidest(*combo);
        const int need = Advance(combo->font(), text);
        const int room = ComboRoom(*combo);
        if (need > room)
            AddTextFitFault(faults, window, w, text, lacking(need, room));
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty())
            return;
        const QString text = VisibleText(button->text());
        const int need = Advance(button->font(), text);
        const int room = ButtonRoom(*button);
        if (need > room)
            AddTextFitFault(faults, window, w, text, lacking(need, room));
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&w)) {
        // FitControl has no branch for group boxes or tab bars: their texts are measured here but
        // never refitted, so a fault in one calls for a change to the window itself.
        const QString text = VisibleText(group->title());
        const int need = Advance(group->font(), text);
        if (!text.isEmpty() && need > GroupTitleRoom(*group))
            AddTextFitFault(faults, window, w, text, lacking(need, GroupTitleRoom(*group)));
    } else if (const auto* bar = qobject_cast<const QTabBar*>(&w)) {
        // The style's padding is part of the tab's rectangle but not room for its text.
        const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = VisibleText(bar->tabText(i));
            const int need = Advance(bar->font(), text);
            const int room = bar->tabRect(i).width() - space;
            if (bar->isTabVisible(i) && need > room)
                AddTextFitFault(faults, window, w, text, lacking(need, room));
        }
    } else if (const auto* header = qobject_cast<const QHeaderView*>(&w)) {
        if (header->orientation() != Qt::Horizontal)
            return;
        for (int i = 0; i < header->count(); ++i) {
            const QString text = HeaderText(*header, i);
            const int need = Advance(header->font(), text);
            const int room = header->sectionSize(i) - HeaderMargin(*header);
            // A hidden section has size 0 and would otherwise be reported for any text.
            if (!header->isSectionHidden(i) && need > room)
                AddTextFitFault(faults, window, w, text, lacking(need, room));
        }
    }
}

// A caption whose text ends too near a box that begins beside it on its line: they read as one.
void CheckCaptionApartFromBoxes(const std::vector<ShownText>& texts, const QWidget& window,
                                std::vector<TextFitFault>& faults)
{
    for (const ShownText& caption : texts) {
        const auto* label = qobject_cast<const QLabel*>(caption.control);
        // A framed read-out counts as a box (IsBox), so it is met in the inner loop instead.
        if (!label || IsReadOut(*label) || label->wordWrap())
            continue;
        for (const ShownText& box : texts) {
            if (box.control == caption.control || !IsBox(*box.control)
                || box.control->parentWidget() != caption.control->parentWidget())
                continue;
            const bool sameLine = box.rect.top() < caption.rect.bottom() && box.rect.bottom() > caption.rect.top();
            // The gap runs to the box's outer edge, not to the text inside it, hence the control's
            // full rectangle. Caption text whose last pixel is 59 and a box beginning at 62 are 2
            // pixels apart. A box that begins more than one pixel inside the text, or before it,
            // is passed over here.
            const QRect boxPlace(box.control->mapTo(&window, QPoint(0, 0)), box.control->size());
            const int gap = boxPlace.left() - (caption.rect.right() + 1);
            if (sameLine && gap >= -kOverlapTolerance && gap < kCaptionBoxGap)
                AddTextFitFault(faults, window, *caption.control, TextOf(*caption.control),
                                QStringLiteral("ends %1 px from %2").arg(gap).arg(WidgetPath(*box.control, window)));
        }
    }
}

// A control inside a list or table belongs to the list's own drawing, not to the window's layout.
bool InsideItemView(const QWidget& w, const QWidget& window)
{
    // The base class covers plain scroll areas as well as lists and tables, so controls in those
    // are left out of the text comparisons too. The walk stops below the window, so a window that
    // is itself such an area does not exclude its own children.
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return true;
    return false;
}

// A sub-window of a multiple-document area is a window of its own, checked by itself.
bool InsideSubWindow(const QWidget& w, const QWidget& window)
{
    // Stopping below the window lets a sub-window be passed in as the window and have its contents
    // checked.
    for (const QWidget* p = w.parentWidget(); p && p != &window; p = p->parentWidget())
        if (qobject_cast<const QMdiSubWindow*>(p))
            return true;
    return false;
}

} // namespace

std::vector<TextFitFault> FindTextFitFaults(const QWidget& window)
{
    std::vector<TextFitFault> faults;
    std::vector<ShownText> texts;
    // Wider than `texts`: it also holds controls without text and those inside scroll areas, and
    // goes to the caption group check.
    std::vector<const QWidget*> shown;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show if the window did, so a window not yet
        // shown can be checked.
        if (w->isWindow() || !w->isVisibleTo(&window) || qobject_cast<const QMenu*>(w)
            || qobject_cast<const QMdiSubWindow*>(w) || InsideSubWindow(*w, window))
            continue;
        if (Shown(*w, w->rect(), window).isEmpty())
            continue;
        if (const QLabel* label = ShadowedLabel(*w)) {
            if (w->font() != label->font() || w->size() != label->size())
                AddTextFitFault(faults, window, *w, TextOf(*w),
                                QStringLiteral("lies beneath %1 at %2 pt, %3x%4")
                                    .arg(WidgetPath(*label, window))
                                    .arg(label->font().pointSizeF())
                                    .arg(label->width())
                                    .arg(label->height()));
            // A shadow lies a few pixels off its label, so in `texts` the two would be reported as
            // covering each other.
            continue; // the rest is its label's
        }
        CheckFits(*w, window, faults);
        shown.push_back(w);
        if (InsideItemView(*w, window))
            continue;
        const QRect text = TextRect(*w);
        if (!text.isEmpty())
            texts.push_back({w, Shown(*w, text, window)});
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Each pair is met once, and the fault is charged to the control found first.
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const ShownText& a = texts[i];
            const ShownText& b = texts[j];
            // A holder and a control within it, such as a group box and its contents, overlap by
            // design.
            if (HoldsOrIs(*a.control, *b.control) || HoldsOrIs(*b.control, *a.control))
                continue;
            const QRect common = a.rect & b.rect;
            // Both directions must exceed the tolerance: texts sharing one column of pixels pass,
            // while two columns over several rows are a fault.
            if (common.width() > kOverlapTolerance && common.height() > kOverlapTolerance)
                AddTextFitFault(
                    faults, window, *a.control, TextOf(*a.control),
                    QStringLiteral("covers %1 \"%2\"").arg(WidgetPath(*b.control, window), TextOf(*b.control)));
        }
    }
    CheckCaptionApartFromBoxes(texts, window, faults);
    for (TextFitFault& fault : FindCaptionGroupFaults(window, shown))
        faults.push_back(std::move(fault));
    return faults;
}

QString Describe(const TextFitFault& fault)
{
    // The four texts go in with a single arg call, which replaces in one pass, so a percent sign
    // followed by a digit in a control's text stays as it is.
    return QStringLiteral("%1: %2 \"%3\": %4").arg(fault.window, fault.control, fault.text, fault.problem);
}
