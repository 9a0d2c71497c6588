// Where the freely placed layout puts the windows: entered from every other layout, and kept as
// the main window shrinks and grows back.
#include "graphs/common/TwipsScale.h"
#include "results/SeparateGraphWindows.h"
#include "shell/LayoutFixture.h"
#include "shell/LayoutGeometry.h"

#include <QRegion>
#include <QStringList>

#include <algorithm>
#include <ostream>
#include <vector>

// Places print as rectangles.
inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace {

class SeparatePlacementTest : public LayoutTest
{
protected:
    SeparateGraphWindows& Separate() { return results.SeparateWindows(); }
    std::vector<QWidget*> GraphWindows()
    {
        return {Results(), Separate().Impedance()->Holder(), Separate().Polar()->Holder()};
    }
    std::vector<QWidget*> AllWindows()
    {
        std::vector<QWidget*> all = GraphWindows();
        for (int way = 0; way < WayCount; ++way)
            all.push_back(Filter(way));
        return all;
    }
    std::vector<QRect> Places()
    {
        std::vector<QRect> places;
        for (QWidget* window : AllWindows())
            places.push_back(window->geometry());
        return places;
    }
    static QString Name(int index)
    {
        static const char* const names[] = {"results", "impedance", "polar", "filter 0", "filter 1", "filter 2"};
        return QString::fromLatin1(names[index]);
    }

    // What a person would call wrong with the arrangement: a window hidden or cut off by the area's
    // edge, a graph window over any other window, a filter window out of sight under the others,
    // or a band of the area along its right or bottom edge that no window uses.
    QStringList Faults()
    {
        QStringList faults;
        if (!layout.FinestreGraficiSeparate() || !Separate().Loaded())
            return {QStringLiteral("the separate graph windows are not installed")};
        const QRect inside = area->viewport()->rect();
        const std::vector<QWidget*> all = AllWindows();
        const QList<QMdiSubWindow*> stacking = area->subWindowList(QMdiArea::StackingOrder);
        int right = 0;
        int bottom = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const QString name = Name(static_cast<int>(i));
            const QRect place = all[i]->geometry();
            right = std::max(right, place.right() + 1);
            bottom = std::max(bottom, place.bottom() + 1);
            if (all[i]->isHidden())
                faults << name + " hidden";
            if (!inside.contains(place))
                faults << name + " cut off by the area's edge";
            for (std::size_t j = 0; j < i; ++j)
                if ((i < 3 || j < 3) && place.intersects(all[j]->geometry()))
                    faults << name + " and " + Name(static_cast<int>(j)) + " overlap";
            if (i < 3)
                continue;
            QRegion shown(place);
            const auto self = std::find(stacking.begin(), stacking.end(), all[i]);
            for (auto above = self == stacking.end() ? self : self + 1; above != stacking.end(); ++above)
                if ((*above)->isVisible())
                    shown -= QRegion((*above)->geometry());
            // The column overlaps the filter windows in a low area, never so far that one hides
            // its caption strip, by which it is found and clicked to the front.
            const QRect strip(place.topLeft(), QSize(place.width(), kTwips.RoundToPixelsY(FilterCaptionShown)));
            if (!QRegion(strip).subtracted(shown).isEmpty())
                faults << name + " out of sight under the others";
        }
        // 60 twips (4 pixels) from each edge, and a pixel for the rounding.
        if (right < inside.width() - 5)
            faults << QStringLiteral("%1 pixels unused at the right").arg(inside.width() - right);
        if (bottom < inside.height() - 5)
            faults << QStringLiteral("%1 pixels unused at the bottom").arg(inside.height() - bottom);
        return faults;
    }
};

// The main window's outer sizes of the program's checks, from large to small.
const QSize kSizes[] = {{1280, 800}, {1024, 768}, {1000, 560}, {900, 700}};

TEST_F(SeparatePlacementTest, EnteredFromEachLayoutNothingIsCoveredAndNoBandLeftEmpty)
{
    struct From
    {
        const char* layout;
        int mode;
        bool fit;
    };
    // Modes 3 and 5 follow from the height; mode 4 comes fitted to its row at a refresh, and
    // unfitted after a resize.
    const From froms[] = {{"column", 3, false}, {"row", 4, false}, {"row fitted", 4, true}};
    for (const From& from : froms)
        for (const QSize size : kSizes) {
            ResizeTo(size.width(), size.height());
            t.state.Environment(EnvLayout) = Variant::Integer32(from.mode);
            layout.DisponiFinestre(from.mode, from.fit);
            QCoreApplication::processEvents();
            layout.DisponiFinestre(2, false);
            QCoreApplication::processEvents();
            EXPECT_EQ(Faults().join("; ").toStdString(), "")
                << from.layout << " at " << size.width() << "x" << size.height();
            layout.DisponiFinestre(3, false);
        }
}

TEST_F(SeparatePlacementTest, AShrinkThenAGrowBackRestoresThePlaces)
{
    for (const QSize small : kSizes) {
        ResizeTo(1400, 900);
        layout.DisponiFinestre(2, false);
        const std::vector<QRect> installed = Places();
        ResizeTo(small.width(), small.height());
        EXPECT_EQ(Faults().join("; ").toStdString(), "") << "shrunk to " << small.width() << "x" << small.height();
        ResizeTo(1400, 900);
        EXPECT_EQ(Places(), installed) << "back from " << small.width() << "x" << small.height();
        layout.DisponiFinestre(3, false);
    }

    // A window the person moved comes back to where they put it.
    ResizeTo(1400, 900);
    layout.DisponiFinestre(2, false);
    QWidget* polar = Separate().Polar()->Holder();
    polar->move(polar->x() + 40, polar->y() - 30);
    const std::vector<QRect> arranged = Places();
    ResizeTo(1000, 560);
    ResizeTo(1400, 900);
    EXPECT_EQ(Places(), arranged);
}

} // namespace
