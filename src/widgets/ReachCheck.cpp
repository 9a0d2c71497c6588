#include "widgets/ReachCheck.h"

#include "graphs/common/TwipsScale.h"
#include "widgets/TextRoom.h"
#include "widgets/WidgetTree.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaMethod>
#include <QRegion>

#include <array>
#include <typeinfo>

namespace {

constexpr int kTolerance = 1; // pixels along an edge that may be shared or cut

// A plain holder of other controls, which draws nothing of its own unless it fills its ground.
bool IsHolder(const QWidget& w) { return typeid(w) == typeid(QWidget); }

bool HasText(const QWidget& w) { return !TextRect(w).isEmpty() || w.property(kPaintsTextsProperty).toBool(); }

// Whether something listens to the signal: a picture with a click signal nobody takes is a picture.
struct SignalPeek : QObject
{
    static bool Connected(const QObject& object, const QMetaMethod& signal)
    {
        return (object.*(&SignalPeek::isSignalConnected))(signal);
    }
};

// What the user acts on: a button, a box, a list, or a picture whose click something takes.
bool IsClickable(const QWidget& w)
{
    if (!w.isEnabled() || ShadowedLabel(w))
        return false; // a shadow is clicked through the label above it
    if (qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w)
        || qobject_cast<const QComboBox*>(&w) || w.cursor().shape() == Qt::PointingHandCursor)
        return true;
    const QMetaObject* meta = w.metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() == QMetaMethod::Signal && method.name().compare("clicked", Qt::CaseInsensitive) == 0
            && SignalPeek::Connected(w, method))
            return true;
    }
    return false;
}

// Whether anything of the widget shows over what lies under it.
bool Paints(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w))
        return label->autoFillBackground() || !label->text().isEmpty() || !label->pixmap().isNull()
            || label->frameShape() != QFrame::NoFrame;
    return !IsHolder(w) || w.autoFillBackground();
}

// A caption drawn on a picture, with its ground showing through.
bool IsCaptionOn(const QWidget& caption, const QWidget& picture)
{
    const auto* label = qobject_cast<const QLabel*>(&caption);
    return label && !label->autoFillBackground() && !HasText(picture);
}

struct Item
{
    const QWidget* widget;
    QRect whole; // in the coordinates of the top-level window
    QRect shown; // what its holders and the window let show
    QString cutBy;
};

// A picture laid wholly on a clickable picture (the speaker on its button) is part of it.
bool IsPartOf(const Item& picture, const Item& button)
{
    return !HasText(*picture.widget) && !HasText(*button.widget) && button.whole.contains(picture.whole);
}

Item Place(const QWidget& w, const QWidget& window)
{
    const QWidget* top = window.window();
    Item item{&w, QRect(w.mapTo(top, QPoint(0, 0)), w.size()), {}, {}};
    item.shown = item.whole;
    for (const QWidget* p = w.parentWidget(); p; p = p->parentWidget()) {
        const QRect holder(p->mapTo(top, QPoint(0, 0)), p->size());
        const QRect before = item.shown;
        item.shown &= holder;
        if (item.cutBy.isEmpty() && item.shown != before)
            item.cutBy = p == &window ? QStringLiteral("the window") : WidgetName(*p);
        if (p == top)
            break;
    }
    return item;
}

// What of the control must show: its text, or all of it when it has none.
QRect MustShow(const Item& item)
{
    const QRect text = TextRect(*item.widget);
    return text.isEmpty() ? item.whole : text.translated(item.whole.topLeft());
}

// What a control paints over what lies under it: a transparent caption only its text.
QRect Painted(const Item& item)
{
    const auto* label = qobject_cast<const QLabel*>(item.widget);
    if (label && !label->autoFillBackground() && label->frameShape() == QFrame::NoFrame && label->pixmap().isNull())
        return MustShow(item) & item.shown;
    return item.shown;
}

bool Cut(const Item& item)
{
    const QRect must = MustShow(item);
    return !item.shown.contains(must.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance));
}

// A picture counts as covered where its middle, or a quarter of it, lies under another control.
bool Covers(const QRect& common, const QRect& own, bool text)
{
    // Sharing an edge is no cover; a line drawn through the inside is.
    if (!common.intersects(own.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance)))
        return false;
    if (text)
        return true;
    return common.contains(own.center())
        || 4LL * common.width() * common.height() >= static_cast<long long>(own.width()) * own.height();
}

