#include "graphs/common/SettingsLineWriter.h"

#include "base/ReplaceFile.h"

void SettingsLineWriter::Line(const QString& item)
{
    m_writer.Line(item);
    ++m_lines;
}

bool SettingsLineWriter::SaveAsPropertiesFile(const QString& propertiesFile) const
{
    return !propertiesFile.isEmpty() && Save(propertiesFile + QStringLiteral(".prs"));
}

void SettingsLineWriter::Reserved(int count)
{
    for (int i = 0; i < count; ++i) {
        m_writer.EndLine();
        ++m_lines;
    }
}

bool SettingsLineWriter::Save(const QString& path) const
{
    return ReplaceFileContents(path, ToBytes(), FileErrorHandler());
}
