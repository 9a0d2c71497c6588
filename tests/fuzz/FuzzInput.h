#pragma once
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

// The fuzzer's bytes as a file that the readers open by path, alone in a folder of its own: what
// one input's load and save leave beside the file (a damaged file's kept copy, a file written at
// a save) is gone with the folder, so that a target's checks see what its own input did.
class FuzzInputFile
{
public:
    FuzzInputFile(const uint8_t* data, size_t size, const char* name)
        : m_path(m_folder.filePath(QString::fromLatin1(name)))
    {
        QFile file(m_path);
        if (!m_folder.isValid() || !file.open(QIODevice::WriteOnly))
            std::abort();
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QString& Path() const { return m_path; }

private:
    QTemporaryDir m_folder;
    QString m_path;
};
