#pragma once
#include <QString>

class LanguageTexts;

// The print titles of the results window's graphs: what a printed, copied or saved graph says
// about the project and where the microphone stood. The window hands over the project's values as
// texts; each is read as a number (empty or digit-less gives 0) and written with the stated
// decimals.
struct ListeningFieldTexts
{
    QString distance;        // cm
    QString verticalAngle;   // degrees
    QString horizontalAngle; // degrees
    QString reference;       // the polar diagram's reference level, dB
    QString polarFrequency;  // Hz
};

// Project title, distance, vertical and horizontal angle.
QString ResponsePrintTitle(const LanguageTexts& texts, const QString& projectTitle, const ListeningFieldTexts& fields);
// Project title, distance, horizontal angle, reference level and polar frequency.
QString PolarPrintTitle(const LanguageTexts& texts, const QString& projectTitle, const ListeningFieldTexts& fields);
// A box's text as a number with the given decimals.
QString FieldDecimals(const QString& text, int decimals);
