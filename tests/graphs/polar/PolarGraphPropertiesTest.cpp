/*
 * Pins down how the store treats writes to its properties: which values it takes, whether it
 * repaints, and what it announces and in which order. The painter of the fixture counts the
 * repaints and the announced list collects the names, so each write is judged by its effects as
 * well as by the stored value. The last tests load properties through ReadStoredProperties, which
 * follows other rules than the setters: values are taken as they are, and missing ones get
 * defaults.
 */
#include "PolarStoreFixture.h"
#include "graphs/common/HostPropertyStore.h"

#include <QSignalSpy>

#include <stdexcept>

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class PolarProperties : public PolarStoreFixture
{};

// The host's stored data for one instance, as it stands.
HostPropertyStore Stored(std::initializer_list<std::pair<QString, Variant>> values)
{
    HostPropertyStore store;
    for (const auto& [key, value] : values)
        store.Set(key, value);
    return store;
}

TEST_F(PolarProperties, AngleSpanWritesFollowTheirRules)
{
    // One write: isMin chooses between SetAngleMin and SetAngleRange.
    struct Step
    {
        bool isMin;
        std::int32_t value;
    };
    // The last values expected after all steps, with the repaints and announcements of all of them
    // together. A refused step adds to neither.
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::int32_t angleMin, angleRange, angleMax;
        int repaints;
        QStringList announced;
    };
    // At a full circle a start of 90 is accepted and announced, but ends as 0. With -90 and a span
    // of 180 the end is 90, so a start of 90 is refused and only two repaints remain. 270 + 180
    // stops at 360 instead of 450, and values off the list, such as 45 or 100, leave no trace at
    // all.
    const std::vector<Case> cases{
        {"full circle keeps AngleMin 0", {{true, 90}}, 0, 360, 360, 1, {"AngleMin"}},
        {"AngleMin not below AngleMax",
         {{false, 180}, {true, -90}, {true, 90}},
         -90,
         180,
         90,
         2,
         {"AngleRange", "AngleMin"}},
        {"AngleMin off the list", {{false, 180}, {true, 45}}, 0, 180, 180, 1, {"AngleRange"}},
        {"270 plus 180 stops at 360",
         {{false, 270}, {true, 90}, {true, 270}, {false, 180}},
         270,
         180,
         360,
         4,
         {"AngleRange", "AngleMin", "AngleMin", "AngleRange"}},
        {"-90 plus 270", {{false, 270}, {true, -90}}, -90, 270, 180, 2, {"AngleRange", "AngleMin"}},
        {"range 360 resets AngleMin",
         {{false, 180}, {true, -90}, {false, 360}},
         0,
         360,
         360,
         3,
         {"AngleRange", "AngleMin", "AngleRange"}},
        {"range off the list", {{false, 100}, {false, 0}}, 0, 360, 360, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the full circle of a new store, since the rules depend on the
        // values already set.
        PolarCurveStore fresh(texts);
        RecordingPainter counting;
        fresh.SetPainter(&counting);
        QStringList names;
        QObject::connect(&fresh, &PolarCurveStore::PropertyAnnounced, [&](const QString& n) { names << n; });
        for (const Step& s : c.steps)
            s.isMin ? fresh.SetAngleMin(s.value) : fresh.SetAngleRange(s.value);
        EXPECT_EQ(fresh.AngleMin(), c.angleMin);
        EXPECT_EQ(fresh.AngleRange(), c.angleRange);
        EXPECT_EQ(fresh.AngleMax(), c.angleMax);
        EXPECT_EQ(counting.Repaints(), c.repaints);
        EXPECT_EQ(names, c.announced);
    }
}

TEST_F(PolarProperties, GridStyleOutsideTheListOrUnchangedOnlyAnnounces)
{
    // 4 and -1 are off the list and 2 is the style already set. Unlike a refused angle, these
    // writes are still announced, but none of them repaints.
    store.SetGridStyle(4);
    store.SetGridStyle(2);
    store.SetGridStyle(-1);
    EXPECT_EQ(store.GridStyle(), 2);
    EXPECT_EQ(painter.Repaints(), 0);
    store.SetGridStyle(3);
    EXPECT_EQ(store.GridStyle(), 3);
    EXPECT_EQ(painter.Repaints(), 1);
    EXPECT_EQ(announced, QStringList({"GridStyle", "GridStyle", "GridStyle", "GridStyle"}));
}

