#include "engine/EnvironmentIndex.h"
#include "files/PathPieces.h"
#include "files/ui/LastProjectFile.h"
#include "files/ui/ProjectFileCommands.h"
#include "files/ui/ProjectFlowFixture.h"
#include "files/ui/SalvaCrossover.h"
#include "graphs/bode/store/BodeCurveStore.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct SaveFlow : ProjectFlowFixture, testing::Test
{
    SaveFlow()
    {
        m.P().Generale(GenTitolo) = Variant::Text("Before");
        m.P().Aperto = RecordTrue;
        commands.Attach(s, links);
    }
    Progetto ReadBack(const QString& path)
    {
        Progetto read;
        DriverCurveSet curves;
        if (GetExtension(path).toLower() == ".qmt")
            EXPECT_TRUE(CaricaQMT(s.files, path, read));
        else
            EXPECT_TRUE(CaricaTARVO(s.files, path, read, curves));
        return read;
    }
    RecordingOpener opener;
    LinkOpener links{opener, messages, m.language};
    ProjectFileCommands commands;
};

} // namespace

// The title becomes the chosen file's name without its extension, whole: never the name with the
// extension, which the last-project file would give back at the next start. A file named after the
// title (as Save proposes it, with the characters no file name holds replaced) keeps the title.
TEST_F(SaveFlow, TheChosenNameGivesPlateTitleAndFormat)
{
    struct Case
    {
        const char* before;
        const char* typed;
        const char* written;
        const char* title;
    };
    for (const Case c :
         {Case{"Before", "Speaker.qmt", "Speaker.qmt", "Speaker"}, Case{"Before", "My.Box.qmt", "My.Box.qmt", "My.Box"},
          Case{"Before", "x.txt", "x.txt.qmt", "x.txt"}, Case{"Before", "Whole.tarvo", "Whole.tarvo", "Whole"},
          Case{"A/B test: 1\\2", "A_B test_ 1_2.tarvo", "A_B test_ 1_2.tarvo", "A/B test: 1\\2"},
          Case{"A/B test", "A_B test.qmt", "A_B test.qmt", "A/B test"},
          Case{"A/B test", "A_B.qmt", "A_B.qmt", "A_B"}}) {
        SCOPED_TRACE(c.typed);
        m.P().Generale(GenTitolo) = Variant::Text(c.before);
        chooser.answer = Path(c.typed);
        m.state.ProgettoModificato = true;
        commands.SalvaCrossover();
        const QString written = Path(c.written);
        EXPECT_EQ(m.state.FileProgettoCorrente, written);
        EXPECT_EQ(plate.text, c.title);
        EXPECT_EQ(m.P().Generale(GenTitolo).ToText(), c.title);
        EXPECT_TRUE(QFileInfo::exists(written));
        if (GetExtension(written) == ".tarvo") { // the QMT format carries no title
            EXPECT_EQ(ReadBack(written).Generale(GenTitolo).ToText(), c.title);
        }
        EXPECT_TRUE(m.impedance.PrintTitle().startsWith(QString(c.title) + " - "))
            << m.impedance.PrintTitle().toStdString();
        EXPECT_FALSE(m.state.ProgettoModificato);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("x.txt")));
}

TEST_F(SaveFlow, ProposesTheFileOrForANewOrLastProjectTheTitleInTheDocumentsFolder)
{
    m.state.FileProgettoCorrente = Path("Box.qmt");
    commands.SalvaCrossover(); // cancelled: the chooser answers nothing
    EXPECT_EQ(chooser.lastFolder, GetFolder(Path("Box.qmt")));
    EXPECT_EQ(chooser.lastFileName, "Box.qmt");

    // The last project reopened, and a new project, which has no file yet: the whole title, with
    // the characters no file name holds replaced, in the documents folder.
    for (const QString& file : {LastProjectPath(folders), QString()})
        for (const auto& [title, proposed] :
             {std::pair{"Reopened", "Reopened.qmt"}, std::pair{"Box 1.5", "Box 1.5.qmt"},
              std::pair{"A/B test", "A_B test.qmt"}, std::pair{"C:\\x*?\"<>|", "C__x______.qmt"}}) {
            SCOPED_TRACE(file.toStdString() + " " + title);
            m.state.FileProgettoCorrente = file;
            m.P().Generale(GenTitolo) = Variant::Text(title);
            commands.SalvaCrossover();
            EXPECT_EQ(QDir(chooser.lastFolder), QDir(Documents()));
            EXPECT_EQ(chooser.lastFileName, proposed);
        }
}

