/*
 * Turns the lines of a settings file into typed values with one cursor, m_next, and one lasting
 * flag, m_damaged. Each typed read takes its line through LineItem; the numeric ones share Number,
 * and WholeNumber adds rounding and a range to it. Reads have to follow the order of the file's
 * layout, as a value is found by its position alone.
 */
#include "graphs/common/SettingsLineReader.h"

#include "base/ReadRegularFile.h"
#include "base/RoundEven.h"
#include "base/SettingsFileSave.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

std::optional<SettingsLineReader> SettingsLineReader::FromFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxSettingsFileSize);
    if (!bytes)
        return std::nullopt;
    return SettingsLineReader(*bytes);
}

// *inPlace is written before either return, so the caller can read it whatever comes back.
std::optional<SettingsLineReader> SettingsLineReader::FromPropertiesFile(const QString& propertiesFile, bool* inPlace)
{
    *inPlace = false;
    if (propertiesFile.isEmpty())
        return std::nullopt;
    const QString path = SettingsFilePath(propertiesFile);
    *inPlace = QFileInfo::exists(path);
    return FromFile(path);
}

std::nullopt_t SettingsLineReader::Damaged()
{
    m_damaged = true;
    return std::nullopt;
}

std::optional<WrittenField> SettingsLineReader::LineItem(SlotItems slot)
{
    // The cursor moves on before the result is looked at, so a refused line does not shift the
    // reads after it.
    const std::optional<WrittenField> field = m_lines.Item(m_next++, slot);
    if (!field)
        return Damaged();
    return field;
}

std::optional<double> SettingsLineReader::Number()
{
    const std::optional<WrittenField> field = LineItem(kNumberOnly);
    if (!field)
        return std::nullopt;
    switch (field->kind) {
    case WrittenField::Kind::Number:
        if (!std::isfinite(field->number))
            break;
        return field->number;
    // A switch counts as -1 or 0, so Boolean() can test for non-zero whichever form the line has.
    case WrittenField::Kind::Boolean:
        return field->boolean ? -1.0 : 0.0;
    default:
        break;
    }
    return Damaged();
}

std::optional<bool> SettingsLineReader::Boolean()
{
    const std::optional<double> value = Number();
    if (!value)
        return std::nullopt;
    return *value != 0;
}

std::optional<std::int32_t> SettingsLineReader::WholeNumber(std::int64_t lowest, std::int64_t highest)
{
    const std::optional<double> value = Number();
    if (!value)
        return std::nullopt;
    const double whole = RoundHalfEven(*value);
    // The range is tested on the rounded double, before the cast, because casting an out-of-range
    // double is undefined. For Integer16, 32767.4 rounds to 32767 and is taken, while 32768 is
    // refused.
    if (!(whole >= static_cast<double>(lowest) && whole <= static_cast<double>(highest)))
        return Damaged();
    return static_cast<std::int32_t>(whole);
}

std::optional<std::int16_t> SettingsLineReader::Integer16()
{
    const std::optional<std::int32_t> value = WholeNumber(std::numeric_limits<std::int16_t>::min(),
                                                          std::numeric_limits<std::int16_t>::max());
    if (!value)
        return std::nullopt;
    return static_cast<std::int16_t>(*value);
}

std::optional<std::int32_t> SettingsLineReader::Integer32()
{
    return WholeNumber(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

std::optional<float> SettingsLineReader::Single()
{
    const std::optional<double> value = Number();
    if (!value)
        return std::nullopt;
    // A finite double can still be too large: 1e39 passes Number but has no finite float.
    const auto single = static_cast<float>(*value);
    if (!std::isfinite(single)) // beyond a single's range
        return Damaged();
    return single;
}

std::optional<QString> SettingsLineReader::Text()
{
    const std::optional<WrittenField> field = LineItem(kValueOrText);
    if (!field)
        return std::nullopt;
    if (field->kind != WrittenField::Kind::Text)
        return Damaged();
    return field->text;
}

// Goes round LineItem, so passed-over lines cannot set m_damaged.
void SettingsLineReader::Skip(int count) { m_next += count; }

SettingsLineReader::Shape SettingsLineReader::ShapeFor(int lineCount, int reservedAtEnd) const
{
    if (m_lines.WholeLines() < lineCount)
        return Shape::EndsEarly;
    if (m_lines.WholeLines() > lineCount)
        for (int line = lineCount - reservedAtEnd; line < lineCount; ++line)
            if (m_lines.HoldsSomething(line))
                return Shape::LinesMoved;
    return Shape::InPlace;
}
