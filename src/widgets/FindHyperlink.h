#pragma once
#include <QString>

class QTextEdit;

// Where the first web or mail address of a text lies: the first "http://", else the first
// "https://", else the first "mailto://" (letter case counts; the scheme's order decides, not the
// place), running to the first blank or line break after it, or to the end. Start -1 when there is
// none.
struct HyperlinkSpan
{
    int start = -1;
    int length = 0;
};
HyperlinkSpan FindHyperlinkSpan(const QString& text);

// Marks the first address of the box's text as a link (blue, underlined; the rest of the text
// without marks) and returns it, or empty text when there is none. The text itself, its undo
// history and the caret are left alone: the mark is a format laid over the text, not part of it.
QString FindHyperlink(QTextEdit& box);
