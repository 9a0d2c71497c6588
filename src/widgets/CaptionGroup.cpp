/*
 * Brings captions that read as one group to one font size, the smallest that its members were
 * fitted to. Groups are either declared, by a number stored as a property on each caption, or
 * found from the geometry of captions under the same parent; declared captions are left out of the
 * search, so the two sizing passes never compete for a caption. Both passes start from the size
 * each caption was fitted to alone, so that fitting has to come first. The fault finder builds the
 * same two sorts of group and only reports uneven sizes.
 */
#include "widgets/CaptionGroup.h"

#include "widgets/TextRoom.h"
#include "widgets/WidgetTree.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace {

constexpr const char* kCaptionGroupProperty = "tarvoCaptionGroup";

// A control without the property gives 0, which therefore means "in no group".
int GroupOf(const QWidget& control) { return control.property(kCaptionGroupProperty).toInt(); }

// The size the caption took when it was fitted alone: its fitted size, else its font's.
double OwnSize(const QWidget& caption)
{
    const QVariant fitted = caption.property(kFittedPointSize);
    return fitted.isValid() ? fitted.toDouble() : caption.font().pointSizeF();
}

// The size given replaces the recorded fitted size, so a group can grow again only after its
// captions have been fitted alone anew. The font is left untouched within 0.01 pt, which spares
// needless font changes.
void GiveSize(QWidget& caption, double size)
{
    if (caption.font().pointSizeF() <= 0)
        return; // a pixel-sized font is drawn as designed
    if (std::abs(caption.font().pointSizeF() - size) > 0.01) {
        QFont font = caption.font();
        font.setPointSizeF(size);
        caption.setFont(font);
    }
    caption.setProperty(kFittedPointSize, size);
}

// The kinds of caption that read as one group when they stand together.
enum class CaptionKind { None, Plain, Framed, PushButton, Toggle };

// Check boxes and radio buttons count as Plain, so they can group with frameless labels, while a
// framed label groups only with framed ones.
CaptionKind KindOf(const QWidget& w)
{
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        if (label->text().isEmpty() || IsRichLabel(*label) || !label->pixmap().isNull() || IsReadOut(*label))
            return CaptionKind::None;
        return label->frameShape() == QFrame::NoFrame ? CaptionKind::Plain : CaptionKind::Framed;
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w)) {
        if (button->text().isEmpty())
            return CaptionKind::None;
        if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
            return CaptionKind::Plain;
        return qobject_cast<const QPushButton*>(button) ? CaptionKind::PushButton : CaptionKind::Toggle;
    }
    return CaptionKind::None;
}

// Where a caption's column is told: its left edge, or the right edge or middle of a caption
// aligned there.
int ColumnEdge(const QWidget& caption)
{
    const QRect g = caption.geometry();
    if (const auto* label = qobject_cast<const QLabel*>(&caption)) {
        if (label->alignment() & Qt::AlignRight)
            return g.right();
        if (label->alignment() & Qt::AlignHCenter)
            return g.center().x();
    }
    return g.left();
}

// Compares positions within the parent, so both captions need the same one. Column edges at 10 and
// 11 match and 12 does not; line centres may differ by 2, so 40 and 42 match and 43 does not.
bool StandTogether(const QWidget& a, const QWidget& b)
{
    constexpr int kAlignment = 1; // pixels two edges of one column or line may differ
    const bool column = std::abs(ColumnEdge(a) - ColumnEdge(b)) <= kAlignment;
    const bool line = std::abs(a.geometry().center().y() - b.geometry().center().y()) <= 2 * kAlignment;
    return column || line;
}

} // namespace

std::vector<std::vector<QWidget*>> FindSideBySideCaptions(const QList<QWidget*>& controls, const QWidget& window)
{
    // Candidates by holder, kind and designed font; within each, linked by column and line.
    using Key = std::tuple<const QWidget*, CaptionKind, long, bool>;
    std::map<Key, std::vector<QWidget*>> candidates;
    for (QWidget* w : controls) {
        const CaptionKind kind = KindOf(*w);
        if (kind == CaptionKind::None || InCaptionGroup(*w) || ShadowedLabel(*w) || w->isWindow()
            || w->font().pointSizeF() <= 0 || !w->parentWidget() || !w->isVisibleTo(&window))
            continue;
        // The designed size is compared, not the present one, so captions already shrunk by
        // different amounts still meet. Rounding to hundredths (8.25 becomes 825) keeps tiny
        // floating-point differences from splitting them.
        candidates[{w->parentWidget(), kind, std::lround(DesignedPointSize(*w) * 100), w->font().bold()}].push_back(w);
    }
    std::vector<std::vector<QWidget*>> groups;
    for (const auto& [key, members] : candidates) {
        if (members.size() < 2)
            continue;
        // Union-find: each caption starts as its own root, and linked captions end up under a
        // common one. Links carry over: if A shares a column with B and B a line with C, all three
        // form one group though A and C do not align.
        std::vector<std::size_t> root(members.size());
        std::iota(root.begin(), root.end(), 0);
        const auto find = [&root](std::size_t i) {
            while (root[i] != i)
                i = root[i] = root[root[i]];
            return i;
        };
        for (std::size_t i = 0; i < members.size(); ++i)
            for (std::size_t j = i + 1; j < members.size(); ++j)
                if (StandTogether(*members[i], *members[j]))
                    root[find(i)] = find(j);
        std::map<std::size_t, std::vector<QWidget*>> linked;
        for (std::size_t i = 0; i < members.size(); ++i)
            linked[find(i)].push_back(members[i]);
        for (auto& [r, group] : linked)
            if (group.size() > 1)
                groups.push_back(std::move(group));
    }
    return groups;
}

