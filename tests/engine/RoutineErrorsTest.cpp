/*
 * Checks that RoutineErrors counts each failure of a run but reports only the first, under the
 * routine's name, and that the state's current file name is empty afterwards.
 */
#include "engine/ErrorReporter.h"
#include "support/RecordingErrorReporter.h"

#include <gtest/gtest.h>

TEST(RoutineErrors, ReportsOncePerRunWithTheRoutineName)
{
    AppState state;
    state.FileCorrente = "old.qmt";
    RecordingErrorReporter reporter(state);
    RoutineErrors errors(state, reporter, "CalcolaRisposta");
    EXPECT_FALSE(errors.Failed());
    for (int point = 0; point < 501; ++point)
        errors.Fail({11, "Division by zero"});
    ASSERT_EQ(reporter.errors.size(), 1u);
    EXPECT_EQ(reporter.routines.front(), QString("CalcolaRisposta"));
    EXPECT_TRUE(state.FileCorrente.isEmpty());
    EXPECT_EQ(errors.Failures(), 501);
}
