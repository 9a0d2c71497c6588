#include "base/ReplaceFile.h"
#include "support/FileBytes.h"
#include "support/FileSizeLimit.h"
#include "support/KilledSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>

namespace {

TEST(ReplaceFile, AWriteCutShortLeavesTheTargetAsItWasAndReportsIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.txt");
    ASSERT_TRUE(ReplaceFileContents(path, "previous", FileErrorHandler()));
    for (const int size : {1000, 100000}) {
        int reports = 0;
        bool replaced = true;
        {
            const FileSizeLimit fullDisk(200);
            replaced = ReplaceFileContents(path, QByteArray(size, 'x'),
                                           [&](const QString&, const QString&) { ++reports; });
        }
        EXPECT_FALSE(replaced) << size;
        EXPECT_EQ(reports, 1) << size;
        EXPECT_EQ(ReadFileBytes(path), "previous") << size;
    }
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

// A save of the target killed before its rename (see RunKilledBeforeRename). The files it left
// beside the target.
QStringList KilledSave(const QString& target, const QByteArray& bytes)
{
    const QString folder = QFileInfo(target).path();
    const QStringList before = Entries(folder);
    EXPECT_TRUE(RunKilledBeforeRename([&] { ReplaceFileContents(target, bytes, FileErrorHandler()); }));
    QStringList left = Entries(folder);
    for (const QString& name : before)
        left.removeOne(name);
    return left;
}

// Files that only look like a save's temporary, a link and a folder named like one: nothing
// removes them.
QStringList MakeLookAlikes(const QTemporaryDir& dir)
{
    for (const char* name : {"box.tarvo.tarvo-save-backup1", "box.tarvo.tarvo-save-ab-d_f", "box.tarvo.backup",
                             "box.tarvo.Ab3dE9", ".tarvo-save-Ab3dE9"}) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write("the user's");
    }
    EXPECT_TRUE(QFile::link(dir.filePath("box.tarvo.backup"), dir.filePath("box.tarvo.tarvo-save-Link00")));
    EXPECT_TRUE(QDir(dir.path()).mkdir("box.tarvo.tarvo-save-Fold00"));
    return {".tarvo-save-Ab3dE9",
            "box.tarvo.Ab3dE9",
            "box.tarvo.backup",
            "box.tarvo.tarvo-save-Fold00",
            "box.tarvo.tarvo-save-Link00",
            "box.tarvo.tarvo-save-ab-d_f",
            "box.tarvo.tarvo-save-backup1"};
}

} // namespace

// A save killed before its rename leaves the target as it was and its whole temporary beside it;
// the next save of that target, at once, removes it, and leaves the temporaries of other targets
// and every look-alike; a sweep of the folder (the next start's) takes the other target's.
TEST(ReplaceFile, WhatASaveKilledBeforeItsRenameLeftGoesWithTheNextSaveOrSweep)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("box.tarvo");
    const QString other = dir.filePath("other.env");
    ASSERT_TRUE(ReplaceFileContents(target, "previous", FileErrorHandler()));
    const QStringList lookAlikes = MakeLookAlikes(dir);

    const QStringList left = KilledSave(target, "killed");
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(ReadFileBytes(target), "previous");
    EXPECT_EQ(ReadFileBytes(dir.filePath(left[0])), "killed");
    const QString otherLeft = KilledSave(other, "killed too").value(0);
    ASSERT_FALSE(otherLeft.isEmpty());

    ASSERT_TRUE(ReplaceFileContents(target, "saved", FileErrorHandler()));
    EXPECT_EQ(ReadFileBytes(target), "saved");
    QStringList expected = QStringList{"box.tarvo", otherLeft} + lookAlikes;
    expected.sort();
    EXPECT_EQ(Entries(dir.path()), expected);

    RemoveAbandonedSaves(dir.path());
    expected.removeOne(otherLeft);
    EXPECT_EQ(Entries(dir.path()), expected);
}

