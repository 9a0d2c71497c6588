#pragma once
#include <QPoint>
#include <QString>

class QTextEdit;

// The word of the text around character `index`: the longest run of word characters (the letters
// a to z and A to Z, the digits and ":", "_", "-", ".", "/") that holds it; empty text when that
// character is none or lies outside the text.
QString WordAround(const QString& text, int index);

// The word under a point of the box's viewport (pixels): the word around the character nearest
// the point.
QString RichWordOver(const QTextEdit& box, QPoint point);
