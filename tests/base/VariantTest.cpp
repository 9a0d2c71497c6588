/*
 * Checks that a Variant's equality takes in its kind as well as its value, and what each
 * conversion gives, an unset one included.
 */
#include "base/Variant.h"

#include <gtest/gtest.h>

namespace {

TEST(Variant, EmptyReadsAsZeroFalseAndEmptyText)
{
    const Variant empty;
    EXPECT_EQ(empty.ToDouble(), 0.0);
    EXPECT_FALSE(empty.ToBoolean());
    EXPECT_EQ(empty.ToText(), QString());
}

TEST(Variant, KeepsItsKindAndConverts)
{
    EXPECT_EQ(Variant::Integer16(3).kind(), Variant::Kind::Integer16);
    EXPECT_NE(Variant::Integer16(3), Variant::Integer32(3));
    EXPECT_NE(Variant(), Variant::Null());
    EXPECT_NE(Variant(), Variant::Text(""));
    EXPECT_EQ(Variant::Boolean(true).ToDouble(), -1.0);
    EXPECT_TRUE(Variant::Double(0.5).ToBoolean());
    EXPECT_EQ(Variant::Text("12,5").ToDouble(), 12.5);
    // A half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4.
    EXPECT_EQ(Variant::Double(2.5).ToInteger(), 2);
    EXPECT_EQ(Variant::Double(3.5).ToInteger(), 4);
    // Days count from 30 December 1899: 1 January 1900 is 2, and noon adds 0.5.
    EXPECT_EQ(Variant::Date(QDateTime(QDate(1900, 1, 1), QTime(12, 0))).ToDouble(), 2.5);
}

} // namespace
