#include "base/ReplaceFile.h"
#include "engine/AppState.h"
#include "engine/EnvironmentIndex.h"
#include "files/QmtProjectFile.h"
#include "journeys/JourneyFixture.h"
#include "journeys/UserInput.h"
#include "shell/MainMenus.h"
#include "shell/MenuStripPanel.h"
#include "support/FileBytes.h"
#include "support/KilledSave.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace {

constexpr int kFileMenu = 0; // the menu bar's order
constexpr int kSaveElsewhereQuestion = 331;

// Where a save can fail, made before the exit; undone after it.
struct FailingPlace
{
    const char* name;
    bool lastProjectAtExit; // the start action "load the last project", which the exit follows
    int error;              // the cause the file-error box gives
    // Makes the place fail; the path the user types at the exit's first save dialog (none when the
    // exit writes the last project).
    std::function<QString(const QString& project, const QString& home)> make;
    std::function<void(const QString& project, const QString& home)> undo;
    // What the failed save must have left as it found it.
    std::function<void(const QString& failed, const QByteArray& before)> leftAsItWas;
};

const QFileDevice::Permissions kReadOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
const QFileDevice::Permissions kReadOnlyFolder = kReadOnly | QFileDevice::ExeOwner | QFileDevice::ExeGroup
    | QFileDevice::ExeOther;

const FailingPlace kPlaces[] = {
    {"a write-protected project file", false, EACCES,
     [](const QString& project, const QString&) {
         EXPECT_TRUE(QFile::setPermissions(project, kReadOnly));
         return project; // Save As onto it, and Yes to replacing it
     },
     [](const QString& project, const QString&) {
         QFile::setPermissions(project, kReadOnly | QFileDevice::WriteOwner);
     },
     [](const QString& failed, const QByteArray& before) { EXPECT_EQ(ReadFileBytes(failed), before); }},
    {"a read-only folder", false, EACCES,
     [](const QString&, const QString& home) {
         const QString folder = home + QStringLiteral("/locked");
         EXPECT_TRUE(QDir().mkpath(folder));
         EXPECT_TRUE(QFile::setPermissions(folder, kReadOnlyFolder));
         return folder + QStringLiteral("/three-way.qmt");
     },
     [](const QString&, const QString& home) {
         QFile::setPermissions(home + QStringLiteral("/locked"), kReadOnlyFolder | QFileDevice::WriteOwner);
     },
     [](const QString& failed, const QByteArray&) {
         EXPECT_EQ(QDir(QFileInfo(failed).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                   QStringList());
     }},
    // The disk that holds the home and its settings fills up: every write there meets ENOSPC (the
    // file layer's fault hook in place of a disk, which a test in a container may not mount), but
    // on a stick the user has put in.
    {"a full disk", true, ENOSPC,
     [](const QString&, const QString& home) {
         SetWriteFaultHook([stick = home + QStringLiteral("/stick/")](const QString& target) {
             return target.startsWith(stick) ? 0 : ENOSPC;
         });
         return QString();
     },
     [](const QString&, const QString&) { SetWriteFaultHook({}); },
     [](const QString& failed, const QByteArray& before) {
         EXPECT_EQ(ReadFileBytes(failed), before);
         EXPECT_EQ(SaveTemporaries(QFileInfo(failed).path()), QStringList());
     }},
};

// The program's boxes answered as the person who wants the work kept: every question Yes, every
// other box closed once read; the save dialogs typed into (AnswerTheSaveDialogWith).
class FailedSaveAtExit : public Journey
{
protected:
    FailedSaveAtExit()
    {
        m_answers.On(QStringLiteral("QMessageBox"), [this](QWidget& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            m_boxes << box.text();
            if (QAbstractButton* yes = box.button(QMessageBox::Yes))
                yes->click();
            else
                box.close();
        });
    }

    QStringList m_boxes;
};

} // namespace

// A changed project whose save at exit fails, where the user chose to save it or where the exit
// keeps it as the last project: the file-error box names the file and the cause, the next box
// asks whether to save the project elsewhere (No would lose the changes), and Yes opens the save
// dialog again, in which the project is saved on another disk with the change. What failed is
// left as it was.
TEST_F(FailedSaveAtExit, TheUserIsToldWhereAndWhyAndSavesTheProjectElsewhere)
{
    const QString project = SavedProject();
    const QByteArray saved = ReadFileBytes(project);
    const QString stick = m_home.filePath(QStringLiteral("stick"));
    ASSERT_TRUE(QDir().mkpath(stick));
    for (const FailingPlace& place : kPlaces) {
        SCOPED_TRACE(place.name);
        ASSERT_TRUE(WriteFileBytes(project, saved));
        const QString elsewhere = QDir(stick).filePath(QString::fromLatin1(place.name).replace(u' ', u'-') + ".qmt");
        StartProgram({project});
        AppState& state = Running().Core().State;
        state.Environment(EnvCaricaUltimo) = Variant::Boolean(place.lastProjectAtExit);
        ConfirmRoomVolume(QStringLiteral("77"));
        ASSERT_TRUE(state.ProgettoModificato);
        const QString lastProject
            = QDir(Running().Core().Folders.SettingsFolder()).filePath(QStringLiteral("LastProject.TARVO"));
        const QString typed = place.make(project, m_home.path());
        const QString failed = typed.isEmpty() ? lastProject : typed;
        const QByteArray failedBefore = ReadFileBytes(failed);
        const QString offer = Running().Core().Lingua.LanguageString(kSaveElsewhereQuestion);
        QStringList names;
        if (!typed.isEmpty())
            names << typed;
        AnswerTheSaveDialogWith(m_answers, names << elsewhere);
        m_boxes.clear();
        m_answers.Forget();

        EXPECT_TRUE(ChooseByMouse(kFileMenu, Running().Strip().Menus().mnuFileEsce));
        Settle();
        place.undo(project, m_home.path());
        // The work, on the stick.
        Progetto kept;
        EXPECT_TRUE(CaricaQMT(Running().Core().Files, elsewhere, kept));
        EXPECT_EQ(kept.Sistema.Valore(SisVolumeAmbiente).ToDouble(), 77.0);
        m_program.reset();
        Settle();

        // The failed save's box, then the offer.
        const QString cause = QString::fromLocal8Bit(std::strerror(place.error));
        const auto failure = std::find_if(m_boxes.begin(), m_boxes.end(), [&](const QString& box) {
            return box.contains(cause) && box.contains(QDir::toNativeSeparators(failed));
        });
        ASSERT_NE(failure, m_boxes.end()) << m_boxes.join(u'\n').toStdString();
        ASSERT_NE(failure + 1, m_boxes.end());
        EXPECT_EQ(*(failure + 1), offer);
        EXPECT_EQ(m_boxes.count(offer), 1) << m_boxes.join(u'\n').toStdString();
        EXPECT_EQ(m_answers.Seen().count(QStringLiteral("QFileDialog")), names.size());
        place.leftAsItWas(failed, failedBefore);
    }
}
