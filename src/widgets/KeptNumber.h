#pragma once
#include <QString>

class QLineEdit;

// A number box the program filled stands for the exact value behind the text it wrote, as long as
// the box still shows that text: a commit or OK then stores the value, not its rounded text, and a
// text typed over it is read as typed. The pair is kept on the box itself, as its refused state is.

// Records that the box stands for this value while it shows this text (the caller writes the text,
// before or after, as its change handlers need).
void KeepNumber(QLineEdit& box, const QString& text, float value);
// The value the box would stand for with this text: the kept one for the kept text, else the text
// read as a number.
float KeptOrTypedNumber(const QLineEdit& box, const QString& text);
// ... with the text it shows.
float KeptOrTypedNumber(const QLineEdit& box);
// Whether the box still shows the text its kept value was written with.
bool ShowsKeptNumber(const QLineEdit& box);