void AddReachFault(std::vector<TextFitFault>& faults, const QWidget& window, const Item& item, const QString& problem)
{
    faults.push_back({WidgetName(window), WidgetPath(*item.widget, window), VisibleText(TextOf(*item.widget)),
                      QStringLiteral("%1 (at %2,%3 %4x%5)")
                          .arg(problem)
                          .arg(item.whole.x())
                          .arg(item.whole.y())
                          .arg(item.whole.width())
                          .arg(item.whole.height())});
}

// A box that reaches into the margin its holder's controls keep from the holder's right edge: over
// a frame's border, or onto a panel's edge, where the edge no longer shows.
bool PastHolderMargin(const QWidget& w, const QWidget& window)
{
    const QWidget* holder = w.parentWidget();
    const auto* label = qobject_cast<const QLabel*>(&w);
    const bool box = qobject_cast<const QLineEdit*>(&w) || qobject_cast<const QComboBox*>(&w)
        || (label && IsReadOut(*label));
    if (!box || !holder || holder == &window || holder->isWindow())
        return false;
    const int margin = std::max(FrameInset(*holder),
                                std::min(HolderInset(*holder, &w), kTwips.RoundToPixelsX(kHolderMarginTwips)));
    return w.x() + w.width() > holder->width() - margin + kTolerance;
}

// The texts a control paints at places of its own: each whole within what shows of the control,
// and under nothing drawn over it, its own children (a toolbox standing on a graph) included.
void CheckPaintedTexts(std::vector<TextFitFault>& faults, const QWidget& window, const Item& item,
                       const PaintedTexts& painted, const std::vector<Item>& items)
{
    const QWidget& w = *item.widget;
    for (const PaintedTexts::Text& text : painted.PaintedTextPlaces()) {
        const QRect place = text.place.translated(item.whole.topLeft());
        if (place.isEmpty())
            continue;
        const QString what = QStringLiteral("painted text \"%1\"").arg(text.text);
        if (!item.shown.contains(place.adjusted(kTolerance, kTolerance, -kTolerance, -kTolerance))) {
            AddReachFault(
                faults, window, item,
                what + QStringLiteral(" cut at the edge of %1").arg(item.cutBy.isEmpty() ? WidgetName(w) : item.cutBy));
            continue;
        }
        for (const Item& other : items) {
            const QWidget& x = *other.widget;
            if (&x == &w || HoldsOrIs(x, w) || !Paints(x) || !DrawnAbove(x, w))
                continue;
            if (Covers(place & Painted(other), place, true)) {
                AddReachFault(faults, window, item, what + QStringLiteral(" covered by %1").arg(WidgetPath(x, window)));
                break;
            }
        }
    }
    // Texts of one column (a scale's labels, at one left edge) or of one row (the frequency labels,
    // at one top edge) that meet, or stand with no pixel between them, read as one; texts of
    // different columns and rows (a frequency label at the end of its row and the bottom label of
    // a scale beside it) may not share a pixel.
    const std::vector<PaintedTexts::Text> texts = painted.PaintedTextPlaces();
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRect& a = texts[i].place;
            const QRect& b = texts[j].place;
            const bool line = a.left() == b.left() || a.top() == b.top();
            if (!a.isEmpty() && !b.isEmpty() && (line ? a.adjusted(-1, -1, 1, 1) : a).intersects(b))
                AddReachFault(
                    faults, window, item,
                    QStringLiteral("painted text \"%1\" meets painted text \"%2\"").arg(texts[i].text, texts[j].text));
        }
}

// A text drawn over pictures stands clear of the lines they keep texts off, wherever those lines
// show: on the picture it is written on and on a neighbour reaching under it (a tab's slanted edge
// under the next tab's caption), but not where a picture drawn above the lined one hides them.
void CheckClearOfLines(std::vector<TextFitFault>& faults, const QWidget& window, const Item& item,
                       const std::vector<Item>& items)
{
    const QRect text = TextRect(*item.widget);
    if (text.isEmpty() || ShadowedLabel(*item.widget))
        return;
    const QRect own = text.translated(item.whole.topLeft()) & item.shown;
    const QRect near = own.adjusted(-kClearOfLines, -kClearOfLines, kClearOfLines, kClearOfLines);
    for (const Item& lined : items) {
        const QVariant lines = lined.widget->property(kKeepTextsClearProperty);
        if (lined.widget == item.widget || !lines.isValid() || !DrawnAbove(*item.widget, *lined.widget)
            || !lined.whole.intersects(near))
            continue;
        QRegion drawn = lines.value<QRegion>().translated(lined.whole.topLeft()) & lined.shown;
        for (const Item& above : items) {
            const QVariant body = above.widget->property(kHidesWithinProperty);
            if (above.widget != lined.widget && body.isValid() && DrawnAbove(*above.widget, *lined.widget))
                drawn -= body.value<QRegion>().translated(above.whole.topLeft());
        }
        if (drawn.intersects(near))
            AddReachFault(faults, window, item,
                          QStringLiteral("stands on the lines drawn in %1").arg(WidgetPath(*lined.widget, window)));
    }
}

