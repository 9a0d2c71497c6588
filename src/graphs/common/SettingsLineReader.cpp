#include "graphs/common/SettingsLineReader.h"

#include "base/ReadRegularFile.h"
#include "base/RoundEven.h"

#include <cmath>
#include <limits>

std::optional<SettingsLineReader> SettingsLineReader::FromFile(const QString& path)
{
    const std::optional<QByteArray> bytes = ReadRegularFile(path, kMaxGraphSettingsSize);
    if (!bytes)
        return std::nullopt;
    return SettingsLineReader(*bytes);
}

std::optional<SettingsLineReader> SettingsLineReader::FromPropertiesFile(const QString& propertiesFile)
{
    if (propertiesFile.isEmpty())
        return std::nullopt;
    return FromFile(propertiesFile + QStringLiteral(".prs"));
}

std::optional<double> SettingsLineReader::Number()
{
    const WrittenField field = m_reader.Next();
    switch (field.kind) {
    case WrittenField::Kind::Empty:
        return 0.0;
    case WrittenField::Kind::Number:
        if (!std::isfinite(field.number))
            break;
        return field.number;
    case WrittenField::Kind::Boolean:
        return field.boolean ? -1.0 : 0.0;
    default:
        break;
    }
    m_failed = true;
    return std::nullopt;
}

bool SettingsLineReader::Boolean()
{
    const std::optional<double> value = Number();
    return value && *value != 0;
}

std::int32_t SettingsLineReader::WholeNumber(std::int64_t lowest, std::int64_t highest)
{
    const std::optional<double> value = Number();
    if (!value)
        return 0;
    const double whole = RoundHalfEven(*value);
    if (!(whole >= static_cast<double>(lowest) && whole <= static_cast<double>(highest))) {
        m_failed = true;
        return 0;
    }
    return static_cast<std::int32_t>(whole);
}

std::int16_t SettingsLineReader::Integer16()
{
    return static_cast<std::int16_t>(
        WholeNumber(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

std::int32_t SettingsLineReader::Integer32()
{
    return WholeNumber(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
}

float SettingsLineReader::Single()
{
    const std::optional<double> value = Number();
    if (!value)
        return 0;
    const auto single = static_cast<float>(*value);
    if (!std::isfinite(single)) { // beyond a single's range
        m_failed = true;
        return 0;
    }
    return single;
}

QString SettingsLineReader::Text()
{
    const WrittenField field = m_reader.Next();
    switch (field.kind) {
    case WrittenField::Kind::Number:
        if (!std::isfinite(field.number))
            break;
        return field.text;
    case WrittenField::Kind::Text:
    case WrittenField::Kind::Other:
    case WrittenField::Kind::Empty:
        return field.text;
    case WrittenField::Kind::Boolean:
        return field.boolean ? QStringLiteral("True") : QStringLiteral("False");
    default:
        break;
    }
    m_failed = true;
    return QString();
}

void SettingsLineReader::Skip(int count)
{
    for (int i = 0; i < count; ++i)
        m_reader.Next();
}
