/*
 * Passes values and reserved lines on to m_writer, counting each in m_lines.
 */
#include "graphs/common/SettingsLineWriter.h"

void SettingsLineWriter::Line(const QString& item)
{
    m_writer.Line(item);
    ++m_lines;
}

void SettingsLineWriter::Reserved(int count)
{
    for (int i = 0; i < count; ++i) {
        m_writer.EndLine();
        ++m_lines;
    }
}
