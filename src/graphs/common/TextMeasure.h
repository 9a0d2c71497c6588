#pragma once
#include <QString>

// Text extents on the surface a graph is laid out for, in twips. The widget measures with its
// font; a printer with the printer font; tests with fixed sizes.
class TextMeasure
{
public:
    virtual ~TextMeasure() = default;
    virtual double TextWidth(const QString& text) const = 0;
    virtual double TextHeight(const QString& text) const = 0;
};
