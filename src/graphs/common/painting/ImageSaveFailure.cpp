/*
 * Words the message by the same CanWrite test the encoder uses: a known extension means the saving
 * failed, an unknown one that the name is at fault.
 */
#include "graphs/common/painting/ImageSaveFailure.h"

#include "base/LanguageTexts.h"
#include "graphs/common/painting/ConfirmImageFileName.h"
#include "graphs/common/painting/ImageFileWriter.h"

#include <QDir>
#include <QStringList>

namespace {
constexpr int kNoPictureTypeText = 322;
constexpr int kPictureNotWrittenText = 323;
} // namespace

QString ImageSaveFailure(const LanguageTexts& texts, const QString& fileName)
{
    const QString shown = QDir::toNativeSeparators(fileName);
    if (ImageFileWriter::CanWrite(ImageFileWriter::FileExtension(fileName)))
        return texts.LanguageString(kPictureNotWrittenText).arg(shown);
    QStringList offered;
    for (const QString& extension : OfferedImageExtensions())
        offered << QLatin1Char('.') + extension;
    // One arg call fills both places, so a "%2" within the file name stays plain text.
    return texts.LanguageString(kNoPictureTypeText).arg(shown, offered.join(QStringLiteral(", ")));
}
