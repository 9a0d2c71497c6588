#pragma once
#include "base/WrittenForm.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

// Writes a graph settings file: one value a line in the program's written form (#TRUE#/#FALSE#,
// whole numbers, numbers with "." whatever the locale, texts between double quotes, reserved
// lines empty), CR LF line ends, Windows-1252 bytes.
class SettingsLineWriter
{
public:
    void Boolean(bool value) { Line(WrittenBoolean(value)); }
    void Integer(std::int64_t value) { Line(WrittenInteger(value)); }
    void Single(float value) { Line(WrittenSingle(value)); }
    // A double quote has no escape in the file; it is written as an apostrophe.
    void Text(const QString& value) { Line(WrittenText(value)); }
    void Reserved(int count = 1);

    int LineCount() const { return m_lines; }
    QByteArray ToBytes() const { return m_writer.ToBytes(); }

private:
    void Line(const QString& item);
    WrittenFormWriter m_writer;
    int m_lines = 0;
};
