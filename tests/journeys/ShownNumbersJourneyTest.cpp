#include "editors/crossover/frmFiltro.h"
#include "editors/crossover/frmReteCompensazione.h"
#include "editors/drivers/frmLoudspeaker.h"
#include "editors/drivers/frmLoudspeakers.h"
#include "engine/AppState.h"
#include "graphs/bode/BodeGraph.h"
#include "graphs/common/painting/GraphCursorPanel.h"
#include "journeys/JourneyFixture.h"
#include "journeys/ProjectComparison.h"
#include "journeys/UserInput.h"
#include "results/ResultsWindowOnDemand.h"
#include "results/frmGrafici.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/LocaleScope.h"
#include "support/WindowPeer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

// Every kind of number box and read-out of the program shows in a comma locale exactly the text
// it shows in C with a comma for the point, and takes back its own text: confirming what it shows
// changes nothing in the project.

namespace {

// OK of a dialog, by Enter or by `ok`; a dialog that refuses its own texts and stays open fails
// the test and is left with Esc, so that the journey goes on.
void Confirm(QWidget& dialog, const std::function<void()>& ok = {})
{
    QPointer<QWidget> guard(&dialog);
    if (ok)
        ok();
    else
        PressKey(&dialog, Qt::Key_Return);
    if (!guard || !guard->isVisible())
        return;
    ADD_FAILURE() << guard->metaObject()->className() << " refused its own texts";
    PressKey(guard, Qt::Key_Escape);
    if (guard && guard->isVisible())
        guard->close();
}

class ShownNumbers : public Journey
{
protected:
    // What a person reads in every window on the fixture, as "where: text", each window then
    // confirmed as it shows. `changes` gathers what a confirmation of shown values changed in the
    // project, `byRule` what the confirmations that recompute (the polar frequency's commit, the
    // OK of the geometry, the crossover design and the driver editor) changed by their own rules.
    QStringList ReadEveryWindow(QStringList& changes, QStringList& byRule)
    {
        QStringList shown;
        Progetto& project = Running().Core().State.ProgettoCorrente;
        const auto confirmed = [&](const QString& where, const Progetto& before, QStringList& into) {
            for (const QString& change : RecordDifferences(before, project))
                into << where + QStringLiteral(": ") + change;
        };

        for (int way = 0; way < WayCount; ++way) {
            for (QLineEdit* box : Filter(way).findChildren<QLineEdit*>()) {
                if (!box->isVisible())
                    continue;
                const QString where = QStringLiteral("filter %1 %2").arg(way).arg(box->objectName());
                shown << where + QStringLiteral(": ") + box->text();
                const Progetto before = project;
                PressKeyIn(box, Qt::Key_Return);
                confirmed(where, before, changes);
            }
        }

        frmGrafici& results = *Running().ResultsWindow().Window();
        auto& r = ControlsOf(results);
        const std::pair<const char*, QLineEdit*> resultBoxes[] = {
            {"results distance", r.txtDistanza_mic[0]},
            {"results horizontal angle", r.txtAngolo_Orizzontale_mic[0]},
            {"results vertical angle", r.txtAngolo_Verticale_mic},
            {"polar frame distance", r.txtDistanza_mic[1]},
            {"polar frame horizontal angle", r.txtAngolo_Orizzontale_mic[1]},
            {"polar frame frequency", r.txtFVert},
        };
        for (const auto& [where, box] : resultBoxes) {
            shown << QString::fromLatin1(where) + QStringLiteral(": ") + box->text();
            const QString text = box->text();
            const Progetto before = project;
            PressKeyIn(box, Qt::Key_Return);
            confirmed(QString::fromLatin1(where), before, box == r.txtFVert ? byRule : changes);
            EXPECT_EQ(box->text(), text) << where;
        }
        shown << QStringLiteral("polar frame reference level: ") + r.lblFRef->text();

        BodeGraph& response = results.BodeGraph1(0);
        response.ShowCursorPanel();
        response.MoveCursor(270);
        shown << QStringLiteral("cursor frequency: ") + response.CursorPanel().PositionBox().ShownText();
        for (int curve = 0; curve < 3; ++curve)
            shown << QStringLiteral("cursor value %1: ").arg(curve) + response.CursorPanel().ValueText(curve);

        // Each dialog's boxes, then its OK.
        const auto dialogBoxes = [&](const char* name, QWidget& dialog) {
            for (QLineEdit* box : dialog.findChildren<QLineEdit*>())
                if (box->isVisible())
                    shown << QStringLiteral("%1 %2: ").arg(name, box->objectName()) + box->text();
        };
        Progetto before = project;
        InDialog("frmSistema", Qt::Key_F4, [&](QWidget& dialog) {
            dialogBoxes("geometry", dialog);
            Confirm(dialog);
        });
        confirmed(QStringLiteral("geometry"), before, byRule);

        before = project;
        InDialog("frmCalcoloCrossover2", Qt::Key_F3, [&](QWidget& dialog) {
            dialogBoxes("crossover", dialog);
            Confirm(dialog);
        });
        confirmed(QStringLiteral("crossover"), before, byRule);

        before = project;
        InDialog("frmLoudspeakers", Qt::Key_F2, [&](QWidget& dialog) {
            QTableWidget& grid = *static_cast<frmLoudspeakers&>(dialog).MSFlexGrid1;
            for (int row = 2; row < grid.rowCount(); ++row)
                for (int column = 1; column < grid.columnCount(); ++column)
                    shown << QStringLiteral("drivers table %1 %2: ").arg(row).arg(column)
                            + grid.item(row, column)->text();
            Confirm(dialog);
        });
        confirmed(QStringLiteral("drivers table"), before, changes);

        before = project;
        InDialog(
            "frmLoudspeaker", [&] { ClickOn(ControlsOf(Filter(1)).imgSpeaker1); },
            [&](QWidget& dialog) {
                dialogBoxes("driver editor", dialog);
                Confirm(dialog, [&] { ClickOn(ControlsOf(static_cast<frmLoudspeaker&>(dialog)).cmdOk); });
            });
        confirmed(QStringLiteral("driver editor"), before, byRule);

        before = project;
        InDialog(
            "frmPreferenze", [&] { Running().PreferencesCommand(); },
            [&](QWidget& dialog) {
                dialogBoxes("preferences", dialog);
                Confirm(dialog);
            });
        confirmed(QStringLiteral("preferences"), before, changes);

        InDialog(
            "frmReteCompensazione", [&] { Running().Strip().Menus().mnuVerificaCompensazione->trigger(); },
            [&](QWidget& dialog) {
                auto& view = static_cast<frmReteCompensazione&>(dialog);
                for (int way = 0; way < WayCount; ++way)
                    for (const auto* labels : {&view.lblR, &view.lblCe, &view.lblCm, &view.lblLm, &view.lblRm})
                        shown << QStringLiteral("compensation %1 %2: ").arg(way).arg((*labels)[way]->objectName())
                                + (*labels)[way]->text();
                Confirm(dialog);
            });
        return shown;
    }
};

// The texts of C with a comma for each point, the places' names left as they are.
QStringList WithCommas(const QStringList& shown)
{
    QStringList texts;
    for (const QString& line : shown) {
        const qsizetype colon = line.indexOf(QStringLiteral(": "));
        texts << line.left(colon + 2) + line.mid(colon + 2).replace(u'.', u',');
    }
    return texts;
}

TEST_F(ShownNumbers, AnItalianSystemShowsEveryNumberOfCWithACommaAndTakesItBack)
{
    const QString fixture = QStringLiteral(TARVO_SOURCE_DIR "/tests/fixtures/decimals-three-way.qmt");
    QStringList shown[2];
    QStringList byRule[2];
    const QLocale locales[] = {QLocale::c(), LocaleScope::Italian()};
    for (int l = 0; l < 2; ++l) {
        SCOPED_TRACE(locales[l].name().toStdString());
        const LocaleScope scope(locales[l]);
        StartProgram({fixture});
        QStringList changes;
        shown[l] = ReadEveryWindow(changes, byRule[l]);
        EXPECT_EQ(changes, QStringList());
        ExitProgram();
    }
    EXPECT_GT(shown[0].size(), 100);
    EXPECT_EQ(shown[1], WithCommas(shown[0]));
    // The record prints a cell with a point and a parameter in the locale: both compared with commas.
    EXPECT_EQ(WithCommas(byRule[1]), WithCommas(byRule[0]));
    // Some of them whole, as an Italian person reads them.
    for (const char* expected : {"9,66 µF", "39,90 µF", "999999,00"})
        EXPECT_TRUE(std::any_of(shown[1].begin(), shown[1].end(), [&](const QString& line) {
            return line.endsWith(QString::fromUtf8(expected));
        })) << expected;
}

} // namespace
