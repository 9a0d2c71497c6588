/*
 * Builds small windows by hand, runs FindReachFaults over them and compares the reported faults,
 * in their order, with the expected ones. Each case fills a fresh window, Faults shortens the
 * result to plain strings, and one loop does the comparing. The two graph classes report where
 * they paint texts, while dynamic properties on plain widgets mark painted texts, drawn lines,
 * hidden areas and overlaps meant to be there. Qt stacks a later sibling above an earlier one, so
 * the order in which a case creates its widgets decides what covers what.
 */
#include "widgets/ReachCheck.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegion>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace {

// A picture the user clicks.
class Picture : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
signals:
    // QWidget has no such signal of its own. Because Q_OBJECT stands in a .cpp file, the .moc
    // include at the end is needed to define it.
    void clicked();
};

// A graph that paints its title itself.
class TitledGraph : public QWidget, public PaintedTexts
{
public:
    TitledGraph(QWidget& holder, const char* name, QRect at, QRect title) : QWidget(&holder), m_title(title)
    {
        setObjectName(QLatin1String(name));
        setGeometry(at);
    }
    // The place is in the graph's own coordinates, not the window's: the graph "clear" sits at y
    // 50 and still gives its title at y 5.
    std::vector<Text> PaintedTextPlaces() const override { return {{QStringLiteral("Title"), m_title}}; }

private:
    QRect m_title;
};

// A graph that paints columns of labels itself.
class LabelledGraph : public QWidget, public PaintedTexts
{
public:
    LabelledGraph(QWidget& holder, QRect at, std::vector<Text> labels) : QWidget(&holder), m_labels(std::move(labels))
    {
        setObjectName(QStringLiteral("graph"));
        setGeometry(at);
    }
    std::vector<Text> PaintedTextPlaces() const override { return m_labels; }

private:
    std::vector<Text> m_labels;
};

// Gives one string per fault, "control: problem". The problem is cut at the first " (at", so the
// expected strings need not repeat positions.
QStringList Faults(const QWidget& window)
{
    QStringList faults;
    for (const TextFitFault& fault : FindReachFaults(window))
        faults << fault.control + QStringLiteral(": ") + fault.problem.section(QStringLiteral(" (at"), 0, 0);
    return faults;
}

