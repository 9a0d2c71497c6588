#pragma once
#include "base/WrittenForm.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reads a graph settings file value by value, in the order it was written (see
// SettingsLineWriter). Each read takes the next item; one that cannot be read as the asked type,
// an unclosed text or a read past the end makes the reader fail, and it stays failed: the caller
// reads everything into a working copy and applies it only when Ok() holds at the end. A number
// that is not finite (NAN, INF, -INF) is no value of any type here, not even a text: a graph
// neither shows nor writes one. A reserved line takes any item.
//
// As in the rest of the written form, an empty item reads as 0, False or "".
class SettingsLineReader
{
public:
    explicit SettingsLineReader(const QByteArray& bytes) : m_reader(WrittenFormReader::FromBytes(bytes)) {}
    // A graph settings file holds a few hundred bytes; anything far larger is not one.
    static constexpr qint64 kMaxGraphSettingsSize = 1024 * 1024;

    // The reader of a file's bytes; nothing when it is not a regular file of at most
    // kMaxGraphSettingsSize bytes or cannot be read.
    static std::optional<SettingsLineReader> FromFile(const QString& path);
    // The reader of a graph's settings file: its PropertiesFile followed by ".prs". Nothing when
    // the graph has no settings file (an empty PropertiesFile) or it cannot be read.
    static std::optional<SettingsLineReader> FromPropertiesFile(const QString& propertiesFile);

    bool Boolean();
    std::int16_t Integer16();
    std::int32_t Integer32();
    float Single();
    QString Text();
    // Reserved lines: any single value each, ignored.
    void Skip(int count = 1);

    bool Ok() const { return !m_failed && !m_reader.PastEnd() && !m_reader.Malformed(); }

private:
    // The next item as a number, or nothing when it has no numeric reading.
    std::optional<double> Number();
    std::int32_t WholeNumber(std::int64_t lowest, std::int64_t highest);

    WrittenFormReader m_reader;
    bool m_failed = false;
};