TEST_F(PolarProperties, EachWriteRepaintsAndAnnouncesAsItsPropertyDoes)
{
    // A write with the repaint and the names it must cause. The writes run in order on one store,
    // so their values add up.
    struct Case
    {
        const char* name;
        std::function<void()> write;
        bool repaints;
        QStringList announced;
    };
    // Transparency and a picture exclude each other, so each also announces the other, with its
    // own name first. Caption, print title and reference curve announce nothing.
    const std::vector<Case> cases{
        {"Title", [&] { store.SetTitle("T"); }, true, {"Title"}},
        {"RMin", [&] { store.SetRMin(-24); }, true, {"RMin"}},
        {"RRange", [&] { store.SetRRange(30); }, true, {"RRange"}},
        {"BackColor", [&] { store.SetBackColor(1); }, true, {"BackColor"}},
        {"TitleVisible", [&] { store.SetTitleVisible(false); }, true, {"TitleVisible"}},
        {"UDM", [&] { store.SetUDM("Pa"); }, false, {"UDM"}},
        {"CursorColor", [&] { store.SetCursorColor(204); }, false, {"CursorColor"}},
        {"EnableCursor", [&] { store.SetEnableCursor(true); }, false, {"EnableCursor"}},
        {"AngleVariable", [&] { store.SetAngleVariable(true); }, false, {"AngleVariable"}},
        {"PropertiesFile", [&] { store.SetPropertiesFile("x"); }, false, {"PropertiesFile"}},
        {"Transparent", [&] { store.SetTransparent(true); }, false, {"Transparent", "Picture"}},
        {"picture", [&] { store.BackgroundPictureSet(); }, false, {"Picture", "Transparent"}},
        {"CurveCaption", [&] { store.SetCurveCaption(0, "c"); }, false, {}},
        {"PrintTitle", [&] { store.SetPrintTitle("p"); }, false, {}},
        {"ReferenceCurve", [&] { store.SetReferenceCurve(2); }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both records are emptied before each write, so that its effects stand alone.
        painter.stages.clear();
        announced.clear();
        c.write();
        EXPECT_EQ(painter.Repaints(), c.repaints ? 1 : 0);
        EXPECT_EQ(announced, c.announced);
    }
    // RMin and RRange were written in separate cases: -24 + 30 = 6.
    EXPECT_EQ(store.RMax(), 6.0f) << "the repaint of the last level write derived the rim";
}

TEST_F(PolarProperties, TransparentDropsThePictureWhetherSetOrClearedAndAPictureClearsIt)
{
    QSignalSpy removed(&store, &PolarCurveStore::BackgroundPictureRemoved);
    store.SetTransparent(true);
    store.SetTransparent(false);
    // One removal for each write, including the one that turns transparency off.
    EXPECT_EQ(removed.count(), 2);
    store.SetTransparent(true);
    store.BackgroundPictureSet();
    EXPECT_FALSE(store.Transparent());
}

TEST_F(PolarProperties, EnableCurvesCopyTakesOnlyValuesWithABooleanReading)
{
    store.SetEnableCurvesCopy(Variant::Integer16(1));
    // The number is converted on the way in: what is kept is a Boolean, not the integer 1.
    EXPECT_EQ(store.EnableCurvesCopy(), Variant::Boolean(true));
    // The conversion has to fail before anything is stored, so the earlier value survives each
    // exception.
    for (const Variant& bad : {Variant::Text("abc"), Variant::Text(""), Variant::Null()}) {
        EXPECT_THROW(store.SetEnableCurvesCopy(bad), std::invalid_argument);
        EXPECT_EQ(store.EnableCurvesCopy(), Variant::Boolean(true)) << "unchanged";
    }
    store.SetEnableCurvesCopy(Variant::Text("False"));
    EXPECT_EQ(store.EnableCurvesCopy(), Variant::Boolean(false));
    // Numbers in text count too, with blanks around them, and anything but zero is true.
    store.SetEnableCurvesCopy(Variant::Text(" -1 "));
    EXPECT_EQ(store.EnableCurvesCopy(), Variant::Boolean(true));
    // A Variant without a value reads as False, whereas Null was refused above.
    store.SetEnableCurvesCopy(Variant());
    EXPECT_EQ(store.EnableCurvesCopy(), Variant::Boolean(false));
}

TEST_F(PolarProperties, AbsentStoredPropertiesTakeTheirOwnDefaults)
{
    // Nothing is stored, so every property takes its default, and the instance's name serves as
    // title and print title.
    store.ReadStoredProperties(HostPropertyStore{}, QStringLiteral("PolarGraph1"));
    const PolarGraphSettings& s = store.Settings();
    // The loading default differs from a new store, whose style is 2.
    EXPECT_EQ(s.GridStyle, 0);
    EXPECT_EQ(s.GraphBackColor, RgbColour(136, 136, 136));
    EXPECT_EQ(s.TitleColor, RgbColour(0, 0, 221));
    EXPECT_EQ(s.RMin, 0.0f);
    // The stored form holds no rim; 50 is derived from the default start and span.
    EXPECT_EQ(s.RMax, 50.0f);
    EXPECT_TRUE(s.AngleVariable);
    EXPECT_TRUE(s.TitleVisible);
    EXPECT_EQ(s.Title, "PolarGraph1");
    EXPECT_EQ(s.PrintTitle, "PolarGraph1");
    EXPECT_EQ(s.CursorColor, RgbColour(204, 0, 0));
    EXPECT_EQ(s.AngleMax, 360.0f);
    EXPECT_EQ(store.CurveCaption(2), "Curva-2");
    EXPECT_EQ(store.CurveColor(3), RgbColour(128, 0, 0));
    EXPECT_EQ(store.CurveWidth(1), 1);
    // Reading the properties does not paint by itself.
    EXPECT_EQ(painter.Repaints(), 0);
}

TEST_F(PolarProperties, StoredPropertiesAreTakenAsReadAndTheEndsDerived)
{
    // Only some properties are given. The flags come as Booleans and as an integer, and both have
    // to be understood.
    const HostPropertyStore results = Stored({
        {"graphbackcolor", Variant::Integer32(16777215)},
        {"gridcolor", Variant::Integer32(10066329)},
        {"gridstyle", Variant::Integer16(1)},
        {"title", Variant::Text("PolarGraph1")},
        {"anglemin", Variant::Integer32(270)},
        {"anglerange", Variant::Integer32(180)},
        {"anglevariable", Variant::Boolean(false)},
        {"rmin", Variant::Single(-24)},
        {"rrange", Variant::Single(30)},
        {"titlevisible", Variant::Integer16(0)},
        {"curvecaption(1)", Variant::Text("Asse")},
        {"curveenabled(1)", Variant::Boolean(true)},
    });
    store.ReadStoredProperties(results, QStringLiteral("pgrpVerticale"));
    const PolarGraphSettings& s = store.Settings();
    EXPECT_EQ(s.GraphBackColor, 16777215);
    EXPECT_EQ(s.GridColor, 10066329);
    EXPECT_EQ(s.GridStyle, 1);
    EXPECT_EQ(s.AngleMin, 270);
    // The start of 270 is taken without the setter's checks, and the derived end still stops at
    // 360 instead of 450.
    EXPECT_EQ(s.AngleMax, 360.0f);
    EXPECT_FALSE(s.AngleVariable);
    EXPECT_EQ(s.RMax, 6.0f);
    EXPECT_FALSE(s.TitleVisible);
    // The print title was not stored, so it takes the instance's name and not the stored title.
    EXPECT_EQ(s.PrintTitle, "pgrpVerticale");
    EXPECT_EQ(store.CurveCaption(1), "Asse");
    EXPECT_TRUE(store.CurveEnabled(1));
    // A curve without a stored entry stays disabled, even when its neighbour is enabled.
    EXPECT_FALSE(store.CurveEnabled(0));
}

} // namespace
