/*
 * Works real widgets with mouse and keys and checks that the results window follows what happens
 * outside it: a setting confirmed in another dialog, and a project opened again from its file.
 * Both tests first save the fixture's project and open it, so the window starts from values read
 * from disk.
 */
#include "editors/drivers/frmSistema.h"
#include "files/ui/ApriProgetto.h"
#include "files/ui/ProjectFlowFixture.h"
#include "results/frmGrafici.h"
#include "support/Patience.h"
#include "support/WindowPeer.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The mark shows only in the box's base colour, and the match is exact: another shade of red
// counts as unmarked.
bool Marked(const QLineEdit* box) { return box->palette().color(QPalette::Base) == QColor(204, 0, 0); }

// The real results window over projects opened from files, and what other windows write into it.
struct ResultsWindowInStep : ProjectFlowFixture, testing::Test
{
    // The designed project, with the given listening distance, saved and opened.
    QString OpenProject(float distance)
    {
        m.P().Altoparlante(0).Geometria(GeoDistanza) = distance;
        const QString path = Path(QStringLiteral("in-step.qmt"));
        // A fatal ASSERT needs a function returning void, so a failed save is recorded here and
        // the test runs on.
        EXPECT_TRUE(SalvaQMT(s.files, path, m.P()));
        Open(path);
        return path;
    }
    bool Open(const QString& path)
    {
        QString p = path;
        return ApriProgetto(s, p, true);
    }
    // Dereferenced unchecked, so the fixture must already have a results window.
    frmGrafici& Window() { return *results.Window(); }
};

} // namespace

TEST_F(ResultsWindowInStep, TheGeometryDialogsOkSetsTheFloorSwitch)
{
    OpenProject(100);
    ASSERT_FALSE(ControlsOf(Window()).chkFlagPavimento->isChecked());
    // Starting from off, each pass flips what the last one left, so a single click reaches the
    // wanted value.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        frmSistema dialog(ListeningGeometryServices{m.engine, windows, pictures, messages, pointer});
        dialog.show();
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, kPatienceMs));
        ASSERT_NE(ControlsOf(dialog).chkPavimento->isChecked(), on);
        QTest::mouseClick(ControlsOf(dialog).chkPavimento, Qt::LeftButton);
        QTest::mouseClick(ControlsOf(dialog).cmdOk, Qt::LeftButton);
        ASSERT_FALSE(m.state.DialogCancelled);
        EXPECT_EQ(m.P().Sistema.Valore(SisRiflessionePavimento).ToBoolean(), on);
        EXPECT_EQ(ControlsOf(Window()).chkFlagPavimento->isChecked(), on);
    }
}

// Also when the new project's distance is the very text the mark stands on.
TEST_F(ResultsWindowInStep, AnOpenedProjectTakesTheDistanceMarkAway)
{
    const QString path = OpenProject(25);
    QLineEdit* box = ControlsOf(Window()).txtDistanza_mic[0];
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("10"));
    QTest::keyClick(box, Qt::Key_Return);
    // The typed 10 is refused and the text returns to 25, the distance in the saved file. After
    // reopening, only the colour can therefore show that the box was refreshed.
    ASSERT_EQ(box->text(), QStringLiteral("25"));
    ASSERT_TRUE(Marked(box));

    ASSERT_TRUE(Open(path));
    EXPECT_EQ(box->text(), QStringLiteral("25"));
    EXPECT_FALSE(Marked(box));
}
