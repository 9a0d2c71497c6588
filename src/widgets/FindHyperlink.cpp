/*
 * Finds one address by plain search and shows it as an extra selection; the same span gives the
 * mark and the returned text.
 */
#include "widgets/FindHyperlink.h"

#include <QTextEdit>

#include <algorithm>

HyperlinkSpan FindHyperlinkSpan(const QString& text)
{
    for (const char* scheme : {"http://", "https://", "mailto://"}) {
        const qsizetype start = text.indexOf(QLatin1String(scheme));
        if (start < 0)
            continue;
        // With the scheme at 4 and the nearest stop at 14, the span starts at 4 with length 10;
        // with no stop it runs to the end.
        qsizetype end = text.size();
        // A line break of the box (a paragraph) or of a text with CR LF pairs ends it, as a blank does.
        for (const QChar stop : {QChar(u' '), QChar(u'\r'), QChar(u'\n'), QChar(QChar::ParagraphSeparator)}) {
            const qsizetype at = text.indexOf(stop, start);
            if (at >= 0)
                end = std::min(end, at);
        }
        return {static_cast<int>(start), static_cast<int>(end - start)};
    }
    return {};
}

QString FindHyperlink(QTextEdit& box)
{
    const QString text = box.toPlainText();
    const HyperlinkSpan span = FindHyperlinkSpan(text);
    QList<QTextEdit::ExtraSelection> marks;
    if (span.start >= 0) {
        QTextEdit::ExtraSelection link;
        // Plain text has one character for each document position, so the span's numbers serve as
        // cursor positions.
        link.cursor = QTextCursor(box.document());
        link.cursor.setPosition(span.start);
        link.cursor.setPosition(span.start + span.length, QTextCursor::KeepAnchor);
        link.format.setForeground(QColor(0x00, 0x00, 0xFF));
        link.format.setFontUnderline(true);
        marks.append(link);
    }
    // Set even when empty, which clears the mark of an earlier address.
    box.setExtraSelections(marks);
    return span.start >= 0 ? text.mid(span.start, span.length) : QString();
}
