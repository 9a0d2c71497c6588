/*
 * Settles which file a graph's picture goes to: a missing name comes from the save dialog, whose
 * filter is built from OfferedImageExtensions, and a name already in use needs the user's consent.
 */
#include "graphs/common/painting/ConfirmImageFileName.h"

#include "base/LanguageTexts.h"
#include "files/FileChooser.h"
#include "files/MessageBoxService.h"
#include "graphs/common/painting/GraphHost.h"

#include <QFileInfo>

QStringList OfferedImageExtensions()
{
    return {QStringLiteral("jpg"), QStringLiteral("gif"), QStringLiteral("png"), QStringLiteral("tif")};
}

bool ConfirmImageFileName(GraphHost& host, const LanguageTexts& texts, QString& fileName)
{
    if (fileName.isEmpty()) {
        // "Images Files (*.jpg;*.gif;*.png;*.tif;)|*.jpg;*.gif;*.png;*.tif"
        QString patterns;
        for (const QString& extension : OfferedImageExtensions())
            patterns += QStringLiteral("*.") + extension + QLatin1Char(';');
        // Drops the last semicolon, which the matching half of the filter goes without; the shown
        // half gets it back below.
        patterns.chop(1);
        const QString filter = QStringLiteral("Images Files (") + patterns + QStringLiteral(";)|") + patterns;
        fileName = host.files->Choose(FileChooser::Mode::Save, QString(), QString(), QString(), filter, QString());
    }
    // Still empty after the dialog means no file was chosen, so nothing is to be written.
    if (fileName.isEmpty())
        return false;
    // Exactly this file: a listing of the name would also match wildcards and folders.
    if (QFileInfo::exists(fileName)) {
        // Asked for passed-in and chosen names alike; after a No, fileName still holds the name.
        const QString question = fileName + QLatin1Char('\n') + texts.LanguageString(255) + QLatin1Char('\n')
            + texts.LanguageString(256);
        return host.messages->Show(question, MessageBoxService::Icon::Question, MessageBoxService::Buttons::YesNo)
            == MessageBoxService::Answer::Yes;
    }
    return true;
}
