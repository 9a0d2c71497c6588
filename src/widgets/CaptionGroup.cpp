#include "widgets/CaptionGroup.h"

#include "widgets/TextFit.h"
#include "widgets/TextRoom.h"
#include "widgets/WidgetTree.h"

#include <QWidget>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr const char* kCaptionGroupProperty = "tarvoCaptionGroup";

int GroupOf(const QWidget& control) { return control.property(kCaptionGroupProperty).toInt(); }

// The size the caption took when it was fitted alone: its fitted size, else its font's.
double OwnSize(const QWidget& caption)
{
    const QVariant fitted = caption.property(kFittedPointSize);
    return fitted.isValid() ? fitted.toDouble() : caption.font().pointSizeF();
}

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

} // namespace

void SetCaptionGroup(const std::vector<QWidget*>& captions)
{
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
    if (!members.contains(&control))
        members.push_back(&control); // a window of its own in a group
    return members;
}

void SizeCaptionGroups(const QList<QWidget*>& controls)
{
    struct Sizes
    {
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
        if (!w->isHidden())
            sizes.shown = std::min(sizes.shown, OwnSize(*w));
    }
    for (QWidget* w : controls) {
        const auto at = groups.find(GroupOf(*w));
        if (at != groups.end())
            GiveSize(*w, at->second.shown < 1e9 ? at->second.shown : at->second.all);
    }
}

std::vector<TextFitFault> FindCaptionGroupFaults(const QWidget& window, const std::vector<const QWidget*>& shown)
{
    std::map<int, std::vector<const QWidget*>> groups;
    for (const QWidget* w : shown)
        if (InCaptionGroup(*w) && w->font().pointSizeF() > 0)
            groups[GroupOf(*w)].push_back(w);
    std::vector<TextFitFault> faults;
    for (const auto& [group, members] : groups) {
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
