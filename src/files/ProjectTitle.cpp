/*
 * Replaces unfit characters one for one, and recognises a file named after the held title by
 * putting that title through the same replacement: "A/B" is given back for "A_B".
 */
#include "files/ProjectTitle.h"

#include "files/PathPieces.h"

namespace {

bool UnfitForFileName(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f || QStringLiteral("/\\:*?\"<>|").contains(c);
}

} // namespace

QString TitleAsFileName(const QString& title)
{
    QString name = title;
    for (QChar& c : name)
        if (UnfitForFileName(c))
            c = u'_';
    return name;
}

QString TitleFromBaseName(const QString& baseName, const QString& heldTitle)
{
    return !heldTitle.isEmpty() && TitleAsFileName(heldTitle) == baseName ? heldTitle : baseName;
}

QString TitleFromFileName(const QString& path, const QString& heldTitle)
{
    // GetFileName goes first because GetBaseName does not cut at ":": "C:x.y" alone would give
    // "C:x".
    return TitleFromBaseName(GetBaseName(GetFileName(path)), heldTitle);
}
