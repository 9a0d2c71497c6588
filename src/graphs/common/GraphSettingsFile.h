#pragma once
#include "base/FileErrorHandler.h"
#include "base/SettingsFileSave.h"
#include "graphs/common/SettingsLineReader.h"
#include "graphs/common/SettingsLineWriter.h"

#include <QByteArray>
#include <QString>

// The layout of a graph's settings file: how its settings and curve records are written and read.
template <class Settings, class Curves>
struct GraphSettingsLayout
{
    SettingsLineWriter (*write)(const Settings&, const Curves&);
    bool (*read)(SettingsLineReader&, Settings&, Curves&);
};

// Saves a graph's settings file (its PropertiesFile followed by ".prs") so that another running
// copy's changes are not undone: only the lines whose settings changed since `asLoaded` (the file's
// written form when the graph read it) take this graph's values, in the file as it now stands
// (SaveSettingsFile). A graph without a settings file writes nothing, and that is no failure.
template <class Settings, class Curves>
bool SaveGraphSettingsFile(const QString& propertiesFile, const QByteArray& asLoaded, const Settings& settings,
                           const Curves& curves, GraphSettingsLayout<Settings, Curves> layout,
                           const FileErrorHandler& onFileError)
{
    if (propertiesFile.isEmpty())
        return true;
    const SettingsReadOver readOver = [&](const QByteArray& fileBytes) {
        Settings onDiskSettings = settings;
        Curves onDiskCurves = curves;
        SettingsLineReader reader(fileBytes);
        const bool clean = layout.read(reader, onDiskSettings, onDiskCurves);
        return SettingsReadBack{layout.write(onDiskSettings, onDiskCurves).ToBytes(), clean};
    };
    return SaveSettingsFile(SettingsLineReader::SettingsFilePath(propertiesFile), asLoaded,
                            layout.write(settings, curves).ToBytes(), readOver, onFileError);
}