// The spots where a click is tried: the middle and eight points around it.
std::array<QPoint, 9> Spots(const QRect& r)
{
    std::array<QPoint, 9> spots{};
    std::size_t k = 0;
    for (const double fy : {0.5, 0.2, 0.8})
        for (const double fx : {0.5, 0.2, 0.8})
            spots[k++] = QPoint(r.left() + static_cast<int>(fx * (r.width() - 1)),
                                r.top() + static_cast<int>(fy * (r.height() - 1)));
    return spots;
}

} // namespace

std::vector<TextFitFault> FindReachFaults(const QWidget& window)
{
    std::vector<Item> items;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&window) || qobject_cast<const QMenu*>(w) || !LooksInto(*w, window)
            || w->width() <= 0 || w->height() <= 0)
            continue;
        if (qobject_cast<const QMdiSubWindow*>(w))
            continue; // a window of its own
        items.push_back(Place(*w, window));
    }

    std::vector<TextFitFault> faults;
    for (const Item& item : items) {
        const QWidget& w = *item.widget;
        // What the user reads or acts on; pictures that only draw (the pieces of a schematic) may
        // be composed over and past each other.
        const bool clickable = IsClickable(w);
        if (const auto* painted = dynamic_cast<const PaintedTexts*>(&w))
            CheckPaintedTexts(faults, window, item, *painted, items);
        if (!HasText(w) && !clickable)
            continue;
        CheckClearOfLines(faults, window, item, items);
        if (item.shown.isEmpty()) {
            AddReachFault(faults, window, item, QStringLiteral("outside %1").arg(item.cutBy));
            continue;
        }
        if (Cut(item))
            AddReachFault(faults, window, item, QStringLiteral("cut at the edge of %1").arg(item.cutBy));
        else if (PastHolderMargin(w, window))
            AddReachFault(faults, window, item,
                          QStringLiteral("reaches into the margin of %1").arg(WidgetName(*w.parentWidget())));

        // What of it must not lie under anything: its text, or all of a picture the user clicks,
        // under which only a drawing may pass.
        const QRect own = MustShow(item) & item.shown;
        for (const Item& other : items) {
            const QWidget& x = *other.widget;
            if (&x == &w || HoldsOrIs(w, x) || HoldsOrIs(x, w) || !Paints(x) || !DrawnAbove(x, w))
                continue;
            if (!HasText(w) && !HasText(x) && !IsClickable(x) && !(IsHolder(x) && x.autoFillBackground()))
                continue;
            if (IsCaptionOn(x, w) || IsPartOf(other, item) || ShadowedLabel(w) == &x
                || (x.property(kOverlapsNeighboursProperty).toBool()
                    && w.property(kOverlapsNeighboursProperty).toBool()))
                continue;
            if (Covers(own & Painted(other), own, HasText(w))) {
                AddReachFault(
                    faults, window, item,
                    QStringLiteral("covered by %1 \"%2\"").arg(WidgetPath(x, window), VisibleText(TextOf(x))));
                break;
            }
        }

        if (!clickable)
            continue;
        bool reached = false;
        for (const QPoint& spot : Spots(item.shown)) {
            bool taken = false;
            for (const Item& other : items) {
                const QWidget& x = *other.widget;
                if (&x == &w || HoldsOrIs(w, x) || HoldsOrIs(x, w) || x.testAttribute(Qt::WA_TransparentForMouseEvents)
                    || !other.shown.contains(spot) || !DrawnAbove(x, w) || IsPartOf(other, item))
                    continue;
                taken = true;
                break;
            }
            if (!taken) {
                reached = true;
                break;
            }
        }
        if (!reached)
            AddReachFault(faults, window, item, QStringLiteral("cannot be clicked"));
    }
    return faults;
}
