#include "engine/AcousticEngine.h"
#include "engine/AppState.h"
#include "files/ProjectTitle.h"
#include "files/ui/frmProprieta.h"
#include "files/ui/frmSceltaSezioni.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "shell/CustomMenu.h"
#include "shell/MenuStripPanel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <string>

namespace {

struct TitleRow
{
    const char* name;
    const char* title;
    const char* extension;
};

void PrintTo(const TitleRow& row, std::ostream* out) { *out << row.name; }

// Types the text key by key, a letter beyond ASCII as a keyboard with that letter gives it.
void TypeKeys(QWidget* box, const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() < 0x80)
            QTest::keyClick(box, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
}

} // namespace

// A title as a person types it in the new-project wizard goes round: saved with Ctrl+S in either
// format, the program exited and started (the last-project file brings the project back), and the
// saved file opened again. The plate shows the title as typed at every step, and Save proposes it
// whole as a file name (with the characters no file name holds replaced) in the documents folder;
// only a QMT file, which carries no title, gives back the title as its file name spells it.
class ProjectTitleJourney : public Journey, public testing::WithParamInterface<TitleRow>
{
protected:
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PressKeyIn(&Running().Strip().CustomMenu1(), key, modifiers);
    }

    // Ctrl+S: the name and folder the save dialog proposes; then the dialog takes `typed` over the
    // proposal, or is closed when nothing is to be typed.
    QString SaveWithCtrlS(const QString& typed = QString())
    {
        QString proposal;
        m_answers.On(QStringLiteral("QFileDialog"), [&proposal, typed](QWidget& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            proposal = QDir(static_cast<QFileDialog&>(dialog).directory()).filePath(name->text());
            if (typed.isEmpty()) {
                dialog.close();
                return;
            }
            name->setFocus();
            name->selectAll();
            TypeKeys(name, typed);
            PressKey(&dialog, Qt::Key_Return);
        });
        Key(Qt::Key_S, Qt::ControlModifier);
        return proposal;
    }

    QString Documents() { return QDir(Running().Core().Folders.DocumentsFolder()).absolutePath(); }

    // What the plate, the graphs' printed titles and the report's header show.
    void ExpectTitleShown(const QString& title)
    {
        EXPECT_EQ(Running().Strip().ProjectName(), title);
        EXPECT_EQ(Running().Core().State.ProgettoCorrente.Generale(GenTitolo).ToText(), title);
        EXPECT_TRUE(Running().Core().Engine().Graphs.Impedance.PrintTitle().startsWith(title + QStringLiteral(" - ")))
            << Running().Core().Engine().Graphs.Impedance.PrintTitle().toStdString();
    }
};

TEST_P(ProjectTitleJourney, TheTitleSurvivesSaveExitStartAndReopen)
{
    const QString title = QString::fromUtf8(GetParam().title);
    const QString extension = QString::fromLatin1(GetParam().extension);
    StartProgram();
    m_answers.On(QStringLiteral("frmProprieta"), [title](QWidget& dialog) {
        QLineEdit* box = static_cast<frmProprietà&>(dialog).txtNomeProgetto;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        TypeKeys(box, title);
        PressKey(&dialog, Qt::Key_Return);
    });
    NewProjectWithTheWizard();
    {
        SCOPED_TRACE("typed");
        ExpectTitleShown(title);
    }

    // Saved in the format of the row, under the name Save proposes.
    const QString fileName = TitleAsFileName(title);
    const QString proposed = QDir(Documents()).filePath(fileName + QStringLiteral(".qmt"));
    const QString saved = QDir(Documents()).filePath(fileName + extension);
    EXPECT_EQ(SaveWithCtrlS(saved), proposed);
    ASSERT_TRUE(QFileInfo::exists(saved));
    {
        SCOPED_TRACE("saved");
        ExpectTitleShown(title);
        EXPECT_EQ(SaveWithCtrlS(), saved);
    }

    // Exited and started: the last-project file gives the project back.
    ExitProgram();
    StartProgram();
    ASSERT_NE(Running().Core().State.ProgettoCorrente.Aperto, RecordFalse);
    {
        SCOPED_TRACE("exited and started");
        ExpectTitleShown(title);
        EXPECT_EQ(SaveWithCtrlS(), proposed);
    }

    // The saved file opened again.
    m_answers.On(QStringLiteral("QFileDialog"), [saved](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        TypeKeys(name, saved);
        PressKey(&dialog, Qt::Key_Return);
    });
    m_answers.On(QStringLiteral("frmSceltaSezioni"),
                 [](QWidget& dialog) { ClickOn(static_cast<frmSceltaSezioni&>(dialog).cmdOk); });
    Key(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(Running().Core().State.FileProgettoCorrente, saved);
    SCOPED_TRACE("reopened");
    ExpectTitleShown(extension == QStringLiteral(".qmt") ? fileName : title);
    EXPECT_EQ(SaveWithCtrlS(), saved);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, ProjectTitleJourney,
    testing::Values(TitleRow{"PlainQmt", "Small box", ".qmt"}, TitleRow{"PlainTarvo", "Small box", ".tarvo"},
                    TitleRow{"AccentQmt", "Enceinte à pavillon", ".qmt"},
                    TitleRow{"AccentTarvo", "Enceinte à pavillon", ".tarvo"}, TitleRow{"DotQmt", "Box 1.5", ".qmt"},
                    TitleRow{"DotTarvo", "Box 1.5", ".tarvo"}, TitleRow{"SlashQmt", "A/B test", ".qmt"},
                    TitleRow{"SlashTarvo", "A/B test", ".tarvo"},
                    TitleRow{"BackslashColonQmt", "Left\\Right: v2", ".qmt"},
                    TitleRow{"BackslashColonTarvo", "Left\\Right: v2", ".tarvo"},
                    // A title that ends as a project file's name does is kept whole, saved as
                    // "Speaker.qmt.qmt", never cut back to "Speaker" by the next start.
                    TitleRow{"EndsInQmt", "Speaker.qmt", ".qmt"}, TitleRow{"EndsInTarvo", "Speaker.tarvo", ".tarvo"}),
    [](const testing::TestParamInfo<TitleRow>& info) { return std::string(info.param.name); });
