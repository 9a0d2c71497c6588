/*
 * Asks before each save attempt: Yes opens the save dialog, and any other answer returns with the
 * changes unsaved. A cancelled or failed save brings the question back.
 */
#include "shell/SaveElsewhereAtExit.h"

#include "base/LanguageTexts.h"
#include "files/MessageBoxService.h"
#include "shell/StartupCollaborators.h"

namespace {

constexpr int kSaveElsewhereQuestion = 331;

} // namespace

void SaveElsewhereAtExit(ProjectActions& project, MessageBoxService& messages, const LanguageTexts& texts)
{
    do {
        if (messages.Show(texts.LanguageString(kSaveElsewhereQuestion), MessageBoxService::Icon::Exclamation,
                          MessageBoxService::Buttons::YesNo)
            != MessageBoxService::Answer::Yes)
            return;
    } while (project.SalvaCrossover() != SaveOutcome::Written);
}
