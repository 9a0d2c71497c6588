// The curve-family switches stand on the dark caption strip: the mark of the one that holds the
// keyboard is plain and stands out from the strip round it, whether ticked or not.
#include "results/ResultsWindowFixture.h"
#include "support/MarkOnItsGround.h"
#include "support/WindowPeer.h"
#include "widgets/FocusMarkStyle.h"
#include "widgets/ImageControl.h"

#include <QCheckBox>
#include <QSignalBlocker>

#include <string>
#include <utility>

namespace {

class CaptionStripMarks : public ResultsWindowTest
{};

TEST_F(CaptionStripMarks, EverySwitchOfTheStripShowsAPlainMarkOnTheStrip)
{
    FocusMarkStyle::Install(); // the program's style, as it runs
    t.GeometryChain();
    t.P().Aperto = RecordTrue;
    const std::unique_ptr<frmGrafici> window = Create();
    window->resize(900, 600);
    window->show();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), kPatienceMs));
    auto& c = ControlsOf(*window);
    const std::pair<const char*, QCheckBox*> switches[] = {{"filters", c.chkFlagFiltro},
                                                           {"responses", c.chkFlagRisposta},
                                                           {"impedances", c.chkFlagImpedenza},
                                                           {"floor", c.chkFlagPavimento}};
    for (const bool ticked : {true, false})
        for (const auto& [name, box] : switches) {
            SCOPED_TRACE(std::string(name) + (ticked ? " ticked" : " clear"));
            const QSignalBlocker noRecompute(box); // the look alone is weighed
            box->setChecked(ticked);
            EXPECT_EQ(WeakMarkOnItsGround(*window, *box, *c.imgAggiornaGrafici).toStdString(), "");
        }
}

} // namespace