// Searches the control's siblings, itself included, and returns its whole group, or an empty list
// when it stands alone.
std::vector<QWidget*> SideBySideCaptionsOf(QWidget& control)
{
    QWidget* holder = control.parentWidget();
    if (!holder || control.isWindow())
        return {};
    QList<QWidget*> siblings;
    for (QObject* object : holder->children())
        if (auto* w = qobject_cast<QWidget*>(object))
            siblings.push_back(w);
    for (std::vector<QWidget*>& group : FindSideBySideCaptions(siblings, *control.window()))
        if (std::find(group.begin(), group.end(), &control) != group.end())
            return group;
    return {};
}

void SetCaptionGroup(const std::vector<QWidget*>& captions)
{
    // The counter is shared by all windows and starts at 1, so each call makes a distinct group; a
    // caption declared again leaves its earlier one.
    static int lastGroup = 0;
    const int group = ++lastGroup;
    for (QWidget* caption : captions)
        if (caption)
            caption->setProperty(kCaptionGroupProperty, group);
}

bool InCaptionGroup(const QWidget& control) { return GroupOf(control) != 0; }

QList<QWidget*> CaptionGroupOf(QWidget& control)
{
    const int group = GroupOf(control);
    if (group == 0)
        return {};
    QList<QWidget*> members;
    for (QWidget* w : control.window()->findChildren<QWidget*>())
        if (GroupOf(*w) == group)
            members.push_back(w);
    // findChildren leaves out the window it is called on, so a control that is itself the window
    // is added here.
    if (!members.contains(&control))
        members.push_back(&control); // a window of its own in a group
    return members;
}

void SizeCaptionGroups(const QList<QWidget*>& controls)
{
    struct Sizes
    {
        // 1e9 stands for "no member seen yet".
        double shown = 1e9;
        double all = 1e9;
    };
    std::map<int, Sizes> groups;
    for (const QWidget* w : controls) {
        const int group = GroupOf(*w);
        if (group == 0 || w->font().pointSizeF() <= 0)
            continue;
        Sizes& sizes = groups[group];
        sizes.all = std::min(sizes.all, OwnSize(*w));
        // isHidden tells whether the caption itself is hidden, so one on a page that is not
        // showing still counts.
        if (!w->isHidden())
            sizes.shown = std::min(sizes.shown, OwnSize(*w));
    }
    for (QWidget* w : controls) {
        const auto at = groups.find(GroupOf(*w));
        // Hidden members don't hold the shown ones down: with 9 pt shown and 7 pt hidden, all get
        // 9. Only when every member is hidden does the smallest of all decide.
        if (at != groups.end())
            GiveSize(*w, at->second.shown < 1e9 ? at->second.shown : at->second.all);
    }
}

void SizeSideBySideCaptions(const QList<QWidget*>& controls, const QWidget& window)
{
    for (const std::vector<QWidget*>& group : FindSideBySideCaptions(controls, window)) {
        double size = 1e9;
        for (const QWidget* caption : group)
            size = std::min(size, OwnSize(*caption));
        for (QWidget* caption : group)
            GiveSize(*caption, size);
    }
}

std::vector<TextFitFault> FindCaptionGroupFaults(const QWidget& window, const std::vector<const QWidget*>& shown)
{
    std::map<int, std::vector<const QWidget*>> declared;
    QList<QWidget*> others;
    for (const QWidget* w : shown) {
        if (InCaptionGroup(*w) && w->font().pointSizeF() > 0)
            declared[GroupOf(*w)].push_back(w);
        else
            others.push_back(const_cast<QWidget*>(w)); // only looked at
    }
    std::vector<std::vector<const QWidget*>> groups;
    for (auto& [group, members] : declared)
        groups.push_back(std::move(members));
    for (const std::vector<QWidget*>& members : FindSideBySideCaptions(others, window))
        groups.emplace_back(members.begin(), members.end());
    std::vector<TextFitFault> faults;
    for (const std::vector<const QWidget*>& members : groups) {
        // Each group yields at most one fault, its smallest caption against its largest: sizes 8,
        // 8.5 and 9 report 8 against 9. A declared group with a single member compares with itself
        // and passes.
        const auto [smallest, largest] = std::minmax_element(members.begin(), members.end(), [](auto* a, auto* b) {
            return a->font().pointSizeF() < b->font().pointSizeF();
        });
        if ((*largest)->font().pointSizeF() - (*smallest)->font().pointSizeF() <= 0.01)
            continue;
        faults.push_back({WidgetName(window), WidgetPath(**smallest, window), TextOf(**smallest),
                          QStringLiteral("at %1 pt in a group of captions where %2 \"%3\" stands at %4 pt")
                              .arg((*smallest)->font().pointSizeF())
                              .arg(WidgetPath(**largest, window), TextOf(**largest))
                              .arg((*largest)->font().pointSizeF())});
    }
    return faults;
}
