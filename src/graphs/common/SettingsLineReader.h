#pragma once
#include "base/SettingsFileLines.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

// Reads a graph settings file line by line, in the order it was written (see SettingsLineWriter).
// Each read takes the next line, which holds one value in the form the program writes for its
// type: a line that does not (a number that is not finite, NAN, INF or -INF, is no value of any
// type here; an empty line, a text in a number's line, a number in a text's line, a decimal comma
// "0,5", a second item, an unclosed text or anything after a text's closing quote), was cut, or
// is missing gives nothing, and the caller keeps the setting it had. Only that setting is lost:
// each line is read on its own (SettingsFileLines), and the next read takes the next line. A
// switch's line takes a number too, non-zero meaning on. A reserved line is passed over, whatever
// it holds.
class SettingsLineReader
{
public:
    explicit SettingsLineReader(const QByteArray& bytes) : m_lines(SettingsFileLines::FromBytes(bytes)) {}
    // The reader of a file's bytes; nothing when it is not a regular file of at most
    // kMaxSettingsFileSize bytes or cannot be read.
    static std::optional<SettingsLineReader> FromFile(const QString& path);
    // The reader of a graph's settings file: its PropertiesFile followed by ".prs". Nothing when
    // the graph has no settings file (an empty PropertiesFile) or it cannot be read; `inPlace` then
    // tells whether something is in the file's place all the same (a folder, a named pipe, a
    // device, a file without permission or far too large), which is damage the user is told of.
    static std::optional<SettingsLineReader> FromPropertiesFile(const QString& propertiesFile, bool* inPlace);
    // The path of a graph's settings file.
    static QString SettingsFilePath(const QString& propertiesFile) { return propertiesFile + QStringLiteral(".prs"); }

    std::optional<bool> Boolean();
    std::optional<std::int16_t> Integer16();
    std::optional<std::int32_t> Integer32();
    std::optional<float> Single();
    std::optional<QString> Text();
    // Reserved lines: whatever they hold, ignored.
    void Skip(int count = 1);

    // Every line read so far held a value of its type.
    bool Ok() const { return !m_damaged; }

    // How the file's lines stand against its layout of `lineCount` lines, the last `reservedAtEnd`
    // of them reserved (written empty).
    enum class Shape {
        InPlace,   // every line where the layout has it
        EndsEarly, // fewer whole lines than the layout
        // More lines than the layout, and a reserved line at the end holds something: a line added
        // or split before them has moved the values after it (one to twenty such lines move a
        // value onto the reserved lines at the end, which the program writes empty). Lines added
        // after the last value move none, and extra lines after the layout's last are no damage.
        LinesMoved,
    };
    Shape ShapeFor(int lineCount, int reservedAtEnd) const;

private:
    // The one item of the next line; nothing when it has none or one longer than `slot` takes
    // (see SettingsFileLines::Item).
    std::optional<WrittenField> LineItem(SlotItems slot);
    // The next line's item as a number, or nothing when it has no numeric reading.
    std::optional<double> Number();
    std::optional<std::int32_t> WholeNumber(std::int64_t lowest, std::int64_t highest);
    // Records a line that gave nothing.
    std::nullopt_t Damaged();

    SettingsFileLines m_lines;
    int m_next = 0;
    bool m_damaged = false;
};