TEST_F(SaveFlow, EmptyDateBecomesToday)
{
    m.P().Generale(GenData) = Variant();
    chooser.answer = Path("Dated.tarvo");
    QString path;
    ASSERT_EQ(SalvaCrossover(s, path), SaveOutcome::Written);
    EXPECT_EQ(m.P().Generale(GenData).AsDate().date(), QDate::currentDate());
    EXPECT_EQ(ReadBack(path).Generale(GenData).ToText(), m.P().Generale(GenData).ToText());
}

TEST_F(SaveFlow, ACancelledOrFailedSaveChangesNothingAndKeepsTheExitQuestion)
{
    const QString previous = Path("Previous.qmt");
    chooser.answer = previous;
    commands.SalvaCrossover();
    const QByteArray previousBytes = ReadFileBytes(previous);
    const Progetto before = m.P();
    plate.text = "untouched";

    // Cancelled, then a file that cannot be written: each tells which, for the exit to offer
    // another place only after a failure.
    for (const auto& [answer, outcome] : {std::pair{QString(), SaveOutcome::Declined},
                                          std::pair{Path("missing folder/Box.qmt"), SaveOutcome::Failed}}) {
        SCOPED_TRACE(answer.toStdString());
        chooser.answer = answer;
        m.state.ProgettoModificato = true;
        QString path = previous;
        EXPECT_EQ(SalvaCrossover(s, path), outcome);
        EXPECT_EQ(commands.SalvaCrossover(), outcome);
        EXPECT_EQ(path, previous);
        EXPECT_TRUE(m.P() == before);
        EXPECT_EQ(m.state.FileProgettoCorrente, previous);
        EXPECT_EQ(plate.text, "untouched");
        EXPECT_TRUE(m.state.ProgettoModificato);
        EXPECT_EQ(ReadFileBytes(previous), previousBytes);
    }
    EXPECT_FALSE(messages.messages.isEmpty()); // the failed write was reported
}

TEST_F(SaveFlow, LastProjectFileIsWrittenAfterTheConfirmationOnly)
{
    const QString last = LastProjectPath(folders);
    ASSERT_EQ(SalvaUltimoProgetto(s), SaveOutcome::Written);
    const QByteArray first = ReadFileBytes(last);

    m.P().Generale(GenTitolo) = Variant::Text("Changed");
    m.state.Environment(EnvSaveConfirm) = Variant::Boolean(true);
    messages.answer = MessageBoxService::Answer::No;
    EXPECT_EQ(SalvaUltimoProgetto(s), SaveOutcome::Declined);
    EXPECT_EQ(messages.questions, QStringList{"LS158"});
    EXPECT_EQ(ReadFileBytes(last), first);

    messages.answer = MessageBoxService::Answer::Yes;
    EXPECT_EQ(SalvaUltimoProgetto(s), SaveOutcome::Written);
    EXPECT_NE(ReadFileBytes(last), first);
}

// A project file the user has write-protected is not replaced, in either format, by Save onto the
// open file or Save As onto another: the file keeps its bytes and its protection, the file-error
// box names it, and the project stays the modified one it was.
TEST_F(SaveFlow, AWriteProtectedFileIsLeftAsItWasAndNamedInTheFileErrorBox)
{
    for (const char* name : {"Protected.qmt", "Protected.tarvo"}) {
        SCOPED_TRACE(name);
        const QString open = Path("Open.qmt");
        const QString target = Path(name);
        chooser.answer = target;
        commands.SalvaCrossover();
        chooser.answer = open;
        commands.SalvaCrossover();
        const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup;
        // What this user may do, which for the superuser is anything.
        const QFileDevice::Permissions asThisUser = QFileDevice::ReadUser | QFileDevice::WriteUser
            | QFileDevice::ExeUser;
        ASSERT_TRUE(QFile::setPermissions(target, readOnly));
        const QByteArray protectedBytes = ReadFileBytes(target);

        for (const QString& current : {target, open}) { // Save, then Save As onto it
            SCOPED_TRACE(current.toStdString());
            m.state.FileProgettoCorrente = current;
            m.P().Generale(GenTitolo) = Variant::Text("Changed");
            m.state.ProgettoModificato = true;
            messages.messages.clear();
            chooser.answer = target;
            commands.SalvaCrossover();
            EXPECT_EQ(ReadFileBytes(target), protectedBytes);
            EXPECT_EQ(QFile::permissions(target) & ~asThisUser, readOnly);
            // The question whether to replace it, then the file-error box.
            ASSERT_EQ(messages.messages.size(), 2) << messages.messages.join(" | ").toStdString();
            EXPECT_EQ(messages.icons.back(), MessageBoxService::Icon::Critical);
            EXPECT_TRUE(messages.messages.back().contains(QDir::toNativeSeparators(target)));
            EXPECT_TRUE(m.state.ProgettoModificato);
            EXPECT_EQ(m.state.FileProgettoCorrente, current);
        }
        QFile::setPermissions(target, readOnly | QFileDevice::WriteOwner);
    }
}
