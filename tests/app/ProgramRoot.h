#pragma once
#include "app/Program.h"
#include "editors/crossover/frmCalcoloCrossover2.h"
#include "editors/drivers/frmSistema.h"
#include "files/ui/frmProprieta.h"
#include "shell/CustomMenu.h"
#include "support/LocaleScope.h"
#include "support/QuietProgramSetup.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// The real program, built by its composition root on a program folder with the language files
// and a temporary home. A box that opens would wait for a person: it is closed at once and
// counted, so that a test sees it instead of hanging.
class ProgramRoot : public testing::Test
{
protected:
    ProgramRoot()
    {
        CopyLanguageFiles(QStringLiteral(TARVO_SOURCE_DIR "/lang"), m_folder);
        m_setup = QuietProgramSetup(m_folder, m_home, QStringLiteral("English (United States)"));
        m_window.arguments = {QStringLiteral("/s")};
        m_window.screen = [] { return ScreenTwips{1920 * 15.0, 1080 * 15.0, 15, 15}; };
        m_window.endProgram = [] {};
        StartClosingBoxes(m_boxCloser, m_boxesShown);
    }

    // The program's texts the tests expect are written with a point whatever the machine's
    // locale, unless the test chose a locale before it started the program.
    const LocaleScope m_locale{LocaleScope::UnlessChosen{}, QLocale::c()};
    QTemporaryDir m_folder;
    QTemporaryDir m_home;
    ProgramSetup m_setup;
    MainWindowSetup m_window;
    QTimer m_boxCloser;
    int m_boxesShown = 0;
};

// The new-project wizard through the program's own dialogs, each confirmed with its OK as it
// opens (the box closer is stopped: it would cancel them); beforeOk sees each dialog first.
inline void RunWizardConfirmingEveryStep(Program& program, QTimer& boxCloser,
                                         const std::function<void(QWidget&)>& beforeOk = {})
{
    boxCloser.stop();
    QStringList steps;
    QTimer worker;
    worker.setInterval(20);
    QObject::connect(&worker, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && beforeOk
            && (dynamic_cast<frmProprietà*>(dialog) || dynamic_cast<frmCalcoloCrossover2*>(dialog)
                || dynamic_cast<frmSistema*>(dialog)))
            beforeOk(*dialog);
        if (auto* properties = dynamic_cast<frmProprietà*>(dialog)) {
            steps << "properties";
            properties->cmdOk_Click();
        } else if (auto* crossover = dynamic_cast<frmCalcoloCrossover2*>(dialog)) {
            steps << "crossover";
            crossover->cmdOk_Click();
        } else if (auto* geometry = dynamic_cast<frmSistema*>(dialog)) {
            steps << "geometry";
            geometry->cmdOk_Click();
        } else if (dialog) {
            steps << dialog->metaObject()->className();
            dialog->close();
        }
    });
    worker.start();
    program.MainWindow().show();
    QTest::keyClick(&program.Strip().CustomMenu1(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents(); // the key's command runs once the key has been delivered
    worker.stop();
    boxCloser.start();
    EXPECT_EQ(steps, (QStringList{"properties", "crossover", "geometry"}));
}

// Opens a dialog that runs its own modal loop, hands it to look once it stands (the window's own
// placing and the text fit have run; prepare, first, may bring up what only a click shows), and
// closes it, a view that only its OK closes too; a further box it opens is closed unlooked. The
// box closer is stopped meanwhile: it would close the dialog. False when no dialog opened.
inline bool LookAtModal(QTimer& boxCloser, const std::function<void()>& open, const std::function<void(QWidget&)>& look,
                        const std::function<void(QWidget&)>& prepare = {})
{
    boxCloser.stop();
    QWidget* looked = nullptr;
    int ticks = 0;
    QTimer worker;
    worker.setInterval(20);
    QObject::connect(&worker, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog)
            return;
        if (!looked && ticks == 0 && prepare)
            prepare(*dialog);
        if (!looked && ++ticks >= 2) {
            looked = dialog;
            look(*dialog);
        }
        if (looked) {
            if (auto* box = qobject_cast<QDialog*>(dialog))
                box->done(QDialog::Rejected);
            else
                dialog->close();
        }
    });
    worker.start();
    open();
    worker.stop();
    boxCloser.start();
    return looked != nullptr;
}