// One window per case, 200 x 100, with what the case places in it.
TEST(ReachCheck, FindsWhatIsCutCoveredOrOutOfReachAndLetsDrawnOverlapsBe)
{
    struct Case
    {
        const char* name;
        std::function<void(QWidget&)> build;
        // Compared as a list, so the order counts. An empty list means that the window must raise
        // no fault.
        QStringList faults;
    };
    // The parent owns the button, and the place is relative to that parent, which need not be the
    // window.
    const auto button = [](QWidget& w, const char* name, QRect at) {
        auto* b = new QPushButton(QStringLiteral("OK"), &w);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        return b;
    };
    const auto picture = [](QWidget& w, const char* name, QRect at) {
        auto* p = new Picture(&w);
        p->setObjectName(QLatin1String(name));
        p->setGeometry(at);
        // The empty slot gives the signal a receiver, which the line in the read-out case goes
        // without.
        QObject::connect(p, &Picture::clicked, p, [] {});
        return p;
    };
    const Case cases[] = {
        {"whole and apart",
         [&](QWidget& w) {
             button(w, "a", {10, 10, 60, 25});
             button(w, "b", {100, 10, 60, 25});
         },
         {}},
        {"cut at the window's edge",
         [&](QWidget& w) {
             // 170 + 60 = 230, so 30 pixels lie beyond the window's width of 200.
             button(w, "a", {170, 10, 60, 25});
         },
         {"a: cut at the edge of the window"}},
        {"outside its holder",
         [&](QWidget& w) {
             auto* holder = new QWidget(&w);
             holder->setObjectName(QStringLiteral("holder"));
             holder->setGeometry(0, 0, 100, 100);
             // The button spans x 120 to 180, inside the window but wholly past the holder's width
             // of 100. The fault names it by its path, holder/a.
             button(*holder, "a", {120, 10, 60, 25});
         },
         {"holder/a: outside holder"}},
        {"a box over a caption's text",
         [&](QWidget& w) {
             auto* caption = new QLabel(QStringLiteral("Scale:"), &w);
             caption->setObjectName(QStringLiteral("caption"));
             caption->setGeometry(10, 10, 80, 20);
             auto* box = new QLineEdit(&w);
             box->setObjectName(QStringLiteral("box"));
             box->setGeometry(12, 8, 60, 24);
         },
         {"caption: covered by box \"\""}},
        {"a one-pixel line through a read-out",
         [&](QWidget& w) {
             auto* readOut = new QWidget(&w);
             readOut->setObjectName(QStringLiteral("panel"));
             // A plain QWidget has no text to ask for, so the property declares that this one
             // paints some.
             readOut->setProperty(kPaintsTextsProperty, true);
             readOut->setGeometry(10, 10, 100, 60);
             auto* line = new Picture(&w); // draws, takes no click
             line->setObjectName(QStringLiteral("line"));
             line->setAttribute(Qt::WA_TransparentForMouseEvents);
             line->setGeometry(50, 0, 1, 100);
         },
         {"panel: covered by line \"\""}},
        {"a flag over the middle of the web link",
         [&](QWidget& w) {
             picture(w, "link", {100, 10, 20, 20});
             // The flag covers the link's centre (110, 20) and sticks out past its right edge at
             // 120. The strip left of x 105 stays free, so no "cannot be clicked" is expected.
             picture(w, "flag", {105, 12, 22, 13});
         },
         {"link: covered by flag \"\""}},
        {"a panel over a button",
         [&](QWidget& w) {
             button(w, "a", {10, 10, 60, 25});
             auto* panel = new QWidget(&w);
             panel->setObjectName(QStringLiteral("panel"));
             panel->setAutoFillBackground(true);
             // The panel spans 100 x 50 from the corner and the button ends at (70, 35), so no
             // part of the button stays free and two faults are expected.
             panel->setGeometry(0, 0, 100, 50);
         },
         {"a: covered by panel \"\"", "a: cannot be clicked"}},
        {"a box on its frame's border, and one that keeps the margin its caption keeps",
         [&](QWidget& w) {
             // With 150 the box ends on the right border of its 150 wide frame. With 142 it leaves
             // 8 pixels, the same margin the caption keeps on the left at x 8, and passes.
             for (const int right : {150, 142}) {
                 auto* frame = new QGroupBox(&w);
                 frame->setObjectName(right == 150 ? QStringLiteral("frame") : QStringLiteral("kept"));
                 frame->setGeometry(0, right == 150 ? 0 : 50, 150, 50);
                 auto* caption = new QLabel(QStringLiteral("Level:"), frame);
                 caption->setGeometry(8, 20, 40, 20);
                 auto* box = new QLineEdit(frame);
                 box->setObjectName(QStringLiteral("box"));
                 box->setGeometry(right - 50, 20, 50, 20);
             }
         },
         {"frame/box: reaches into the margin of frame"}},
        {"a graph's title under its own toolbox, one past its edge, one clear of its toolbox",
         [&](QWidget& w) {
             // The title spans x 10 to 90 and the toolbox starts at 70, so they share 20 columns.
             // In "past" the title ends at 30 + 80 = 110 in a graph 100 wide; in "clear" it ends
             // at 90, well before the toolbox at 120.
             picture(*new TitledGraph(w, "under", {0, 0, 100, 50}, {10, 5, 80, 14}), "toolbox", {70, 4, 25, 15});
             new TitledGraph(w, "past", {100, 0, 100, 50}, {30, 5, 80, 14});
             picture(*new TitledGraph(w, "clear", {0, 50, 200, 50}, {10, 5, 80, 14}), "toolbox", {120, 4, 60, 15});
         },
         {"under: painted text \"Title\" covered by under/toolbox",
          "past: painted text \"Title\" cut at the edge of past"}},
        {"a caption on its picture, a picture on its button, tabs that overlap by design",
         [&](QWidget& w) {
             picture(w, "strip", {0, 0, 200, 20});
             auto* caption = new QLabel(QStringLiteral("Graphs"), &w);
             caption->setGeometry(40, 2, 60, 16);
             picture(w, "button", {10, 30, 40, 40});
             // The speaker lies wholly within the button, unlike the flag that sticks out over its
             // link, and this raises no fault.
             picture(w, "speaker", {15, 35, 30, 30});
             // The first tab ends at 120 and the second starts at 110. The property on both lets
             // these 10 shared columns pass.
             for (int i = 0; i < 2; ++i)
                 picture(w, i == 0 ? "tab0" : "tab1", {60 + 50 * i, 30, 60, 25})
                     ->setProperty(kOverlapsNeighboursProperty, true);
         },
         {}},
        {"captions over a picture's drawn line: one on it, one two pixels clear",
         [&](QWidget& w) {
             auto* ground = new QWidget(&w);
             ground->setObjectName(QStringLiteral("ground"));
             ground->setGeometry(0, 0, 200, 100);
             // The line is the single column x 50. The label "on" starts at 45 and crosses it;
             // "clear" starts at 53, leaving columns 51 and 52 free.
             ground->setProperty(kKeepTextsClearProperty, QRegion(50, 0, 1, 100));
             auto* on = new QLabel(QStringLiteral("Polar"), &w);
             on->setObjectName(QStringLiteral("on"));
             on->setGeometry(45, 10, 60, 20);
             auto* clear = new QLabel(QStringLiteral("Polar"), &w);
             clear->setObjectName(QStringLiteral("clear"));
             clear->setGeometry(53, 40, 60, 20);
         },
         {"on: stands on the lines drawn in ground"}},
        {"a column's labels that touch, one a pixel apart, labels of two columns that overlap, and two of one "
         "row that touch",
         [&](QWidget& w) {
             // "100" ends at y 23 where "95" starts, which is a fault, while "95" ends at 36 and
             // "90" starts at 37, which is enough. "20k" starts at y 40, before "90" ends at 50,
             // and shares x 20 to 30 with it. In the row, "1k" ends at x 80 where "2k" starts.
             new LabelledGraph(w, {0, 0, 200, 100},
                               {{QStringLiteral("100"), {10, 10, 20, 13}},
                                {QStringLiteral("95"), {10, 23, 20, 13}},
                                {QStringLiteral("90"), {10, 37, 20, 13}},
                                {QStringLiteral("20k"), {20, 40, 20, 13}},
                                {QStringLiteral("1k"), {60, 10, 20, 13}},
                                {QStringLiteral("2k"), {80, 10, 20, 13}}});
         },
         {"graph: painted text \"100\" meets painted text \"95\"",
          "graph: painted text \"90\" meets painted text \"20k\"",
          "graph: painted text \"1k\" meets painted text \"2k\""}},
        {"tab captions beside the edges of the tab drawn above their own, and one by an edge that tab hides",
         [&](QWidget& w) {
             // Tab pictures 80 wide with an edge down each side, overlapping by 20; the middle one,
             // made last, is drawn above both and hides what lies under it.
             for (const auto& [name, left] : {std::pair{"left", 0}, std::pair{"right", 120}, std::pair{"middle", 60}}) {
                 auto* tab = new QWidget(&w);
                 tab->setObjectName(QLatin1String(name));
                 tab->setGeometry(left, 30, 80, 25);
                 // The region is in the tab's own coordinates: columns 0 and 79 of the middle tab,
                 // placed at 60, are the window's columns 60 and 139.
                 tab->setProperty(kKeepTextsClearProperty, QRegion(0, 0, 1, 25) | QRegion(79, 0, 1, 25));
                 tab->setProperty(kHidesWithinProperty, QRegion(0, 0, 80, 25));
             }
             const auto caption = [&w](const char* name, const char* text, QRect at, Qt::Alignment alignment) {
                 auto* c = new QLabel(QLatin1String(text), &w);
                 c->setObjectName(QLatin1String(name));
                 c->setGeometry(at);
                 c->setAlignment(alignment | Qt::AlignVCenter);
             };
             // This caption's last column is 58 and the edge is at 60, so one free column is still
             // too near. The last caption is as close on the other side, with only column 140
             // free. The one at 118 runs across column 120 and passes, because the middle tab
             // hides that edge.
             caption("ends-on-middle", "Tab", {20, 35, 39, 15}, Qt::AlignRight);   // the middle's left edge at 60
             caption("by-hidden-edge", "T", {118, 35, 10, 15}, Qt::AlignLeft);     // the right tab's left edge at 120
             caption("starts-on-middle", "Tab", {141, 35, 40, 15}, Qt::AlignLeft); // the middle's right edge at 139
         },
         {"ends-on-middle: stands on the lines drawn in middle",
          "starts-on-middle: stands on the lines drawn in middle"}},
    };
    for (const Case& c : cases) {
        // A new window per case keeps widgets of one case out of the next, and its destructor
        // deletes the children. It is never shown here, so the cases rest on the set geometry
        // alone.
        QWidget window;
        window.resize(200, 100);
        c.build(window);
        EXPECT_EQ(Faults(window), c.faults) << c.name;
    }
}

} // namespace

#include "ReachCheckTest.moc"
