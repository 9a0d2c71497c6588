/*
 * Builds the text for a failed settings save without showing it.
 */
#include "files/SettingsNotSaved.h"

#include <QDir>

namespace {
constexpr int kChangesLostText = 328;
constexpr int kNothingLostText = 330;
} // namespace

QString SettingsNotSavedMessage(const LanguageTexts& texts, const QString& path, const QString& cause, bool changed)
{
    // Both places are filled in one pass, so a "%2" inside the path stays as it is.
    return texts.LanguageString(changed ? kChangesLostText : kNothingLostText)
        .arg(QDir::toNativeSeparators(path), cause);
}
