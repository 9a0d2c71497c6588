/*
 * Cuts a path at its last folder mark or dot, after turning "\" into "/" so that one search finds
 * either separator. Where no folder mark exists, lastIndexOf gives -1 and the added 1 puts the cut
 * at 0.
 */
#include "files/PathPieces.h"

namespace {

qsizetype LastFolderMark(const QString& path) { return std::max(path.lastIndexOf(u':'), path.lastIndexOf(u'/')); }

} // namespace

QString WithForwardSlashes(const QString& path)
{
    QString p = path;
    p.replace(u'\\', u'/');
    return p;
}

QString GetFolder(const QString& path)
{
    const QString p = WithForwardSlashes(path);
    QString folder = p.left(LastFolderMark(p) + 1);
    // "x.txt" gives "" and then "/", which the next test leaves alone; "a/x.txt" gives "a/" and
    // then "/a/".
    if (!folder.startsWith(u'/') && !folder.contains(u':'))
        folder.prepend(u'/');
    if (!folder.endsWith(u'/') && !folder.endsWith(u':'))
        folder.append(u'/');
    return folder;
}

QString GetFileName(const QString& path)
{
    const QString p = WithForwardSlashes(path);
    return p.mid(LastFolderMark(p) + 1);
}

QString GetBaseName(const QString& path)
{
    QString p = WithForwardSlashes(path);
    const qsizetype dot = p.lastIndexOf(u'.');
    if (dot >= 0)
        p.truncate(dot);
    return p.mid(p.lastIndexOf(u'/') + 1);
}

QString GetExtension(const QString& path)
{
    const QString p = WithForwardSlashes(path);
    const qsizetype dot = p.lastIndexOf(u'.');
    return dot < 0 ? QString() : p.mid(dot);
}