// A save under way, held before its rename, keeps its temporary while another save of the same
// target runs and the folder is swept; then it replaces the target as usual.
TEST(ReplaceFile, ASaveUnderWayKeepsItsTemporaryThroughAnotherSaveAndASweep)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("box.tarvo");
    QStringList seenDuringHold;
    bool held = false;
    SetBeforeRenameHook([&](const QString& temporary) {
        if (held)
            return; // the other save goes straight on
        held = true;
        EXPECT_TRUE(ReplaceFileContents(target, "second", FileErrorHandler()));
        RemoveAbandonedSaves(dir.path());
        EXPECT_TRUE(QFileInfo::exists(temporary));
        seenDuringHold = Entries(dir.path());
    });
    EXPECT_TRUE(ReplaceFileContents(target, "first", FileErrorHandler()));
    SetBeforeRenameHook({});
    EXPECT_EQ(seenDuringHold.size(), 2);
    EXPECT_EQ(ReadFileBytes(target), "first");
    EXPECT_EQ(Entries(dir.path()), QStringList{"box.tarvo"});
}

// A save replaces the file that a link names, keeping the link and the file's permissions.
TEST(ReplaceFile, ASaveThroughALinkReplacesTheFileItNamesWithItsPermissions)
{
    QTemporaryDir dir;
    const QString real = dir.filePath("real.env");
    const QString link = dir.filePath("link.env");
    ASSERT_TRUE(ReplaceFileContents(real, "first", FileErrorHandler()));
    const QFileDevice::Permissions owner = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(real, owner));
    ASSERT_TRUE(QFile::link(real, link));

    ASSERT_TRUE(ReplaceFileContents(link, "second", FileErrorHandler()));

    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadFileBytes(real), "second");
    const QFileDevice::Permissions ownerGroupOther(0x7077);
    EXPECT_EQ(QFile::permissions(real) & ownerGroupOther, owner);
}

// A folder without write permission (for this user, or for anyone, which the administrator's saves
// respect too) takes no new file, and a write that meets a full disk leaves the file it would have
// replaced as it was: each is told with the system's cause, and no temporary stays.
TEST(ReplaceFile, AWriteProtectedFolderOrAFullDiskLeavesTheFolderAsItWas)
{
    struct Case
    {
        const char* name;
        int error;
        std::function<void(const QString& folder)> make;
        std::function<void(const QString& folder)> undo;
    };
    const QFileDevice::Permissions readAndList = QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
        | QFileDevice::ExeGroup;
    const Case cases[] = {
        {"a folder without write permission", EACCES,
         [&](const QString& folder) { ASSERT_TRUE(QFile::setPermissions(folder, readAndList)); },
         [&](const QString& folder) { QFile::setPermissions(folder, readAndList | QFileDevice::WriteOwner); }},
        {"a full disk", ENOSPC, [](const QString&) { SetWriteFaultHook([](const QString&) { return ENOSPC; }); },
         [](const QString&) { SetWriteFaultHook({}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString kept = dir.filePath("kept.tarvo");
        ASSERT_TRUE(ReplaceFileContents(kept, "as it was", FileErrorHandler()));
        c.make(dir.path());
        QStringList told;
        for (const QString& target : {kept, dir.filePath("new.tarvo")})
            EXPECT_FALSE(ReplaceFileContents(
                target, "new", [&](const QString& cause, const QString& path) { told << path + ": " + cause; }));
        c.undo(dir.path());
        const QString cause = QString::fromLocal8Bit(std::strerror(c.error));
        EXPECT_EQ(told, (QStringList{kept + ": " + cause, dir.filePath("new.tarvo") + ": " + cause}));
        EXPECT_EQ(Entries(dir.path()), QStringList{"kept.tarvo"});
        EXPECT_EQ(ReadFileBytes(kept), "as it was");
    }
}
