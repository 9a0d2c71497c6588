#pragma once
#include "base/WrittenForm.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reads a graph settings file line by line, in the order it was written (see SettingsLineWriter).
// Each read takes the next line, which holds one value: a line that cannot be read as the asked
// type (a number that is not finite, NAN, INF or -INF, is no value of any type here, not even a
// text: a graph neither shows nor writes one), holds more than one item (a decimal comma, "0,5"),
// or is missing gives nothing, and the caller keeps the setting it had. Only that setting is lost:
// the next read takes the next line. A reserved line takes any items.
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

    std::optional<bool> Boolean();
    std::optional<std::int16_t> Integer16();
    std::optional<std::int32_t> Integer32();
    std::optional<float> Single();
    std::optional<QString> Text();
    // Reserved lines: whatever they hold, ignored.
    void Skip(int count = 1);

    // Every line read so far held a value of its type.
    bool Ok() const { return !m_damaged; }

private:
    // The one item of the next line; nothing when the line holds another count of items, an
    // unclosed text or is past the end. The line is passed over whole either way.
    std::optional<WrittenField> LineItem();
    // The next line's item as a number, or nothing when it has no numeric reading.
    std::optional<double> Number();
    std::optional<std::int32_t> WholeNumber(std::int64_t lowest, std::int64_t highest);
    // Records a line that gave nothing.
    std::nullopt_t Damaged();

    WrittenFormReader m_reader;
    bool m_damaged = false;
};
