/*
 * Checks a property store that leaves out values equal to their default. A write compares the
 * value with the default passed along and keeps it only if they differ; a read gives the kept
 * value or else the reader's own default. Writer and reader therefore have to pass the same
 * default for a value to survive the round trip. Keys are matched without regard to letter case.
 */
#include "graphs/common/HostPropertyStore.h"

#include <gtest/gtest.h>

TEST(HostPropertyStore, KeysMatchWithoutLetterCaseAndAbsentKeysGiveTheReadersDefault)
{
    HostPropertyStore store;
    store.WriteProperty("GridStyle", Variant::Integer16(1), Variant());
    EXPECT_EQ(store.ReadProperty("gridstyle", Variant()), Variant::Integer16(1));
    EXPECT_EQ(store.ReadProperty("GRIDSTYLE", Variant()), Variant::Integer16(1));
    EXPECT_EQ(store.ReadProperty("RMin", Variant::Single(7)), Variant::Single(7));
    store.Set("CurveCaption(0)", Variant::Text("Asse"));
    EXPECT_TRUE(store.Contains("curvecaption(0)"));
}

TEST(HostPropertyStore, KeepsAValueOnlyWhenItDiffersFromTheWritersDefault)
{
    struct Case
    {
        const char* name;
        Variant value, defaultValue;
        bool kept;
    };
    // The empty value counts as equal to 0, False and the empty text, and numbers compare by value
    // across types, with True equal to -1. A text never equals a number or Boolean here: 5 differs
    // from "5", and False from "".
    const Case cases[] = {
        {"0 against the empty value", Variant::Integer16(0), Variant(), false},
        {"1 against the empty value", Variant::Integer16(1), Variant(), true},
        {"a Boolean against an empty text", Variant::Boolean(false), Variant::Text(""), true},
        {"False against the empty value", Variant::Boolean(false), Variant(), false},
        {"True against True", Variant::Boolean(true), Variant::Boolean(true), false},
        {"True against -1", Variant::Boolean(true), Variant::Integer16(-1), false},
        {"a Long against an equal Integer", Variant::Integer32(360), Variant::Integer16(360), false},
        {"a Single against a Long", Variant::Single(-24), Variant::Integer32(0), true},
        {"equal texts", Variant::Text("dB"), Variant::Text("dB"), false},
        {"texts differing in case", Variant::Text("DB"), Variant::Text("dB"), true},
        {"an empty text against the empty value", Variant::Text(""), Variant(), false},
        {"a number against its text", Variant::Integer16(5), Variant::Text("5"), true},
    };
    for (const Case& c : cases) {
        HostPropertyStore store;
        store.WriteProperty("Key", c.value, c.defaultValue);
        EXPECT_EQ(store.Contains("key"), c.kept) << c.name;
        // SameValue stands in for == because a dropped value comes back as the default, perhaps in
        // another type: the Long 360 is read as the Integer 360.
        EXPECT_TRUE(HostPropertyStore::SameValue(store.ReadProperty("key", c.defaultValue), c.value))
            << c.name << ": a read with the same default gives the value back";
    }
}

TEST(HostPropertyStore, WritingTheDefaultAgainDropsAKeptValue)
{
    HostPropertyStore store;
    store.WriteProperty("Title", Variant::Text("Polar"), Variant::Text("PolarGraph1"));
    EXPECT_EQ(store.Size(), 1);
    store.WriteProperty("TITLE", Variant::Text("PolarGraph1"), Variant::Text("PolarGraph1"));
    EXPECT_EQ(store.Size(), 0);
    // Reading with a default other than the one written shows that nothing was left behind under
    // the key.
    EXPECT_EQ(store.ReadProperty("Title", Variant::Text("Other")), Variant::Text("Other"));
}
