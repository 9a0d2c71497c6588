#include "files/ui/RichWordOver.h"

#include <QTextEdit>

namespace {

bool IsWordCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u':' || u == u'_'
        || u == u'-' || u == u'.' || u == u'/';
}

} // namespace

QString WordAround(const QString& text, int index)
{
    if (index < 0 || index >= text.size() || !IsWordCharacter(text.at(index)))
        return QString();
    int first = index;
    while (first > 0 && IsWordCharacter(text.at(first - 1)))
        --first;
    int last = index;
    while (last + 1 < text.size() && IsWordCharacter(text.at(last + 1)))
        ++last;
    return text.mid(first, last - first + 1);
}

QString RichWordOver(const QTextEdit& box, QPoint point)
{
    const QString text = box.toPlainText();
    if (text.isEmpty())
        return QString();
    const QTextCursor cursor = box.cursorForPosition(point);
    int index = cursor.position();
    // The cursor position nearest the point lies after the character when the point is on that
    // character's right half, and after the last character beyond the end of a line.
    if (index > 0 && (index >= text.size() || box.cursorRect(cursor).left() > point.x()))
        --index;
    return WordAround(text, index);
}
