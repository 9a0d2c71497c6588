#pragma once
#include <QFileIconProvider>

// The icons and type texts of a file dialog's entries, judged by their names and kinds alone:
// never by opening a file. The toolkit's own provider guesses a file's type from its first bytes,
// and a read of some files never returns (/proc/kmsg) or does something (a device): a folder such
// as /proc or /dev typed into the name box would hang the program.
class FileIconsByName : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
