// The way's switch stands on the window's dark caption strip: its mark, while it holds the
// keyboard, is plain and stands out from the strip round it, whether ticked or not.
#include "editors/crossover/FilterWindowFixture.h"
#include "support/MarkOnItsGround.h"
#include "support/WindowPeer.h"
#include "widgets/FocusMarkStyle.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include <gtest/gtest.h>

TEST(FilterWindowCaptionMark, TheWaySwitchShowsAPlainMarkOnTheStrip)
{
    FocusMarkStyle::Install(); // the program's style, as it runs
    LoadedWindows f;
    frmFiltro& w = f.ShownActive();
    QCheckBox& box = *ControlsOf(w).chkWayEnabled;
    for (const bool ticked : {true, false}) {
        SCOPED_TRACE(ticked ? "ticked" : "clear");
        const QSignalBlocker noRecompute(&box); // the look alone is weighed
        box.setChecked(ticked);
        EXPECT_EQ(WeakMarkOnItsGround(w, box, *ControlsOf(w).imgOk).toStdString(), "");
    }
}
