#include "app/GuardedApplication.h"

#include <gtest/gtest.h>

#include <stdexcept>

// A failure that a handler lets escape is shown once and the delivery ends as not handled; a
// report that fails in turn, or a failure of no standard kind, still ends there.
TEST(GuardedApplication, AFailureEscapingAHandlerIsReportedAndGoesNoFurther)
{
    QStringList reported;
    const EscapedFailureReport report = [&](const std::exception& e) { reported << QString::fromLatin1(e.what()); };
    EXPECT_TRUE(DeliverGuarded([] { return true; }, report));
    EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::overflow_error("Overflow"); }, report));
    EXPECT_FALSE(DeliverGuarded([]() -> bool { throw 42; }, report));
    EXPECT_EQ(reported, (QStringList{"Overflow", "Unknown failure"}));

    const EscapedFailureReport failing = [](const std::exception&) { throw std::runtime_error("box failed"); };
    EXPECT_NO_THROW(EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::overflow_error("Overflow"); }, failing)));
    EXPECT_NO_THROW(EXPECT_FALSE(DeliverGuarded([]() -> bool { throw std::overflow_error("Overflow"); }, {})));
}
