#pragma once
#include <QChar>
#include <QString>

#include <optional>

// The driver editor's value step: one step up (direction +1) or down (-1), sized by the value's
// magnitude before the step (0.01 below 1, 0.1 below 10, 1 below 200, 10 below 1000, else 100),
// with no limit either way, written with two decimals. Nothing for an empty text or another
// direction.
std::optional<QString> SteppedValueText(const QString& text, int direction);

// Whether a numeric field takes a typed character: a digit, or the decimal separator while the
// field's text holds none yet.
bool AcceptsNumericKey(QChar typed, const QString& fieldText, QChar separator);
