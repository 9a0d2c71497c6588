#pragma once
#include <QString>

// The common open and save dialogs. The real one is a QFileDialog over the main window; tests
// answer with a scripted path.
class FileChooser
{
public:
    enum class Mode { Open, Save };
    virtual ~FileChooser() = default;
    // The chosen full path, or empty text when the user cancelled. `filter` holds pairs of
    // description and pattern separated by "|". The dialog neither asks before overwriting nor
    // requires the file to exist.
    virtual QString Choose(Mode mode, const QString& title, const QString& folder, const QString& fileName,
                           const QString& filter, const QString& defaultExtension)
        = 0;
};
