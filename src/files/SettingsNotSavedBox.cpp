/*
 * Shows the box for a failed settings save and remembers between calls whether the nothing-lost
 * form was shown.
 */
#include "files/SettingsNotSavedBox.h"

#include "base/LanguageTexts.h"
#include "files/MessageBoxService.h"

#include <QDir>

#include <utility>

namespace {
constexpr int kChangesLostText = 328;
constexpr int kNothingLostText = 330;
} // namespace

void SettingsNotSavedBox::Tell(const QString& path, const QString& cause, bool changed)
{
    // The flag is touched only when no change was lost, so a box about lost changes neither sets
    // it nor is held back by it.
    if (!changed && std::exchange(m_nothingLostTold, true))
        return;
    m_messages.Show(m_texts.LanguageString(changed ? kChangesLostText : kNothingLostText)
                        .arg(QDir::toNativeSeparators(path), cause),
                    MessageBoxService::Icon::Exclamation, MessageBoxService::Buttons::Ok);
}
