#include "widgets/UnitForms.h"

#include <vector>

namespace {

// Each unit's forms, the one the program shows first.
const std::vector<QStringList>& ProgramUnits()
{
    static const std::vector<QStringList> units = {
        {QStringLiteral("\u00b5F"), QStringLiteral("\u03bcF"), QStringLiteral("uF"), QStringLiteral("\u00b5"),
         QStringLiteral("\u03bc"), QStringLiteral("u")},
        {QStringLiteral("mH")},
        {QStringLiteral("\u03a9"), QStringLiteral("\u2126"), QStringLiteral("ohm")},
        {QStringLiteral("Hz")},
        {QStringLiteral("dB")},
        {QStringLiteral("deg"), QStringLiteral("\u00b0")},
        {QStringLiteral("cm")},
        {QStringLiteral("m\u00b3")},
        {QStringLiteral("msec")},
    };
    return units;
}

// The program's quantities written with another prefix than the one it shows: units too, which
// no box takes, so that "4,7kΩ" or "100nF" is never read with its prefix dropped.
const QStringList& OtherMagnitudes()
{
    static const QStringList forms = {
        QStringLiteral("pF"),      QStringLiteral("nF"),      QStringLiteral("mF"),      QStringLiteral("F"),
        QStringLiteral("\u00b5H"), QStringLiteral("\u03bcH"), QStringLiteral("uH"),      QStringLiteral("H"),
        QStringLiteral("k\u03a9"), QStringLiteral("k\u2126"), QStringLiteral("M\u03a9"), QStringLiteral("M\u2126"),
        QStringLiteral("kohm"),    QStringLiteral("Mohm"),    QStringLiteral("kHz"),     QStringLiteral("MHz"),
        QStringLiteral("mm"),      QStringLiteral("m"),       QStringLiteral("ms"),      QStringLiteral("s"),
    };
    return forms;
}

// Whether every character of `part` stands in `form` in the same order.
bool IsLeftOf(const QString& part, const QString& form)
{
    qsizetype at = 0;
    for (QChar c : part) {
        at = form.indexOf(c, at);
        if (at < 0)
            return false;
        ++at;
    }
    return true;
}

} // namespace

QStringList FormsOfUnit(const QString& unit)
{
    const QString written = unit.trimmed();
    if (written.isEmpty())
        return {};
    for (const QStringList& forms : ProgramUnits())
        if (forms.contains(written))
            return forms;
    return {written};
}

bool IsPartOfUnit(const QString& text, const QStringList& forms)
{
    if (text.isEmpty())
        return false;
    for (const QString& form : forms)
        if (IsLeftOf(text, form))
            return true;
    return false;
}

bool IsPartOfSomeUnit(const QString& text)
{
    for (const QStringList& forms : ProgramUnits())
        if (IsPartOfUnit(text, forms))
            return true;
    return IsPartOfUnit(text, OtherMagnitudes());
}
