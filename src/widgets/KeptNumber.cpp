/*
 * Ties a line edit's text to a float through two dynamic properties on the box, so reading gives
 * the stored float while the text matches and the parsed text otherwise.
 */
#include "widgets/KeptNumber.h"

#include "base/NumberText.h"

#include <QLineEdit>
#include <QVariant>

namespace {
constexpr char kKeptText[] = "tarvoKeptText";
constexpr char kKeptValue[] = "tarvoKeptValue";

bool KeptFor(const QLineEdit& box, const QString& text)
{
    const QVariant kept = box.property(kKeptText);
    // Without isValid, a box that was never given a number would match an empty text.
    return kept.isValid() && kept.toString() == text;
}
} // namespace

void KeepNumber(QLineEdit& box, const QString& text, float value)
{
    box.setProperty(kKeptText, text);
    box.setProperty(kKeptValue, value);
}

float KeptOrTypedNumber(const QLineEdit& box, const QString& text)
{
    return KeptFor(box, text) ? box.property(kKeptValue).toFloat() : TextToNumber(text);
}

float KeptOrTypedNumber(const QLineEdit& box) { return KeptOrTypedNumber(box, box.text()); }

bool ShowsKeptNumber(const QLineEdit& box) { return KeptFor(box, box.text()); }
