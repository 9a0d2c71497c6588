#include "platform/QtFileChooser.h"

#include "files/PathPieces.h"
#include "platform/FileIconsByName.h"

#include <QDir>
#include <QFileDialog>
#include <QRegularExpression>
#include <QStringList>

namespace {

// A description that names its patterns itself, in parentheses at its end, as the common dialogs'
// filters often do ("Images Files (*.jpg;*.gif;)"): Qt's dialog writes the pattern list after the
// description, so the description's own list goes, and the dialog shows the list once.
QString WithoutPatternList(const QString& description)
{
    static const QRegularExpression patternList(QStringLiteral("\\s*\\([^()]*\\*[^()]*\\)\\s*$"));
    return QString(description).remove(patternList);
}

} // namespace

QString QtFileChooser::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        filters.append(
            QStringLiteral("%1 (%2)").arg(WithoutPatternList(parts[i]), QString(parts[i + 1]).replace(u';', u' ')));
    return filters.join(QStringLiteral(";;"));
}

QString QtFileChooser::Choose(Mode mode, const QString& title, const QString& folder, const QString& fileName,
                              const QString& filter, const QString& defaultExtension)
{
    // Outlives the dialog, whose folder model asks it for every entry it lists.
    FileIconsByName icons;
    QFileDialog dialog(m_owner, title);
    // Before the event loop turns: the model types the entries it lists when their names come in.
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(mode == Mode::Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(mode == Mode::Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The program asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QtFilter(filter));
    // "*.QMT", ".QMT" and "QMT" all mean the suffix QMT.
    QString suffix = defaultExtension;
    if (suffix.startsWith(u'*'))
        suffix.remove(0, 1);
    if (suffix.startsWith(u'.'))
        suffix.remove(0, 1);
    dialog.setDefaultSuffix(suffix);
    if (!folder.isEmpty())
        dialog.setDirectory(WithForwardSlashes(folder));
    if (!fileName.isEmpty())
        dialog.selectFile(GetFileName(fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}
