// The file dialog shows a folder without opening a file of it: what an entry is comes from its
// name. The kernel tells every open of a file in the folder (inotify), so a read to guess a type
// from the file's first bytes cannot pass unseen.
#include "platform/FileIconsByName.h"
#include "platform/QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

// The names of the folder's files opened since the watch began (a listing of the folder itself
// is no file's open).
class OpensInFolder
{
public:
    explicit OpensInFolder(const QString& folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS);
    }
    ~OpensInFolder()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    OpensInFolder(const OpensInFolder&) = delete;
    OpensInFolder& operator=(const OpensInFolder&) = delete;

    bool Watching() const { return m_fd >= 0 && m_watch >= 0; }

    QStringList FilesOpened()
    {
        QStringList names;
        alignas(inotify_event) std::array<char, 16384> buffer{};
        for (ssize_t got; (got = read(m_fd, buffer.data(), buffer.size())) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (!(event->mask & IN_ISDIR) && event->len > 0 && !names.contains(QString::fromUtf8(event->name)))
                    names << QString::fromUtf8(event->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        return names;
    }

private:
    int m_fd;
    int m_watch = -1;
};

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

// The dialog lists the folder, and its path typed into the name box, as a person asks what a
// folder holds, offers its entries to complete the name; no file of it is opened meanwhile (the
// open and save dialogs are one dialog in this).
TEST(QtFileChooser, ListsAFolderWithoutOpeningItsFiles)
{
    QTemporaryDir dir;
    // Only its bytes say that the first is a picture; the other two have a name the dialog's
    // type guesses do not know.
    WriteFile(dir.filePath("picture"), QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    WriteFile(dir.filePath("Box.qmt"), "[Tarvo]\r\n");
    WriteFile(dir.filePath("notes.zz9"), "text\r\n");
    OpensInFolder opens(dir.path());
    ASSERT_TRUE(opens.Watching());

    QtFileChooser chooser(nullptr);
    QTimer::singleShot(0, [&dir] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* model = dialog->findChild<QFileSystemModel*>();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(model, nullptr);
        ASSERT_NE(name, nullptr);
        // Every file shown, as the filter of all files shows them.
        dialog->selectNameFilter(QStringLiteral("All (*)"));
        const auto listed = [&] { return model->rowCount(model->index(dir.path())) == 3; };
        EXPECT_TRUE(QTest::qWaitFor(listed, 10000));
        name->setFocus();
        QTest::keyClicks(name, dir.path() + QLatin1Char('/'));
        // The entries' types come in with their names.
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !model->type(model->index(dir.filePath("picture"))).isEmpty(); }, 10000));
        QTest::qWait(100);
        dialog->reject();
    });
    EXPECT_EQ(chooser.Choose(FileChooser::Mode::Open, "Open", dir.path(), "", "QMT|*.qmt|All|*", "qmt"), QString());
    EXPECT_EQ(opens.FilesOpened().join(QStringLiteral(", ")).toStdString(), "");
}

// What the dialog shows of an entry is judged by its name: the kind a folder or a known extension
// names, or a file of its extension.
TEST(FileIconsByName, TypesAnEntryByItsName)
{
    QTemporaryDir dir;
    WriteFile(dir.filePath("picture"), QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    WriteFile(dir.filePath("fake.png"), "not a picture");
    WriteFile(dir.filePath("Box.qmt"), "[Tarvo]\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    const FileIconsByName icons;
    const QFileIconProvider toolkit;
    EXPECT_EQ(icons.type(QFileInfo(dir.filePath("picture"))), QString("File"));
    EXPECT_EQ(icons.type(QFileInfo(dir.filePath("Box.qmt"))), QString("qmt File"));
    EXPECT_EQ(icons.type(QFileInfo(dir.filePath("fake.png"))), toolkit.type(QFileInfo(dir.filePath("fake.png"))));
    EXPECT_EQ(icons.type(QFileInfo(dir.filePath("folder.png"))), toolkit.type(QFileInfo(dir.filePath("folder.png"))));
    EXPECT_NE(icons.type(QFileInfo(dir.filePath("fake.png"))), icons.type(QFileInfo(dir.filePath("picture"))));
}

} // namespace
